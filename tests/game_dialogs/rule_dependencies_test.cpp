// Rule switch dependencies: turning a main switch on or off enables, disables and clears
// which other switches; showing a rule applies the limits and the troop locks; reading the
// choices back leaves the hidden switch and the preset alone.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "game/dialogs/QMRCRuleDependencies.h"
#include "game/dialogs/QMRCRuleSwitchTable.h"
#include "gamedata/QMRCGameState.h"
#include "support/game_folder.h"

namespace {
using R = RuleSwitchId;

// The radio pairs as plain values; switches outside `shown` have no controls.
class FakeSwitches : public QMRCRuleSwitchView {
public:
    FakeSwitches() {
        for (int n = 0; n < RuleSwitchCount; ++n)
            if (HasRuleSwitchControl(static_cast<R>(n))) shown.insert(n);
    }
    void EnableSwitch(R id, bool enable) override {
        if (Has(id)) enabled[Index(id)] = enable;
    }
    void SetSwitchChoice(R id, int k) override {
        if (Has(id)) choice[Index(id)] = k;
    }
    int GetRadioCheck(R id, int k) const override { return Has(id) ? (choice[Index(id)] == k ? 1 : 0) : -1; }

    bool Has(R id) const { return shown.count(Index(id)) != 0; }
    static int Index(R id) { return RuleSwitchIndex(id); }
    void Set(R id, int k, bool enable = true) {
        choice[Index(id)] = k;
        enabled[Index(id)] = enable;
    }

    std::set<int> shown;
    int choice[RuleSwitchCount] = {};
    bool enabled[RuleSwitchCount] = {};
};

TEST(RuleDependencies, AMainSwitchEnablesOrClearsItsSubSwitches) {
    struct Case {
        const char* name;
        R parent;
        bool on;
        std::vector<std::pair<R, int>> before;  // other switches' choices before the click
        std::vector<R> enabled;                 // children enabled after
        std::vector<R> disabledAndCleared;      // children disabled and cleared after
    };
    const Case cases[] = {
        {"zoc on", R::Zoc, true, {}, {R::ZocNeedsWeapon}, {}},
        {"zoc off", R::Zoc, false, {}, {}, {R::ZocNeedsWeapon}},
        {"search on", R::Search, true, {}, {R::LayeredSearch, R::Concealment}, {}},
        {"search off", R::Search, false, {}, {}, {R::LayeredSearch, R::Concealment}},
        {"destruction off", R::BuildingDestruction, false, {}, {}, {R::RuinsUnowned, R::CapitalDestroyable, R::Reinforce}},
        {"random order off", R::RandomCountryOrder, false, {}, {}, {R::RepeatCountryPhase}},
        {"production count on", R::ProductionCount, true, {}, {R::InitialProduction}, {}},
        {"stowage on", R::Storage, true, {}, {}, {R::ProductionNextToCapital, R::CarryAtAnyBuilding}},
        {"stowage off with production on", R::Storage, false, {{R::Production, 1}},
         {R::CarryAtAnyBuilding, R::ProductionNextToCapital}, {}},
        {"stowage off with production off", R::Storage, false, {{R::Production, 0}}, {R::CarryAtAnyBuilding},
         {R::ProductionNextToCapital}},
        {"production on, count off, stowage on", R::Production, true, {{R::ProductionCount, 0}, {R::Storage, 1}},
         {R::UnlimitedProductionDistance, R::MarketPrices, R::ProductionCount, R::ProductionLimit},
         {R::ProductionNextToCapital, R::InitialProduction}},
        {"production on, count on, stowage off", R::Production, true, {{R::ProductionCount, 1}, {R::Storage, 0}},
         {R::ProductionNextToCapital, R::InitialProduction}, {}},
        {"production off", R::Production, false, {{R::ProductionCount, 1}},
         {},
         {R::UnlimitedProductionDistance, R::MarketPrices, R::ProductionCount, R::ProductionLimit,
          R::ProductionNextToCapital, R::InitialProduction}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeSwitches view;
        for (int n = 0; n < RuleSwitchCount; ++n) view.Set(static_cast<R>(n), 1, !c.on);
        for (const auto& b : c.before) view.Set(b.first, b.second);
        view.Set(c.parent, c.on ? 1 : 0);
        ApplyRuleDependency(view, c.parent, c.on);
        for (R id : c.enabled) EXPECT_TRUE(view.enabled[RuleSwitchIndex(id)]) << RuleSwitchIndex(id);
        for (R id : c.disabledAndCleared) {
            EXPECT_FALSE(view.enabled[RuleSwitchIndex(id)]) << RuleSwitchIndex(id);
            EXPECT_EQ(0, view.choice[RuleSwitchIndex(id)]) << RuleSwitchIndex(id);
        }
    }
}

TEST(RuleDependencies, ShowingARuleLimitsByItsBytesAndLocksByTroops) {
    RuleRecord rule = {};
    rule.Set(R::Search, 2);  // shown as choice 0, but counts as on for its children
    rule.Set(R::LayeredSearch, 1);
    rule.Set(R::Zoc, 0);
    rule.Set(R::ZocNeedsWeapon, 1);
    rule.Set(R::Production, 1);
    rule.Set(R::ProductionCount, 1);
    rule.Set(R::TroopActionSetting, 7);
    FakeSwitches view;
    RuleTroopLocks locks;
    locks.troopStored = true;
    locks.troopOnMap = true;
    ShowRuleSwitches(view, rule, true, &locks);
    auto at = [&](R id) { return RuleSwitchIndex(id); };
    EXPECT_EQ(0, view.choice[at(R::Search)]);
    EXPECT_TRUE(view.enabled[at(R::LayeredSearch)]);
    EXPECT_EQ(1, view.choice[at(R::LayeredSearch)]);
    EXPECT_FALSE(view.enabled[at(R::ZocNeedsWeapon)]);
    EXPECT_EQ(0, view.choice[at(R::ZocNeedsWeapon)]);
    EXPECT_TRUE(view.enabled[at(R::InitialProduction)]);
    for (R id : {R::Storage, R::ProductionNextToCapital, R::CarryAtAnyBuilding, R::Stacking})
        EXPECT_FALSE(view.enabled[at(id)]) << at(id);

    rule.preset = 9;
    ReadRuleSwitches(view, rule);
    EXPECT_EQ(9, rule.preset);
    EXPECT_EQ(0, rule.Get(R::Search));          // read back as 0
    EXPECT_EQ(0, rule.Get(R::ZocNeedsWeapon));  // cleared by its main switch
    EXPECT_EQ(7, rule.Get(R::TroopActionSetting));  // no control: kept
}

TEST(RuleDependencies, ReadOnlyShowingAppliesNoLimits) {
    RuleRecord rule = {};
    rule.Set(R::ZocNeedsWeapon, 1);
    FakeSwitches view;
    ShowRuleSwitches(view, rule, false, nullptr);
    EXPECT_EQ(1, view.choice[RuleSwitchIndex(R::ZocNeedsWeapon)]);
    for (int n : view.shown) EXPECT_FALSE(view.enabled[n]) << n;
}

TEST(RuleSwitchTable, EveryShownSwitchHasItsOwnPlaceOnItsTab) {
    std::set<std::string> places;
    int perTab[kRuleTabCount] = {};
    for (int n = 0; n < RuleSwitchCount; ++n) {
        const RuleSwitchPlace& p = RuleSwitchPlaceOf(static_cast<R>(n));
        EXPECT_EQ(n, RuleSwitchIndex(p.id));
        if (p.tab < 0) continue;
        ++perTab[p.tab];
        EXPECT_TRUE(places.insert(std::to_string(p.tab) + "/" + std::to_string(p.column) + "/" + std::to_string(p.row))
                        .second) << n;
    }
    EXPECT_EQ(22, perTab[0]);
    EXPECT_EQ(16, perTab[1]);
    EXPECT_EQ(7, perTab[2]);
    EXPECT_EQ(5, perTab[3]);
    EXPECT_FALSE(HasRuleSwitchControl(R::TroopActionSetting));
}


// Every rule set the game comes with already obeys the dependencies: a copy opened for
// editing and saved unchanged holds the same switches.
TEST(BundledRuleSets, EditingACopyChangesNoSwitch) {
    std::vector<std::string> files{"simple.rul"};
    for (int i = 0; i < RuleSetCount; ++i) files.push_back("class" + std::to_string(i) + ".rul");
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::string path = GameFolder() + "rule\\" + file;
        HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, h) << path;
        std::string text(GetFileSize(h, nullptr), '\0');
        DWORD read = 0;
        ReadFile(h, &text[0], static_cast<DWORD>(text.size()), &read, nullptr);
        CloseHandle(h);
        RuleSetRecord set;
        ParseRuleText(text.data(), static_cast<int>(read), set);
        ASSERT_FALSE(set.name.empty());
        FakeSwitches view;
        ShowRuleSwitches(view, set.rules, true, nullptr);
        RuleRecord back = set.rules;
        ReadRuleSwitches(view, back);
        for (int n = 0; n < RuleSwitchCount; ++n)
            EXPECT_EQ(set.rules.switches[n], back.switches[n]) << RuleSwitchPlaceOf(static_cast<R>(n)).caption;
    }
}

}  // namespace
