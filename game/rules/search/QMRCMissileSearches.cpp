#include "game/rules/search/QMRCMissileSearches.h"

#include <vector>

#include "game/rules/movement/QMRCFogOfWar.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "gamedata/TroopRecord.h"

using namespace rules;

namespace {
const int kAreaEffect = 0x04;
const int kSeaLand = 30;
const int kGroundSlot = 3;
}  // namespace

QMRCMissileTargetSearch::QMRCMissileTargetSearch(const QMRCRulesContext& game, int country, int missileWeaponId,
                                                 int launchColumn, int launchRow, int mode)
    : QMRCCountryAreaSearch(game, country), mode_(mode),
      launchColumn_(launchColumn), launchRow_(launchRow), missileRange_(game) {
    if (Weapon(game, missileWeaponId, missile_)) range_ = missile_.modes[0].fuel;
    missileRange_.InitAtHex(country, launchColumn, launchRow, missile_.moveType, missile_.altitude);
    missileRange_.movePoints = range_;
    missileRange_.markTroops = 0;
    missileRange_.Compute();
}

bool QMRCMissileTargetSearch::FriendlyGroundNeighbour(int column, int row) const {
    return RuleOn(game_, RuleSwitchId::FriendlyFireDamage) && (missile_.slots[0].flags & kAreaEffect) &&
           game_.occupancy.CountAlliedNeighbours(column, row, country_, kGroundSlot) > 0;
}

void QMRCMissileTargetSearch::Visit(int column, int row) {
    if (missileRange_.GetCost(column, row) < 0) return;
    const bool bombing = RuleOn(game_, RuleSwitchId::BuildingDestruction);
    const BuildingRecord* building = Building(game_, HexBuildingIndex(game_, column, row));
    if (!bombing) {
        if (mode_ != 0 || EffectiveLandType(game_, column, row) == kSeaLand) return;
    } else if (mode_ == 0) {
        if (!building && EffectiveLandType(game_, column, row) == kSeaLand) return;
    } else {
        if (building) {
            if (game_.occupancy.HasAlliedInSlot(column, row, QMRCHexOccupancy::kAnySlot, country_)) return;
            if (building->durability == 0 || building->owner == 0) return;
            const int owner = building->owner - 1;
            if (owner == country_ || IsAllied(game_, country_, owner) || !IsHostile(game_, country_, owner)) return;
            LandTraits land;
            if (Land(game_, building->landType, land) && land.kind == kLandKindCapital &&
                !RuleOn(game_, RuleSwitchId::CapitalDestroyable))
                return;
        } else {
            const PillboxRecord* pillbox = game_.map.GetPillbox(game_.occupancy.FindPillboxAt(column, row));
            if (!pillbox || pillbox->durability == 0) return;
        }
        if (FriendlyGroundNeighbour(column, row)) return;
    }
    const bool friendlyTargets = RuleOn(game_, RuleSwitchId::AttackAllies);
    HexTroopRef ground;
    if (HexTroopInSlot(game_, column, row, kGroundSlot, ground)) {
        const TroopRecord* troop = Troop(game_, ground.code, ground.index);
        if (troop && TroopLayer(game_, *troop) == 3 &&
            (ground.owner == country_ || (!friendlyTargets && IsAllied(game_, country_, ground.owner))))
            return;
    }
    if (building && building->owner != 0) {
        const int owner = building->owner - 1;
        if (owner == country_ || (!friendlyTargets && IsAllied(game_, country_, owner))) return;
    }
    ++targetCount;
    if (markMode) {
        if (uint16_t* mark = HexMark(game_, column, row)) *mark |= 0x0004;
        return;
    }
    AddHit(column, row, Ring(), 0);
    if (mode_ == 0) Stop();
}

QMRCMissileStrikeSearch::QMRCMissileStrikeSearch(const QMRCRulesContext& game, int country, int missileWeaponId,
                                                 int launchColumn, int launchRow)
    : QMRCMissileTargetSearch(game, country, missileWeaponId, launchColumn, launchRow, 1) {}

bool QMRCMissileStrikeSearch::IsStrikeTarget(int column, int row) const {
    HexTroopRef ground;
    if (!HexTroopInSlot(game_, column, row, kGroundSlot, ground)) return false;
    const TroopRecord* troop = Troop(game_, ground.code, ground.index);
    TroopWeapon weapon;
    if (!troop || !WeaponOf(game_, *troop, weapon) || weapon.altitude != 3) return false;
    if (!IsHostile(game_, country_, ground.owner)) return false;
    if (!QMRCFogOfWar::IsTroopVisibleTo(game_, country_, ground.code, ground.index)) return false;
    const int targetClass = TargetClassOf(weapon);
    if (!missile_.slots[0].present || missile_.slots[0].targetValue[targetClass] <= 0) return false;
    if (RuleOn(game_, RuleSwitchId::MissilePhase) &&
        GetHexDistance(HexPos{troop->startColumn, troop->startRow}, HexPos{column, row}) > 2)
        return false;
    return true;
}

void QMRCMissileStrikeSearch::Visit(int column, int row) {
    if (missileRange_.GetCost(column, row) < 0 || EffectiveLandType(game_, column, row) == kSeaLand) return;
    if (FriendlyGroundNeighbour(column, row)) return;
    int count = IsStrikeTarget(column, row) ? 1 : 0;
    for (int d = 0; d < 6; ++d) {
        HexPos n;
        GetHexNeighbor(n, column, row, d, MapWidth(), MapHeight());
        if (n.column >= 0 && IsStrikeTarget(n.column, n.row)) ++count;
    }
    if (count >= kClusterTargets) AddHit(column, row, Ring(), 0);
}
