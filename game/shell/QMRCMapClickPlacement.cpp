// Campaign placement: the deployment window hands the map one troop of the carried-over
// pool; the hexes where it may go are marked, and a click on one of them stands it there or
// stores it in the building there (the place-or-store question decides when both fit).
// A right click, or a click where it fits neither way, ends the placement.
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/rules/gamestate/QMRCGameStateDeploymentRules.h"
#include "game/shell/QMRCMapWindow.h"
#include "game/shell/QMRCMapWindowPeers.h"
#include "game/shell/QMRCPlaceOrStoreDialog.h"
#include "game/uikit/QMRCModalInputGuard.h"
#include "gamedata/QMRCCampaignDeployment.h"
#include "gamedata/QMRCGameState.h"

namespace {
const uint16_t kMarkPlacement = 0x0001;
}  // namespace

void QMRCMapWindow::StartPlacement(int poolIndex) {
    if (commandActive_) CancelCommand();
    QMRCGameStateDeploymentRules rules(state_);
    QMRCCampaignDeployment deployment(state_, state_.loadedGame, rules);
    const TroopRecord* entry = deployment.PoolEntry(poolIndex);
    if (!entry || entry->GetState() != TroopRecord::kInCampaignPool) {
        peers_.PlacementEnded(false);
        return;
    }
    placing_ = true;
    placementIndex_ = poolIndex;
    QMRCCommandSelection& selection = Commands().Selection();
    for (const HexPos& h : deployment.ListDeployHexes())
        if (deployment.CanPlaceTroopAt(poolIndex, h.column, h.row)) selection.SetHexMark(h.column, h.row, kMarkPlacement);
    view_.MarkAllStale();
    RedrawView();
}

void QMRCMapWindow::OnPlacementClick(int column, int row) {
    if (!(Commands().Selection().GetHexMark(column, row) & kMarkPlacement)) return;
    QMRCGameStateDeploymentRules rules(state_);
    QMRCCampaignDeployment deployment(state_, state_.loadedGame, rules);
    const bool stand = deployment.CanStandAt(placementIndex_, column, row);
    bool store = deployment.CanDeployIntoBuilding(placementIndex_, column, row);
    if (stand && store) {
        QMRCPlaceOrStoreDialog question(this);
        const int choice = AskHoldingMapInput(state_, [&] { return question.Ask(); });
        if (choice < 0) {
            EndPlacement(false);
            return;
        }
        store = choice == QMRCPlaceOrStoreDialog::kChoiceStore;
    }
    if ((stand || store) && !deployment.PlacePoolTroop(deployment.Player(), placementIndex_, column, row, store))
        Ask(store ? "建物に収納できる空きがありません。" : "これ以上部隊を配置できません。", "報告", MB_OK);
    EndPlacement(true);
}

void QMRCMapWindow::EndPlacement(bool placed) {
    if (!placing_) return;
    placing_ = false;
    placementIndex_ = -1;
    ClearMarks(kMarkPlacement);
    RedrawView();
    peers_.PlacementEnded(placed);
}
