#include "game/ai/actions/QMRCThinkActionsWorks.h"

#include <algorithm>
#include <vector>

#include "game/rules/commands/CommandTarget.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "game/ai/maps/QMRCStrategicMap.h"
#include "game/rules/search/QMRCLinkRouteSearch.h"
#include "game/rules/search/QMRCNeighbourTroops.h"
#include "game/rules/search/QMRCTroopAreaSearch.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/WeaponRecord.h"

namespace {
const int kNoFuel = 10000;
}  // namespace

bool IsWorksWeapon(const WeaponRecord& weapon) { return (weapon.flags & (WeaponCanRepair | WeaponEngineer)) != 0; }

// ---- Kind 30 ------------------------------------------------------------------------------------

int QMRCThinkActionSupplyRun::MaxFuel(const TroopRecord& troop) const {
    const WeaponRecord* w = world_.WeaponOf(troop);
    if (!w) return 0;
    return w->modes[troop.weaponMode < kWeaponModes ? troop.weaponMode : 0].fuel;
}

bool QMRCThinkActionSupplyRun::IsNeedy(int index, int column, int row) const {
    const TroopRecord* t = world_.Troop(country_, index);
    if (!t) return false;
    const int maxFuel = MaxFuel(*t);
    QMRCTroopRules& rulesOf = world_.game.troopRules;
    return t->fuel < maxFuel && rulesOf.CanSupplyTroop(country_, troop_, country_, index, column, row) &&
           (!rulesOf.NeedsSupplyArmament(country_, index) || 2 * t->fuel < maxFuel);
}

bool QMRCThinkActionSupplyRun::PlanB() {
    TroopRecord* self = Self();
    if (!self || world_.game.troopRules.GetSupplyStock(country_, troop_) < 1) return false;
    // A needy troop on or next to the supplier keeps it where it is (the walk stops at it).
    const bool noneNeedy = ForEachNeighbourTroop(
        world_.game.occupancy, world_.state.mapContents.planes, self->column, self->row,
        [&](const HexPos& h, const HexStackEntry& e) {
            return e.code != country_ || e.index == troop_ || !IsNeedy(e.index, h.column, h.row);
        },
        QMRCNeighbourWalk::AroundThenCentre);
    if (!noneNeedy) {
        context_.ranges.BeforeBoardChange();
        world_.game.troopRules.MarkActedAndSpotMines(country_, troop_);
        return false;
    }
    QMRCThinkTask().Write(*self);
    // The reachable needy troop with the least fuel, the first in the table on a tie. The
    // range is asked last, from the least fuel up: a troop it reaches late costs it a long
    // pass.
    std::vector<int> needy;
    for (int i = 0; i < world_.TroopCount(country_); ++i) {
        const TroopRecord* t = world_.Troop(country_, i);
        if (i == troop_ || !QMRCThinkWorld::IsActive(t) || t->fuel >= kNoFuel) continue;
        if (IsNeedy(i, t->column, t->row)) needy.push_back(i);
    }
    std::stable_sort(needy.begin(), needy.end(),
                     [this](int a, int b) { return world_.Troop(country_, a)->fuel < world_.Troop(country_, b)->fuel; });
    int best = -1;
    for (int i : needy) {
        const TroopRecord* t = world_.Troop(country_, i);
        if (OtherTroopHasTask(kTaskSupplyRun, i) || Planning().GetCost(t->column, t->row) < 0) continue;
        best = i;
        break;
    }
    if (best < 0) return false;
    const TroopRecord* t = world_.Troop(country_, best);
    QMRCThinkTask task;
    task.kind = kTaskSupplyRun;
    task.column = t->column, task.row = t->row;
    task.key = best;
    task.Write(*self);
    return true;
}

void QMRCThinkActionSupplyRun::Execute() {
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    if (task.key >= world_.TroopCount(country_)) return;
    const TroopRecord* t = world_.Troop(country_, task.key);
    if (!QMRCThinkWorld::IsActive(t)) return;
    const int cost = Planning().GetCost(t->column, t->row);
    const bool wellSupplied = 2 * t->fuel >= MaxFuel(*t) && !world_.game.troopRules.NeedsAmmunition(country_, task.key);
    const QMRCThinkGoal goal = MovePoints() < cost || wellSupplied ? kGoalMoveSupplyStop : kGoalMove;
    MoveAndAct(HexPos{t->column, t->row}, goal);
}

// ---- Kind 31 ------------------------------------------------------------------------------------

bool QMRCThinkActionDemolishBuilding::PlanA() {
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    if (task.kind != kTaskDemolish) return false;
    const BuildingRecord* b = world_.state.mapContents.GetBuilding(task.key - 1);
    return b && b->IsIntact() && (b->owner == 0 || world_.board.IsHostile(b->owner - 1, country_));
}

bool QMRCThinkActionDemolishBuilding::PlanB() {
    const WeaponRecord* weapon = Weapon();
    if (!weapon || !world_.board.GetRuleOption(RuleSwitchId::BuildingDestruction) || !IsWorksWeapon(*weapon)) return false;
    uint16_t mask = 0;
    for (int c = 0; c < CountryCount; ++c)
        if (c != country_ && world_.board.TakesPart(c) && world_.board.IsHostile(country_, c)) mask |= static_cast<uint16_t>(1 << (c + 1));
    // An aggressive country looks twice as far as a defensive one.
    const int factor = attitude_ == 0 ? 4 : attitude_ == 1 ? 2 : 3;
    const int points = MovePoints();
    QMRCAttackHexSearch search(world_.game, country_, troop_, factor * points, &Planning(), points, mask, 0);
    search.RunFromTroop();
    for (int i = 0; i < search.GetHitCount(); ++i) {
        const HexSearchHit& hit = search.GetHit(i);
        const HexPos target = QMRCAttackHexSearch::TargetOf(hit);
        const int key = world_.state.mapContents.GetHexBuildingIndex(target.column, target.row) + 1;
        if (key <= 0 || OtherTroopHasTask(kTaskCapture, key) || !IsBuildingTargetAllowed(key)) continue;
        QMRCThinkTask task;
        task.kind = kTaskDemolish;
        task.column = hit.column, task.row = hit.row;
        task.key = key;
        task.Write(*Self());
        return true;
    }
    return false;
}

void QMRCThinkActionDemolishBuilding::Execute() {
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    const BuildingRecord* b = world_.state.mapContents.GetBuilding(task.key - 1);
    if (b) MoveAndAct(HexPos{task.column, task.row}, kGoalDestroy10, CommandTarget::AtHex(HexPos{b->column, b->row}));
}

// ---- Kind 32 ------------------------------------------------------------------------------------

bool QMRCThinkActionRepairBuilding::PlanA() {
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    if (task.kind != kTaskRepair) return false;
    const BuildingRecord* b = world_.state.mapContents.GetBuilding(task.key - 1);
    return b && b->owner != 0 && world_.board.IsAllied(b->owner - 1, country_) && world_.game.troopRules.IsBuildingDamaged(*b);
}

bool QMRCThinkActionRepairBuilding::PlanB() {
    const WeaponRecord* weapon = Weapon();
    if (!weapon || !world_.board.GetRuleOption(RuleSwitchId::BuildingDestruction) || !IsWorksWeapon(*weapon)) return false;
    const int points = MovePoints();
    QMRCAttackPositionSearch search(world_.game, country_, troop_, 3 * points, &Planning(), points);
    search.RunFromTroop();
    if (search.GetHitCount() == 0) return false;
    const HexSearchHit& hit = search.GetHit(0);
    const int key = world_.state.mapContents.GetHexBuildingIndex(hit.column, hit.row) + 1;
    if (key <= 0) return false;
    QMRCThinkTask task;
    task.kind = kTaskRepair;
    // The hex to work from: a neighbour the search chose, else the building's own hex.
    if (hit.extra >= 1)
        task.column = (hit.extra - 1) % 256, task.row = (hit.extra - 1) / 256;
    else
        task.column = hit.column, task.row = hit.row;
    task.key = key;
    task.Write(*Self());
    return true;
}

void QMRCThinkActionRepairBuilding::Execute() {
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    const BuildingRecord* b = world_.state.mapContents.GetBuilding(task.key - 1);
    if (b) MoveAndAct(HexPos{task.column, task.row}, kGoalRepair, CommandTarget::AtHex(HexPos{b->column, b->row}));
}

// ---- Kind 33 ------------------------------------------------------------------------------------

namespace {
const int kRegionHasDepot = 0x02;

bool IsCutOff(const BuildingRecord& b, int country) {
    return b.owner == country + 1 && !(b.flags & BuildingRecord::kOnOwnersSupplyLine);
}
}  // namespace

bool QMRCThinkActionLinkSupplyLine::PlanA() {
    TroopRecord* self = Self();
    const QMRCThinkTask task = QMRCThinkTask::Read(*self);
    if (task.kind != kTaskLinkSupplyLine) return false;
    const BuildingRecord* b = world_.state.mapContents.GetBuilding(task.key - 1);
    // A task on a building in ruins is dropped; the choice below may take it up again, as a
    // ruin rebuilt on the line is worth the road.
    if (world_.game.troopRules.GetEngineerStock(country_, troop_) > 0 && b && b->IsIntact() && IsCutOff(*b, country_))
        return true;
    QMRCThinkTask().Write(*self);
    return false;
}

bool QMRCThinkActionLinkSupplyLine::PlanB() {
    const WeaponRecord* weapon = Weapon();
    const TroopRecord* self = Self();
    if (!weapon || !self || !world_.board.GetRuleOption(RuleSwitchId::SupplyLine) || !(weapon->flags & WeaponEngineer) ||
        world_.game.troopRules.GetEngineerStock(country_, troop_) <= 0)
        return false;
    const QMRCRegionMap& regions = context_.map.Regions();
    const int region = regions.GetRegion(self->column, self->row);
    if (region <= 0 || region > regions.GetRegionCount() ||
        !(regions.GetRegionRecord(region - 1).ownSpecial & kRegionHasDepot))
        return false;
    int best = -1, bestCost = kNoFuel;
    for (int i = 0; i < static_cast<int>(world_.state.mapContents.buildings.size()); ++i) {
        const BuildingRecord& b = world_.state.mapContents.buildings[i];
        if (!IsCutOff(b, country_) || regions.GetRegion(b.column, b.row) != region || OtherTroopHasTask(kTaskLinkSupplyLine, i + 1))
            continue;
        const int cost = Planning().GetCost(b.column, b.row);
        if (cost >= 0 && cost < bestCost) best = i, bestCost = cost;
    }
    if (best < 0) return false;
    const BuildingRecord& b = world_.state.mapContents.buildings[best];
    QMRCLinkRouteSearch route(world_.game, country_);
    route.SearchAll(b.column, b.row);
    for (const HexPos& h : route.Result()) {
        if (Planning().GetCost(h.column, h.row) < 0) continue;
        QMRCThinkTask task;
        task.kind = kTaskLinkSupplyLine;
        task.column = h.column, task.row = h.row;
        task.key = best + 1;
        task.Write(*Self());
        return true;
    }
    return false;
}

void QMRCThinkActionLinkSupplyLine::Execute() {
    TroopRecord* self = Self();
    QMRCThinkTask task = QMRCThinkTask::Read(*self);
    const BuildingRecord* b = world_.state.mapContents.GetBuilding(task.key - 1);
    if (!b) return;
    if (task.value == 0) {
        if (self->column != task.column || self->row != task.row) return MoveAndAct(HexPos{task.column, task.row}, kGoalMoveSupplyStop);
        task.value = 1;
        task.Write(*self);
    }
    // From the network's edge the road is built toward the building.
    QMRCLinkRouteSearch route(world_.game, country_);
    HexPos step;
    route.SearchFrom(self->column, self->row, b->column, b->row, step);
    if (step.column >= 0) MoveAndAct(HexPos{b->column, b->row}, kGoalRoad);
}
