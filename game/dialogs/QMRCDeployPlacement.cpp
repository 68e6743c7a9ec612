#include "game/dialogs/QMRCDeployPlacement.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "game/rules/gamestate/QMRCGameStateServices.h"
#include "game/rules/commands/QMRCProductionSlots.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/QMRCTroopRules.h"

namespace {
const int kLastWeaponId = 9999;
const int kLayers = 6;
}  // namespace

std::vector<int> DeployCandidates(const QMRCGameState& state, int country) {
    std::vector<int> ids;
    if (country < 0 || country > 7) return ids;
    const ProductionTypeRecord& type = state.countryProductionTypes[country];
    for (int id = 0; id <= kLastWeaponId; ++id)
        if (type.Has(id) && state.FindWeapon(id)) ids.push_back(id);
    return ids;
}

int PlaceNewTroop(QMRCGameState& state, int column, int row, int country, int weaponId) {
    if (country < 0 || country > 7) return -1;
    const WeaponRecord* record = state.FindWeapon(weaponId);
    TroopWeapon weapon;
    if (!record || !state.GetTroopWeapon(weaponId, weapon)) return -1;
    const MapCellRecord* cell = state.mapContents.planes.Cell(column, row);
    if (!cell) return -1;
    QMRCTroopTables& troops = state.mapContents.troops;
    const CountryRecord& owner = state.GetCountry(country);
    if (troops.CountTroops(country) >= owner.troopLimit) return -1;

    // The cell's own land type decides, without the river's kind.
    LandTraits land;
    if (!state.GetLandTraits(cell->landType, land) || weapon.moveType < 0 || weapon.moveType >= kMoveTypes ||
        land.moveCost[weapon.moveType] == 0)
        return -1;
    if (weapon.altitude < 0 || weapon.altitude >= kLayers) return -1;

    QMRCGameStateServices services(state);
    QMRCHexOccupancy& hexes = services.Occupancy();
    if (hexes.HasHexTroop(column, row, weapon.altitude) || hexes.HasHexPendingTroop(column, row, weapon.altitude))
        return -1;

    TroopRecord t = {};
    t.SetState(TroopRecord::kOnMap);
    std::snprintf(t.name, sizeof t.name, "%.*s", static_cast<int>(strnlen(record->name, sizeof record->name)),
                  record->name);
    t.weaponId = static_cast<uint16_t>(weaponId);
    const int members = std::min(weapon.membersPerTroop, 10);
    for (int i = 0; i < members; ++i) t.members[i] = static_cast<uint8_t>(std::min(255, weapon.strengthPerMember));
    t.column = static_cast<uint8_t>(column);
    t.row = static_cast<uint8_t>(row);
    const int serial = FindFreeSerial(troops, country, owner.troopLimit);
    t.serial = static_cast<uint16_t>(serial > 0 ? serial : 0);
    const int index = troops.AddTroop(country, t);
    if (index < 0) return -1;
    QMRCTroopRules troopRules(state.mapContents, services);
    troopRules.SetWeaponMode(country, index, record->defaultMode);
    hexes.SetHexTroop(column, row, weapon.altitude, country + 1, index);
    return index;
}
