#include "game/rules/movement/QMRCBoardableCarriers.h"

#include "game/rules/combat/QMRCCombatValues.h"
#include "gamedata/QMRCTroopRules.h"

std::vector<HexStackEntry> ListBoardableCarriers(const QMRCCombatValues& values, int country, int index, int column,
                                                 int row) {
    std::vector<HexStackEntry> carriers;
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values.GetTroop(country, index, troop, weapon)) return carriers;
    std::vector<HexStackEntry> candidates;
    values.Occupancy().ListHexTroops(column, row, candidates);
    values.Occupancy().ListBuildingTroops(column, row, candidates);
    const int members = troop->CountMembers();
    auto canTake = [&](int code, int carrier) {
        return values.Troops().HasFreeCargoSpace(code, carrier, weapon.carriedBy, members) &&
               values.Map().troops.CargoCountOk(country, index, code, carrier);
    };
    for (const HexStackEntry& e : candidates) {
        if (e.code != country || e.index == index) continue;
        if (canTake(e.code, e.index)) carriers.push_back(e);
        values.Map().troops.ForEachAboard(e.code, e.index, [&](int side, int aboard, TroopRecord&) {
            if (side == country && aboard != index && canTake(side, aboard))
                carriers.push_back(HexStackEntry{static_cast<int16_t>(side), static_cast<int16_t>(aboard),
                                                 static_cast<int16_t>(side)});
        });
    }
    return carriers;
}

bool HasOtherCarrier(const QMRCCombatValues& values, int country, int index) {
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values.GetTroop(country, index, troop, weapon)) return false;
    if (!troop->HasFlag(TroopRecord::kCarried) || troop->HasFlag(TroopRecord::kActed)) return false;
    const int own = troop->carrierRef - 1;
    for (const HexStackEntry& e : ListBoardableCarriers(values, country, index, troop->column, troop->row))
        if (!(e.code == country && e.index == own)) return true;
    return false;
}
