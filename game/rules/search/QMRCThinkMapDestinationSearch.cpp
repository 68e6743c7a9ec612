#include "game/rules/search/QMRCThinkMapDestinationSearch.h"

#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/QMRCMapRules.h"

QMRCThinkMapDestinationSearch::QMRCThinkMapDestinationSearch(const QMRCRulesContext& game,
                                                             const QMRCMoveRange& range, int country,
                                                             int troopIndex, int costLimit, int moveGroup,
                                                             int layer)
    : QMRCCountryAreaSearch(game, country, range.Width(), range.Height()), range_(range),
      troopIndex_(troopIndex),
      costLimit_(costLimit),
      moveGroup_(moveGroup),
      layer_(layer) {}

bool QMRCThinkMapDestinationSearch::LayerHoldsOtherTroop(int column, int row) const {
    return game_.occupancy.SlotHoldsOtherTroop(column, row, layer_, country_, troopIndex_);
}

bool QMRCThinkMapDestinationSearch::Found(int column, int row, int kind) {
    resultColumn = column;
    resultRow = row;
    resultKind = kind;
    Stop();
    return true;
}

void QMRCThinkMapDestinationSearch::Visit(int column, int row) {
    if (!range_.IsMarked(column, row)) return;
    const int cost = range_.GetCost(column, row);
    if (cost < 0 || cost > costLimit_) return;
    if (enemyDetected && enemyDetected(column, row)) return;

    if (servingTroopTest && servingTroop && !LayerHoldsOtherTroop(column, row)) {
        if (servingTroop(column, row, column, row)) {
            Found(column, row, 0);
            return;
        }
        for (int d = 0; d < 6; ++d) {
            HexPos n;
            GetHexNeighbor(n, column, row, d, range_.Width(), range_.Height());
            if (n.column < 0) continue;
            if (servingTroop(n.column, n.row, column, row)) {
                Found(column, row, 0);
                return;
            }
        }
    }

    const BuildingRecord* building = rules::Building(game_, rules::HexBuildingIndex(game_, column, row));
    if (!building) return;
    const bool supplies = ammunitionMode ? game_.troopRules.CanSupplyAmmunition(*building, country_, moveGroup_)
                                         : game_.troopRules.CanSupplyFuel(*building, country_, moveGroup_);
    if (!supplies) return;
    const bool room = rules::RuleOn(game_, RuleSwitchId::Storage)
                          ? game_.troopRules.CanStore(*building, country_, moveGroup_)
                          : !LayerHoldsOtherTroop(column, row);
    if (room) Found(column, row, 1);
}
