#include "game/ai/actions/QMRCThinkActionsCarry.h"

#include <algorithm>
#include <vector>

#include "game/ai/maps/QMRCRegionMap.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCRangeHexSearches.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/TroopWeapon.h"

namespace {
const int kHovercraftSpecialMoveType = 22;
const int kCapitalMoveType = 3;  // the target capital's distance decides which landings are forward
const int kFollowedHits = 4;     // hits looked at after the first kept one, except for landing ships
const int kMaxRandomIndex = 4;

bool Drops(const WeaponRecord& weapon) { return (weapon.flags & WeaponAirborne) != 0; }
bool Flies(const WeaponRecord& weapon) { return weapon.altitude <= 2; }

int ModeMove(const TroopRecord& troop, const WeaponRecord& weapon) {
    return weapon.modes[troop.weaponMode < kWeaponModes ? troop.weaponMode : 0].move;
}
}  // namespace

int CountBoardingTroops(const QMRCThinkWorld& world, int country, int transport, int unitClass, int except) {
    int count = 0;
    for (int i = 0; i < world.TroopCount(country); ++i) {
        if (i == except) continue;
        const TroopRecord* t = world.Troop(country, i);
        if (!QMRCThinkWorld::IsActive(t)) continue;
        const QMRCThinkTask task = QMRCThinkTask::Read(*t);
        if (task.kind != kTaskBoardTransport || task.key != transport) continue;
        const WeaponRecord* w = world.WeaponOf(*t);
        if (unitClass == UnitClassNone || (w && w->unitClass == unitClass)) ++count;
    }
    return count;
}

// ---- Kind 25 ------------------------------------------------------------------------------------

int QMRCThinkActionChooseLanding::FacilityMask() const {
    const WeaponRecord* weapon = Weapon();
    if (!weapon) return 0;
    if (weapon->unitClass == UnitClassLandingShip) return kRegionShallows;
    if (weapon->unitClass == UnitClassHovercraft)
        return weapon->moveType == kHovercraftSpecialMoveType ? kRegionSpecialMove : kRegionNoMoveType;
    if (weapon->altitude <= 2) return kRegionAirfield;
    if (weapon->altitude == 4 || weapon->altitude == 5) return kRegionHarbour;
    return 0;
}

bool QMRCThinkActionChooseLanding::PlanA() {
    TroopRecord* self = Self();
    QMRCThinkTask task = QMRCThinkTask::Read(*self);
    if (task.kind != kTaskLanding && task.kind != kTaskDropNearBuilding) return false;
    if (task.kind == kTaskDropNearBuilding && task.value == 0) {
        PlanDistantBuildingTarget();
        task = QMRCThinkTask::Read(*self);
    }
    const HexPos landing = task.KeyHex();
    if (landing == HexPos{self->column, self->row}) {
        atLanding_ = true;
        return true;
    }
    if (task.kind == kTaskLanding)
        return world_.game.troopRules.CanStandOn(self->weaponId, landing.column, landing.row, country_);
    return world_.game.occupancy.HexHasLandFlag10(landing.column, landing.row);
}

bool QMRCThinkActionChooseLanding::PlanB() {
    TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    if (!weapon) return false;
    if (!world_.game.troopRules.CanStandOn(self->weaponId, self->column, self->row, country_) &&
        !self->HasFlag(TroopRecord::kCarries))
        return false;
    const int mask = FacilityMask();
    if (mask == 0) return false;
    const QMRCRegionMap& regions = context_.map.Regions();
    std::vector<int> candidates;
    for (int label = 1; label <= regions.GetRegionCount(); ++label) {
        const QMRCRegionRecord& r = regions.GetRegionRecord(label - 1);
        if ((r.terrain & mask) && (r.otherBuildings || r.neutralBuildings || r.otherTroops)) candidates.push_back(label);
    }
    const int n = static_cast<int>(candidates.size());
    for (int d = 0; d < n; ++d) {
        const int other = world_.Random(0, n - 1);
        if (other != d) std::swap(candidates[d], candidates[other]);
    }
    if (candidates.empty()) return false;

    TroopWeapon tw;
    if (!world_.state.GetTroopWeapon(self->weaponId, tw)) return false;
    QMRCThreatFreeHexSearch search(world_.game, country_, tw, Planning());
    const QMRCStrategicMap& map = context_.map;
    search.hexAllowed = [&map](int c, int r) { return map.IsHexAllowed(c, r); };
    search.Run(self->column, self->row, self->fuel);
    const HexPos here{self->column, self->row};
    const int farEnough = std::max(std::max(world_.Width(), world_.Height()) / 6, 10);
    const int target = world_.state.GetCountry(country_).targetCountry;
    const bool hasTarget = target >= 0 && target < CountryCount && target != country_;
    auto capitalDistance = [&](int c, int r) {
        return hasTarget ? rules::DistanceFromCapital(world_.game, target, kCapitalMoveType, c, r) : -1;
    };
    const int nowDistance = capitalDistance(here.column, here.row);
    const int ownRegion = regions.GetRegion(here.column, here.row);
    const bool landingShip = weapon->unitClass == UnitClassLandingShip;
    for (int region : candidates) {
        std::vector<HexPos> kept;
        int firstKept = -1;
        for (int i = 0; i < search.GetHitCount(); ++i) {
            if (!landingShip && firstKept >= 0 && i > firstKept + kFollowedHits) break;
            const HexSearchHit& hit = search.GetHit(i);
            const HexPos h{hit.column, hit.row};
            if (regions.GetRegion(h.column, h.row) != region) continue;
            if (region == ownRegion && GetHexDistance(here, h) < farEnough) continue;
            if (nowDistance != -1 && capitalDistance(h.column, h.row) > nowDistance) continue;
            if (firstKept < 0) firstKept = i;
            kept.push_back(h);
        }
        if (kept.empty()) continue;
        int highest = static_cast<int>(kept.size()) - 1;
        if (region != ownRegion) highest = std::min(highest, kMaxRandomIndex);
        const int lowest = landingShip && region == ownRegion ? static_cast<int>(kept.size()) / 2 : 0;
        const HexPos pick = kept[world_.Random(std::min(lowest, highest), highest)];
        QMRCThinkTask task;
        task.kind = kTaskLanding;
        task.key = QMRCThinkTask::HexWord(pick);
        task.Write(*self);
        return true;
    }
    return false;
}

void QMRCThinkActionChooseLanding::Execute() {
    // The transport is done for this pass; kind 27 makes the trip once its troops are aboard.
    if (!atLanding_) finished_ = true;
}

// ---- Kind 26 ------------------------------------------------------------------------------------

bool QMRCThinkActionBoardTransport::PlanA() {
    TroopRecord* self = Self();
    QMRCThinkTask task = QMRCThinkTask::Read(*self);
    if (task.kind != kTaskBoardTransport) return false;
    const TroopRecord* transport = task.key < world_.TroopCount(country_) ? world_.Troop(country_, task.key) : nullptr;
    if (self->HasFlag(TroopRecord::kCarried) && self->carrierSide == country_ + 1 && self->carrierRef == task.key + 1) {
        const QMRCThinkTask trip = transport ? QMRCThinkTask::Read(*transport) : QMRCThinkTask{};
        // A transport that reached its landing hex has turned its task into "arrived" and
        // waits there until its troops are off; they must see that too.
        const bool arrived = trip.kind == kTaskArrived ||
                             ((trip.kind == kTaskLanding || trip.kind == kTaskDropNearBuilding) &&
                              trip.KeyHex() == HexPos{transport->column, transport->row});
        if (arrived) {
            QMRCThinkTask().Write(*self);  // off it goes: the row's next kinds take it from here
        } else {
            context_.ranges.BeforeBoardChange();
            world_.game.troopRules.MarkActedAndSpotMines(country_, troop_);
            context_.StepThinkProgress();
        }
        waiting_ = true;
        return true;
    }
    if (QMRCThinkWorld::IsActive(transport) &&
        task.ValueHex() == HexPos{transport->column, transport->row} &&
        world_.game.troopRules.CanLoadTroop(country_, troop_, country_, task.key, transport->column, transport->row,
                                            false))
        return true;
    QMRCThinkTask().Write(*self);
    return false;
}

bool QMRCThinkActionBoardTransport::IsCandidate(int index, int weaponClass, bool drops) {
    const TroopRecord* self = Self();
    const TroopRecord* t = world_.Troop(country_, index);
    const WeaponRecord* w = t ? world_.WeaponOf(*t) : nullptr;
    if (!QMRCThinkWorld::IsActive(t) || !w) return false;
    const QMRCThinkTask trip = QMRCThinkTask::Read(*t);
    bool wanted = trip.kind == kTaskLanding;
    if (!wanted && drops) {
        // A faster empty transport may take a paratrooper along.
        const WeaponRecord* own = Weapon();
        wanted = own && ModeMove(*t, *w) > ModeMove(*self, *own) && !t->HasFlag(TroopRecord::kCarries);
    }
    if (!wanted) return false;
    // The cheap answers first, which ask no range: most troops have no slot for it.
    if (!HasSlotFor(*t)) return false;
    const int bound = 2 * MovePoints();
    const QMRCMoveRange* built = ranges_->BuiltPlanning();  // else built from the troop's hex
    const HexPos start = built ? HexPos{built->startColumn, built->startRow} : HexPos{self->column, self->row};
    // A step costs at least 1.
    if (world_.OnMap(start.column, start.row) && GetHexDistance(start, HexPos{t->column, t->row}) > bound) return false;
    if (Planning().GetCostWithin(t->column, t->row, bound) < 0) return false;
    if (!world_.game.troopRules.CanLoadTroop(country_, troop_, country_, index, t->column, t->row, false)) return false;
    const int others = CountBoardingTroops(world_, country_, index, weaponClass, troop_);
    // Infantry may share a transport two by two; other classes go alone.
    return others == 0 || (weaponClass == UnitClassInfantry && others < 2);
}

bool QMRCThinkActionBoardTransport::HasSlotFor(const TroopRecord& carrier) {
    for (const std::pair<int, bool>& known : slotFor_)
        if (known.first == carrier.weaponId) return known.second;
    const TroopRecord* self = Self();
    TroopWeapon own, other;
    bool fits = false;
    if (world_.state.GetTroopWeapon(self->weaponId, own) && world_.state.GetTroopWeapon(carrier.weaponId, other)) {
        const uint8_t classBit = static_cast<uint8_t>(own.carriedBy);
        const int members = self->CountMembers();
        for (size_t slot = 0; slot < sizeof other.carry.classMask && !fits; ++slot)
            fits = (other.carry.classMask[slot] & classBit) != 0 && other.carry.capacity[slot] >= members;
    }
    slotFor_.emplace_back(carrier.weaponId, fits);
    return fits;
}

bool QMRCThinkActionBoardTransport::PlanB() {
    TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    if (!weapon || self->HasFlag(TroopRecord::kCarried)) return false;
    const bool drops = Drops(*weapon);
    std::vector<int> candidates;
    for (int i = 0; i < world_.TroopCount(country_); ++i)
        if (i != troop_ && IsCandidate(i, weapon->unitClass, drops)) candidates.push_back(i);
    if (candidates.empty()) return false;
    const int pick = candidates[world_.Random(0, static_cast<int>(candidates.size()) - 1)];
    TroopRecord* transport = world_.Troop(country_, pick);
    const WeaponRecord* transportWeapon = world_.WeaponOf(*transport);
    const bool firstPassenger = CountBoardingTroops(world_, country_, pick, UnitClassNone, troop_) == 0;
    QMRCThinkTask task;
    task.kind = kTaskBoardTransport;
    task.key = pick;
    task.value = QMRCThinkTask::HexWord(HexPos{transport->column, transport->row});
    task.Write(*self);
    if (drops && transportWeapon && Flies(*transportWeapon) && !transport->HasFlag(TroopRecord::kCarries) &&
        firstPassenger) {
        QMRCThinkTask trip;
        trip.kind = kTaskDropNearBuilding;
        trip.Write(*transport);
    }
    return true;
}

void QMRCThinkActionBoardTransport::Execute() {
    if (waiting_) return;
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    const TroopRecord* transport = world_.Troop(country_, task.key);
    if (!QMRCThinkWorld::IsActive(transport)) return;
    const bool canBoard = world_.game.troopRules.CanLoadTroop(country_, troop_, country_, task.key, transport->column,
                                                              transport->row, false);
    MoveAndAct(HexPos{transport->column, transport->row}, canBoard ? kGoalBoard : kGoalMove, CommandTarget::Carrier(TroopRef{country_, task.key}));
}

// ---- Kind 27 ------------------------------------------------------------------------------------

bool QMRCThinkActionCarryTroops::PlanA() {
    TroopRecord* self = Self();
    QMRCThinkTask task = QMRCThinkTask::Read(*self);
    const HexPos here{self->column, self->row};
    const bool carries = self->HasFlag(TroopRecord::kCarries);
    if (task.kind == kTaskLanding) {
        const HexPos landing = task.KeyHex();
        if (!world_.game.troopRules.CanStandOn(self->weaponId, landing.column, landing.row, country_)) return false;
        if (landing == here) return false;
    } else {
        const WeaponRecord* weapon = Weapon();
        if (task.kind != kTaskDropNearBuilding && carries && weapon) {
            // A paratrooper aboard makes this a trip to a drop hex.
            for (int entry = 0; entry < TroopRecord::kCargoEntries; ++entry) {
                int side = country_;  // left as it is unless the entry holds a civilian
                const int cargo = self->GetCargo(entry, side);
                if (cargo <= 0 || side != country_) continue;
                TroopRecord* passenger = world_.Troop(country_, cargo - 1);
                const WeaponRecord* w = passenger ? world_.WeaponOf(*passenger) : nullptr;
                if (!w || !Drops(*w)) continue;
                task = QMRCThinkTask();
                task.kind = kTaskDropNearBuilding;
                task.Write(*self);
                if (QMRCThinkTask::Read(*passenger).kind != kTaskBoardTransport) {
                    QMRCThinkTask ride;
                    ride.kind = kTaskBoardTransport;
                    ride.key = troop_;
                    ride.Write(*passenger);
                }
                break;
            }
        }
        if (task.kind != kTaskDropNearBuilding) return false;
        if (task.value == 0) {
            PlanDistantBuildingTarget();
            task = QMRCThinkTask::Read(*self);
        }
        const HexPos drop = task.KeyHex();
        if (!world_.game.occupancy.HexHasLandFlag10(drop.column, drop.row)) return false;
        if (drop == here) return false;
    }
    return carries || CountBoardingTroops(world_, country_, troop_, UnitClassNone, troop_) > 0;
}

bool QMRCThinkActionCarryTroops::PassengerStillComing() const {
    for (int i = 0; i < world_.TroopCount(country_); ++i) {
        if (i == troop_) continue;
        const TroopRecord* t = world_.Troop(country_, i);
        if (!QMRCThinkWorld::IsActive(t)) continue;
        const QMRCThinkTask task = QMRCThinkTask::Read(*t);
        if (task.kind != kTaskBoardTransport || task.key != troop_) continue;
        const bool aboard = t->HasFlag(TroopRecord::kCarried) && t->carrierSide == country_ + 1 &&
                            t->carrierRef == troop_ + 1;
        if (!aboard) return true;
    }
    return false;
}

void QMRCThinkActionCarryTroops::Execute() {
    finished_ = true;
    TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    if (!weapon || !self->HasFlag(TroopRecord::kCarries) || PassengerStillComing()) return;
    QMRCThinkTask task = QMRCThinkTask::Read(*self);
    const HexPos target = task.KeyHex();
    const BuildingRecord* b = world_.state.mapContents.GetHexBuilding(target.column, target.row);
    const bool store = world_.board.GetRuleOption(RuleSwitchId::Storage) != 0 && b &&
                       world_.game.troopRules.CanStore(*b, country_, weapon->GetCraftCategory());
    MoveAndAct(HexPos{target.column, target.row}, store ? kGoalStore : kGoalMove);
    self = Self();
    if (self && task.kind == kTaskLanding && HexPos{self->column, self->row} == target) {
        task = QMRCThinkTask();
        task.kind = kTaskArrived;
        task.Write(*self);
    }
}

// ---- Kind 28 ------------------------------------------------------------------------------------

bool QMRCThinkActionReturnTransport::PlanA() {
    TroopRecord* self = Self();
    const QMRCThinkTask task = QMRCThinkTask::Read(*self);
    if (task.kind != kTaskArrived) {
        idle_ = true;
        return true;
    }
    if (world_.game.troopRules.CanStandOn(self->weaponId, self->column, self->row, country_) &&
        self->HasFlag(TroopRecord::kCarries)) {
        // Stays while its troops get off.
        context_.ranges.BeforeBoardChange();
        world_.game.troopRules.MarkActedAndSpotMines(country_, troop_);
        context_.StepThinkProgress();
        idle_ = true;
        return true;
    }
    QMRCThinkTask().Write(*self);
    return false;
}

void QMRCThinkActionReturnTransport::Execute() {
    if (idle_) return;
    QMRCThinkActionReturnToBase::Execute();
}
