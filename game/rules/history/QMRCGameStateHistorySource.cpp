#include "game/rules/history/QMRCGameStateHistorySource.h"

#include "game/rules/movement/QMRCFogOfWar.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "gamedata/QMRCGameState.h"

int QMRCGameStateHistorySource::GetTurn() const { return state_.turn; }

const TroopRecord* QMRCGameStateHistorySource::GetTroop(int code, int index) const {
    return state_.mapContents.troops.GetTroop(code, index);
}

bool QMRCGameStateHistorySource::TakesPart(int country) const {
    return state_.TakesPart(country);
}

bool QMRCGameStateHistorySource::HasLayers() const {
    return state_.sightingMap && state_.detectionLayers && state_.detectionGrid;
}

bool QMRCGameStateHistorySource::SeenByOwnSide(int country, int code) const {
    const int owner = code >= QMRCTroopTables::kMissileSideBase ? code - QMRCTroopTables::kMissileSideBase : code;
    return owner == country || state_.IsAllied(country, owner);
}

bool QMRCGameStateHistorySource::IsTroopVisibleTo(int country, int code, int index) const {
    if (!HasLayers()) return SeenByOwnSide(country, code);
    return QMRCFogOfWar::IsTroopVisibleTo(context_, country, code, index);
}

bool QMRCGameStateHistorySource::IsTroopSeenAt(int country, int code, int index, int column, int row) const {
    if (!HasLayers()) return SeenByOwnSide(country, code);
    return QMRCFogOfWar::IsTroopSeenAt(context_, country, code, index, column, row);
}

int QMRCGameStateHistorySource::GetWeaponMembers(int weaponId) const {
    TroopWeapon weapon;
    return state_.GetTroopWeapon(weaponId, weapon) ? weapon.membersPerTroop : 0;
}

int QMRCGameStateHistorySource::GetWeaponMemberStrength(int weaponId) const {
    TroopWeapon weapon;
    return state_.GetTroopWeapon(weaponId, weapon) ? weapon.strengthPerMember : 0;
}

bool QMRCGameStateHistorySource::GetHexBuilding(int column, int row, int& landType, int& ownerPlusOne,
                                                int& missiles) const {
    int ignoredColumn, ignoredRow;
    return GetBuilding(state_.mapContents.GetHexBuildingIndex(column, row), ignoredColumn, ignoredRow, landType,
                       ownerPlusOne, missiles);
}

bool QMRCGameStateHistorySource::GetBuilding(int index, int& column, int& row, int& landType, int& ownerPlusOne,
                                             int& missiles) const {
    const std::vector<BuildingRecord>& buildings = state_.mapContents.buildings;
    if (index < 0 || index >= static_cast<int>(buildings.size())) return false;
    const BuildingRecord& b = buildings[index];
    column = b.column;
    row = b.row;
    landType = b.landType;
    ownerPlusOne = b.owner;
    missiles = b.missileStock;
    return true;
}

int QMRCGameStateHistorySource::GetEffectiveLandType(int column, int row) const {
    const MapCellRecord* cell = state_.mapContents.planes.Cell(column, row);
    return cell ? state_.GetEffectiveLandType(*cell) : 0;
}
