#include "game/dialogs/QMRCRuleDependencies.h"

#include <initializer_list>

#include "game/dialogs/QMRCRuleSwitchTable.h"

namespace {
using R = RuleSwitchId;

void EnableOrClear(QMRCRuleSwitchView& view, std::initializer_list<R> children, bool on) {
    for (R child : children) {
        view.EnableSwitch(child, on);
        if (!on) view.SetSwitchChoice(child, 0);
    }
}
}  // namespace

bool IsRuleDependencyParent(RuleSwitchId id) {
    switch (id) {
    case R::Zoc: case R::Search: case R::Storage: case R::BuildingDestruction:
    case R::Production: case R::ProductionCount: case R::RandomCountryOrder:
        return true;
    default:
        return false;
    }
}

void ApplyRuleDependency(QMRCRuleSwitchView& view, RuleSwitchId parent, bool on) {
    switch (parent) {
    case R::Zoc: EnableOrClear(view, {R::ZocNeedsWeapon}, on); break;
    case R::Search: EnableOrClear(view, {R::LayeredSearch, R::Concealment}, on); break;
    case R::BuildingDestruction:
        EnableOrClear(view, {R::RuinsUnowned, R::CapitalDestroyable, R::Reinforce}, on);
        break;
    case R::RandomCountryOrder: EnableOrClear(view, {R::RepeatCountryPhase}, on); break;
    case R::ProductionCount: EnableOrClear(view, {R::InitialProduction}, on); break;
    case R::Storage:
        if (on) {
            EnableOrClear(view, {R::ProductionNextToCapital, R::CarryAtAnyBuilding}, false);
        } else {
            view.EnableSwitch(R::CarryAtAnyBuilding, true);
            // Production next to a capital needs production on (or no production switch shown).
            const int production = view.GetRadioCheck(R::Production, 1);
            EnableOrClear(view, {R::ProductionNextToCapital}, production == 1 || production == -1);
        }
        break;
    case R::Production:
        if (on) {
            EnableOrClear(view, {R::UnlimitedProductionDistance, R::MarketPrices, R::ProductionCount,
                                 R::ProductionLimit}, true);
            // Stowage on keeps production next to a capital off.
            EnableOrClear(view, {R::ProductionNextToCapital}, view.GetRadioCheck(R::Storage, 0) != 0);
            ApplyRuleDependency(view, R::ProductionCount, view.GetRadioCheck(R::ProductionCount, 1) == 1);
        } else {
            EnableOrClear(view, {R::UnlimitedProductionDistance, R::MarketPrices, R::ProductionCount,
                                 R::ProductionLimit, R::ProductionNextToCapital}, false);
            ApplyRuleDependency(view, R::ProductionCount, false);
        }
        break;
    default:
        break;
    }
}

void ShowRuleSwitches(QMRCRuleSwitchView& view, const RuleRecord& rule, bool editable, const RuleTroopLocks* locks) {
    for (int n = 0; n < RuleSwitchCount; ++n) {
        const R id = static_cast<R>(n);
        if (!HasRuleSwitchControl(id)) continue;
        view.SetSwitchChoice(id, rule.Get(id) == 1 ? 1 : 0);
        view.EnableSwitch(id, editable);
    }
    if (editable) {
        // A byte above 1 shows choice 0 but counts as on here, as the switch's value is read.
        if (rule.Get(R::Search) == 0) ApplyRuleDependency(view, R::Search, false);
        if (rule.Get(R::Zoc) == 0) ApplyRuleDependency(view, R::Zoc, false);
        if (rule.Get(R::Storage) == 1) ApplyRuleDependency(view, R::Storage, true);
        if (rule.Get(R::BuildingDestruction) == 0) ApplyRuleDependency(view, R::BuildingDestruction, false);
        if (rule.Get(R::Production) == 0) ApplyRuleDependency(view, R::Production, false);
        if (rule.Get(R::ProductionCount) == 0) ApplyRuleDependency(view, R::ProductionCount, false);
        if (rule.Get(R::RandomCountryOrder) == 0) ApplyRuleDependency(view, R::RandomCountryOrder, false);
    }
    if (locks) {
        if (locks->troopStored)
            for (R id : {R::Storage, R::ProductionNextToCapital, R::CarryAtAnyBuilding}) view.EnableSwitch(id, false);
        if (locks->troopOnMap) view.EnableSwitch(R::Stacking, false);
    }
}

void ReadRuleSwitches(const QMRCRuleSwitchView& view, RuleRecord& rule) {
    for (int n = 0; n < RuleSwitchCount; ++n) {
        const R id = static_cast<R>(n);
        if (!HasRuleSwitchControl(id)) continue;
        const int check = view.GetRadioCheck(id, 0);
        if (check == -1) continue;
        rule.Set(id, check == 1 ? 0 : 1);
    }
}
