#include "game/rules/victory/QMRCHqHex.h"

#include <vector>

#include "game/rules/board/QMRCRulesAccess.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/WeaponRecord.h"

using namespace rules;

namespace {

// The first hex in map order that is a capital holding a building of the country. Only the
// hexes of the country's buildings can be one, so only those are looked at.
bool FindOwnCapital(const QMRCRulesContext& game, int country, int& column, int& row) {
    bool found = false;
    for (int b = 0; b < BuildingCount(game); ++b) {
        const BuildingRecord* candidate = Building(game, b);
        if (!candidate || candidate->owner != country + 1) continue;
        const int c = candidate->column, r = candidate->row;
        if (!IsOnMap(game, c, r)) continue;
        if (found && (r > row || (r == row && c >= column))) continue;
        const BuildingRecord* building = Building(game, HexBuildingIndex(game, c, r));
        if (!building || building->owner != country + 1) continue;
        if (LandKindAt(game, c, r) != kLandKindCapital) continue;
        column = c;
        row = r;
        found = true;
    }
    return found;
}

bool FindHeadquartersTroop(const QMRCRulesContext& game, int country, int& column, int& row) {
    for (int i = 0; i < TroopSlotCount(game, country); ++i) {
        const TroopRecord* troop = Troop(game, country, i);
        TroopWeapon weapon;
        if (!troop || !troop->IsOnMap() || !WeaponOf(game, *troop, weapon)) continue;
        if (weapon.unitClass != UnitClassHeadquarters) continue;
        column = troop->column;
        row = troop->row;
        return true;
    }
    return false;
}

bool FindBestBuilding(const QMRCRulesContext& game, const CountryRecord& record, int country,
                      int& column, int& row) {
    std::vector<const BuildingRecord*> leaders;
    long long best = -1;
    for (int b = 0; b < BuildingCount(game); ++b) {
        const BuildingRecord* building = Building(game, b);
        if (!building || building->owner != country + 1) continue;
        LandTraits land;
        long long key = building->CountStoredTroops();
        if (Land(game, building->landType, land)) key += static_cast<long long>(land.income) * 10;
        if (HexHasObjectiveLabel(game, building->column, building->row)) key += 100000;
        if (key > best) leaders.clear(), best = key;
        if (key == best) leaders.push_back(building);
    }
    if (leaders.empty()) return false;
    for (const BuildingRecord* building : leaders)
        if (building->column == record.hqColumn && building->row == record.hqRow) {
            column = building->column;
            row = building->row;
            return true;
        }
    int pick = leaders.size() == 1 ? 0 : Random(game, 0, static_cast<int>(leaders.size()) - 1);
    if (pick < 0 || pick >= static_cast<int>(leaders.size())) pick = 0;
    column = leaders[pick]->column;
    row = leaders[pick]->row;
    return true;
}

}  // namespace

void FindCapitalHex(const QMRCRulesContext& game, const CountryRecord& record, int country,
                    int& column, int& row) {
    if (FindOwnCapital(game, country, column, row)) return;
    if (FindHeadquartersTroop(game, country, column, row)) return;
    if (FindBestBuilding(game, record, country, column, row)) return;
    column = MapWidth(game) / 2;
    row = MapHeight(game) / 2;
}

bool UpdateCapitalHex(const QMRCRulesContext& game, CountryRecord& record, int country) {
    int column = 0, row = 0;
    FindCapitalHex(game, record, country, column, row);
    bool moved = record.hqColumn != column || record.hqRow != row;
    record.hqColumn = static_cast<uint16_t>(column);
    record.hqRow = static_cast<uint16_t>(row);
    return moved;
}
