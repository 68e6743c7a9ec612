#include "game/rules/supply/TroopSupplier.h"

#include <vector>

int FindAdjacentSupplier(const QMRCHexOccupancy& hexes, const QMRCTroopRules& rules,
                         const QMRCMapContents& map, const QMRCMapRules& game, int country,
                         int troop, int column, int row) {
    std::vector<HexPos> places;
    for (int d = 0; d < kHexDirections; ++d) {
        HexPos n;
        map.planes.GetHexNeighbor(n, column, row, d);
        if (n.column >= 0) places.push_back(n);
    }
    if (game.Board().GetRuleOption(RuleSwitchId::Stacking) != 0) places.push_back(HexPos{column, row});
    for (const HexPos& place : places) {
        std::vector<HexStackEntry> entries;
        hexes.ListHexTroops(place.column, place.row, entries);
        for (const HexStackEntry& e : entries) {
            if (e.owner != country || e.index == troop) continue;
            if (rules.CanSupplyTroop(e.code, e.index, country, troop, column, row)) return e.index;
        }
    }
    return -1;
}
