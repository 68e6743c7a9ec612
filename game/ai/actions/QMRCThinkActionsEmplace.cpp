#include "game/ai/actions/QMRCThinkActionsEmplace.h"

#include <algorithm>
#include <vector>

#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCProbeSearches.h"
#include "game/rules/search/QMRCRangeHexSearches.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "gamedata/HexGeometry.h"

namespace {
const int kNoBuilding = 0xFFFF;
const int kIdleTurns = 8;        // turns without a target before it moves on
const int kPositionRadius = 4;
const int kNoDistance = -1;

int MoveValue(const WeaponRecord& w) { return w.modes[w.defaultMode].move; }
}  // namespace

int QMRCThinkActionEmplace::Turn() const { return world_.turn ? world_.turn->turn.load() : 0; }

int QMRCThinkActionEmplace::LongestRangeSlot() const {
    const WeaponRecord* weapon = Weapon();
    const TroopRecord* self = Self();
    const int mode = self->weaponMode < kWeaponModes ? self->weaponMode : 0;
    int best = -1, bestRange = -1;
    for (int i = 0; i < ArmamentSlotCount; ++i) {
        if (!weapon->HasArmament(world_.state, i) || weapon->modes[mode].ammunition[i] == 0) continue;
        if (weapon->GetArmamentRange(world_.state, i) > bestRange) best = i, bestRange = weapon->GetArmamentRange(world_.state, i);
    }
    return best;
}

bool QMRCThinkActionEmplace::IsPositionFree(HexPos hex, int weaponId) const {
    QMRCAlliedWeaponProbe probe(world_.game, country_, weaponId, false);
    probe.Run(hex.column, hex.row, kPositionRadius);
    return !probe.troopFound;
}

bool QMRCThinkActionEmplace::PlanA() {
    TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    if (!self || !weapon) return false;
    QMRCThinkTask task = QMRCThinkTask::Read(*self);
    const WeaponRecord* linked = weapon->transformTarget ? world_.state.FindWeapon(weapon->transformTarget - 1) : nullptr;
    // Found already standing in its emplaced form: it holds where it is.
    if (task.kind != kTaskEmplace && linked && MoveValue(*linked) > MoveValue(*weapon)) {
        task = QMRCThinkTask();
        task.kind = kTaskEmplace;
        task.column = self->column, task.row = self->row;
        task.key = kNoBuilding;
        task.value = Turn();
        task.third = self->weaponId;
        task.Write(*self);
    }
    if (task.kind != kTaskEmplace) return false;
    if (task.key != kNoBuilding) {
        const BuildingRecord* b = world_.state.mapContents.GetBuilding(task.key - 1);
        if (!b || b->owner != country_ + 1) return false;
    }
    if (task.value != 0) {
        const int slot = LongestRangeSlot();
        if (slot >= 0 && self->ammo[slot] == 0) {
            giveUp_ = true;
            return true;
        }
        int column, row, slotChosen;
        if (ChooseAttackTarget(side_, target_, column, row, slotChosen) && column == self->column && row == self->row) {
            fire_ = true;
            slot_ = slotChosen;
        } else {
            if (task.value + kIdleTurns < Turn()) giveUp_ = true;
            return true;
        }
    } else if (self->weaponId != task.third) {
        return Planning().IsMarked(task.column, task.row) && IsPositionFree(HexPos{task.column, task.row}, task.third);
    }
    task.value = Turn();
    task.Write(*self);
    return true;
}

bool QMRCThinkActionEmplace::PlanB() {
    const WeaponRecord* weapon = Weapon();
    const TroopRecord* self = Self();
    if (!weapon || !self || weapon->transformTarget == 0) return false;
    const WeaponRecord* linked = world_.state.FindWeapon(weapon->transformTarget - 1);
    if (!linked) return false;
    if (MoveValue(*linked) >= MoveValue(*weapon)) {
        giveUp_ = true;
        return true;
    }
    const int target = world_.state.GetCountry(country_).targetCountry;
    const bool hasTarget = target < CountryCount;
    auto distanceToTarget = [&](int column, int row) {
        return hasTarget ? rules::DistanceFromCapital(world_.game, target, weapon->moveType, column, row) : kNoDistance;
    };
    const int here = distanceToTarget(self->column, self->row);
    std::vector<int> nearer, farther;
    const HexPos ownCapital = world_.CapitalHex(country_);
    for (int i = 0; i < static_cast<int>(world_.state.mapContents.buildings.size()); ++i) {
        const BuildingRecord& b = world_.state.mapContents.buildings[i];
        if (b.owner != country_ + 1) continue;
        // The capital's hex is a candidate only with storage on.
        const bool capital = HexPos{b.column, b.row} == ownCapital;
        if (capital && !world_.board.GetRuleOption(RuleSwitchId::Storage)) continue;
        QMRCAlliedWeaponProbe probe(world_.game, country_, linked->id, linked->unitClass == UnitClassAntiShipMissileVehicle);
        probe.Run(b.column, b.row, kPositionRadius);
        if (probe.troopFound || !probe.landFound) continue;
        (distanceToTarget(b.column, b.row) < here ? nearer : farther).push_back(i);
    }
    const std::vector<int>& candidates = nearer.empty() ? farther : nearer;
    if (candidates.empty()) return false;
    const int pick = candidates[world_.Random(0, static_cast<int>(candidates.size()) - 1)];
    const BuildingRecord& b = world_.state.mapContents.buildings[pick];
    const HexPos& capital = ownCapital;
    const int distance = capital.column >= 0 ? GetHexDistance(capital, HexPos{b.column, b.row}) : 0;
    QMRCDistanceHexSearch search(world_.Width(), world_.Height(), capital.column, capital.row,
                                 std::max(distance, kPositionRadius), &Planning());
    search.SetRandom([this](int lo, int hi) { return world_.Random(lo, hi); });
    search.Run(b.column, b.row, kPositionRadius);
    if (search.GetHitCount() == 0) return false;
    const HexSearchHit& hit = search.GetHit(world_.Random(0, search.GetHitCount() - 1));
    QMRCThinkTask task;
    task.kind = kTaskEmplace;
    task.column = hit.column, task.row = hit.row;
    task.key = pick + 1;
    task.third = linked->id;
    task.Write(*Self());
    return true;
}

void QMRCThinkActionEmplace::Execute() {
    TroopRecord* self = Self();
    if (giveUp_) {
        MoveAndAct(HexPos{self->column, self->row}, kGoalTransform);
        if ((self = Self()) != nullptr) QMRCThinkTask().Write(*self);
        return;
    }
    const QMRCThinkTask task = QMRCThinkTask::Read(*self);
    if (task.value != 0) {
        if (fire_) {
            ExecuteAttack(side_, target_, self->column, self->row, slot_);
        } else {
            context_.ranges.BeforeBoardChange();
            world_.game.troopRules.MarkActedAndSpotMines(country_, troop_);
            context_.StepThinkProgress();
        }
        return;
    }
    const bool atPosition = self->column == task.column && self->row == task.row;
    MoveAndAct(HexPos{task.column, task.row}, atPosition ? kGoalTransform : kGoalMove);
}
