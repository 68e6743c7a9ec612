// The main window during a computer turn: the Game menu offers to stop it or to hand a
// delegated turn back while the progress window is open, the Information menu greys its
// items, the stop command raises the interrupt (or defers it to the end of an attack), the
// end of a delegation closes the progress window, the save question keeps the window's
// button from taking clicks, and the game saves only once the interrupted turn stands still.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/swThread.h"
#include "game/rules/commands/QMRCCommandState.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/gamestate/QMRCGameStateThreadHost.h"
#include "game/rules/turn/QMRCPhaseWaits.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/uikit/QMRCMessageIds.h"
#include "resource.h"
#include "shell_fixture.h"
#include "support/temp_folder.h"

namespace {

const int kComputerCountry = 1;

// The game thread of a computer turn: it plays on (holds) until it is let through to the
// check between two troops, and there waits for the answer to the interrupt.
class ComputerPlayerStandIn : public swCThread {
public:
    explicit ComputerPlayerStandIn(QMRCGameState& state) : state_(state) {}
    void LetThroughToThePause() { SetEvent(troopDone_.handle); }

protected:
    void Run() override {
        if (!WaitAnswered(troopDone_, stopRequested)) return;
        if (state_.IsPauseOutstanding()) WaitForPauseAnswer(state_.pause, state_.pauseParked, stopRequested);
    }

private:
    QMRCGameState& state_;
    swCEvent troopDone_{true};
};

bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class ComputerTurnTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenMainWindow());
        LoadScenario();
    }
    void TearDown() override {
        EndAttack();
        Turn().delegated = false;
        state->pauseRequested = false;
        state->gameRunning = false;
        ShellTest::TearDown();
    }

    // A country's action phase played by the computer (or delegated to it by its user).
    void ComputerTurn(bool delegated, bool progressWindow) {
        state->gameRunning = true;
        state->waitingForUser = false;
        state->pauseRequested = false;
        const int side = delegated ? HumanCountry() : kComputerCountry;
        state->currentSide = side;
        Turn().phase = PhaseAction;
        Turn().delegated = delegated;
        if (progressWindow) SendMessageA(mainHwnd, MainThinkOpen, 0, 0);
    }
    int HumanCountry() const {
        for (int c = 0; c < CountryCount; ++c)
            if (state->IsHumanSide(c)) return c;
        return 0;
    }
    QMRCTurnState& Turn() { return main->Starter().Host().Turn(); }
    QMRCCommandState& Commands() { return main->Starter().Host().Commands().State(); }
    QMRCAttackRequests& Attack() { return Commands().attack; }
    // An attack of the rules running, as the game thread marks it; its end drops what it took.
    void SetAttack(bool running) {
        if (running)
            Attack().Begin();
        else
            EndAttack();
    }
    QMRCAttackRequests::Request EndAttack() { return Attack().End(); }
    bool ProgressWindowOpen() { return main->ThinkProgress().Window() != nullptr; }

    HMENU Open(int position) {
        HMENU popup = GetSubMenu(GetMenu(mainHwnd), position);
        SendMessageA(mainHwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(position, FALSE));
        return popup;
    }
    static bool Grey(HMENU menu, UINT id) { return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0; }
};

// The Game menu of a computer turn holds exactly one item: 停止 to interrupt it, 委任解除 to
// take a delegated turn back, or a grey ターン終了 when no progress window is open; while a
// pause is asked for it offers 再開.
TEST_F(ComputerTurnTest, TheGameMenuOffersToStopTheTurnOrToEndTheDelegation) {
    struct Case {
        const char* name;
        bool delegated, progressWindow, paused;
        UINT item;
        const char* text;  // null: not looked at
        bool grey, only;
    };
    const Case cases[] = {
        {"a computer country", false, true, false, IDM_STOP_THINK, "停止(&P)", false, true},
        {"a delegated turn", true, true, false, IDM_END_DELEGATION, "委任解除(&P)", false, true},
        {"no progress window", false, false, false, IDM_END_TURN, nullptr, true, true},
        {"a pause asked for", false, true, true, IDM_RESUME, "再開(&R)", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComputerTurn(c.delegated, c.progressWindow);
        state->pauseRequested = c.paused;
        HMENU game = Open(5);
        if (c.only) { EXPECT_EQ(1, GetMenuItemCount(game)); }
        ASSERT_NE(static_cast<UINT>(-1), GetMenuState(game, c.item, MF_BYCOMMAND));
        EXPECT_EQ(c.grey, Grey(game, c.item));
        if (c.text) {
            char text[64] = "";
            GetMenuStringA(game, c.item, text, sizeof text, MF_BYCOMMAND);
            EXPECT_STREQ(c.text, text);
        }
        SendMessageA(mainHwnd, WM_EXITMENULOOP, 0, 0);
        main->ThinkProgress().Close();
    }
}

// While a computer turn runs unpaused, the tables and the game's windows cannot be opened;
// with the turn paused (or without a progress window) they can.
TEST_F(ComputerTurnTest, TheInformationMenuGreysWhileTheComputerPlaysUnpaused) {
    const UINT tables[] = {IDM_WEAPON_LIST, IDM_LAND_LIST, IDM_LAND_MOVE_LIST, IDM_LAND_AVOID_LIST,
                           IDM_LAND_TRANSPORT_LIST};
    const UINT games[] = {IDM_TROOP_LIST, IDM_DESTROYED_TROOP_LIST, IDM_COUNTRY_INFO, IDM_CONDITION_INFO,
                          IDM_BATTLE_RESULTS, IDM_HISTORY, IDM_RULE_INFO, IDM_VICTORY_CONDITIONS};
    struct Case {
        const char* name;
        bool progressWindow, paused, grey;
    };
    const Case cases[] = {
        {"computer turn", true, false, true},
        {"paused", true, true, false},
        {"no progress window", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComputerTurn(false, c.progressWindow);
        state->pauseRequested = c.paused;
        HMENU info = Open(1);
        for (UINT id : tables) EXPECT_EQ(c.grey, Grey(info, id)) << id;
        for (UINT id : games) EXPECT_EQ(c.grey, Grey(info, id)) << id;
        SendMessageA(mainHwnd, WM_EXITMENULOOP, 0, 0);
        main->ThinkProgress().Close();
    }
}

// Each of the five list windows gets its check mark while it is open.
TEST_F(ComputerTurnTest, TheListWindowsAreCheckedWhileOpen) {
    const UINT ids[] = {IDM_TROOP_LIST, IDM_DESTROYED_TROOP_LIST, IDM_CONDITION_INFO, IDM_HISTORY, IDM_BATTLE_RESULTS};
    state->gameRunning = true;
    state->waitingForUser = true;
    state->currentSide = HumanCountry();
    for (UINT id : ids) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(GetMenuState(Open(1), id, MF_BYCOMMAND) & MF_CHECKED);
        SendMessageA(mainHwnd, WM_EXITMENULOOP, 0, 0);
        SendMessageA(mainHwnd, WM_COMMAND, id, 0);
        EXPECT_TRUE(GetMenuState(Open(1), id, MF_BYCOMMAND) & MF_CHECKED);
        SendMessageA(mainHwnd, WM_EXITMENULOOP, 0, 0);
        SendMessageA(mainHwnd, WM_COMMAND, id, 0);  // closed again
        EXPECT_FALSE(GetMenuState(Open(1), id, MF_BYCOMMAND) & MF_CHECKED);
        SendMessageA(mainHwnd, WM_EXITMENULOOP, 0, 0);
    }
}

// 停止 raises the interrupt that the computer player answers between two troops; during an
// attack only the deferred interrupt is marked, which the attack's end takes.
TEST_F(ComputerTurnTest, StopAsksForThePauseOrDefersItToTheAttacksEnd) {
    struct Case {
        const char* name;
        bool attack, progressWindow;
        bool paused, deferred;
    };
    const Case cases[] = {
        {"between two troops", false, true, true, false},
        {"during an attack", true, true, false, true},
        {"no progress window", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComputerTurn(false, c.progressWindow);
        SetAttack(c.attack);
        if (c.attack) { ASSERT_TRUE(Attack().Defer(QMRCAttackRequests::kInterruptAndClose)); }  // a close before
        SendMessageA(mainHwnd, WM_COMMAND, IDM_STOP_THINK, 0);
        EXPECT_EQ(c.paused, state->pauseRequested.load());
        // The stop replaces the close that waited: the attack's end takes the interrupt alone.
        EXPECT_EQ(c.deferred ? QMRCAttackRequests::kInterrupt : QMRCAttackRequests::kNone, EndAttack());
        if (c.deferred) {
            main->Services().RunDeferredInterrupt();
            EXPECT_TRUE(state->pauseRequested);
        }
        main->ThinkProgress().Close();
    }
}

// The progress window's button of a delegated turn, 委任解除 and an interrupt deferred
// during a delegated turn's attack all hand the turn back and close the progress window;
// 委任解除 waits while an attack runs.
TEST_F(ComputerTurnTest, EndingTheDelegationClosesTheProgressWindow) {
    struct Case {
        const char* name;
        bool attack;
        std::function<void()> end;
        bool ended;
    };
    const Case cases[] = {
        {"the window's button", false, [this] { PostMessageA(mainHwnd, WM_USER + 162, 0, 0); }, true},
        {"the menu", false, [this] { SendMessageA(mainHwnd, WM_COMMAND, IDM_END_DELEGATION, 0); }, true},
        {"the menu during an attack", true,
         [this] { SendMessageA(mainHwnd, WM_COMMAND, IDM_END_DELEGATION, 0); }, false},
        {"the attack's end", false, [this] { main->Services().RunDeferredInterrupt(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComputerTurn(true, true);
        ASSERT_TRUE(ProgressWindowOpen());
        SetAttack(c.attack);
        c.end();
        PumpOnce();
        EXPECT_EQ(c.ended, !Turn().delegated);
        EXPECT_EQ(c.ended, !ProgressWindowOpen());
        EXPECT_FALSE(state->pauseRequested);
        EndAttack();
        main->ThinkProgress().Close();
    }
}

// The progress window knows the game's command state, so that a click on its button during
// an attack waits for the attack's end.
TEST_F(ComputerTurnTest, TheProgressWindowIsHandedTheCommandState) {
    ComputerTurn(false, true);
    QMRCThinkProgressWindow* window = main->ThinkProgress().Window();
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(&Commands(), window->CommandState());
}

// While the save question is open the progress window's button takes no clicks; cancelling
// the close resumes the computer turn that the close interrupted.
TEST_F(ComputerTurnTest, TheSaveQuestionDeactivatesTheProgressWindowAndCancelResumes) {
    ComputerTurn(false, true);
    std::vector<bool> activeWhileAsked;
    std::vector<bool> pausedWhileAsked;
    prompts.Push([&](const swCPromptRequest&) {
        activeWhileAsked.push_back(main->ThinkProgress().Window()->IsActive());
        pausedWhileAsked.push_back(state->pauseRequested);
        return IDCANCEL;
    });
    SendMessageA(mainHwnd, WM_CLOSE, 0, 0);
    ASSERT_TRUE(IsWindow(mainHwnd));
    EXPECT_EQ(std::vector<bool>{false}, activeWhileAsked);
    EXPECT_EQ(std::vector<bool>{true}, pausedWhileAsked);  // the close interrupted the turn
    EXPECT_TRUE(main->ThinkProgress().Window()->IsActive());
    EXPECT_FALSE(state->pauseRequested);  // and cancelling resumed it
}

// 停止 only asks the computer player to stop after its current troop: until it stands still
// the save items are grey and the save commands (also the save question's) refuse with a
// notice, writing nothing; once it has stopped the game saves.
TEST_F(ComputerTurnTest, TheGameSavesOnlyOnceTheInterruptedTurnStandsStill) {
    TempFolder folder;
    const std::string path = folder.Path("paused.") + state->GetSaveExtension();
    ComputerTurn(false, true);
    state->loadedGame.lastSavePath = path;
    ComputerPlayerStandIn* computer = new ComputerPlayerStandIn(*state);
    state->gameThread = computer;
    ASSERT_TRUE(computer->Start());
    SendMessageA(mainHwnd, WM_COMMAND, IDM_STOP_THINK, 0);
    ASSERT_TRUE(state->pauseRequested);

    HMENU file = Open(0);
    EXPECT_TRUE(Grey(file, IDM_SAVE_GAME));
    EXPECT_TRUE(Grey(file, IDM_SAVE_GAME_AS));
    SendMessageA(mainHwnd, WM_EXITMENULOOP, 0, 0);
    const char* const notice = "ゲームの進行が止まるまで保存できません。\nしばらく待ってから保存してください。";
    for (UINT command : {IDM_SAVE_GAME, IDM_SAVE_GAME_AS}) {
        SCOPED_TRACE(command);
        const size_t shown = prompts.Prompts().size();
        prompts.Push(IDOK);
        SendMessageA(mainHwnd, WM_COMMAND, command, 0);
        ASSERT_EQ(shown + 1, prompts.Prompts().size());
        EXPECT_EQ(notice, prompts.Prompts().back().text);
    }
    // The save question's yes refuses the same way: the game is not left.
    prompts.Push(IDYES);
    prompts.Push(IDOK);
    SendMessageA(mainHwnd, WM_COMMAND, IDM_END_GAME, 0);
    EXPECT_EQ(notice, prompts.Prompts().back().text);
    EXPECT_TRUE(state->gameRunning);
    EXPECT_FALSE(FileExists(path));
    EXPECT_FALSE(main->IsGameSaved());

    computer->LetThroughToThePause();
    ASSERT_TRUE(PumpUntil([&] { return state->pauseParked.load(); }));
    file = Open(0);
    EXPECT_FALSE(Grey(file, IDM_SAVE_GAME));
    EXPECT_FALSE(Grey(file, IDM_SAVE_GAME_AS));
    SendMessageA(mainHwnd, WM_EXITMENULOOP, 0, 0);
    SendMessageA(mainHwnd, WM_COMMAND, IDM_SAVE_GAME, 0);
    EXPECT_TRUE(FileExists(path));
    EXPECT_TRUE(main->IsGameSaved());

    // 再開: the thread goes on, and is not counted as standing still any more.
    SendMessageA(mainHwnd, WM_COMMAND, IDM_RESUME, 0);
    ASSERT_TRUE(PumpUntil([&] { return computer->finished.load(); }));
    EXPECT_FALSE(state->pauseParked);
    state->StopGameThread();
}

// A close during an attack of a computer turn waits for the attack's end, which then
// interrupts the turn and asks for the close again.
TEST_F(ComputerTurnTest, ACloseDuringAnAttackIsDeferredToItsEnd) {
    ComputerTurn(false, true);
    SetAttack(true);
    SendMessageA(mainHwnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(QMRCAttackRequests::kInterruptAndClose, Attack().Pending());
    EXPECT_FALSE(state->pauseRequested);
    EXPECT_TRUE(prompts.Prompts().empty());  // nothing asked yet
}

// A close during the user's own attack (no computer turn) is not kept for later: nothing
// else happens, neither now nor once the attack has ended; the user closes again then.
TEST_F(ComputerTurnTest, ACloseDuringTheUsersAttackDoesNothing) {
    state->gameRunning = true;
    state->waitingForUser = true;
    Turn().phase = PhaseAction;
    SetAttack(true);
    SendMessageA(mainHwnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(QMRCAttackRequests::kNone, Attack().Pending()) << "nothing is deferred";
    EndAttack();
    // A retry would ask whether to save (an unanswered prompt fails the test) well within this.
    PumpUntil([] { return false; }, 1000);
    EXPECT_TRUE(prompts.Prompts().empty());
    EXPECT_TRUE(IsWindow(mainHwnd));
    EXPECT_TRUE(state->gameRunning);
    state->waitingForUser = false;
}

// Play that goes on after a save leaves the game changed, so that leaving asks again: the
// game thread playing a phase without the user, a troop picked for a command, the user's
// turn handed to the computer.
TEST_F(ComputerTurnTest, PlayGoingOnAfterASaveMakesLeavingAskAgain) {
    TempFolder folder;
    state->loadedGame.lastSavePath = folder.Path("kept.") + state->GetSaveExtension();
    const int user = HumanCountry();
    int troop = -1;
    for (int i = 0; i < state->mapContents.troops.GetUsedCount(user) && troop < 0; ++i) {
        const TroopRecord* t = state->GetTroop(user, i);
        if (t && t->IsOnMap()) troop = i;
    }
    ASSERT_GE(troop, 0);
    QMRCGameStateThreadHost& rules = main->Starter().Host();
    struct Case {
        const char* name;
        std::function<void()> play;
    };
    const Case cases[] = {
        {"the game thread plays on without the user", [&] { rules.ClearGameSaved(); }},
        {"a troop is picked", [&] { rules.Commands().Selection().SelectTroop(user, troop, false); }},
        {"the turn is handed to the computer",
         [&] {
             SendMessageA(mainHwnd, WM_COMMAND, IDM_DELEGATE_TURN, 0);
             EXPECT_TRUE(Turn().delegated);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state->gameRunning = true;
        state->waitingForUser = true;
        state->currentSide = user;
        Turn().phase = PhaseAction;
        Turn().delegated = false;
        SendMessageA(mainHwnd, WM_COMMAND, IDM_SAVE_GAME, 0);
        ASSERT_TRUE(main->IsGameSaved());
        c.play();
        EXPECT_FALSE(main->IsGameSaved());
    }
    state->waitingForUser = false;
}

}  // namespace
