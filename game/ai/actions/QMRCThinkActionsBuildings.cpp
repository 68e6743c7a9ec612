#include "game/ai/actions/QMRCThinkActionsBuildings.h"

#include <algorithm>
#include <vector>

#include "game/rules/commands/CommandTarget.h"
#include "game/rules/search/QMRCCapitalHexSearches.h"
#include "game/rules/combat/QMRCCombatValues.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCRangeHexSearches.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/search/QMRCTroopAreaSearch.h"
#include "gamedata/WeaponRecord.h"

namespace {
const int kNoPost = 0xFFFF;
const int kWeakStrength = 10;
}  // namespace

// ---- Kind 8 -------------------------------------------------------------------------------------

int QMRCThinkActionGarrison::GarrisonLimit() const {
    // Offence first spares one troop a building, defence first three, balanced two.
    return attitude_ == 0 ? 1 : attitude_ == 1 ? 3 : 2;
}

bool QMRCThinkActionGarrison::PlanA() {
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    const BuildingRecord* b = task.kind == kTaskGarrison ? world_.state.mapContents.GetBuilding(task.key - 1) : nullptr;
    return b && b->owner == country_ + 1;
}

bool QMRCThinkActionGarrison::PlanB() {
    TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    if (!weapon) return false;
    const int role = weapon->GetRoleGroup();
    QMRCSupplyBuildingSearch search(world_.game, country_, troop_, self->fuel, &Planning());
    search.RunFromTroop();
    for (int i = 0; i < search.GetHitCount(); ++i) {
        const HexSearchHit& hit = search.GetHit(i);
        const int key = world_.state.mapContents.GetHexBuildingIndex(hit.column, hit.row) + 1;
        if (key <= 0) continue;
        const int own = context_.map.GetRoleStrengthAtHex(0, hit.column, hit.row, role);
        const int enemy = context_.map.GetAltitudeStrengthAtHex(2, hit.column, hit.row, role);
        if (!(own < kWeakStrength || own < 2 * enemy)) continue;
        int guards = 0;
        for (int t = 0; t < world_.TroopCount(country_); ++t) {
            const TroopRecord* other = world_.Troop(country_, t);
            if (!QMRCThinkWorld::IsActive(other)) continue;  // this troop counts too
            const QMRCThinkTask task = QMRCThinkTask::Read(*other);
            const WeaponRecord* w = world_.WeaponOf(*other);
            if (task.kind == kTaskGarrison && task.key == key && w && w->GetRoleGroup() == role) ++guards;
        }
        if (guards >= GarrisonLimit()) continue;
        QMRCThinkTask task;
        task.kind = kTaskGarrison;
        task.column = task.row = kNoPost;
        task.key = key;
        task.Write(*self);
        return true;
    }
    return false;
}

bool QMRCThinkActionGarrison::FindPost(const BuildingRecord& building, int& column, int& row) {
    int radii[4] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) std::swap(radii[i], radii[world_.Random(0, 3)]);
    std::vector<int> enemies;
    ListEnemyCountries(enemies);
    if (enemies.empty()) return false;
    const int enemy = enemies[world_.Random(0, static_cast<int>(enemies.size()) - 1)];
    const WeaponRecord* weapon = Weapon();
    for (int radius : radii) {
        // The free reachable hex around the building nearest the enemy's capital.
        QMRCNearCapitalHexSearch search(world_.game, Planning(), enemy, weapon->moveType, radius);
        search.Run(building.column, building.row, radius);
        if (search.resultColumn >= 0) {
            column = search.resultColumn;
            row = search.resultRow;
            return true;
        }
    }
    return false;
}

void QMRCThinkActionGarrison::Execute() {
    if (AttackBestTarget()) return;
    TroopRecord* self = Self();
    QMRCThinkTask task = QMRCThinkTask::Read(*self);
    const BuildingRecord* b = world_.state.mapContents.GetBuilding(task.key - 1);
    if (!b) return;
    // A new post each time the troop reaches the old one.
    if (task.column != kNoPost && task.column == self->column && task.row == self->row) task.column = kNoPost;
    if (task.column == kNoPost) {
        int column, row;
        if (!FindPost(*b, column, row)) return;
        task.column = column, task.row = row;
        task.Write(*self);
    }
    MoveAndAct(HexPos{task.column, task.row}, kGoalMove);
}

// ---- Kind 10 ------------------------------------------------------------------------------------

int QMRCThinkActionBombBuilding::UsableSlot() const {
    return world_.commands ? world_.commands->Values().FindUsableWeaponSlot(country_, troop_, 0, 0) : -1;
}

bool QMRCThinkActionBombBuilding::PlanA() {
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    if (task.kind != kTaskBomb || UsableSlot() < 0) return false;
    const BuildingRecord* b = world_.state.mapContents.GetBuilding(task.key - 1);
    return b && (b->owner == 0 || !world_.board.IsAllied(b->owner - 1, country_)) && b->destroyed == 0;
}

bool QMRCThinkActionBombBuilding::PlanB() {
    if (!world_.board.GetRuleOption(RuleSwitchId::BuildingDestruction)) return false;
    const int slot = UsableSlot();
    const WeaponRecord* weapon = Weapon();
    if (slot < 0 || !weapon) return false;
    uint16_t mask = 0;
    for (int c = 0; c < CountryCount; ++c)
        if (c != country_ && world_.board.TakesPart(c) && world_.board.IsHostile(country_, c)) mask |= static_cast<uint16_t>(1 << (c + 1));
    const TroopRecord* self = Self();
    const int reach = weapon->GetArmamentRange(world_.state, slot);
    const int points = MovePoints();
    const int radius = reach + (reachFactor_ == -1 ? self->fuel : std::min<int>(self->fuel, points * reachFactor_));
    QMRCAttackHexSearch search(world_.game, country_, troop_, radius, &Planning(), points, mask, reach);
    search.RunFromTroop();
    for (int i = 0; i < search.GetHitCount(); ++i) {
        const HexSearchHit& hit = search.GetHit(i);
        const HexPos target = QMRCAttackHexSearch::TargetOf(hit);
        const int key = world_.state.mapContents.GetHexBuildingIndex(target.column, target.row) + 1;
        if (key <= 0 || OtherTroopHasTask(kTaskCapture, key) || !IsBuildingTargetAllowed(key)) continue;
        QMRCThinkTask task;
        task.kind = kTaskBomb;
        task.key = key;
        task.Write(*Self());
        return true;
    }
    return false;
}

void QMRCThinkActionBombBuilding::Execute() {
    const int slot = UsableSlot();
    const WeaponRecord* weapon = Weapon();
    const BuildingRecord* b = world_.state.mapContents.GetBuilding(QMRCThinkTask::Read(*Self()).key - 1);
    if (slot < 0 || !weapon || !b) return;
    const int reach = weapon->GetArmamentRange(world_.state, slot);
    QMRCMoveTargetSearch search(Planning());
    search.allowZone = true;
    search.costLimit = MovePoints();
    search.safeMode = world_.board.GetRuleOption(RuleSwitchId::Interception) != 0;
    if (reach >= 2) search.SetMinimumRing(2);
    search.Run(b->column, b->row, reach);
    if (search.resultColumn >= 0)
        MoveAndAct(HexPos{search.resultColumn, search.resultRow}, kGoalDestroy, CommandTarget::AtHex(HexPos{b->column, b->row}));
    else
        MoveAndAct(HexPos{b->column, b->row}, kGoalMove);
}
