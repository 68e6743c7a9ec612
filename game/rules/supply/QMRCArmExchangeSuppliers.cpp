#include "game/rules/supply/QMRCArmExchangeSuppliers.h"

#include "game/rules/combat/QMRCCombatValues.h"
#include "gamedata/QMRCTroopRules.h"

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
        LandTraits land;
        if (building && values.Game().GetLandTraits(building->landType, land) &&
            (land.ammunitionSupplyMask >> weapon.craftCategory & 1))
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
