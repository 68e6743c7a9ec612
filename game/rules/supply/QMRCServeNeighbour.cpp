#include "game/rules/supply/QMRCServeNeighbour.h"

#include <vector>

#include "game/rules/movement/QMRCHexOccupancy.h"
#include "gamedata/HexGeometry.h"

namespace rules {

namespace {

// Calls `test` with each troop of side `code` on the six neighbours other than the troop
// itself; true as soon as one answers true.
template <typename Test>
bool AnyNeighbourTroop(const ServeNeighbourView& game, int column, int row, int code, int index, Test test) {
    if (!game.map.planes.IsOnMap(column, row)) return false;
    std::vector<HexStackEntry> entries;
    for (int d = 0; d < kHexDirections; ++d) {
        HexPos n;
        game.map.planes.GetHexNeighbor(n, column, row, d);
        if (n.column < 0) continue;
        entries.clear();
        game.occupancy.ListHexTroops(n.column, n.row, entries);
        for (const HexStackEntry& e : entries)
            if (e.code == code && e.index != index && test(e.index, n)) return true;
    }
    return false;
}

}  // namespace

bool CanServeNeighbour(const ServeNeighbourView& game, int column, int row, int code, int index) {
    return AnyNeighbourTroop(game, column, row, code, index, [&](int other, const HexPos&) {
        return game.troopRules.CanSupplyTroop(code, index, code, other, column, row);
    });
}

bool HasServingNeighbour(const ServeNeighbourView& game, int column, int row, int code, int index) {
    return AnyNeighbourTroop(game, column, row, code, index, [&](int other, const HexPos&) {
        return game.troopRules.CanSupplyTroop(code, other, code, index, column, row);
    });
}

bool CanServeNeighbour(const QMRCRulesContext& game, int column, int row, int code, int index) {
    return CanServeNeighbour(ServeNeighbourView{game.map, game.occupancy, game.troopRules}, column, row, code, index);
}

bool HasServingNeighbour(const QMRCRulesContext& game, int column, int row, int code, int index) {
    return HasServingNeighbour(ServeNeighbourView{game.map, game.occupancy, game.troopRules}, column, row, code,
                               index);
}

}  // namespace rules
