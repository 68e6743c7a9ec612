#include "game/rules/gamestate/QMRCGameStateSupply.h"

#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/rules/turn/QMRCUserAsk.h"
#include "gamedata/QMRCGameState.h"

namespace {

void Drop(SupplyPart& part) { part = SupplyPart(); }

bool AnyChosen(const SupplyRequest& r) {
    return r.fuel.chosen || r.ammunition.chosen || r.engineer.chosen || r.supply.chosen;
}

}  // namespace

void QMRCGameStateSupply::ConfirmSupplyRequest(SupplyRequest& request) {
    if (!state_.IsHumanSide(request.country) || !state_.options.askSupply) return;
    ask_.AskSupply(request);
}

bool QMRCGameStateSupply::ConfirmAndApply(SupplyRequest& request) {
    ConfirmSupplyRequest(request);
    if (!AnyChosen(request)) return false;
    context_.troopRules.ApplySupply(request);
    return true;
}

void QMRCGameStateSupply::ApplyBuildingSupply(int building, SupplyRequest& request) {
    if (building < 0 || building >= static_cast<int>(context_.map.buildings.size())) return;
    const TroopRecord* troop = state_.GetTroop(request.country, request.troop);
    TroopWeapon weapon;
    if (!troop || !state_.GetTroopWeapon(troop->weaponId, weapon)) return;
    const BuildingRecord& b = context_.map.buildings[building];
    const int c = request.country, g = weapon.craftCategory;
    if (!context_.troopRules.CanSupplyFuel(b, c, g)) Drop(request.fuel);
    if (!context_.troopRules.CanSupplyAmmunition(b, c, g)) {
        Drop(request.ammunition);
        Drop(request.engineer);
        Drop(request.supply);
    }
    if (AnyChosen(request)) ConfirmAndApply(request);
}

void QMRCGameStateSupply::ApplyCarrierSupply(SupplyRequest& request) {
    const TroopRecord* troop = state_.GetTroop(request.country, request.troop);
    if (!troop || troop->carrierSide == 0 || troop->carrierRef == 0) return;
    // A carrier has no engineering or supply stores to hand over.
    Drop(request.engineer);
    Drop(request.supply);
    if (!request.fuel.chosen && !request.ammunition.chosen) return;
    const int carrierSide = troop->carrierSide - 1, carrier = troop->carrierRef - 1;
    if (ConfirmAndApply(request)) context_.troopRules.UseSupplyStock(carrierSide, carrier, 1);
}

void QMRCGameStateSupply::ApplyTroopSupply(SupplyRequest& request, int supplierIndex) {
    const TroopRecord* supplier = state_.GetTroop(request.country, supplierIndex);
    TroopWeapon weapon;
    if (!supplier || !state_.GetTroopWeapon(supplier->weaponId, weapon)) return;
    // An aircraft brings fuel only.
    if (weapon.altitude <= 1) Drop(request.ammunition);
    Drop(request.engineer);
    Drop(request.supply);
    if (!request.fuel.chosen && !request.ammunition.chosen) return;
    if (!ConfirmAndApply(request)) return;
    QMRCTroopRules& rules = context_.troopRules;
    rules.UseSupplyStock(request.country, supplierIndex, 1);
    const int before = supplier->experience;
    rules.GainExperienceBase(request.country, supplierIndex);
    // Drawn by the calling thread: a supply does not wait for its level effect.
    ask_.Windows().ShowStrengthChange(request.country, supplierIndex, before,
                                      state_.GetTroop(request.country, supplierIndex)->experience, nullptr);
}

bool QMRCGameStateSupply::ShouldWarnNoFunds(int country) const {
    return state_.IsHumanSide(country) && state_.phase == PhaseAction && !(turn_ && turn_->delegated);
}

void QMRCGameStateSupply::WarnNoFunds(int) { ask_.Windows().ShowWarning(QMRCUserWarning::NoFundsForSupply); }

int QMRCGameStateSupply::CalcSupplyCost(int country, int troop, int weaponMode) const {
    if (!state_.GetRuleOption(RuleSwitchId::SupplyCosts)) return 0;
    const TroopRecord* t = state_.GetTroop(country, troop);
    TroopWeapon weapon;
    if (!t || !state_.GetTroopWeapon(t->weaponId, weapon)) return 0;
    const int mode = weaponMode >= 0 && weaponMode < kWeaponModes ? weaponMode : 0;
    const int64_t perTroop = weapon.membersPerTroop > 0 ? weapon.membersPerTroop : 1;
    const int64_t live = t->CountMembers();
    int64_t cost = 0;
    for (int i = 0; i < kArmamentSlots; ++i) {
        const int64_t rounds = weapon.modes[mode].ammunition[i];
        if (!weapon.slots[i].present || rounds <= 0) continue;
        const int64_t value = weapon.slots[i].price * live * rounds;
        cost += (value + perTroop - 1) / perTroop;
    }
    return cost > INT32_MAX ? INT32_MAX : static_cast<int>(cost);
}

void QMRCGameStateSupply::RunAutoSupply(int country) {
    QMRCTroopResupply resupply(context_.troopRules, context_.occupancy, context_.map, context_.services, *this);
    QMRCTroopTables& troops = context_.map.troops;
    for (int i = 0; i < troops.GetUsedCount(country); ++i) {
        const TroopRecord* t = troops.GetTroop(country, i);
        if (!t || !t->IsOnMap() || t->HasFlag(TroopRecord::kProducing) || t->HasFlag(TroopRecord::kActed)) continue;
        resupply.Resupply(country, i);
    }
}

bool QMRCGameStateSupply::CanMergeTroops(int countryA, int troopA, int countryB, int troopB) const {
    QMRCGameState& state = state_;
    const TroopRecord* a = state.GetTroop(countryA, troopA);
    const TroopRecord* b = state.GetTroop(countryB, troopB);
    if (!a || !b || countryA != countryB || troopA == troopB) return false;
    if (a->HasFlag(TroopRecord::kCarries) || b->HasFlag(TroopRecord::kCarries)) return false;
    TroopWeapon weapon;
    if (a->weaponId != b->weaponId || a->weaponMode != b->weaponMode ||
        !state.GetTroopWeapon(a->weaponId, weapon))
        return false;
    return weapon.membersPerTroop > 1 && b->CountMembers() < weapon.membersPerTroop;
}

bool QMRCGameStateSupply::AnyTroopWithFlags(int flags) const {
    const QMRCTroopTables& troops = context_.map.troops;
    for (int side = 0; side <= 8; ++side)
        for (int i = 0; i < troops.GetUsedCount(side); ++i) {
            const TroopRecord* t = troops.GetTroop(side, i);
            if (t && !t->IsEmpty() && (t->flags & flags)) return true;
        }
    return false;
}

bool QMRCGameStateSupply::AllTroopsFree() const { return !AnyTroopWithFlags(TroopRecord::kNotOnOwnHex); }

bool QMRCGameStateSupply::NoTroopInBuilding() const { return !AnyTroopWithFlags(TroopRecord::kStored); }
