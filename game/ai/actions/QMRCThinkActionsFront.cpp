#include "game/ai/actions/QMRCThinkActionsFront.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/ai/maps/QMRCBlockScanners.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCCapitalHexSearches.h"
#include "game/rules/search/QMRCNearestDestinationSearch.h"
#include "game/rules/search/QMRCRangeHexSearches.h"
#include "game/rules/search/QMRCTroopAreaSearch.h"
#include "game/rules/search/QMRCTroopSearches.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "gamedata/WeaponRecord.h"

namespace {
const int kCarrierThreatRadius = 8;
}  // namespace

bool MayLeaveCarrier(const QMRCThinkWorld& world, int country, int troop) {
    const TroopRecord* t = world.Troop(country, troop);
    const WeaponRecord* w = t ? world.WeaponOf(*t) : nullptr;
    if (!w || w->altitude > 2 || !t->HasFlag(TroopRecord::kCarried)) return true;
    // An aircraft stays aboard unless its carrier has been hit since it boarded and an enemy
    // that can hit the carrier is near: then it takes off rather than go down with it.
    if (!world.game.troopRules.CarrierLostStrength(country, troop)) return false;
    const int carrierSide = t->carrierSide - 1, carrierIndex = t->carrierRef - 1;
    const TroopRecord* carrier = world.Troop(carrierSide, carrierIndex);
    TroopWeapon carrierWeapon;
    if (!carrier || !world.state.GetTroopWeapon(carrier->weaponId, carrierWeapon)) return false;
    QMRCHittableEnemySearch search(world.game, carrierSide, carrierWeapon.targetClass);
    search.Run(carrier->column, carrier->row, kCarrierThreatRadius);
    return search.GetHitCount() > 0;
}

// ---- Kind 5 -------------------------------------------------------------------------------------

bool QMRCThinkActionReinforceFront::PlanA() {
    const TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    const QMRCThinkTask task = QMRCThinkTask::Read(*self);
    if (task.kind != kTaskReinforce || !weapon) return false;
    if (task.column == self->column && task.row == self->row) return false;
    const int bx = task.KeyHex().column, by = task.KeyHex().row;
    const int group = weapon->GetRoleGroup();
    const int enemy = context_.map.GetAltitudeStrength(2, bx, by, group);
    return enemy > 0 && 2 * enemy >= context_.map.GetRoleStrength(1, bx, by, group);
}

bool QMRCThinkActionReinforceFront::PlanB() {
    if (!MayLeaveCarrier(world_, country_, troop_)) return false;
    TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    if (!weapon) return false;
    int bx, by;
    QMRCStrategicMap::HexToBlock(self->column, self->row, bx, by);
    QMRCBlockWeakFrontCollector weak(world_, context_.map, weapon->GetRoleGroup());
    weak.Run(bx, by, 0, 100);
    std::vector<QMRCScanItem> blocks = std::move(weak.items);
    if (blocks.empty()) {
        // With no front in sight, the blocks with buildings.
        QMRCBlockBuildingBandCollector buildings(world_, context_.map, 1, 14);
        buildings.Run(bx, by, 0, 100);
        blocks = std::move(buildings.items);
    }
    if (blocks.empty()) return false;
    // Block after block on the same range: its destinations are listed once.
    QMRCDestinationPicker picker(Planning(), false, true);
    for (const QMRCScanItem& block : blocks) {
        int c0, r0, c1, r1;
        context_.map.GetBlockHexRange(block.Column(), block.Row(), c0, r0, c1, r1);
        const HexPos target = picker.Pick((c0 + c1) / 2, (r0 + r1) / 2, self->fuel);
        if (target.column < 0) continue;
        QMRCThinkTask task;
        task.kind = kTaskReinforce;
        task.column = target.column, task.row = target.row;
        task.key = QMRCThinkTask::HexWord(HexPos{block.Column(), block.Row()});
        task.Write(*self);
        return true;
    }
    return false;
}

void QMRCThinkActionReinforceFront::Execute() {
    if (!AttackBestTarget()) MoveToTaskHex(kGoalMove);
}

// ---- Kind 11 ------------------------------------------------------------------------------------

namespace {
const int kApproachLimit[3] = {2, 4, 6};
const int kApproachDuration[3] = {4, 6, 8};
const int kWeakStrength = 10;
}  // namespace

bool IsObserverClass(int unitClass) {
    switch (unitClass) {
    case UnitClassEarlyWarning: case UnitClassReconAircraft: case UnitClassPatrolAircraft:
    case UnitClassReconHelicopter: case UnitClassPatrolHelicopter: case UnitClassPatrolHelicopterB:
    case UnitClassReconVehicle:
        return true;
    default: return false;
    }
}

int QMRCThinkActionApproachBuilding::Limit(int attitude) { return kApproachLimit[std::min(std::max(attitude, 0), 2)]; }

int QMRCThinkActionApproachBuilding::Duration(int attitude) {
    return kApproachDuration[std::min(std::max(attitude, 0), 2)];
}

int QMRCThinkActionApproachBuilding::Turn() const { return world_.turn ? world_.turn->turn.load() : world_.state.turn.load(); }

int QMRCThinkActionApproachBuilding::CountApproaching(int buildingPlusOne) const {
    int count = 0;
    for (int i = 0; i < world_.TroopCount(country_); ++i) {
        const TroopRecord* t = world_.Troop(country_, i);
        if (!QMRCThinkWorld::IsActive(t)) continue;
        const QMRCThinkTask task = QMRCThinkTask::Read(*t);
        if (task.kind == kTaskApproach && task.key == buildingPlusOne) ++count;
    }
    return count;
}

bool QMRCThinkActionApproachBuilding::PlanA() {
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    if (task.kind != kTaskApproach) return false;
    const BuildingRecord* b = world_.state.mapContents.GetBuilding(task.key - 1);
    if (!b || (b->owner != 0 && world_.board.IsAllied(b->owner - 1, country_))) return false;
    if (Turn() >= task.value + Duration(attitude_)) return false;
    return CountApproaching(task.key) <= Limit(attitude_);
}

bool QMRCThinkActionApproachBuilding::PlanB() {
    if (!MayLeaveCarrier(world_, country_, troop_)) return false;
    TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    if (!weapon) return false;
    const QMRCThinkTask present = QMRCThinkTask::Read(*self);
    const int group = weapon->GetRoleGroup();
    {
        // A lone building the troop would not go for decides nothing whether it is in reach
        // or not (two or more are shuffled by their number in reach): the range, which may
        // have to go to the end of the fuel to tell, is not asked.
        QMRCOwnerBuildingSearch any(world_.game, country_, troop_, 2 * MovePoints(), &Planning());
        any.AcceptNeutralAndOthers();
        any.askRange = false;
        any.RunFromTroop();
        if (any.GetHitCount() == 0 || (any.GetHitCount() == 1 && !Wants(any.GetHit(0), present, group))) return false;
    }
    QMRCOwnerBuildingSearch search(world_.game, country_, troop_, 2 * MovePoints(), &Planning());
    search.AcceptNeutralAndOthers();
    search.RunFromTroop();
    std::vector<HexSearchHit> hits;
    for (int i = 0; i < search.GetHitCount(); ++i) hits.push_back(search.GetHit(i));
    const int n = static_cast<int>(hits.size());
    if (n > 1) {
        for (int round = 0; round < std::max(1, n / 4); ++round) {
            const int a = world_.Random(0, n - 1), b = world_.Random(0, n - 1);
            if (a != b) std::swap(hits[a], hits[b]);
        }
    }
    for (const HexSearchHit& hit : hits) {
        if (!Wants(hit, present, group)) continue;
        QMRCThinkTask task;
        task.kind = kTaskApproach;
        task.key = hit.extra;
        task.value = Turn();
        task.Write(*self);
        return true;
    }
    return false;
}

bool QMRCThinkActionApproachBuilding::Wants(const HexSearchHit& hit, const QMRCThinkTask& present, int group) const {
    const int key = hit.extra;
    if (key <= 0 || (present.kind == kTaskApproach && present.key == key)) return false;
    const int own = context_.map.GetRoleStrengthAtHex(0, hit.column, hit.row, group);
    const int enemy = context_.map.GetAltitudeStrengthAtHex(2, hit.column, hit.row, group);
    if (own >= kWeakStrength && own >= 2 * enemy) return false;
    return CountApproaching(key) < Limit(attitude_);
}

void QMRCThinkActionApproachBuilding::Execute() {
    const TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    const QMRCThinkTask task = QMRCThinkTask::Read(*self);
    const BuildingRecord* b = world_.state.mapContents.GetBuilding(task.key - 1);
    if (!b || !weapon) return;
    QMRCAdvanceHexSearch around(world_.game, country_, troop_, self->fuel, &Planning(), task.key - 1, b->column, b->row);
    around.SetBestOnly(true);
    around.RunAroundOwnBuilding();
    if (around.GetHitCount() == 0) return;
    HexPos target{around.GetHit(0).column, around.GetHit(0).row};
    if (IsObserverClass(weapon->unitClass)) {
        QMRCCapitalDistanceSearch watch(world_.game, country_, troop_, Planning());
        watch.Run(self->column, self->row, MovePoints());
        if (watch.GetHitCount() > 0) target = HexPos{watch.GetHit(0).column, watch.GetHit(0).row};
    }
    MoveAndAct(HexPos{target.column, target.row}, kGoalMoveSupplyStop);
}
