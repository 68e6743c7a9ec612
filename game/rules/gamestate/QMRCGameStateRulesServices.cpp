#include "game/rules/gamestate/QMRCGameStateRulesServices.h"

#include "gamedata/QMRCGameState.h"

bool QMRCGameStateRulesServices::GetStoredHqHex(int country, int& column, int& row) const {
    if (country < 0 || country >= CountryCount) return false;
    column = state_.GetCountry(country).hqColumn;
    row = state_.GetCountry(country).hqRow;
    return true;
}

int QMRCGameStateRulesServices::GetLargeCityLandType() const { return state_.specialLands.largeCity; }

int QMRCGameStateRulesServices::DrawRandom(int lo, int hi) { return state_.Random(lo, hi); }

bool QMRCGameStateRulesServices::GetWeaponSearchValues(int weaponId, WeaponSearchValues& out) const {
    const WeaponRecord* weapon = state_.FindWeapon(weaponId);
    if (!weapon) return false;
    out.detectRadius = weapon->detectRadius;
    out.concealedRadius = weapon->concealedDetectRadius;
    out.secondRadius = weapon->secondDetectRadius;
    out.supportRange = weapon->ecmRadius;
    for (int l = 0; l < 6; ++l) out.intercept[l] = weapon->intercept[l];
    return true;
}

bool QMRCGameStateRulesServices::GetLandSearchValues(int landType, LandSearchValues& out) const {
    const LandRecord* land = state_.FindLand(landType);
    if (!land) return false;
    for (int l = 0; l < 6; ++l) out.searchRange[l] = land->searchRange[l];
    out.productionMask = land->productionMask;
    for (int t = 0; t < 26; ++t) out.defence[t] = land->defence[t];
    return true;
}

QMRCCountryMaskLayers& QMRCGameStateRulesServices::GetSearchMap() { return *state_.sightingMap; }
QMRCDetectionLayers& QMRCGameStateRulesServices::GetDetectionLayers() { return *state_.detectionLayers; }
QMRCDetectionGrid& QMRCGameStateRulesServices::GetDetectionGrid() { return *state_.detectionGrid; }
