#include "game/rules/commands/QMRCProduceTroop.h"

#include <algorithm>
#include <cstring>

#include "game/rules/movement/QMRCHexOccupancy.h"
#include "game/rules/commands/QMRCProductionSlots.h"
#include "game/rules/supply/QMRCRefillAmounts.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/QMRCMapContents.h"
#include "gamedata/QMRCTroopRules.h"

int ProduceTroop(ProductionWorld& world, const ProductionOrder& order) {
    QMRCGameServices& game = world.game;
    CountryRecord& country = world.country;
    QMRCTroopTables& troops = world.map.troops;
    const int c = order.country;
    const bool countdown = game.Board().GetRuleOption(RuleSwitchId::ProductionCount) != 0;
    const bool limited = game.Board().GetRuleOption(RuleSwitchId::ProductionLimit) != 0;
    TroopWeapon weapon;
    if (c < 0 || c > 7 || !game.GetTroopWeapon(order.weaponId, weapon)) return -1;
    if (order.members < 1 || order.slot >= QMRCTroopTables::kSlots) return -1;
    if (troops.CountTroops(c) >= country.troopLimit) return -1;
    if (limited && country.producedThisTurn >= country.productionLimit) return -1;

    int cost = CalcProductionCost(weapon.membersPerTroop, weapon.pricePerMember,
                                  country.priceFactor, order.members, weapon.membersPerTroop);
    if (game.GetFunds(c) < static_cast<uint32_t>(cost)) return -1;

    const MapCellRecord* cell = world.map.planes.Cell(order.column, order.row);
    if (!cell) return -1;
    BuildingRecord* building = world.map.GetHexBuilding(order.column, order.row);
    // A stored troop needs a free storage slot, or it would be nowhere.
    if (order.stored && (!building || !world.troopRules.HasFreeStorage(*building))) return -1;
    if (!order.stored) {
        LandTraits land;
        if (!game.GetLandTraits(cell->landType, land) || weapon.moveType < 0 ||
            weapon.moveType >= kMoveTypes || land.moveCost[weapon.moveType] == 0)
            return -1;
    }

    TroopRecord t = {};
    t.SetState(TroopRecord::kOnMap);
    if (world.weaponName)
        std::strncpy(t.name, world.weaponName, sizeof t.name - 1);
    t.weaponId = static_cast<uint16_t>(order.weaponId);
    const int members = std::min({order.members, weapon.membersPerTroop, 10});
    for (int i = 0; i < members; ++i)
        t.members[i] = static_cast<uint8_t>(std::min(255, weapon.strengthPerMember));
    t.column = static_cast<uint8_t>(order.column);
    t.row = static_cast<uint8_t>(order.row);
    t.flags = order.stored ? (TroopRecord::kActed | TroopRecord::kStored) : TroopRecord::kActed;
    if (countdown) {
        t.flags |= TroopRecord::kProducing;
        t.productionCountdown = static_cast<uint8_t>(
            game.Board().GetRuleOption(RuleSwitchId::InitialProduction) && world.turn == 1 ? 1 : std::max(1, world.productionTurns));
    }
    int serial = FindFreeSerial(troops, c, country.troopLimit);
    t.serial = static_cast<uint16_t>(serial > 0 ? serial : 0);

    int index = order.slot;
    if (index < 0) {
        index = troops.AddTroop(c, t);
        if (index < 0) return -1;
    } else {
        // The troop the record held leaves its own stack slot, of its own weapon's layer.
        TroopRecord* old = troops.GetTroop(c, index);
        TroopWeapon oldWeapon;
        if (old && old->IsOnMap() && !(old->flags & (TroopRecord::kCarried | TroopRecord::kStored)) &&
            game.GetTroopWeapon(old->weaponId, oldWeapon))
            world.hexes.SetHexTroop(order.column, order.row, oldWeapon.altitude, 0, 0);
        if (troops.GetUsedCount(c) < index + 1) troops.SetUsedCount(c, index + 1);
        *troops.GetTroop(c, index) = t;
    }
    world.troopRules.SetWeaponMode(c, index, world.defaultMode);

    country.membersFielded += members;
    game.SpendFunds(c, static_cast<uint32_t>(cost));
    country.productionSpending += cost;
    if (limited) country.producedThisTurn = static_cast<uint16_t>(country.producedThisTurn + 1);

    if (order.stored) {
        world.troopRules.StoreTroop(*building, c, index);
    } else if (countdown) {
        world.hexes.SetHexTroopOrPending(order.column, order.row, weapon.altitude, c + 1, index);
    } else {
        world.hexes.SetHexTroop(order.column, order.row, weapon.altitude, c + 1, index);
    }
    if (!countdown && world.onProduced) world.onProduced(c, index);
    return index;
}
