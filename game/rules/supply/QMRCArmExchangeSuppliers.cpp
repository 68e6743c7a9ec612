#include "game/rules/supply/QMRCArmExchangeSuppliers.h"

#include "game/rules/combat/QMRCCombatValues.h"
#include "gamedata/QMRCTroopRules.h"

bool IsArmExchangeBuilding(const QMRCCombatValues& values, int country, int index, int column, int row) {
    TroopRecord* troop;
    TroopWeapon weapon;
    const BuildingRecord* building = values.Map().GetHexBuilding(column, row);
    if (!building || country < 0 || country >= 8 || !values.GetTroop(country, index, troop, weapon)) return false;
    if (!values.Troops().CanSupplyAmmunition(*building, country, weapon.craftCategory)) return false;
    if (!values.Rule(RuleSwitchId::Storage)) return true;
    const bool storedHere = troop->HasFlag(TroopRecord::kStored) && troop->column == column && troop->row == row;
    return storedHere || values.Troops().HasFreeStorage(*building);
}

std::vector<HexStackEntry> ListArmExchangeSuppliers(const QMRCCombatValues& values, int country, int index, int column,
                                                    int row, int fromColumn, int fromRow) {
    std::vector<HexStackEntry> suppliers;
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values.GetTroop(country, index, troop, weapon) || !values.Map().planes.IsOnMap(column, row)) return suppliers;
    auto hasStock = [&](const HexStackEntry& e) {
        return e.code == country && e.index != index && values.Troops().GetSupplyStock(e.code, e.index) > 0;
    };
    if (column == fromColumn && row == fromRow) {
        const int b = values.Map().GetHexBuildingIndex(column, row);
        const BuildingRecord* building = b >= 0 ? values.Map().GetBuilding(b) : nullptr;
        if (building && IsArmExchangeBuilding(values, country, index, column, row))
            suppliers.push_back(HexStackEntry{static_cast<int16_t>(kArmSupplierBuilding), static_cast<int16_t>(b),
                                              static_cast<int16_t>(building->owner - 1)});
        std::vector<HexStackEntry> entries;
        values.Occupancy().ListHexTroops(column, row, entries);
        values.Occupancy().ListBuildingTroops(column, row, entries);
        for (const HexStackEntry& e : entries)
            if (hasStock(e)) suppliers.push_back(e);
    } else if (GetHexDistance(HexPos{column, row}, HexPos{fromColumn, fromRow}) == 1) {
        HexStackEntry e;
        if (values.Occupancy().GetHexTroop(column, row, 3, e) && hasStock(e)) suppliers.push_back(e);
    }
    return suppliers;
}
