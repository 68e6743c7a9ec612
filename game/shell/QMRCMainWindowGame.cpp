// Starting, resuming, saving, stopping and ending a game from the main window. The game
// state loads, saves and starts; the main window asks the player and keeps the displays
// in step.
#include <cstdio>
#include <cstring>
#include <string>

#include "game/dialogs/QMRCNewGameFlow.h"
#include "game/info/QMRCWeaponListWindow.h"
#include "game/panels/QMRCInfoPanelWindow.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/shell/QMRCGameFileChooser.h"
#include "game/shell/QMRCMainPanels.h"
#include "game/shell/QMRCMainPhaseWindows.h"
#include "game/shell/QMRCMainWindow.h"
#include "game/shell/QMRCMapWindowMessages.h"
#include "game/shell/QMRCShellDialogs.h"
#include "game/uikit/QMRCMessageBox.h"
#include "game/uikit/QMRCModalInputGuard.h"
#include "game/uikit/QMRCMessageIds.h"
#include "gamedata/QMRCCheckedSaveGame.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameLoader.h"
#include "gamedata/QMRCGameState.h"
#include "game/uikit/QMRCSaveDialog.h"

namespace {

void ReportSaveFailure(HWND owner, const std::string& path) {
    ShowMessageBox(owner, (path + "\nゲームを保存できませんでした。").c_str(), "警告", MB_OK | MB_ICONERROR);
}

}  // namespace

bool QMRCMainWindow::AskSaveBeforeLeaving() {
    QMRCModalInputGuard modal;
    QMRCThinkProgressInactive progressInactive(thinkProgress_);  // no clicks on it meanwhile
    if (state_.loadedGame.deployWindowOpen)
        return ShowMessageBox(hwnd, "キャンペーンを終了します。\nよろしいですか？", "確認", MB_YESNO | MB_ICONQUESTION) ==
               IDYES;
    if (saved_) return true;
    QMRCSaveConfirmDialog dialog(this);
    dialog.ShowModal();
    switch (dialog.result) {
    case IDYES:
        return state_.loadedGame.lastSavePath.empty() ? SaveGameAs() : SaveGame();
    case IDNO:
        return true;
    default:
        return false;
    }
}

void QMRCMainWindow::StopGameForGood() {
    state_.ResetHandshake();
    starter_->ResetForNewGame();
    thinkProgress_.Close();  // a progress window of the stopped game's computer turn
    RedrawMap();
}

bool QMRCMainWindow::StartLoadedGame(int gameKind) {
    // A kind is given for a map the user has just chosen; a resumed game keeps its own.
    const bool newMap = gameKind >= 0;
    if (newMap) state_.loadedGame.SetTurnWord(TurnState::kGameKind, static_cast<int16_t>(gameKind));
    if (!(newMap ? starter_->StartNewMap() : starter_->StartGame())) {
        ShowMessageBox(hwnd, "ゲームを開始できませんでした。", "警告", MB_OK | MB_ICONERROR);
        return false;
    }
    UpdateCaption();
    RedrawMap();
    return true;
}

bool QMRCMainWindow::NewGame(int) {
    bool leaving = state_.gameRunning || state_.gameThread;
    if (leaving && !AskSaveBeforeLeaving()) return false;
    // The choice opens on the scenario page; it opens again, on the page of the kind just
    // tried, while the chosen file is refused or its map settings cancelled.
    newGameChoice_.kind = NewGameKindScenario;
    for (;;) {
        if (!RunNewGameDialog(hwnd, state_, newGameChoice_)) return false;  // a running game goes on
        // A refused file has said what is wrong with it; the running game goes on meanwhile.
        if (!CheckChosenGame(state_, newGameChoice_)) continue;
        if (leaving) {
            StopGameForGood();
            ResetDisplays(true);
            leaving = false;
        }
        state_.ClearGameHeader();
        if (!SetUpChosenGame(hwnd, state_, newGameChoice_)) continue;
        // A plain map has had its say in the map settings list; a scenario or campaign
        // comes with its briefing, and declining it goes back to the choice of game.
        if (newGameChoice_.kind == NewGameKindMap || RunBriefing(*this, false)) break;
    }
    const int kind = newGameChoice_.kind == NewGameKindCampaign ? TurnState::kKindCampaign
                     : newGameChoice_.kind == NewGameKindMap    ? TurnState::kKindMap
                                                             : TurnState::kKindScenario;
    state_.loadedGame.lastSavePath.clear();
    saved_ = false;
    return StartLoadedGame(kind);
}

bool QMRCMainWindow::LoadGame(int) {
    const bool leaving = state_.gameRunning || state_.gameThread;
    if (leaving && !AskSaveBeforeLeaving()) return false;
    // The new-game dialog's resume form: the saved games of a kind with their previews.
    QMRCNewGameChoice choice;
    choice.resume = true;
    choice.kind = newGameChoice_.kind;
    if (!RunNewGameDialog(hwnd, state_, choice)) return false;
    const std::string path = choice.path;
    if (!SavedGameFileExists(hwnd, path)) return false;
    // The running game stops only for a file that is read and found sound: a refused one
    // has said what is wrong with it, and the game goes on.
    QMRCCheckedSaveGame save;
    if (!QMRCGameLoader(state_, state_.loadedGame).CheckSaveGame(path.c_str(), save)) return false;
    if (leaving) {
        StopGameForGood();
        ResetDisplays(true);
    }
    state_.ClearGameHeader();
    if (!QMRCGameLoader(state_, state_.loadedGame).PutCheckedSaveGame(save)) return false;
    state_.loadedGame.lastSavePath = path;
    if (!StartLoadedGame(-1)) return false;
    saved_ = true;
    UpdateCaption();
    return true;
}

// The thread changes the game during its phases and during a computer turn until it has
// reached the pause asked for: a request alone is not enough.
bool QMRCMainWindow::GameThreadParked() const {
    if (!state_.gameThread || !state_.gameRunning || state_.waitingForUser) return true;
    return state_.pauseRequested && state_.pauseParked;
}

bool QMRCMainWindow::RefuseSaveWhileThreadRuns() {
    if (GameThreadParked()) return false;
    ShowMessageBox(hwnd, "ゲームの進行が止まるまで保存できません。\nしばらく待ってから保存してください。", "注意",
                   MB_OK | MB_ICONEXCLAMATION);
    return true;
}

bool QMRCMainWindow::SaveGame() {
    const std::string path = state_.loadedGame.lastSavePath;
    if (path.empty()) return SaveGameAs();
    if (RefuseSaveWhileThreadRuns()) return false;
    if (!starter_->Host().WriteGame(path.c_str(), true, true)) {
        ReportSaveFailure(hwnd, path);
        return false;  // not marked saved: leaving still asks
    }
    saved_ = true;
    UpdateCaption();
    return true;
}

bool QMRCMainWindow::SaveGameAs() {
    if (RefuseSaveWhileThreadRuns()) return false;
    std::string folder = state_.options.saveGamePath;
    if (folder.empty()) QMRCGameState::MakeDataPath(folder, "save\\", DataKindRoot);
    std::string name;
    const std::string& current = state_.loadedGame.lastSavePath;
    if (!current.empty()) {
        size_t slash = current.find_last_of('\\');
        if (slash != std::string::npos) folder = current.substr(0, slash);
    }
    QMRCSaveImage image;
    bool chosen;
    {
        QMRCModalInputGuard modal;
        QMRCThinkProgressInactive progressInactive(thinkProgress_);  // no clicks on it meanwhile
        chosen = AskSaveGameFileName(image, folder.c_str(), name.c_str());
    }
    if (!chosen) return false;
    if (RefuseSaveWhileThreadRuns()) return false;  // the pause was answered while the name was asked
    if (!starter_->Host().WriteGame(image.path.c_str(), true, true)) {
        ReportSaveFailure(hwnd, image.path);
        return false;
    }
    state_.options.saveGamePath = image.folder;
    state_.loadedGame.lastSavePath = image.path;
    saved_ = true;
    UpdateCaption();
    return true;
}

void QMRCMainWindow::ResetDisplays(bool withMusic) {
    // The ended game's map and its tool window go; the next game's start opens them again.
    if (mapWindow && mapWindow->hwnd) SendMessageA(mapWindow->hwnd, MapMsgViewClose, 0, 0);
    windows_.PostPanel(PanelNoGame);  // info panel: back to no game until play starts again
    // An open weapon list rebuilds the producible weapons itself; a closed one finds them ready.
    if (QMRCWeaponListWindow* weapons = infoLists_.WeaponList()) {
        if (weapons->hwnd) PostMessageA(weapons->hwnd, QMRCWeaponListWindow::RebuildLast, 0, 0);
    } else {
        state_.BuildProducibleWeaponList(state_.producibleType);
        state_.SortProducibleWeaponList(state_.producibleSortKey, false);
    }
    infoLists_.CloseAll();  // the troop list and history windows, their settings kept
    // A deployment the stopped game waited for goes with it: its buttons would place that
    // game's carried-over troops on the next one.
    infoLists_.CloseDeployment();
    detailWindows_.CloseAll();  // country information; the weapon detail and terrain windows stay
    CloseRuleInfo(true);  // reopened with the next game when it was open
    CloseWinInfo(true);
    DropToolWindow(*this);
    autoMoveSet_.Close();  // a selection in progress is dropped with the game
    windows_.SetPendingUi();
    if (withMusic) {
        StopBgm();
        PlayBgm(TrackStart, true);
    }
    UpdateCaption();
}

void QMRCMainWindow::ShowGameEnd() {
    if (IsIconic(hwnd)) {
        SetTimer(hwnd, 1, 500, nullptr);  // shown once the window is restored
        return;
    }
    const std::string name = std::string("save\\autosave\\gameend.") + state_.GetSaveExtension();
    if (!starter_->Host().SaveGame(name)) {
        std::string path;
        QMRCGameState::MakeDataPath(path, name.c_str(), DataKindRoot);
        ReportSaveFailure(hwnd, path);
    }
    // Results report.
    RunGameEndScreens(*this);
    const bool followUp = starter_->Host().Turn().nextMapIndex >= 0;
    ResetDisplays(true);  // lets the thread go on: to the next map, or to its end
    if (!followUp) PostMessageA(hwnd, QMRCMainMsg::FinishGameEnd, 0, 0);
}

void QMRCMainWindow::FinishGameEnd() {
    if (!state_.gameThread) return;  // finished already (both the thread and the window ask)
    state_.ResetHandshake();
    if (!state_.IsGameThreadDone()) {
        PostMessageA(hwnd, QMRCMainMsg::FinishGameEnd, 0, 0);
        return;
    }
    StopGameForGood();
    if (sound_.CurrentTrack() != TrackStart) PlayBgm(TrackStart, true);
    UpdateCaption();
}
