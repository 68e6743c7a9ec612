#include "game/rules/supply/TroopSupplier.h"

int FindAdjacentSupplier(const QMRCHexOccupancy& hexes, const QMRCTroopRules& rules,
                         const QMRCMapContents& map, const QMRCMapRules& game, int country,
                         int troop, int column, int row) {
    // The neighbours, then with stacking the troop's own hex: held in place, as is each
    // hex's stack, since every resupply asks.
    HexPos places[kHexDirections + 1];
    int placeCount = 0;
    for (int d = 0; d < kHexDirections; ++d) {
        HexPos n;
        map.planes.GetHexNeighbor(n, column, row, d);
        if (n.column >= 0) places[placeCount++] = n;
    }
    if (game.Board().GetRuleOption(RuleSwitchId::Stacking) != 0) places[placeCount++] = HexPos{column, row};
    for (int p = 0; p < placeCount; ++p) {
        HexStackEntry entries[QMRCHexOccupancy::kSlots];
        const int count = hexes.ListHexTroops(places[p].column, places[p].row, entries);
        for (int k = 0; k < count; ++k) {
            const HexStackEntry& e = entries[k];
            if (e.owner != country || e.index == troop) continue;
            if (rules.CanSupplyTroop(e.code, e.index, country, troop, column, row)) return e.index;
        }
    }
    return -1;
}
