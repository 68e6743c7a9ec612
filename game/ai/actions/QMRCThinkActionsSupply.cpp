#include "game/ai/actions/QMRCThinkActionsSupply.h"

#include <vector>

#include "game/ai/actions/QMRCThinkActionsFront.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCProbeSearches.h"
#include "game/rules/supply/QMRCRefillAmounts.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/search/QMRCThinkMapDestinationSearch.h"
#include "game/rules/search/QMRCTroopAreaSearch.h"
#include "game/rules/supply/QMRCServeNeighbour.h"

namespace {
const int kCarrierSupplier = 2;
const int kTroopSupplier = 3;
const unsigned kFarthest = 0xFFFFFFFFu;
}  // namespace

// ---- Kind 6 -------------------------------------------------------------------------------------

bool QMRCThinkActionResupply::NeedsAmmunition() const {
    const QMRCTroopRules& rulesOf = world_.game.troopRules;
    int armed = 0, empty = 0;
    for (int slot = 0; slot < 5; ++slot) {
        if (rulesOf.GetMaxSlotAmmo(country_, troop_, slot) <= 0) continue;
        ++armed;
        if (Self()->ammo[slot] == 0) ++empty;
    }
    return empty > 0 && empty >= armed / 2;
}

bool QMRCThinkActionResupply::HasEnemyDetected(int column, int row) const {
    const WeaponRecord* weapon = Weapon();
    if (!weapon) return false;
    QMRCThinkMapProbe probe(world_.game, country_, weapon->altitude);
    probe.Run(column, row, 0);
    return probe.found;
}

bool QMRCThinkActionResupply::CanFuelAt(const BuildingRecord& building) const {
    const WeaponRecord* weapon = Weapon();
    return weapon && world_.game.troopRules.CanSupplyFuel(building, country_, weapon->GetCraftCategory());
}

void QMRCThinkActionResupply::WriteSupplierTask(int supplier, int kind) {
    const TroopRecord* s = world_.Troop(country_, supplier);
    QMRCThinkTask task;
    task.kind = kTaskSupplier;
    task.column = s->column, task.row = s->row;
    task.key = country_, task.value = supplier, task.third = kind;
    task.Write(*Self());
}

bool QMRCThinkActionResupply::PlanA() {
    const TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    if (!weapon) return false;
    const QMRCThinkTask task = QMRCThinkTask::Read(*self);
    QMRCTroopRules& rulesOf = world_.game.troopRules;
    if (task.kind == kTaskSupplyBuilding) {
        const BuildingRecord* b = world_.state.mapContents.GetBuilding(task.key);
        const int maxFuel = weapon->modes[self->weaponMode & 3].fuel;
        return b && self->fuel < maxFuel / 2 && !HasEnemyDetected(b->column, b->row) && CanFuelAt(*b);
    }
    if (task.kind == kTaskSupplier) {
        const int side = task.key, index = task.value;
        if (side != country_ || index < 0 || index >= world_.TroopCount(side)) return false;
        if (!QMRCThinkWorld::IsActive(world_.Troop(side, index)) || rulesOf.GetSupplyStock(side, index) <= 0)
            return false;
        const TroopRecord* s = world_.Troop(side, index);
        if (task.third == kCarrierSupplier)
            return rulesOf.CanLoadTroop(country_, troop_, side, index, s->column, s->row, false);
        return rulesOf.CanSupplyTroop(side, index, country_, troop_, s->column, s->row);
    }
    return false;
}

bool QMRCThinkActionResupply::PlanB() {
    TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    if (!weapon) return false;
    QMRCTroopRules& rulesOf = world_.game.troopRules;
    const int points = MovePoints();
    const bool ammunition = NeedsAmmunition();
    // Aboard a carrier with stock the troop is served where it is.
    if (self->HasFlag(TroopRecord::kCarried) && rulesOf.CarrierHasSupply(country_, troop_)) return false;

    const int home = rulesOf.GetPendingTarget(country_, troop_);
    if (home >= 0 && home < world_.TroopCount(country_) && home != troop_) {
        const TroopRecord* carrier = world_.Troop(country_, home);
        const int cost = QMRCThinkWorld::IsActive(carrier) ? Planning().GetCost(carrier->column, carrier->row) : -1;
        if (cost >= 0 && rulesOf.CanLoadTroop(country_, troop_, country_, home, carrier->column, carrier->row, false)) {
            // No run to the carrier while the fuel keeps two and a half turns and half the carrier's move.
            if (!ammunition && cost + points * 5 / 2 + rulesOf.GetMovePoints(country_, home) / 2 < self->fuel)
                return false;
            WriteSupplierTask(home, kCarrierSupplier);
            return true;
        }
    }

    const int state = context_.returnBaseState;
    if (state == 2 || state == 3) {
        int best = -1;
        unsigned bestCost = kFarthest;
        for (int i = 0; i < world_.TroopCount(country_); ++i) {
            const TroopRecord* s = world_.Troop(country_, i);
            if (i == troop_ || !QMRCThinkWorld::IsActive(s)) continue;
            const int cost = Planning().GetCost(s->column, s->row);
            if (cost < 0 || cost >= self->fuel + 1 || static_cast<unsigned>(cost) >= bestCost) continue;
            if (rulesOf.GetSupplyStock(country_, i) <= 0) continue;
            const bool serves = state == 2 ? rulesOf.CanLoadTroop(country_, troop_, country_, i, s->column, s->row, false)
                                           : rulesOf.CanSupplyTroop(country_, i, country_, troop_, s->column, s->row);
            if (!serves) continue;
            best = i;
            bestCost = static_cast<unsigned>(cost);
        }
        if (best < 0) return false;
        const bool urgent = ammunition && state == 2;
        if (!urgent && points * 5 / 2 + rulesOf.GetMovePoints(country_, best) / 2 + static_cast<int>(bestCost) < self->fuel)
            return false;
        WriteSupplierTask(best, state);
        return true;
    }

    // A trip for fuel is taken once the way to the cheapest building and two and a half
    // turns' move would use up the fuel, whatever is left in the tank.
    const std::vector<BuildingRecord>& buildings = world_.state.mapContents.buildings;
    int fuelBuilding = -1, fuelCost = 0;
    // First the buildings no enemy is seen at, then any.
    for (int pass = 0; pass < 2; ++pass) {
        int cost = 0;
        int chosen = ammunition ? CheapestBuilding(true, pass == 0, cost) : -1;
        if (chosen < 0) {
            const int b = CheapestBuilding(false, pass == 0, cost);
            // The building found first keeps its place against one as cheap.
            if (b >= 0 && (fuelBuilding < 0 || cost < fuelCost)) fuelBuilding = b, fuelCost = cost;
            if (fuelBuilding >= 0 && fuelCost + points * 5 / 2 >= self->fuel) chosen = fuelBuilding;
        }
        if (chosen >= 0) {
            QMRCThinkTask task;
            task.kind = kTaskSupplyBuilding;
            task.column = buildings[chosen].column, task.row = buildings[chosen].row;
            task.key = chosen;
            task.Write(*self);
            return true;
        }
    }
    return false;
}

int QMRCThinkActionResupply::CheapestBuilding(bool ammunition, bool unwatchedOnly, int& cost) {
    const QMRCTroopRules& rulesOf = world_.game.troopRules;
    const int category = Weapon()->GetCraftCategory();
    const std::vector<BuildingRecord>& buildings = world_.state.mapContents.buildings;
    std::vector<HexPos> hexes;
    std::vector<int> indexes;
    for (int b = 0; b < static_cast<int>(buildings.size()); ++b) {
        const BuildingRecord& building = buildings[b];
        if (!world_.OnMap(building.column, building.row)) continue;
        const bool serves = ammunition ? rulesOf.CanSupplyAmmunition(building, country_, category)
                                       : rulesOf.CanSupplyFuel(building, country_, category);
        if (!serves || (unwatchedOnly && HasEnemyDetected(building.column, building.row))) continue;
        hexes.push_back(HexPos{building.column, building.row});
        indexes.push_back(b);
    }
    if (hexes.empty()) return -1;
    // The range asked for the nearest goes only a little past it.
    const int i = Planning().GetCheapestWithin(hexes, Self()->fuel, cost);
    return i < 0 ? -1 : indexes[i];
}

void QMRCThinkActionResupply::Execute() {
    TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    if (!weapon) return;
    QMRCTroopRules& rulesOf = world_.game.troopRules;
    const int points = MovePoints();
    const QMRCThinkTask task = QMRCThinkTask::Read(*self);
    const bool storage = world_.board.GetRuleOption(RuleSwitchId::Storage) != 0;

    // A troop whose linked form moves faster changes to it first.
    const int mode = self->weaponMode & 3;
    const WeaponRecord* linked = weapon->transformTarget ? world_.state.FindWeapon(weapon->transformTarget - 1) : nullptr;
    if (linked && linked->modes[mode].move > weapon->modes[mode].move) {
        MoveAndAct(HexPos{self->column, self->row}, kGoalTransform);
        return;
    }

    // A supplier within this turn's fuel is gone to directly; otherwise the nearest place
    // in reach where the troop is served.
    bool supplierInReach = false;
    if (task.kind == kTaskSupplier) {
        const TroopRecord* s = world_.Troop(task.key, task.value);
        const int cost = s ? Planning().GetCost(s->column, s->row) : -1;
        supplierInReach = cost >= 0 && cost <= self->fuel;
    }
    if (!supplierInReach) {
        const bool ammunition = NeedsAmmunition();
        QMRCThinkMapDestinationSearch search(world_.game, Planning(), country_, troop_, points,
                                             weapon->GetCraftCategory(), weapon->altitude);
        search.ammunitionMode = ammunition;
        search.servingTroopTest = !rulesOf.NeedsSupplyArmament(country_, troop_);
        search.enemyDetected = [this](int column, int row) { return HasEnemyDetected(column, row); };
        const int country = country_, troop = troop_;
        QMRCThinkWorld& world = world_;
        search.servingTroop = [&world, country, troop](int column, int row, int atColumn, int atRow) {
            return rules::HexHasServingTroop(world.game, country, troop, column, row, atColumn, atRow);
        };
        search.Run(self->column, self->row, points);
        if (search.resultColumn >= 0) {
            QMRCThinkGoal goal = kGoalMoveRouteScan;
            if (search.resultKind == 1 && storage &&
                Planning().GetCost(search.resultColumn, search.resultRow) <= points)
                goal = kGoalStore;
            MoveAndAct(HexPos{search.resultColumn, search.resultRow}, goal);
            return;
        }
    }
    QMRCThinkGoal goal = kGoalMoveRouteScan;
    CommandTarget carrier;
    int column = task.column, row = task.row;
    if (task.kind == kTaskSupplier) {
        const TroopRecord* s = world_.Troop(task.key, task.value);
        if (!s) return;
        column = s->column, row = s->row;
        if (task.third == kCarrierSupplier && Planning().IsMarked(column, row) &&
            Planning().GetCost(column, row) <= points) {
            goal = kGoalBoard;
            carrier = CommandTarget::Carrier(TroopRef{task.key, task.value});
        }
    } else if (task.kind == kTaskSupplyBuilding) {
        const int cost = Planning().GetCost(column, row);
        if (cost >= 0 && cost <= points && storage) goal = kGoalStore;
    } else {
        return;
    }
    MoveAndAct(HexPos{column, row}, goal, carrier);
}

// ---- Kind 19 ------------------------------------------------------------------------------------

bool QMRCThinkActionReturnToBase::PlanA() {
    const TroopRecord* self = Self();
    const QMRCThinkTask task = QMRCThinkTask::Read(*self);
    if (task.kind != kTaskReturnToBase) return false;
    const BuildingRecord* b = world_.state.mapContents.GetBuilding(task.key - 1);
    if (!b || b->owner == 0) return false;
    const int owner = b->owner - 1;
    if (owner != country_ && !world_.board.IsAllied(country_, owner)) return false;
    return !(b->column == self->column && b->row == self->row);
}

bool QMRCThinkActionReturnToBase::PlanB() {
    if (!MayLeaveCarrier(world_, country_, troop_)) return false;
    TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    if (!weapon) return false;
    const int category = weapon->GetCraftCategory();
    std::vector<int> candidates;
    const std::vector<BuildingRecord>& buildings = world_.state.mapContents.buildings;
    for (int b = 0; b < static_cast<int>(buildings.size()); ++b) {
        const BuildingRecord& building = buildings[b];
        if (!world_.OnMap(building.column, building.row) || building.owner == 0) continue;
        if (Planning().GetCost(building.column, building.row) < 0) continue;
        const int owner = building.owner - 1;
        if (owner != country_ && !world_.board.IsAllied(country_, owner)) continue;
        LandTraits land;
        if (!rules::Land(world_.game, building.landType, land) || land.storageCapacity <= 0) continue;
        if (!(land.fuelSupplyMask >> category & 1)) continue;
        if (building.column == self->column && building.row == self->row) continue;
        candidates.push_back(b);
    }
    // A single candidate is not taken: the troop stays where it can be of use.
    if (candidates.size() < 2) return false;
    const int pick = candidates[world_.Random(0, static_cast<int>(candidates.size()) - 1)];
    QMRCThinkTask task;
    task.kind = kTaskReturnToBase;
    task.key = pick + 1;
    task.Write(*self);
    return true;
}

void QMRCThinkActionReturnToBase::Execute() {
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    const BuildingRecord* b = world_.state.mapContents.GetBuilding(task.key - 1);
    const WeaponRecord* weapon = Weapon();
    if (!b || !weapon) return;
    const int cost = Planning().GetCost(b->column, b->row);
    const bool store = world_.board.GetRuleOption(RuleSwitchId::Storage) != 0 && cost >= 0 && cost <= MovePoints() &&
                       world_.game.troopRules.CanStore(*b, country_, weapon->GetCraftCategory());
    MoveAndAct(HexPos{b->column, b->row}, store ? kGoalStore : kGoalMove);
}

// ---- Kind 20 ------------------------------------------------------------------------------------

bool QMRCThinkActionReplenish::NeedsReplenish(bool full) const {
    const TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    if (!self || !weapon || weapon->members <= 0) return false;
    const int divisor = full ? 1 : 2;
    const uint32_t funds = static_cast<uint32_t>(world_.state.GetCountry(country_).funds);
    const int factor = world_.state.GetCountry(country_).priceFactor;
    const int perTroop = weapon->members;
    const int complement = QMRCThinkWorld::FullMemberCount(*self, *weapon);
    if (world_.board.GetRuleOption(RuleSwitchId::Replenish)) {
        const int m = self->CountMembers();
        if (m < complement && m < perTroop / divisor &&
            static_cast<uint32_t>(CalcProductionCost(perTroop, weapon->price, factor, perTroop - m, perTroop)) < funds)
            return true;
    }
    if (world_.board.GetRuleOption(RuleSwitchId::Repair)) {
        const int limit = complement * (10 / divisor) / perTroop;
        const int strength = world_.GetCarrySize(country_, troop_);
        if (strength < limit &&
            static_cast<uint32_t>(CalcProductionCost(perTroop, weapon->price, factor, 10 - strength, 10)) < funds)
            return true;
    }
    return false;
}

bool QMRCThinkActionReplenish::PlanA() {
    const QMRCThinkTask task = QMRCThinkTask::Read(*Self());
    if (task.kind != kTaskReplenish || !NeedsReplenish(true)) return false;
    const BuildingRecord* b = world_.state.mapContents.GetBuilding(task.key - 1);
    const WeaponRecord* weapon = Weapon();
    return b && weapon && world_.game.troopRules.CanSupplyFuel(*b, country_, weapon->GetCraftCategory());
}

bool QMRCThinkActionReplenish::PlanB() {
    if (!NeedsReplenish(false)) return false;
    TroopRecord* self = Self();
    QMRCBuildingSearch search(world_.game, country_, troop_, self->fuel, &Planning());
    search.SetBestOnly(true);
    search.RunFromTroop();
    if (search.GetHitCount() == 0) return false;
    const HexSearchHit& hit = search.GetHit(0);
    QMRCThinkTask task;
    task.kind = kTaskReplenish;
    task.column = hit.column, task.row = hit.row;
    task.key = world_.state.mapContents.GetHexBuildingIndex(hit.column, hit.row) + 1;
    if (task.key <= 0) return false;
    task.Write(*self);
    return true;
}

void QMRCThinkActionReplenish::Execute() {
    TroopRecord* self = Self();
    const WeaponRecord* weapon = Weapon();
    if (!weapon) return;
    const bool storage = world_.board.GetRuleOption(RuleSwitchId::Storage) != 0;
    QMRCTroopRules& rulesOf = world_.game.troopRules;
    if (self->HasFlag(TroopRecord::kStored)) {
        const BuildingRecord* here = world_.state.mapContents.GetHexBuilding(self->column, self->row);
        if (here && rulesOf.CanReplenish(*here, country_, self->weaponId)) {
            context_.ranges.BeforeBoardChange();
            rulesOf.MarkActedAndSpotMines(country_, troop_);
            context_.StepThinkProgress();
            return;
        }
    }
    const QMRCThinkTask task = QMRCThinkTask::Read(*self);
    const BuildingRecord* b = world_.state.mapContents.GetBuilding(task.key - 1);
    if (!b) return;
    const int points = MovePoints();
    const int cost = Planning().GetCost(b->column, b->row);
    // Only a building beyond this turn's reach sends the troop to a nearer one: one the range
    // does not reach is moved toward (the executor defers such a move to the fuel range).
    if (cost > points) {
        QMRCBuildingSearch nearby(world_.game, country_, troop_, points, &Planning());
        nearby.SetBestOnly(true);
        // A building it can be stored in, or without storage one whose hex it can stand on.
        nearby.mustStore = true;
        nearby.RunFromTroop();
        if (nearby.GetHitCount() == 0) {
            MoveAndAct(HexPos{b->column, b->row}, kGoalMove);
            return;
        }
        const HexSearchHit& hit = nearby.GetHit(0);
        const int hitCost = Planning().GetCost(hit.column, hit.row);
        MoveAndAct(HexPos{hit.column, hit.row}, storage && hitCost >= 0 && hitCost <= points ? kGoalStore : kGoalMove);
        return;
    }
    MoveAndAct(HexPos{b->column, b->row}, storage ? kGoalStore : kGoalMove);
}
