// A click in a user's production phase: the production dialog for the hex, when the hex
// offers the country anything to produce.
#include "game/dialogs/QMRCProductionDesk.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/dialogs/QMRCProductionDialog.h"
#include "game/info/QMRCArmChangeChooser.h"
#include "game/shell/QMRCMapWindow.h"
#include "game/shell/QMRCMapWindowPeers.h"
#include "gamedata/QMRCGameState.h"

void QMRCMapWindow::OnProductionClick(int column, int row) {
    if (!QMRCProductionDesk(state_, column, row).CanProduceHere()) return;
    QMRCArmChangeChooser arms(state_);
    QMRCProductionDialog dialog(this, state_, column, row, arms);
    if (!dialog.ShowModal() || dialog.result != 1) return;
    if (state_.gameRunning) {
        // A troop stored in its building changes only its hex; one on the map changes what
        // the country sees around it.
        if (state_.GetRuleOption(RuleSwitchId::Storage)) {
            view_.MarkStale(column, row);
        } else {
            Commands().Host().UpdateSearchAreas();
            view_.MarkAllStale();
        }
        // The open lists and information windows show the new troop; the game is unsaved.
        peers_.TroopProduced();
        RedrawView();
        peers_.ShowPanelHex(column, row);
    }
    const CountryRecord& country = state_.GetCountry(dialog.Desk().Country());
    if (state_.GetRuleOption(RuleSwitchId::ProductionLimit) && country.producedThisTurn >= country.productionLimit)
        Ask("生産制限数に達しました。\n以降生産フェイズはスキップされます。", "報告", MB_OK);
}
