// The main window's commands that open the troop detail window and change the players.
#include "game/info/QMRCChangePlayerDialog.h"
#include "game/info/QMRCTroopDetailDialog.h"
#include "game/panels/QMRCInfoPanelWindow.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/rules/turn/QMRCPhaseWaits.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/shell/QMRCMainWindow.h"
#include "gamedata/QMRCGameState.h"

namespace {

// The first user-played living country after `from` (from itself last); -1 when none.
int NextUserCountry(const QMRCGameState& state, int from) {
    for (int k = 1; k <= CountryCount; ++k) {
        const int c = (from + k) % CountryCount;
        const CountryRecord& country = state.GetCountry(c);
        if (country.player == PlayerUser && country.inGame == 1) return c;
    }
    return -1;
}

}  // namespace

void QMRCMainWindow::OpenShownTroopDetail() {
    if (!infoPanel) return;
    const int side = infoPanel->ShownSide(), index = infoPanel->ShownIndex();
    if (side < 0 || side >= CountryCount) return;
    RunTroopDetailDialog(infoHost_, this, side, index);
}

void QMRCMainWindow::ChangePlayers() {
    if (!RunChangePlayerDialog(this, state_)) return;
    MarkGameChanged();
    QMRCTurnState& turn = starter_->Host().Turn();
    const int current = state_.currentSide;
    if (current < 0 || current >= CountryCount) return;
    const bool userNow = state_.GetCountry(current).player == PlayerUser;
    if (state_.pauseRequested) {
        // A computer turn was interrupted: a country handed to a user takes over at once,
        // with the computer's view of the map made current for it.
        if (userNow) {
            starter_->Host().UpdateStrategicMap(current);
            turn.viewingCountry = current;
            state_.ReleasePause(4);
        } else {
            const int next = NextUserCountry(state_, state_.Board().GetViewingCountry());
            if (next >= 0) turn.viewingCountry = next;
        }
    } else if (!userNow && state_.waitingForUser) {
        // The current country is the computer's now: its phase runs again as a computer turn,
        // which plans on the strategic map of that country.
        starter_->Host().UpdateStrategicMap(current);
        const int viewer = state_.Board().GetViewingCountry();
        if (viewer >= 0 && viewer < CountryCount && state_.GetCountry(viewer).player != PlayerUser) {
            const int next = NextUserCountry(state_, viewer);
            if (next >= 0) turn.viewingCountry = next;
        }
        if (turn.phase == PhaseAction)
            SignalUser(starter_->Host().PhaseEndWait(), state_.waitingForUser, 0);
        else
            state_.Rules().Do(
                [&](QMRCGameStateThreadHost& rules) { SignalUser(rules.TurnEndWait(), state_.waitingForUser, 0); });
    }
    RedrawMap();
    infoLists_.Refresh(true);
    detailWindows_.Refresh(false);
    UpdateCaption();
}
