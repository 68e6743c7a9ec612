#include "game/ai/actions/QMRCThinkActionsTransport.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "game/ai/maps/QMRCBlockScanners.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/search/QMRCOpenHexSearches.h"
#include "game/rules/search/QMRCRangeHexSearches.h"
#include "game/rules/search/QMRCTroopAreaSearch.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/WeaponRecord.h"

namespace {
const int kGroundLayer = 3;
const unsigned kFarthest = 0xFFFFFFFFu;
const int kSafeStrength = 20;

int ClassOf(const QMRCThinkWorld& world, int side, int index) {
    const TroopRecord* t = world.Troop(side, index);
    const WeaponRecord* w = t ? world.WeaponOf(*t) : nullptr;
    return w ? w->unitClass : -1;
}
}  // namespace

// ---- Kind 3 -------------------------------------------------------------------------------------

bool QMRCThinkActionFerryInfantry::IsPassengerAboard(int passenger) const {
    const TroopRecord* p = world_.Troop(country_, passenger);
    return p && p->HasFlag(TroopRecord::kCarried) && p->carrierSide == country_ + 1 && p->carrierRef == troop_ + 1;
}

bool QMRCThinkActionFerryInfantry::PlanA() {
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    return task.kind == kTaskFerryPassenger && task.key < world_.TroopCount(country_) &&
           QMRCThinkWorld::IsActive(world_.Troop(country_, task.key)) &&
           ClassOf(world_, country_, task.key) == UnitClassInfantry;
}

bool QMRCThinkActionFerryInfantry::PlanB() {
    TroopRecord* self = Self();
    int passenger = -1;
    if (self->HasFlag(TroopRecord::kCarries)) {
        passenger = world_.game.troopRules.FindCargoOfClass(country_, troop_, UnitClassInfantry);
        if (passenger < 0) return false;
    } else {
        unsigned best = kFarthest;
        for (int i = 0; i < world_.TroopCount(country_); ++i) {
            const TroopRecord* t = world_.Troop(country_, i);
            if (i == troop_ || !QMRCThinkWorld::IsActive(t) || ClassOf(world_, country_, i) != UnitClassInfantry) continue;
            const int cost = Planning().GetCost(t->column, t->row);
            if (cost < 0 || static_cast<unsigned>(cost) >= best || OtherTroopHasTask(kTaskFerryPassenger, i)) continue;
            best = static_cast<unsigned>(cost);
            passenger = i;
        }
        if (passenger < 0) return false;
    }
    QMRCThinkTask task;
    task.kind = kTaskFerryPassenger;
    task.key = passenger;
    task.Write(*self);
    return true;
}

int QMRCThinkActionFerryInfantry::ChooseBuilding(int passenger, const TroopWeapon& transport, HexPos& dropCentre) {
    const TroopRecord* self = Self();
    const HexPos here{self->column, self->row};
    // Neutral and hostile buildings no other troop is on its way to take, nearest first.
    std::vector<QMRCScanItem> candidates;
    const std::vector<BuildingRecord>& buildings = world_.state.mapContents.buildings;
    for (int b = 0; b < static_cast<int>(buildings.size()); ++b) {
        const BuildingRecord& building = buildings[b];
        if (!world_.OnMap(building.column, building.row)) continue;
        if (building.owner != 0 && !world_.board.IsHostile(building.owner - 1, country_)) continue;
        if (OtherTroopHasTask(kTaskCapture, b + 1)) continue;
        const int distance = GetHexDistance(here, HexPos{building.column, building.row});
        candidates.push_back(QMRCScanItem{PackScanCell(building.column, building.row), distance, b});
    }
    SortScanItemsByScore(candidates);  // among equal distances the selection brings the later forward
    TroopRecord* p = world_.Troop(country_, passenger);
    const int fuel = QMRCThinkWorld::IsActive(p) ? p->fuel : 0;
    for (const QMRCScanItem& c : candidates) {
        const BuildingRecord& building = buildings[c.key];
        // A drop hex the transport reaches from which the passenger walks to the building.
        QMRCMoveRange walk(world_.game);
        walk.InitForTroop(country_, passenger);
        walk.startColumn = building.column, walk.startRow = building.row;
        walk.movePoints = fuel;
        walk.markTroops = 1;
        walk.passOnDemand = 1;  // read only around the building
        walk.hexTroops = context_.ranges.HexTroops(world_.game);
        walk.Compute();
        ++context_.stats.rangesBuilt;
        QMRCDualRangeHexSearch drop(world_.game, transport, Planning(), walk, country_);
        if (!world_.board.GetRuleOption(RuleSwitchId::Stacking)) drop.SetMinimumRing(1);
        drop.Run(building.column, building.row, fuel);
        if (drop.resultColumn < 0) continue;
        QMRCThinkTask ride;
        ride.kind = kTaskRideFerry;
        ride.key = troop_;
        ride.third = c.key + 1;
        ride.Write(*p);
        dropCentre = HexPos{drop.resultColumn, drop.resultRow};
        return c.key;
    }
    return -1;
}

void QMRCThinkActionFerryInfantry::Execute() {
    TroopRecord* self = Self();
    TroopWeapon transport;
    if (!world_.state.GetTroopWeapon(self->weaponId, transport)) return;
    QMRCThinkTask task = QMRCThinkTask::Read(*self);
    int passenger = task.key;
    const TroopRecord* p = world_.Troop(country_, passenger);
    if (!p) return;
    HexPos centre{p->column, p->row};
    bool towardBuilding = false;
    if (self->HasFlag(TroopRecord::kCarries)) {
        bool aboard = IsPassengerAboard(passenger);
        if (!aboard) {
            // Another troop aboard that can capture becomes the passenger.
            for (int e = 0; e < TroopRecord::kCargoEntries && !aboard; ++e) {
                int side = country_;
                const int ref = self->GetCargo(e, side);
                if (ref <= 0 || side != country_) continue;
                const TroopRecord* cargo = world_.Troop(country_, ref - 1);
                const WeaponRecord* w = cargo ? world_.WeaponOf(*cargo) : nullptr;
                if (!w || !(w->flags & WeaponCanCapture)) continue;
                passenger = ref - 1;
                QMRCThinkTask ride;
                ride.kind = kTaskRideFerry;
                ride.key = troop_;
                ride.Write(*world_.Troop(country_, passenger));
                task = QMRCThinkTask();
                task.kind = kTaskFerryPassenger;
                task.key = passenger;
                task.Write(*self);
                aboard = true;
            }
        }
        if (aboard) {
            TroopRecord* rider = world_.Troop(country_, passenger);
            const QMRCThinkTask ride = QMRCThinkTask::Read(*rider);
            const BuildingRecord* b = ride.third > 0 ? world_.state.mapContents.GetBuilding(ride.third - 1) : nullptr;
            if (b && (b->owner == 0 || world_.board.IsHostile(b->owner - 1, country_))) {
                centre = HexPos{b->column, b->row};
            } else if (ChooseBuilding(passenger, transport, centre) < 0) {
                return;  // nothing to take: the transport waits
            }
            towardBuilding = true;
        }
    }
    const TroopRecord* rider = world_.Troop(country_, passenger);
    // The drop hex: a hex of this turn's reach near the centre from which the passenger can
    // step ashore.
    QMRCWeaponUseHexSearch search(world_.game, country_, passenger, centre.column, centre.row, rider->fuel, transport);
    if (transport.altitude == kGroundLayer || !world_.board.GetRuleOption(RuleSwitchId::Stacking)) search.SetMinimumRing(1);
    search.RunAt(centre.column, centre.row, std::max(1, static_cast<int>(rider->fuel)));
    HexPos target{-1, -1};
    for (int i = 0; i < search.GetHitCount(); ++i) {
        const HexSearchHit& hit = search.GetHit(i);
        if (Planning().IsMarked(hit.column, hit.row)) {
            target = HexPos{hit.column, hit.row};
            break;
        }
    }
    if (target.column < 0) return;  // nowhere to go this turn: the transport waits
    MoveAndAct(HexPos{target.column, target.row}, kGoalMove);
    const TroopRecord* moved = Self();
    if (towardBuilding && moved && moved->column == target.column && moved->row == target.row) {
        TroopRecord* r = world_.Troop(country_, passenger);
        QMRCThinkTask ride = QMRCThinkTask::Read(*r);
        ride.value = 1;  // at the drop hex
        ride.Write(*r);
    }
}

// ---- Kind 4 -------------------------------------------------------------------------------------

bool QMRCThinkActionEscortInfantry::IsEscortable(int index) const {
    const TroopRecord* t = world_.Troop(country_, index);
    if (!QMRCThinkWorld::IsActive(t) || ClassOf(world_, country_, index) != UnitClassInfantry) return false;
    // Not while it is away on a supply or repair trip.
    const int kind = QMRCThinkTask::Read(*t).kind;
    return kind != kTaskSupplyBuilding && kind != kTaskReplenish;
}

bool QMRCThinkActionEscortInfantry::PlanA() {
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    return task.kind == kTaskEscortInfantry && task.key < world_.TroopCount(country_) && IsEscortable(task.key);
}

bool QMRCThinkActionEscortInfantry::PlanB() {
    const WeaponRecord* weapon = Weapon();
    if (!weapon) return false;
    const int role = weapon->GetRoleGroup();
    std::vector<int> candidates;
    std::vector<HexPos> hexes;
    for (int i = 0; i < world_.TroopCount(country_); ++i) {
        if (i == troop_ || !IsEscortable(i)) continue;
        // One escort of each role group per infantry troop.
        bool escorted = false;
        for (int j = 0; j < world_.TroopCount(country_) && !escorted; ++j) {
            const TroopRecord* e = world_.Troop(country_, j);
            if (j == troop_ || !QMRCThinkWorld::IsActive(e)) continue;
            const QMRCThinkTask other = QMRCThinkTask::Read(*e);
            const WeaponRecord* w = world_.WeaponOf(*e);
            escorted = other.kind == kTaskEscortInfantry && other.key == i && w && w->GetRoleGroup() == role;
        }
        if (escorted) continue;
        const TroopRecord* t = world_.Troop(country_, i);
        candidates.push_back(i);
        hexes.push_back(HexPos{t->column, t->row});
    }
    // The nearest: the range goes no farther than it.
    int cost;
    const int nearest = Planning().GetCheapestWithin(hexes, INT_MAX, cost);
    if (nearest < 0) return false;
    QMRCThinkTask task;
    task.kind = kTaskEscortInfantry;
    task.key = candidates[nearest];
    task.Write(*Self());
    return true;
}

void QMRCThinkActionEscortInfantry::Execute() {
    if (AttackBestTarget()) return;
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    const TroopRecord* infantry = world_.Troop(country_, task.key);
    const WeaponRecord* weapon = Weapon();
    if (!QMRCThinkWorld::IsActive(infantry) || !weapon) return;
    if (infantry->HasFlag(TroopRecord::kCarried)) {
        const int carrierSide = infantry->carrierSide - 1, carrier = infantry->carrierRef - 1;
        const TroopRecord* c = world_.Troop(carrierSide, carrier);
        if (!c || carrierSide != country_ || !Planning().IsMarked(c->column, c->row)) return;
        if (!world_.game.troopRules.CanLoadTroop(country_, troop_, carrierSide, carrier, c->column, c->row, false))
            return;
        MoveAndAct(HexPos{c->column, c->row}, kGoalBoard, CommandTarget::Carrier(TroopRef{carrierSide, carrier}));
        return;
    }
    const QMRCThinkTask goal = QMRCThinkTask::Read(*infantry);
    HexPos at{infantry->column, infantry->row};
    if (goal.kind == kTaskCapture) {
        at = HexPos{goal.column, goal.row};
    } else {
        // Where the own side is already strong the infantry needs no company.
        const int role = weapon->GetRoleGroup();
        const int own = context_.map.GetRoleStrengthAtHex(0, at.column, at.row, role);
        const int enemy = context_.map.GetAltitudeStrengthAtHex(2, at.column, at.row, role);
        if (own >= kSafeStrength && own >= 2 * enemy) return;
    }
    // Leaving a building within a move of the target, it stops at the open hex nearest it.
    const TroopRecord* self = Self();
    const int points = MovePoints();
    if (self->HasFlag(TroopRecord::kStored) && GetHexDistance(HexPos{self->column, self->row}, at) < points) {
        QMRCOpenDestinationSearch open(world_.game, Planning(), country_, troop_);
        open.Run(at.column, at.row, points);
        if (open.resultColumn >= 0) at = HexPos{open.resultColumn, open.resultRow};
    }
    MoveAndAct(HexPos{at.column, at.row}, kGoalMove);
}
