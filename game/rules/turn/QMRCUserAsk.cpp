#include "game/rules/turn/QMRCUserAsk.h"

#include "framework/swThread.h"
#include "game/rules/services/QMRCGameWindows.h"
#include "game/rules/turn/QMRCPhaseWaits.h"
#include "gamedata/QMRCGameState.h"

bool QMRCUserAsk::OnGameThread() const {
    return state_.gameThread && state_.gameThread->threadId == GetCurrentThreadId();
}

bool QMRCUserAsk::Stopping() const { return state_.gameThread && state_.gameThread->stopRequested; }

template <class Request, class Modal, class Posted>
bool QMRCUserAsk::Ask(Request& request, Modal modal, Posted posted) {
    if (OnGameThread()) {
        // The window thread is blocked in the stop and would open the window only after
        // its game is gone.
        if (Stopping()) return false;
        return (Windows().*posted)(request, state_.gameThread->stopRequested);
    }
    // Waiting here for the window thread would wait for ourselves: the window runs modally.
    return (Windows().*modal)(request);
}

bool QMRCUserAsk::AskSupply(SupplyRequest& request) {
    return Ask(request, &QMRCWindowServices::RunSupplyWindow, &QMRCWindowServices::AskSupplyWindow);
}

bool QMRCUserAsk::AskFill(QMRCFillRequest& request) { 
    return Ask(request, &QMRCWindowServices::RunFillWindow, &QMRCWindowServices::AskFillWindow);
}

void QMRCUserAsk::ShowHex(int column, int row) {
    // Only the game thread centres the map this way; the window thread scrolls it itself.
    if (!OnGameThread() || Stopping()) return;
    if (!state_.gameRunning) return;
    Windows().ShowHexOnMap({column, row}, state_.gameThread->stopRequested);
}
