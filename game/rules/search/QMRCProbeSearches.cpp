#include "game/rules/search/QMRCProbeSearches.h"

#include <algorithm>
#include <vector>

#include "game/rules/board/QMRCRulesAccess.h"
#include "gamedata/QMRCMapLayers.h"
#include "gamedata/TroopRecord.h"

using namespace rules;

namespace {
const int kCapitalKind = 12;
const int kGroundSlot = 3;

bool WeaponOfEntry(const QMRCRulesContext& game, const HexTroopRef& entry, TroopWeapon& out) {
    const TroopRecord* troop = Troop(game, entry.code, entry.index);
    return troop && WeaponOf(game, *troop, out);
}

}  // namespace

QMRCCapitalProbe::QMRCCapitalProbe(const QMRCRulesContext& game, int country)
    : QMRCCountryProbe(game, country) {}

void QMRCCapitalProbe::Visit(int column, int row) {
    if (found) return;
    const BuildingRecord* building = Building(game_, HexBuildingIndex(game_, column, row));
    if (building && building->owner == country_ + 1) {
        LandTraits land;
        if (Land(game_, building->landType, land) && land.kind == kCapitalKind) {
            found = true;
            return;
        }
    }
    HexTroopRefs list;
    ListHexTroops(game_, column, row, list);
    for (const HexTroopRef& entry : list) {
        if (entry.code != country_) continue;
        TroopWeapon weapon;
        if (WeaponOfEntry(game_, entry, weapon) && weapon.unitClass == UnitClassHeadquarters) {
            found = true;
            return;
        }
    }
}

QMRCConcealmentProbe::QMRCConcealmentProbe(const QMRCRulesContext& game, int viewer, int observedSide,
                                           int layer)
    : QMRCCountryProbe(game, viewer), observed_(observedSide), layer_(layer) {}

bool QMRCConcealmentProbe::IsObserverSide(int owner) const {
    return !IsAllied(game_, observed_, owner) && (owner == country_ || IsAllied(game_, country_, owner));
}

void QMRCConcealmentProbe::Visit(int column, int row) {
    if (found) return;
    const int distance = Ring();
    HexTroopRefs list;
    ListHexTroops(game_, column, row, list);
    for (const HexTroopRef& entry : list) {
        if (!IsObserverSide(entry.owner)) continue;
        if (distance <= SightRange(game_, entry.code, entry.index, layer_)) {
            found = true;
            Stop();
            return;
        }
    }
    const BuildingRecord* building = Building(game_, HexBuildingIndex(game_, column, row));
    if (!building || building->owner == 0 || building->destroyed != 0) return;
    if (!IsObserverSide(building->owner - 1)) return;
    const LandSearchValues land = LandSearch(game_, building->landType);
    int sight = 0;
    if (RuleOn(game_, RuleSwitchId::LayeredSearch)) sight = land.searchRange[layer_];
    else sight = *std::max_element(land.searchRange, land.searchRange + 6);
    if (distance <= sight) {
        found = true;
        Stop();
    }
}

QMRCEnemyBuildingProbe::QMRCEnemyBuildingProbe(const QMRCRulesContext& game, int country)
    : QMRCCountryProbe(game, country) {}

void QMRCEnemyBuildingProbe::Visit(int column, int row) {
    if (found) return;
    const BuildingRecord* building = Building(game_, HexBuildingIndex(game_, column, row));
    if (building && building->owner != 0 && IsHostile(game_, country_, building->owner - 1)) {
        found = true;
        Stop();
    }
}

QMRCAlliedKindProbe::QMRCAlliedKindProbe(const QMRCRulesContext& game, int country, int weaponClass, int layer)
    : QMRCCountryProbe(game, country), weaponClass_(weaponClass), layer_(layer) {}

void QMRCAlliedKindProbe::Visit(int column, int row) {
    if (found) return;
    HexTroopRef entry;
    if (!HexTroopInSlot(game_, column, row, layer_, entry)) return;
    if (!(entry.owner == country_ || IsAllied(game_, country_, entry.owner))) return;
    TroopWeapon weapon;
    if (WeaponOfEntry(game_, entry, weapon) && weapon.unitClass == weaponClass_) found = true;
}

QMRCCountryTroopProbe::QMRCCountryTroopProbe(const QMRCRulesContext& game, int country, int weaponClass)
    : QMRCCountryProbe(game, country), weaponClass_(weaponClass) {}

void QMRCCountryTroopProbe::Visit(int column, int row) {
    if (found) return;
    HexTroopRefs list;
    ListHexTroops(game_, column, row, list);
    for (const HexTroopRef& entry : list) {
        if (entry.code != country_) continue;
        TroopWeapon weapon;
        if (!WeaponOfEntry(game_, entry, weapon) || weapon.unitClass != weaponClass_) continue;
        TroopWeapon target;
        if (weaponClass_ == UnitClassRadarVehicle && weapon.transformTarget != 0 &&
            Weapon(game_, weapon.transformTarget - 1, target) && target.sight[1] >= weapon.sight[1])
            continue;
        found = true;
        Stop();
        return;
    }
}

QMRCAlliedWeaponProbe::QMRCAlliedWeaponProbe(const QMRCRulesContext& game, int country, int weaponId,
                                             bool lookForLand)
    : QMRCCountryAreaSearch(game, country), landFound(!lookForLand), weaponId_(weaponId), lookForLand_(lookForLand) {}

void QMRCAlliedWeaponProbe::Visit(int column, int row) {
    if (!troopFound) {
        HexTroopRef entry;
        if (HexTroopInSlot(game_, column, row, kGroundSlot, entry)) {
            const TroopRecord* troop = Troop(game_, entry.code, entry.index);
            if (troop && troop->weaponId == weaponId_ &&
                (entry.owner == country_ || IsAllied(game_, country_, entry.owner))) {
                troopFound = true;
                if (landFound) {
                    Stop();
                    return;
                }
            }
        }
    }
    if (lookForLand_ && !landFound) {
        const int t = EffectiveLandType(game_, column, row);
        if (t == 29 || t == 30) {
            landFound = true;
            if (troopFound) Stop();
        }
    }
}

QMRCThinkMapProbe::QMRCThinkMapProbe(const QMRCRulesContext& game, int country, int layer)
    : QMRCCountryProbe(game, country), layer_(layer) {}

void QMRCThinkMapProbe::Visit(int column, int row) {
    if (game_.extras.GetDetectionLayers().TestEnemy(AllyMask(game_, country_), column, row, layer_)) {
        found = true;
        Stop();
    }
}
