#include <gtest/gtest.h>

#include <memory>

#include "fake_map_rules.h"
#include "game/rules/supply/CountryFunds.h"

namespace {

TEST(CountryFunds, SpendingNeverGoesBelowZero) {
    struct Case { uint32_t funds, amount, left; uint64_t spent; };
    const Case cases[] = {{1000, 300, 700, 300}, {1000, 1000, 0, 1000}, {1000, 5000, 0, 1000},
                          {0, 10, 0, 0}, {0xFFFFFFFFu, 1, 0xFFFFFFFEu, 1}};
    for (const Case& c : cases) {
        uint32_t funds = c.funds;
        uint64_t spent = 50;
        EXPECT_EQ(c.left, SpendFunds(funds, spent, c.amount)) << c.funds << "-" << c.amount;
        EXPECT_EQ(c.left, funds);
        EXPECT_EQ(50 + c.spent, spent);
    }
}

TEST(CountryFunds, AddingStopsAtTheCeiling) {
    struct Case { uint32_t funds, amount, ceiling, result; };
    const Case cases[] = {{100, 50, 1000, 150}, {900, 500, 1000, 1000},
                          {0xFFFFFFF0u, 0x100, 0xFFFFFFFFu, 0xFFFFFFFFu}, {100, 0, 50, 50}};
    for (const Case& c : cases) {
        uint32_t funds = c.funds;
        EXPECT_EQ(c.result, AddFunds(funds, c.amount, c.ceiling));
        EXPECT_EQ(c.result, funds);
    }
}

TEST(CountryFunds, MoneyAlarmSoundsOnceWhenCrossingForTheCurrentUser) {
    const MoneyAlarm alarm{true, 1000};
    struct Case { bool current, user; uint32_t before, after; bool sounds; };
    const Case cases[] = {
        {true, true, 1500, 900, true},
        {true, true, 1000, 999, true},
        {true, true, 900, 800, false},    // already below
        {true, true, 1500, 1000, false},  // not below yet
        {false, true, 1500, 900, false},  // not the current country
        {true, false, 1500, 900, false},  // computer-played
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.sounds, ShouldSoundMoneyAlarm(alarm, c.current, c.user, c.before, c.after))
            << c.before << "->" << c.after;
    EXPECT_FALSE(ShouldSoundMoneyAlarm(MoneyAlarm{false, 1000}, true, true, 1500, 900));
}

class CountryRegisters : public ::testing::Test {
protected:
    void SetUp() override {
        rules.lands[20].income = 300;
        rules.lands[21].income = 50;
        rules.weaponPrice[7] = 120;
        AddBuilding(20, 3, false);
        AddBuilding(21, 3, false);
        AddBuilding(20, 3, true);   // destroyed: no income, still counted
        AddBuilding(20, 4, false);
        AddBuilding(20, 0, false);  // neutral
    }
    void AddBuilding(int type, int owner, bool destroyed) {
        BuildingRecord b{};
        b.landType = static_cast<uint8_t>(type);
        b.owner = static_cast<uint8_t>(owner);
        b.destroyed = destroyed ? 1 : 0;
        map->buildings.push_back(b);
    }
    int AddTroop(int side, int state, int members) {
        TroopRecord t{};
        t.SetState(state);
        t.weaponId = 7;
        for (int i = 0; i < members; ++i) t.members[i] = 5;
        return map->troops.AddTroop(side, t);
    }
    std::unique_ptr<QMRCMapContents> map{new QMRCMapContents};
    FakeMapRules rules;
};

TEST_F(CountryRegisters, IncomeAndBuildingCount) {
    EXPECT_EQ(350, CalcBuildingIncome(*map, rules, 2, true));
    EXPECT_EQ(0, CalcBuildingIncome(*map, rules, 2, false));
    EXPECT_EQ(300, CalcBuildingIncome(*map, rules, 3, true));
    EXPECT_EQ(3, CountBuildings(*map, 2));
    EXPECT_EQ(0, CountBuildings(*map, 5));
}

TEST_F(CountryRegisters, TroopValueCountsTroopsOnTheMap) {
    AddTroop(1, 1, 4);
    AddTroop(1, 6, 10);  // a reinforcement
    AddTroop(1, 1, 2);
    AddTroop(8, 1, 10);
    EXPECT_EQ(6 * 120, CalcTroopValue(*map, rules, 1));
    EXPECT_EQ(0, CalcTroopValue(*map, rules, 8));
    EXPECT_EQ(0, CalcTroopValue(*map, rules, -1));
}

TEST_F(CountryRegisters, DestroyedTroopRemembersWhoSawIt) {
    const int index = AddTroop(2, 1, 3);
    rules.visible.insert(std::make_tuple(0, 2, index));
    rules.visible.insert(std::make_tuple(5, 2, index));
    RecordDestroyedTroop(*map, rules, 2, index, 7);
    const DestroyedTroopRecord* entry = map->troops.GetDestroyedTroop(2, 0);
    EXPECT_EQ(7, entry->turn);
    EXPECT_EQ(0x21, entry->seenBy);
    RecordDestroyedTroop(*map, rules, 2, 1000, 7);  // no such troop: nothing recorded
    EXPECT_EQ(0, map->troops.GetDestroyedTroop(2, 1)->turn);
}

}  // namespace
