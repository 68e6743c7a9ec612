#include "game/ai/automove/QMRCAutoMoveSetRequests.h"

#include <cstring>

#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/gamestate/QMRCGameStateThreadHost.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/uikit/QMRCMessageIds.h"
#include "gamedata/QMRCGameState.h"

QMRCAutoMoveFacts QMRCAutoMoveSetRequests::AutoMoveFacts() const {
    QMRCAutoMoveFacts facts;
    QMRCGameStateThreadHost* host = peers_.RunningGame();
    if (!host || !state_.gameRunning) return facts;
    facts.actionPhase = host->Turn().phase == PhaseAction;
    facts.waitingForUser = state_.waitingForUser;
    facts.mapBusy = state_.mapClickBusy || state_.mapDragBusy;
    const QMRCCommandState& command = host->Commands().State();
    facts.selecting = command.autoMoveSelectionMode != 0;
    facts.step = command.autoMoveStep;
    facts.count = static_cast<int>(command.selection.size());
    if (!command.selection.empty()) {
        if (const TroopRecord* first = state_.GetTroop(host->Turn().currentCountry, command.selection.front()))
            facts.firstName.assign(first->name, strnlen(first->name, sizeof first->name));
    }
    facts.pending = host->Services().HasPendingAutoMove();
    return facts;
}

QMRCAutoMoveSetWindow* QMRCAutoMoveSetRequests::Window() const {
    const HWND window = window_;
    if (!window || !IsWindow(window)) return nullptr;
    return static_cast<QMRCAutoMoveSetWindow*>(swCWindow::FromHandle(window));
}

bool QMRCAutoMoveSetRequests::IsOpen() const { return Window() != nullptr; }

void QMRCAutoMoveSetRequests::Post(UINT message) const {
    const HWND window = window_;
    if (window) PostMessageA(window, message, 0, 0);
}

void QMRCAutoMoveSetRequests::Cancel() {
    QMRCGameStateThreadHost* host = peers_.RunningGame();
    if (host) host->Commands().Selection().ClearTroopSelection();
    peers_.CancelMapRoute();
    peers_.EnablePhaseEnds(true);
    PostRefresh();
}

void QMRCAutoMoveSetRequests::Toggle(swCWindow* mainWindow) {
    if (IsOpen()) {
        Close();
        return;
    }
    QMRCAutoMoveSetWindow* made = new QMRCAutoMoveSetWindow(mainWindow, state_, *this);
    if (made->Create())
        window_ = made->hwnd;
    else
        delete made;
}

void QMRCAutoMoveSetRequests::Close() {
    if (AutoMoveFacts().selecting) Cancel();
    if (QMRCAutoMoveSetWindow* open = Window()) DestroyWindow(open->hwnd);
    window_ = nullptr;
}

bool QMRCAutoMoveSetRequests::Handle(swCWindow* mainWindow, UINT message, WPARAM wParam, LPARAM lParam) {
    QMRCGameStateThreadHost* host = peers_.RunningGame();
    const QMRCAutoMoveFacts facts = AutoMoveFacts();
    switch (message) {
    case QMRCMainMsg::AutoMoveSelect:
        // A press queued before the user's wait ended starts nothing.
        if (host && facts.actionPhase && facts.waitingForUser && !facts.mapBusy && !facts.selecting) {
            QMRCCommandSelection& selection = host->Commands().Selection();
            selection.ClearTroopSelection();
            host->Commands().State().autoMoveSelectionMode = 1;
            host->Commands().State().autoMoveStep = 0;
            peers_.EnablePhaseEnds(false);  // no phase end while troops are picked
        }
        PostRefresh();
        return true;
    case QMRCMainMsg::AutoMoveDestination:
        // Asked while the game thread does not wait for the user or a map command is busy, it
        // does nothing at all: a refresh now would take the destination button from the
        // picked troops.
        if (!host || !facts.waitingForUser || facts.mapBusy) return true;
        if (facts.selecting && facts.step == 0 && facts.count > 0) {
            host->Commands().State().autoMoveStep = 1;
            peers_.StartMapRoute();
        }
        PostRefresh();
        return true;
    case QMRCMainMsg::AutoMoveChosen:
        // The map window stores the route in every selected troop and ends the setting.
        peers_.FinishMapRoute(wParam, lParam);
        if (facts.selecting) peers_.EnablePhaseEnds(true);
        PostRefresh();
        return true;
    case QMRCMainMsg::AutoMoveClear:
        Cancel();
        return true;
    case QMRCMainMsg::ToggleAutoMoveWindow:
        Toggle(mainWindow);
        return true;
    default: return false;
    }
}
