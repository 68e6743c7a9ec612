#include "game/rules/gamestate/QMRCGameStateFill.h"

#include <algorithm>

#include "game/rules/history/QMRCHistoryWriter.h"
#include "game/rules/turn/QMRCPhaseWindows.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/rules/turn/QMRCUserAsk.h"
#include "gamedata/QMRCGameState.h"

// ---- Amounts ------------------------------------------------------------------------------

bool QMRCGameStateFill::Weapon(int country, int troop, TroopWeapon& weapon, RefillWeapon& refill) const {
    const TroopRecord* t = state_.GetTroop(country, troop);
    const WeaponRecord* record = t ? state_.FindWeapon(t->weaponId) : nullptr;
    if (!record || !state_.GetTroopWeapon(t->weaponId, weapon)) return false;
    refill = {weapon.membersPerTroop, weapon.strengthPerMember, record->GetProductionTurns(), record->price};
    return true;
}

RefillRules QMRCGameStateFill::Rules() const {
    return {state_.GetRuleOption(RuleSwitchId::Experience) != 0, state_.GetRuleOption(RuleSwitchId::Storage) != 0, state_.GetRuleOption(RuleSwitchId::ProductionCount) != 0,
            state_.GetRuleOption(RuleSwitchId::CarrySizeLimit) != 0};
}

RandomDraw QMRCGameStateFill::Draw() {
    return [this](int lo, int hi) { return state_.Random(lo, hi); };
}

int QMRCGameStateFill::Rank(int country, int troop) const { return state_.GetTroopExperienceRankAt(country, troop); }

int QMRCGameStateFill::Funds(int country) const {
    return country >= 0 && country < CountryCount ? state_.GetCountry(country).funds : 0;
}

int QMRCGameStateFill::UnitCost(int country, const RefillWeapon& weapon, int full) const {
    const int factor = country >= 0 && country < CountryCount ? state_.GetCountry(country).priceFactor : 100;
    return ::CalcProductionCost(weapon.membersPerTroop, weapon.price, factor, 1, full);
}

int QMRCGameStateFill::RollRepairOutcome(int country, int troop) {
    return ::RollRepairOutcome(Rank(country, troop), Rules(), Draw());
}

int QMRCGameStateFill::RollReplenishCount(int country, int troop) {
    TroopWeapon weapon;
    RefillWeapon refill;
    if (!Weapon(country, troop, weapon, refill)) return 0;
    return ::RollReplenishCount(refill, Rank(country, troop), Rules(), Draw());
}

int QMRCGameStateFill::CalcReplenishValue(int country, int troop) {
    TroopWeapon weapon;
    RefillWeapon refill;
    if (!Weapon(country, troop, weapon, refill)) return 0;
    return ::CalcReplenishValue(refill, Rank(country, troop), Rules(), Draw());
}

int QMRCGameStateFill::CalcReplenishCount(int country, int troop) {
    TroopWeapon weapon;
    RefillWeapon refill;
    if (!Weapon(country, troop, weapon, refill)) return 0;
    const TroopRecord* t = state_.GetTroop(country, troop);
    const int roll = RollReplenishCount(country, troop);
    const int missing = context_.troopRules.GetMissingMembers(country, troop);
    int carrySize = -1;
    if (state_.GetRuleOption(RuleSwitchId::CarrySizeLimit) && t->HasFlag(TroopRecord::kCarried) && t->carrierSide && t->carrierRef)
        carrySize = context_.troopRules.GetCarrySize(t->carrierSide - 1, t->carrierRef - 1);
    return ::CalcReplenishCount(*t, refill, std::min(missing, roll), carrySize, Funds(country),
                                UnitCost(country, refill, refill.membersPerTroop));
}

const BuildingRecord* QMRCGameStateFill::BuildingAt(int country, int troop) const {
    const TroopRecord* t = state_.GetTroop(country, troop);
    if (!t) return nullptr;
    const int index = context_.map.GetHexBuildingIndex(t->column, t->row);
    return index >= 0 ? &context_.map.buildings[index] : nullptr;
}

int QMRCGameStateFill::CalcRepairPoints(int country, int troop, bool carried) {
    TroopWeapon weapon;
    RefillWeapon refill;
    if (!Weapon(country, troop, weapon, refill)) return 0;
    const int value = CalcReplenishValue(country, troop);
    const BuildingRecord* building = carried ? nullptr : BuildingAt(country, troop);
    const bool halved = !carried && !(building && context_.troopRules.CanReplenish(*building, country, weapon.id));
    return ::CalcRepairPoints(*state_.GetTroop(country, troop), refill, value, halved, carried, Funds(country),
                              UnitCost(country, refill, 10));
}

// ---- Applying ------------------------------------------------------------------------------

void QMRCGameStateFill::ApplyRepair(int country, int troop, int points, bool carried) {
    TroopWeapon weapon;
    RefillWeapon refill;
    if (points <= 0 || !Weapon(country, troop, weapon, refill)) return;
    TroopRecord* t = state_.GetTroop(country, troop);
    const int before = t->SumMemberStrength();
    ApplyRepairPoints(*t, refill, points);
    QMRCHistoryWriter(state_.loadedGame.history).AddTroopRepair(country, troop, before);
    if (carried) {
        if (t->carrierSide && t->carrierRef)
            context_.troopRules.UseSupplyStock(t->carrierSide - 1, t->carrierRef - 1, 1);
        return;
    }
    const int spm = std::max(1, refill.strengthPerMember);
    const int64_t cost = int64_t(points) * UnitCost(country, refill, 10) / spm;
    context_.services.SpendFunds(country, static_cast<uint32_t>(std::min<int64_t>(cost, INT32_MAX)));
    ask_.Windows().Refresh(RefreshCountryInfo);
}

void QMRCGameStateFill::ApplyReplenish(int country, int troop, int count) {
    TroopWeapon weapon;
    RefillWeapon refill;
    if (!Weapon(country, troop, weapon, refill)) return;
    const int unit = UnitCost(country, refill, refill.membersPerTroop);
    if (int64_t(Funds(country)) < int64_t(count) * unit) count = std::max(0, Funds(country)) / unit;
    if (count <= 0) return;
    TroopRecord* t = state_.GetTroop(country, troop);
    const int before = t->CountMembers();
    const int added = AddMembers(*t, refill, count);
    if (added <= 0) return;
    if (country >= 0 && country < CountryCount) state_.GetCountry(country).membersFielded += added;
    context_.services.SpendFunds(country, static_cast<uint32_t>(added * unit));
    QMRCHistoryWriter(state_.loadedGame.history).AddReplenish(country, troop, before);
    ask_.Windows().Refresh(RefreshCountryInfo);
}

void QMRCGameStateFill::FillTroop(int country, int troop, bool replenish, bool repair, bool carried) {
    TroopRecord* t = state_.GetTroop(country, troop);
    if (!t) return;
    const int count = replenish && !carried ? CalcReplenishCount(country, troop) : 0;
    const int points = repair ? CalcRepairPoints(country, troop, carried) : 0;
    if (count <= 0 && points <= 0) return;

    QMRCFillRequest request;
    request.country = country;
    request.troop = troop;
    request.carried = carried ? 1 : 0;
    request.replenishCount = count;
    request.repairPoints = points;
    // What a user who is not asked gets.
    request.doRepair = points > 0;
    request.doReplenish = count > 0;
    if (state_.IsHumanSide(country) && !ask_.AskFill(request) && ask_.Stopping()) return;

    const int experience = t->experience;
    if (request.doRepair && points > 0) ApplyRepair(country, troop, points, carried);
    if (request.doReplenish && count > 0) ApplyReplenish(country, troop, count);
    const int viewer = turn_ ? turn_->viewingCountry.load() : -1;
    if (viewer >= 0 && viewer < 8 && state_.IsAllied(viewer, country))
        ask_.Windows().ShowStrengthChange(country, troop, experience, t->experience, nullptr);  // not waited for
}

void QMRCGameStateFill::FillTroops(int country) {
    RunFillWalk(context_.map.troops, *this, country,
                [this](int c, int i, bool replenish, bool repair, bool carried) {
                    FillTroop(c, i, replenish, repair, carried);
                });
}

// ---- Which troops a building serves ----------------------------------------------------

const QMRCBoardQueries& QMRCGameStateFill::Board() const { return state_.Board(); }

bool QMRCGameStateFill::IsHeadquarters(int country, int troop) const {
    const TroopRecord* t = state_.GetTroop(country, troop);
    TroopWeapon weapon;
    return t && state_.GetTroopWeapon(t->weaponId, weapon) && weapon.unitClass == UnitClassHeadquarters;
}

bool QMRCGameStateFill::HasBuildingAtTroop(int country, int troop) const { return BuildingAt(country, troop) != nullptr; }

bool QMRCGameStateFill::CanReplenishThere(int country, int troop) const {
    const BuildingRecord* building = BuildingAt(country, troop);
    const TroopRecord* t = state_.GetTroop(country, troop);
    return building && context_.troopRules.CanReplenish(*building, country, t->weaponId) &&
           context_.troopRules.GetMissingMembers(country, troop) > 0;
}

bool QMRCGameStateFill::CanRepairThere(int country, int troop) const {
    const BuildingRecord* building = BuildingAt(country, troop);
    TroopWeapon weapon;
    const TroopRecord* t = state_.GetTroop(country, troop);
    return building && state_.GetTroopWeapon(t->weaponId, weapon) &&
           context_.troopRules.CanRepair(*building, country, weapon.craftCategory) &&
           context_.troopRules.NeedsMemberRepair(country, troop);
}

bool QMRCGameStateFill::CanBeSuppliedByCarrier(int country, int troop) const {
    return context_.troopRules.CanBeSuppliedByCarrier(country, troop);
}
