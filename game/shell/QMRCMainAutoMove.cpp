#include "game/shell/QMRCMainAutoMove.h"

#include "game/panels/QMRCToolWindow.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/shell/QMRCAutoMoveSetWindow.h"
#include "game/shell/QMRCMainPanels.h"
#include "game/shell/QMRCMainWindow.h"
#include "game/shell/QMRCMapWindowMessages.h"
#include "game/uikit/QMRCMessageIds.h"
#include "gamedata/QMRCGameState.h"

namespace {

void PostToMap(QMRCMainWindow& main, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    if (main.mapWindow && main.mapWindow->hwnd) PostMessageA(main.mapWindow->hwnd, message, wParam, lParam);
}

// The user may change the order only in an action phase the game thread waits in, and not
// while the map window carries out a command.
bool UserMayAct(QMRCMainWindow& main) {
    QMRCGameState& state = main.State();
    return state.gameRunning && state.waitingForUser && !state.mapClickBusy &&
           main.Starter().Host().Turn().phase == PhaseAction;
}

void ClearSelection(QMRCMainWindow& main) {
    main.Starter().Host().Commands().Selection().ClearTroopSelection();
    PostToMap(main, MapMsgCancelAutoMove);
    PostToToolWindow(main, ToolEnableEnds);
    PostToAutoMoveWindow(main, QMRCAutoMoveSetWindow::Refresh);
}

}  // namespace

bool IsPickingAutoMoveTroops(QMRCMainWindow& main) {
    return main.Starter().Host().Commands().State().autoMoveSelectionMode != 0;
}

HWND AutoMoveWindow(const QMRCMainWindow& main) {
    return main.hwnd ? FindWindowExA(main.hwnd, nullptr, QMRCAutoMoveSetWindow::kClassName, nullptr) : nullptr;
}

void PostToAutoMoveWindow(const QMRCMainWindow& main, UINT message) {
    if (HWND window = AutoMoveWindow(main)) PostMessageA(window, message, 0, 0);
}

void CloseAutoMoveWindow(QMRCMainWindow& main) {
    const HWND window = AutoMoveWindow(main);
    if (!window) return;
    if (main.Starter().Host().Commands().State().autoMoveSelectionMode) ClearSelection(main);
    DestroyWindow(window);  // self-owned: deleted with its window
}

void ToggleAutoMoveWindow(QMRCMainWindow& main) {
    if (AutoMoveWindow(main)) {
        CloseAutoMoveWindow(main);
        return;
    }
    if (!main.State().gameRunning) return;
    auto* window = new QMRCAutoMoveSetWindow(main);
    if (!window->Create()) {
        if (window->hwnd)
            DestroyWindow(window->hwnd);
        else
            delete window;
    }
}

bool AnswerAutoMoveRequest(QMRCMainWindow& main, UINT message, WPARAM wParam, LPARAM lParam) {
    QMRCCommandSelection& selection = main.Starter().Host().Commands().Selection();
    const QMRCCommandState& command = main.Starter().Host().Commands().State();
    switch (message) {
    case QMRCMainMsg::AutoMoveSelect:
        if (!UserMayAct(main) || command.autoMoveSelectionMode) return true;
        selection.BeginAutoMoveSelection();
        PostToToolWindow(main, ToolDisableEnds);
        PostToAutoMoveWindow(main, QMRCAutoMoveSetWindow::Refresh);
        return true;
    case QMRCMainMsg::AutoMoveDestination:
        // Only troops picked so far can be sent; the route stage makes the map busy.
        if (!UserMayAct(main) || !command.autoMoveSelectionMode || command.autoMoveStep != 0 ||
            command.selection.empty())
            return true;
        selection.BeginAutoMoveRoute();
        PostToMap(main, MapMsgStartTroopSelection);
        PostToAutoMoveWindow(main, QMRCAutoMoveSetWindow::Refresh);
        return true;
    case QMRCMainMsg::AutoMoveChosen:
        PostToMap(main, MapMsgFinishAutoMove, wParam, lParam);
        PostToAutoMoveWindow(main, QMRCAutoMoveSetWindow::Refresh);
        PostToToolWindow(main, ToolEnableEnds);
        main.MarkGameChanged();
        return true;
    case QMRCMainMsg::AutoMoveClear:
        ClearSelection(main);
        return true;
    case QMRCMainMsg::ToggleAutoMoveWindow:
        ToggleAutoMoveWindow(main);
        return true;
    }
    return false;
}
