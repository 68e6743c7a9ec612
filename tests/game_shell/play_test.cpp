// A game on a bundled scenario played through the main window: phases advance with the
// thread's requests answered, the turn ends by menu and accelerator, save and load
// round-trip through the menus, and closing at any wait of the thread ends within seconds.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "framework/swApplication.h"
#include "framework/swSettings.h"
#include "game/dialogs/QMRCNewGameDialog.h"
#include "game/rules/services/QMRCGameWindows.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/shell/QMRCGameFileChooser.h"
#include "game/uikit/QMRCMessageIds.h"
#include "resource.h"
#include "shell_fixture.h"
#include "support/temp_folder.h"

namespace {

// Answers a file prompt with a path.
std::function<int(const swCPromptRequest&)> AnswerFile(const std::string& path) {
    return [path](const swCPromptRequest& request) {
        std::snprintf(const_cast<char*>(request.text), MAX_PATH, "%s", path.c_str());
        return IDOK;
    };
}

// Answers the resume dialog (the new-game dialog listing saved games): picks the saved game
// whose name starts with `name` under whichever kind lists it and starts it, as clicks would.
std::function<int(const swCPromptRequest&)> AnswerResume(const std::string& name) {
    return [name](const swCPromptRequest& request) {
        HWND d = request.dialog;
        auto click = [d](int id) {
            SendMessageA(d, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(d, id)));
        };
        HWND list = GetDlgItem(d, QMRCNewGameDialog::FileList);
        for (int kind : {QMRCNewGameDialog::KindMap, QMRCNewGameDialog::KindScenario, QMRCNewGameDialog::KindCampaign}) {
            click(kind);
            const LRESULT index = SendMessageA(list, LB_FINDSTRING, static_cast<WPARAM>(-1),
                                               reinterpret_cast<LPARAM>(name.c_str()));
            if (index == LB_ERR) continue;
            SendMessageA(list, LB_SETCURSEL, index, 0);
            SendMessageA(d, WM_COMMAND, MAKEWPARAM(QMRCNewGameDialog::FileList, LBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(list));
            click(QMRCNewGameDialog::StartButton);
            return 1;
        }
        ADD_FAILURE() << name << " is not listed";
        click(QMRCNewGameDialog::CancelButton);
        return 0;
    };
}

// The new-game dialog worked as clicks would.
void PumpWaiting() {
    MSG msg;
    for (int i = 0; i < 1000 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        if (msg.message == WM_QUIT) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void ClickControl(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    ASSERT_TRUE(control != nullptr) << "no control " << id;
    ASSERT_TRUE(IsWindowEnabled(control)) << "control " << id << " is disabled";
    SendMessageA(control, BM_CLICK, 0, 0);
    PumpWaiting();
}

void FocusControl(HWND dialog, int id) {
    ShowWindow(dialog, SW_SHOW);
    SetForegroundWindow(dialog);
    SetFocus(GetDlgItem(dialog, id));
    PumpWaiting();
}

std::string ControlText(HWND dialog, int id) {
    char text[1024] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

class PlayTest : public ShellTest {
protected:
    QMRCTurnState& Turn() { return main->Starter().Host().Turn(); }
    int Position() { return Turn().turn * 100 + Turn().currentCountry * 10 + Turn().phase; }
};

TEST_F(PlayTest, NewGameFromTheMenuRunsToTheUsersActionPhase) {
    OpenMainWindow();
    // The dialog lists the folder of its setting: the game folder's maps, whatever the
    // setting held before (put back afterwards).
    std::string newGamePath;
    swCSettings("NewGamePath").ReadString(newGamePath);
    struct Restore {
        std::string path;
        ~Restore() { swCSettings("NewGamePath").WriteString(path.c_str()); }
    } restore{newGamePath};
    swCSettings("NewGamePath").WriteString((GameFolder() + "map").c_str());
    bool chosen = false;
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        EXPECT_EQ(QMRCNewGameDialog::kTemplate, request.templateId);
        ClickControl(d, QMRCNewGameDialog::KindScenario);
        int entry = QMRCNewGameDialog::FirstEntry;
        while (entry <= QMRCNewGameDialog::LastEntry && ControlText(d, entry) != "strait_crisis.v2s") ++entry;
        EXPECT_LE(entry, QMRCNewGameDialog::LastEntry) << "strait_crisis.v2s is not listed";
        if (entry > QMRCNewGameDialog::LastEntry) return 0;
        FocusControl(d, entry);
        chosen = true;
        ClickControl(d, QMRCNewGameDialog::StartButton);
        return 1;
    });
    // The scenario's briefing comes before the game starts; finishing it starts the game.
    prompts.Push(1);
    SendMessageA(mainHwnd, WM_COMMAND, IDM_NEW_GAME, 0);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(0u, prompts.Pending());
    ASSERT_EQ(2u, prompts.Prompts().size());
    EXPECT_EQ(QMRCNewGameDialog::kTemplate, prompts.Prompts()[0].templateId);
    EXPECT_EQ(101, prompts.Prompts()[1].templateId) << "the briefing";
    ASSERT_TRUE(state->gameRunning);
    ASSERT_TRUE(PumpUntil([&] { return state->waitingForUser && Turn().phase == PhaseAction; }))
        << "stuck at " << Position();
    char caption[256] = {};
    GetWindowTextA(mainHwnd, caption, sizeof caption);
    EXPECT_NE(nullptr, std::strstr(caption, "新規ゲーム")) << caption;
    prompts.Push(IDNO);
    EXPECT_TRUE(CloseAndWait());
    EXPECT_EQ(IDD_SAVE_CONFIRM, prompts.Prompts().back().templateId);
}

// A plain map says what it prescribes in the map settings list, and its game starts from
// there: no briefing window follows (a map has no briefing of its own).
TEST_F(PlayTest, ANewGameOnAPlainMapShowsOnlyTheMapSettingsList) {
    OpenMainWindow();
    std::string newGamePath;
    swCSettings("NewGamePath").ReadString(newGamePath);
    struct Restore {
        std::string path;
        ~Restore() { swCSettings("NewGamePath").WriteString(path.c_str()); }
    } restore{newGamePath};
    swCSettings("NewGamePath").WriteString((GameFolder() + "map").c_str());
    bool chosen = false;
    prompts.Push([&](const swCPromptRequest& request) {
        HWND d = request.dialog;
        ClickControl(d, QMRCNewGameDialog::KindMap);
        int entry = QMRCNewGameDialog::FirstEntry;
        while (entry <= QMRCNewGameDialog::LastEntry && ControlText(d, entry) != "bay32.v2m") ++entry;
        EXPECT_LE(entry, QMRCNewGameDialog::LastEntry) << "bay32.v2m is not listed";
        if (entry > QMRCNewGameDialog::LastEntry) return 0;
        FocusControl(d, entry);
        chosen = true;
        ClickControl(d, QMRCNewGameDialog::StartButton);
        return 1;
    });
    prompts.Push(1);  // the map settings list: start
    SendMessageA(mainHwnd, WM_COMMAND, IDM_NEW_GAME, 0);
    ASSERT_TRUE(chosen);
    std::vector<int> shown;
    for (const RecordedPrompt& p : prompts.Prompts()) shown.push_back(p.templateId);
    EXPECT_EQ((std::vector<int>{QMRCNewGameDialog::kTemplate, IDD_MAP_SETTING_LIST}), shown);
    EXPECT_TRUE(state->gameRunning);
    if (state->gameRunning) {
        prompts.Push(IDNO);
        EXPECT_TRUE(CloseAndWait());
    }
}

TEST_F(PlayTest, TheTurnEndsByMenuAndByAccelerator) {
    OpenMainWindow();
    StartScenario();
    HACCEL accelerators = LoadAcceleratorsA(theApp.instance, MAKEINTRESOURCEA(IDR_ACCELERATORS));
    ASSERT_NE(nullptr, accelerators);
    for (int way = 0; way < 2; ++way) {
        ASSERT_TRUE(PumpUntil([&] { return state->waitingForUser.load(); })) << "stuck at " << Position();
        const int before = Position();
        if (way == 0) {
            SendMessageA(mainHwnd, WM_COMMAND, IDM_END_ACTION_PHASE, 0);
        } else {
            MSG key = {mainHwnd, WM_KEYDOWN, VK_F12, 0, 0, {0, 0}};
            ASSERT_TRUE(TranslateAcceleratorA(mainHwnd, accelerators, &key));
        }
        EXPECT_TRUE(PumpUntil([&] { return Position() != before; })) << (way ? "F12" : "menu") << " at " << before;
    }
    prompts.Push(IDNO);
    EXPECT_TRUE(CloseAndWait());
}

TEST_F(PlayTest, SaveAndLoadRoundTripThroughTheMenus) {
    TempFolder folder;
    OpenMainWindow();
    StartScenario();
    ASSERT_TRUE(PumpUntil([&] { return state->waitingForUser.load(); }));
    const int saved = Position();
    const std::string path = folder.Path("round.") + state->GetSaveExtension();
    prompts.Push(AnswerFile(path));
    SendMessageA(mainHwnd, WM_COMMAND, IDM_SAVE_GAME_AS, 0);
    EXPECT_TRUE(main->IsGameSaved());
    EXPECT_EQ(path, state->loadedGame.lastSavePath);

    // Play on, then go back to the save: leaving a changed game asks, and "no" leaves it.
    userEndsPhases = true;
    ASSERT_TRUE(PumpUntil([&] { return Position() != saved; }));
    userEndsPhases = false;
    ASSERT_TRUE(PumpUntil([&] { return state->waitingForUser.load(); }));
    EXPECT_FALSE(main->IsGameSaved());
    prompts.Push(IDNO);  // the save question
    prompts.Push(AnswerResume("round."));
    std::string savePath;
    swCSettings("SaveGamePath").ReadString(savePath);
    swCSettings("SaveGamePath").WriteString(folder.Path().c_str());
    SendMessageA(mainHwnd, WM_COMMAND, IDM_LOAD_GAME, 0);
    swCSettings("SaveGamePath").WriteString(savePath.c_str());
    ASSERT_TRUE(state->gameRunning);
    EXPECT_TRUE(main->IsGameSaved());
    ASSERT_TRUE(PumpUntil([&] { return state->waitingForUser.load(); }));
    EXPECT_EQ(saved / 10, Position() / 10);  // the same turn and country
    char caption[256] = {};
    GetWindowTextA(mainHwnd, caption, sizeof caption);
    EXPECT_NE(nullptr, std::strstr(caption, "round.")) << caption;
    EXPECT_TRUE(CloseAndWait());  // just loaded: nothing to ask
}

bool FileThere(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// 保存 writes the game only while the thread waits for the user: while it is in a phase the
// command refuses with a notice and writes nothing.
TEST_F(PlayTest, TheSaveCommandSavesOnlyWhileTheThreadWaitsForTheUser) {
    TempFolder folder;
    OpenMainWindow();
    StartScenario();
    ASSERT_TRUE(PumpUntil([&] { return state->waitingForUser.load(); }));
    const std::string path = folder.Path("user.") + state->GetSaveExtension();
    state->loadedGame.lastSavePath = path;
    SendMessageA(mainHwnd, WM_COMMAND, IDM_SAVE_GAME, 0);
    EXPECT_TRUE(FileThere(path));
    EXPECT_EQ(path, state->loadedGame.lastSavePath);
    EXPECT_TRUE(main->IsGameSaved());

    const std::string busy = folder.Path("busy.") + state->GetSaveExtension();
    state->loadedGame.lastSavePath = busy;
    state->waitingForUser = false;  // as if the thread were in a phase
    const size_t shown = prompts.Prompts().size();
    prompts.Push(IDOK);
    SendMessageA(mainHwnd, WM_COMMAND, IDM_SAVE_GAME, 0);
    state->waitingForUser = true;
    ASSERT_EQ(shown + 1, prompts.Prompts().size());
    EXPECT_EQ("ゲームの進行が止まるまで保存できません。\nしばらく待ってから保存してください。", prompts.Prompts().back().text);
    EXPECT_FALSE(FileThere(busy));
    EXPECT_TRUE(CloseAndWait());  // the game was saved: nothing to ask
}

// The main window keeps the game-saved mark that tells leaving whether to ask for a save: a
// save that was not written, or was refused, leaves the game unsaved; one that was written
// marks it saved; play going on without the user marks it changed again.
TEST_F(PlayTest, TheSaveCommandKeepsTheSavedMarkByItsOutcomeAndPlayGoingOnClearsIt) {
    TempFolder folder;
    OpenMainWindow();
    StartScenario();
    ASSERT_TRUE(PumpUntil([&] { return state->waitingForUser.load(); }));
    ASSERT_FALSE(main->IsGameSaved());

    const std::string blocked = folder.Path("blocked.") + state->GetSaveExtension();
    ASSERT_TRUE(CreateDirectoryA((blocked + ".tmp").c_str(), nullptr));  // the new copy cannot be made
    state->loadedGame.lastSavePath = blocked;
    prompts.Push(IDOK);  // the write error
    SendMessageA(mainHwnd, WM_COMMAND, IDM_SAVE_GAME, 0);
    RemoveDirectoryA((blocked + ".tmp").c_str());
    ASSERT_FALSE(prompts.Prompts().empty());
    EXPECT_EQ(blocked + "\nゲームを保存できませんでした。", prompts.Prompts().back().text);
    EXPECT_FALSE(FileThere(blocked));
    EXPECT_FALSE(main->IsGameSaved());

    state->loadedGame.lastSavePath = folder.Path("busy.") + state->GetSaveExtension();
    state->waitingForUser = false;  // as if the thread were in a phase
    prompts.Push(IDOK);             // the notice
    SendMessageA(mainHwnd, WM_COMMAND, IDM_SAVE_GAME, 0);
    state->waitingForUser = true;
    EXPECT_FALSE(main->IsGameSaved());

    state->loadedGame.lastSavePath = folder.Path("user.") + state->GetSaveExtension();
    SendMessageA(mainHwnd, WM_COMMAND, IDM_SAVE_GAME, 0);
    EXPECT_TRUE(main->IsGameSaved());

    // The user ends the phase: the game moves on from the save.
    const int saved = Position();
    userEndsPhases = true;
    ASSERT_TRUE(PumpUntil([&] { return Position() != saved; }));
    userEndsPhases = false;
    ASSERT_TRUE(PumpUntil([&] { return state->waitingForUser.load(); }));
    EXPECT_FALSE(main->IsGameSaved());
    prompts.Push(IDNO);  // the save question: leave without saving
    EXPECT_TRUE(CloseAndWait());
}

// Answers the new-game dialog: picks the file `name` of the kind's first page and starts it;
// `beforeStart` runs between the file's preview and the start.
std::function<int(const swCPromptRequest&)> AnswerNewGame(int kindButton, const std::string& name,
                                                          std::function<void()> beforeStart) {
    return [kindButton, name, beforeStart](const swCPromptRequest& request) {
        HWND d = request.dialog;
        ClickControl(d, kindButton);
        int entry = QMRCNewGameDialog::FirstEntry;
        while (entry <= QMRCNewGameDialog::LastEntry && ControlText(d, entry) != name) ++entry;
        if (entry > QMRCNewGameDialog::LastEntry) {
            ADD_FAILURE() << name << " is not listed";
            ClickControl(d, QMRCNewGameDialog::CancelButton);
            return 0;
        }
        FocusControl(d, entry);
        beforeStart();
        ClickControl(d, QMRCNewGameDialog::StartButton);
        return 1;
    };
}

int CancelNewGameDialog(const swCPromptRequest& request) {
    SendMessageA(request.dialog, WM_COMMAND, MAKEWPARAM(QMRCNewGameDialog::CancelButton, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(request.dialog, QMRCNewGameDialog::CancelButton)));
    return 0;
}

// Every new game's choice opens on the scenario page, also after a game on a plain map.
TEST_F(PlayTest, TheNewGamesChoiceOpensOnTheScenarioPageEachTime) {
    OpenMainWindow();
    std::string newGamePath;
    swCSettings("NewGamePath").ReadString(newGamePath);
    struct Restore {
        std::string path;
        ~Restore() { swCSettings("NewGamePath").WriteString(path.c_str()); }
    } restore{newGamePath};
    swCSettings("NewGamePath").WriteString((GameFolder() + "map").c_str());
    bool scenarioPageFirst = false;
    prompts.Push([&](const swCPromptRequest& request) {
        scenarioPageFirst = IsDlgButtonChecked(request.dialog, QMRCNewGameDialog::KindScenario) == BST_CHECKED;
        ClickControl(request.dialog, QMRCNewGameDialog::KindMap);
        int entry = QMRCNewGameDialog::FirstEntry;
        while (entry <= QMRCNewGameDialog::LastEntry && ControlText(request.dialog, entry) != "bay32.v2m") ++entry;
        if (entry > QMRCNewGameDialog::LastEntry) return 0;
        FocusControl(request.dialog, entry);
        ClickControl(request.dialog, QMRCNewGameDialog::StartButton);
        return 1;
    });
    prompts.Push(1);  // the map settings list: start
    SendMessageA(mainHwnd, WM_COMMAND, IDM_NEW_GAME, 0);
    EXPECT_TRUE(scenarioPageFirst);
    ASSERT_TRUE(state->gameRunning) << "a game on the plain map";
    scenarioPageFirst = false;
    prompts.Push(IDNO);  // not saved
    prompts.Push([&](const swCPromptRequest& request) {
        scenarioPageFirst = IsDlgButtonChecked(request.dialog, QMRCNewGameDialog::KindScenario) == BST_CHECKED;
        return CancelNewGameDialog(request);
    });
    SendMessageA(mainHwnd, WM_COMMAND, IDM_NEW_GAME, 0);
    EXPECT_TRUE(scenarioPageFirst) << "the next choice opens on the scenario page again";
    if (state->gameRunning) {
        prompts.Push(IDNO);
        EXPECT_TRUE(CloseAndWait());
    }
}

std::vector<char> ReadBytes(const std::string& path) {
    std::vector<char> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    return bytes;
}

// Loading or starting over a running game: a refused file or a cancelled choice leaves the
// game as it was, its thread alive and playing on.
struct RefusedLoad {
    const char* name;
    int command;
    bool cancel;          // the dialog is cancelled instead of a file chosen
    const char* source;   // the chosen file's bytes: a game folder file, or null for the saved game
    const char* chosen;   // the chosen file's name in the temporary folder (saved games: + extension)
    int kindButton;       // new game: the kind the file is listed under
    size_t keepBytes;     // the chosen file: its source cut to this length (a new game's file is
                          // whole while the dialog previews it and cut before the start)
};

const RefusedLoad kRefusedLoads[] = {
    {"a saved game cut short", IDM_LOAD_GAME, false, nullptr, "broken.", 0, 60000},
    {"the saved game's choice cancelled", IDM_LOAD_GAME, true, nullptr, nullptr, 0, 0},
    {"the new game's choice cancelled", IDM_NEW_GAME, true, nullptr, nullptr, 0, 0},
    {"a scenario cut short", IDM_NEW_GAME, false, "map\\strait_crisis.v2s", "cut.v2s",
     QMRCNewGameDialog::KindScenario, 30000},
    {"a scenario cut to its header", IDM_NEW_GAME, false, "map\\strait_crisis.v2s", "header.v2s",
     QMRCNewGameDialog::KindScenario, 40},
    {"a campaign cut short", IDM_NEW_GAME, false, "map\\three_bridges.v2c", "cut.v2c",
     QMRCNewGameDialog::KindCampaign, 30000},
};

TEST_F(PlayTest, ARefusedFileOrCancelledChoiceLeavesTheRunningGamePlaying) {
    TempFolder folder;
    // Both dialogs list the temporary folder (the settings put back afterwards).
    struct Restore {
        std::string save, newGame;
        Restore() {
            swCSettings("SaveGamePath").ReadString(save);
            swCSettings("NewGamePath").ReadString(newGame);
        }
        ~Restore() {
            swCSettings("SaveGamePath").WriteString(save.c_str());
            swCSettings("NewGamePath").WriteString(newGame.c_str());
        }
    } restore;
    swCSettings("SaveGamePath").WriteString(folder.Path().c_str());
    swCSettings("NewGamePath").WriteString(folder.Path().c_str());
    OpenMainWindow();
    StartScenario();
    ASSERT_TRUE(PumpUntil([&] { return state->waitingForUser.load(); }));
    const std::string good = folder.Path("good.") + state->GetSaveExtension();
    prompts.Push(AnswerFile(good));
    SendMessageA(mainHwnd, WM_COMMAND, IDM_SAVE_GAME_AS, 0);
    ASSERT_TRUE(main->IsGameSaved());
    for (const RefusedLoad& r : kRefusedLoads) {
        SCOPED_TRACE(r.name);
        std::string chosen;
        std::vector<char> bytes;
        auto write = [&](size_t length) {
            FILE* f = std::fopen(folder.Path(chosen.c_str()).c_str(), "wb");
            ASSERT_NE(nullptr, f);
            std::fwrite(bytes.data(), 1, length, f);
            std::fclose(f);
        };
        if (!r.cancel) {
            bytes = ReadBytes(r.source ? GameFolder() + r.source : good);
            ASSERT_LT(r.keepBytes, bytes.size());
            chosen = r.source ? r.chosen : r.chosen + std::string(state->GetSaveExtension());
            write(r.command == IDM_NEW_GAME ? bytes.size() : r.keepBytes);
        }
        ASSERT_TRUE(PumpUntil([&] { return state->waitingForUser.load(); }));
        const int before = Position();
        const size_t asked = prompts.Prompts().size();
        if (!main->IsGameSaved()) prompts.Push(IDNO);  // the save question: leave without saving
        if (r.cancel) {
            prompts.Push(CancelNewGameDialog);
        } else {
            prompts.Push(r.command == IDM_LOAD_GAME
                             ? AnswerResume(chosen)
                             : AnswerNewGame(r.kindButton, chosen, [&] { write(r.keepBytes); }));
            prompts.Push(IDOK);  // what is wrong with the file
            // A new game's dialog opens again for another choice: cancelled.
            if (r.command == IDM_NEW_GAME) prompts.Push(CancelNewGameDialog);
        }
        SendMessageA(mainHwnd, WM_COMMAND, r.command, 0);
        EXPECT_EQ(0u, prompts.Pending());
        bool dialogShown = false;
        std::string refusal;
        for (size_t p = asked; p < prompts.Prompts().size(); ++p) {
            dialogShown = dialogShown || prompts.Prompts()[p].templateId == QMRCNewGameDialog::kTemplate;
            if (prompts.Prompts()[p].text.find(chosen) != std::string::npos) refusal = prompts.Prompts()[p].text;
        }
        EXPECT_TRUE(dialogShown);
        if (!r.cancel) {
            EXPECT_FALSE(refusal.empty()) << "no message names " << chosen;
        }
        EXPECT_TRUE(state->gameRunning);
        EXPECT_NE(nullptr, state->gameThread);
        EXPECT_EQ(good, state->loadedGame.lastSavePath);
        EXPECT_EQ(before, Position());
        EXPECT_TRUE(state->waitingForUser.load());
        EXPECT_FALSE(state->IsGameThreadDone());
        if (!chosen.empty()) std::remove(folder.Path(chosen.c_str()).c_str());
    }
    // The thread still plays: ending the phase moves the game on.
    const int before = Position();
    userEndsPhases = true;
    EXPECT_TRUE(PumpUntil([&] { return Position() != before; })) << "stuck at " << Position();
    userEndsPhases = false;
    prompts.Push(IDNO);
    EXPECT_TRUE(CloseAndWait());
}

TEST_F(PlayTest, AFailedSaveIsReportedAndLeavesTheGameUnsaved) {
    OpenMainWindow();
    StartScenario();
    ASSERT_TRUE(PumpUntil([&] { return state->waitingForUser.load(); }));
    prompts.Push(AnswerFile("Z:\\no\\such\\folder\\here\\x." + std::string(state->GetSaveExtension())));
    prompts.Push(IDOK);  // the failure
    SendMessageA(mainHwnd, WM_COMMAND, IDM_SAVE_GAME_AS, 0);
    EXPECT_NE(std::string::npos, prompts.Prompts().back().text.find("保存できませんでした"));
    EXPECT_FALSE(main->IsGameSaved());
    EXPECT_TRUE(state->loadedGame.lastSavePath.empty());
    prompts.Push(IDNO);
    EXPECT_TRUE(CloseAndWait());
}

TEST_F(PlayTest, CancellingTheSaveQuestionKeepsTheGame) {
    OpenMainWindow();
    StartScenario();
    ASSERT_TRUE(PumpUntil([&] { return state->waitingForUser.load(); }));
    prompts.Push(IDCANCEL);
    SendMessageA(mainHwnd, WM_CLOSE, 0, 0);
    PumpOnce();
    EXPECT_TRUE(IsWindow(mainHwnd));
    EXPECT_TRUE(state->gameRunning);
    prompts.Push(IDNO);
    EXPECT_TRUE(CloseAndWait());
}

// Closing while the thread waits for each kind of answer.
struct Wait {
    const char* name;
    UINT held;  // the request left unanswered; 0: the user's own phase
    bool simpleMode;
    int turnLimit;
};

const Wait kWaits[] = {
    {"user's phase", 0, false, 50},
    {"map view ready", MapReset, false, 50},
    {"income window", QMRCMainMsg::IncomeWindow, false, 50},
    {"phase announcement", QMRCMainMsg::PhaseAnnouncement, true, 50},
    {"game end", QMRCMainMsg::GameEnd, false, 1},
};

TEST_F(PlayTest, ClosingDuringEveryWaitOfTheThreadEndsWithinSeconds) {
    for (const Wait& w : kWaits) {
        SCOPED_TRACE(w.name);
        state->simpleMode = w.simpleMode ? 1 : 0;
        OpenMainWindow();
        LoadScenario();
        state->loadedGame.mapHeader.turnLimit = static_cast<uint16_t>(w.turnLimit);
        held.clear();
        arrived.clear();
        if (w.held) held.insert(w.held);
        userEndsPhases = w.held != 0;  // the income window comes from the second turn on
        ASSERT_TRUE(main->StartLoadedGame(2));
        // The income window comes after every computer country's first turn: on a loaded
        // machine that takes minutes, so the wait lasts while the turn moves on.
        ASSERT_TRUE(PumpWhileMoving([&] { return w.held ? arrived.count(w.held) != 0 : state->waitingForUser.load(); },
                                    [&] { return Position(); }))
            << "stuck at " << Position();
        userEndsPhases = false;
        if (state->gameRunning) prompts.Push(IDNO);  // the save question
        // A close that waited for the held answer would wait for ever: nothing answers it
        // once the window is closing. Quiet, the close takes well under a second; a loaded
        // machine has taken six.
        const DWORD start = GetTickCount();
        EXPECT_TRUE(CloseAndWait()) << "still open after " << GetTickCount() - start << " ms";
        EXPECT_EQ(nullptr, state->gameThread);
        EXPECT_EQ(0u, prompts.Pending());
        mainHwnd = nullptr;
        main = nullptr;
        state->ResetForNewGame();
    }
    state->simpleMode = 0;
}

}  // namespace
