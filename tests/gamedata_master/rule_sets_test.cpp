// Rule files: reading keys, writing a set and reading it back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data_folder_fixture.h"
#include "gamedata/QMRCGameState.h"

namespace {
RuleSetRecord Parse(const std::string& text) {
    RuleSetRecord set;
    ParseRuleText(text.data(), static_cast<int>(text.size()), set);
    return set;
}
}  // namespace

TEST(RuleText, KeysMatchOnlyWholeBeforeTheEqualsSign) {
    RuleSetRecord zoc = Parse("ZOC=1\r\n");
    EXPECT_TRUE(zoc.name.empty());
    for (int i = 0; i < RuleSwitchCount; ++i) EXPECT_EQ(zoc.rules.switches[i], i == RuleSwitchIndex(RuleSwitchId::Zoc) ? 1 : 0) << i;

    RuleSetRecord longer = Parse("ZOC攻撃武器必要=1\n");
    EXPECT_EQ(longer.rules.Get(RuleSwitchId::Zoc), 0);
    EXPECT_EQ(longer.rules.Get(RuleSwitchId::ZocNeedsWeapon), 1);

    RuleSetRecord mixed = Parse("Name=東部戦線=冬\nDate=\nZOC=1\nZOC=0\n補強=3\n不明=1\nTime=10:00\n索敵 =1");
    EXPECT_EQ(mixed.name, "東部戦線=冬");
    EXPECT_EQ(mixed.time, "10:00");
    EXPECT_EQ(mixed.rules.Get(RuleSwitchId::Zoc), 0);  // the last value counts
    EXPECT_EQ(mixed.rules.Get(RuleSwitchId::Reinforce), 3);
    EXPECT_EQ(mixed.rules.Get(RuleSwitchId::Search), 0);
}

// A switch takes the decimal number its value starts with; a number that is no byte leaves
// the switch as it was (wrapped, 257 would turn it on and 256 off).
TEST(RuleText, AValueThatIsNoByteLeavesTheSwitchAsItWas) {
    const struct { const char* text; int zoc; } cases[] = {
        {"ZOC=1\nZOC=1000\n", 1}, {"ZOC=1\nZOC=-1\n", 1}, {"ZOC=1\nZOC=257\n", 1},
        {"ZOC=1\nZOC=2x\n", 2},   {"ZOC=1\nZOC=255\n", 255}, {"ZOC=1\nZOC=3 ; three\n", 3},
    };
    for (const auto& c : cases) EXPECT_EQ(Parse(c.text).rules.Get(RuleSwitchId::Zoc), c.zoc) << c.text;
}

// A value that does not start with a number reads as the number 0: the switch is off, also
// when an earlier line of the same key turned it on.
TEST(RuleText, AValueWithoutANumberTurnsTheSwitchOff) {
    for (const char* text : {"ZOC=1\nZOC=x\n", "ZOC=1\nZOC=\n", "ZOC=1\nZOC=on\r\n"})
        EXPECT_EQ(Parse(text).rules.Get(RuleSwitchId::Zoc), 0) << text;
}

TEST(RuleFiles, WrittenByPresetAndReadBack) {
    ScratchFolder folder;
    CreateDirectoryA((folder.Path() + "rule").c_str(), nullptr);
    QMRCGameState state;
    CurrentGameState current(state, folder.Path());
    state.LoadRuleFiles();  // nothing there: empty sets with their numbers
    EXPECT_EQ(state.GetRuleSet(5).rules.preset, 5);

    RuleSetRecord& set = state.GetRuleSet(5);
    set.name = "砂漠の嵐";
    set.date = "2026/12/12";
    set.time = "";
    set.rules.preset = 7;
    for (int i = 0; i < RuleSwitchCount; ++i) set.rules.switches[i] = static_cast<uint8_t>(i % 3);
    state.SaveRuleFile(5);
    EXPECT_FALSE(folder.Exists("rule\\class5.rul"));
    ASSERT_TRUE(folder.Exists("rule\\class7.rul"));
    std::string text = folder.Read("rule\\class7.rul");
    const std::string head = "Name=砂漠の嵐\r\nDate=2026/12/12\r\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_NE(text.find("\r\nTime=\r\n最低燃料消費=0\r\nZOC=1\r\n"), std::string::npos);

    state.LoadRuleFiles();
    const RuleSetRecord& back = state.GetRuleSet(7);
    EXPECT_EQ(back.name, "砂漠の嵐");
    EXPECT_EQ(back.date, "2026/12/12");
    EXPECT_TRUE(back.time.empty());
    EXPECT_EQ(back.rules.preset, 7);
    for (int i = 0; i < RuleSwitchCount; ++i) EXPECT_EQ(back.rules.switches[i], i % 3) << i;

    // The file takes the set's preset number, whatever it is; a set index past the sets
    // writes nothing.
    state.GetRuleSet(2).rules.preset = 30;
    state.SaveRuleFile(2);
    EXPECT_TRUE(folder.Exists("rule\\class30.rul"));
    EXPECT_FALSE(folder.Exists("rule\\class2.rul"));
    state.GetRuleSet(3).rules.preset = 40;
    state.SaveRuleFile(24);
    EXPECT_FALSE(folder.Exists("rule\\class24.rul"));
    EXPECT_FALSE(folder.Exists("rule\\class40.rul"));

    state.SetRuleSetStrings(1, 7);
    EXPECT_EQ(state.GetRuleSet(1).name, "砂漠の嵐");
    EXPECT_EQ(state.GetRuleSet(1).rules.preset, 7);
    state.activeRules.Set(RuleSwitchId::DayNight, 1);
    EXPECT_EQ(state.GetRuleOption(RuleSwitchId::DayNight), 1);
    EXPECT_EQ(state.GetRuleOption(RuleSwitchId::ProductionLimit), 0);
}

// The switch names stand for the places the rule files give their keys.
TEST(RuleText, SwitchNamesMatchTheFileKeys) {
    const struct {
        RuleSwitchId id;
        const char* key;
    } cases[] = {
        {RuleSwitchId::LowIdleFuel, "最低燃料消費"},  {RuleSwitchId::Search, "索敵"},
        {RuleSwitchId::Storage, "収納"},              {RuleSwitchId::BuildingDestruction, "爆撃"},
        {RuleSwitchId::Stacking, "スタック"},          {RuleSwitchId::CarryAtAnyBuilding, "搭載可能となる建物所属"},
        {RuleSwitchId::Production, "生産"},           {RuleSwitchId::DayNight, "昼夜区別"},
        {RuleSwitchId::TroopActionSetting, "部隊行動設定時"}, {RuleSwitchId::SupplyLine, "補給線"},
        {RuleSwitchId::ProductionCount, "生産カウント"}, {RuleSwitchId::ProductionLimit, "生産数制限"},
    };
    for (const auto& c : cases) EXPECT_STREQ(c.key, RuleSwitchKeys[RuleSwitchIndex(c.id)]) << c.key;
}
