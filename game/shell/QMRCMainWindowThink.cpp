// The main window's side of a computer turn in progress: stopping it from the Game menu,
// handing a delegated turn back, and the interrupt that waited for an attack's end. The
// progress window shows the state of the request on its button.
#include "game/rules/commands/QMRCCommandState.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/shell/QMRCMainWindow.h"
#include "game/uikit/QMRCMessageIds.h"
#include "gamedata/QMRCGameState.h"

bool QMRCMainWindow::AttackInProgress() {
    return state_.attackRunning || starter_->Host().Commands().State().attack.Running();
}

bool QMRCMainWindow::ComputerTurnUnpaused() { return thinkProgress_.Window() && !state_.pauseRequested; }

void QMRCMainWindow::StopComputerTurn() {
    if (AttackInProgress()) {
        // The attack runs to its end; the rules take the interrupt then.
        if (starter_->Host().Commands().State().attack.Defer(QMRCAttackRequests::kInterrupt)) return;
        // The attack ended meanwhile: the stop goes on now.
    }
    if (!thinkProgress_.Window() || state_.pauseRequested) return;
    thinkProgress_.MarkInterrupt();
    state_.RequestPause();
}

void QMRCMainWindow::EndDelegation() {
    starter_->Host().Turn().delegated = false;  // the computer player hands the turn back
    thinkProgress_.Close();
}

void QMRCMainWindow::TakeDeferredInterrupt() {
    QMRCTurnState& turn = starter_->Host().Turn();
    if (IsDelegatedTurn(turn, state_)) {
        turn.delegated = false;
        if (hwnd) PostMessageA(hwnd, MainThinkClose, 0, 0);  // no one waits for this close
        return;
    }
    state_.RequestPause();
    thinkProgress_.MarkInterrupt();
}
