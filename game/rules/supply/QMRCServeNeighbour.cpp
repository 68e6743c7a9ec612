#include "game/rules/supply/QMRCServeNeighbour.h"

#include <vector>

#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/movement/QMRCHexOccupancy.h"
#include "game/rules/search/QMRCNeighbourTroops.h"
#include "gamedata/HexGeometry.h"

namespace rules {

namespace {

// Calls `test` with each troop of side `code` on the six neighbours other than the troop
// itself; true as soon as one answers true.
template <typename Test>
bool AnyNeighbourTroop(const ServeNeighbourView& game, int column, int row, int code, int index, Test test) {
    if (!game.map.planes.IsOnMap(column, row)) return false;
    // The walk stops, answering false, at the first troop that passes.
    return !ForEachNeighbourTroop(game.occupancy, game.map.planes, column, row,
                                  [&](const HexPos& n, const HexStackEntry& e) {
                                      return !(e.code == code && e.index != index && test(e.index, n));
                                  });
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

int FindServingTroop(const QMRCRulesContext& game, int country, int index, int sourceColumn, int sourceRow,
                     int column, int row) {
    HexTroopRefs here;
    ListHexTroops(game, sourceColumn, sourceRow, here);
    for (const HexTroopRef& entry : here)
        if (entry.code == country && entry.index != index && game.troopRules.GetSupplyStock(country, entry.index) > 0 &&
            game.troopRules.CanSupplyTroop(country, entry.index, country, index, column, row))
            return entry.index;
    return -1;
}

bool HexHasServingTroop(const QMRCRulesContext& game, int country, int index, int sourceColumn, int sourceRow,
                        int column, int row) {
    return FindServingTroop(game, country, index, sourceColumn, sourceRow, column, row) >= 0;
}

bool BuildingAccepts(const QMRCRulesContext& game, int country, int index, int column, int row) {
    const BuildingRecord* building = Building(game, HexBuildingIndex(game, column, row));
    const TroopRecord* troop = Troop(game, country, index);
    TroopWeapon weapon;
    if (!building || !troop || !WeaponOf(game, *troop, weapon)) return false;
    SupplyRequest request;
    request.country = country;
    request.troop = index;
    game.troopRules.BuildSupplyRequest(request);
    const bool arms = request.ammunition.needed || request.engineer.needed || request.supply.needed;
    return (request.fuel.needed && game.troopRules.CanSupplyFuel(*building, country, weapon.craftCategory)) ||
           (arms && game.troopRules.CanSupplyAmmunition(*building, country, weapon.craftCategory));
}

}  // namespace rules
