// The bookkeeping of the turn: the next country order, income and the market, fatigue,
// countdowns, production completion, statistics and the names of the automatic saves.
#include <gtest/gtest.h>

#include <vector>

#include "game/rules/turn/QMRCSaveNames.h"
#include "game/rules/turn/QMRCTurnOpening.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/QMRCTroopTables.h"

namespace {

std::vector<int> Order(const uint8_t order[8]) { return std::vector<int>(order, order + 8); }

struct OrderCase {
    const char* name;
    std::vector<int> active;  // active countries
    bool random, sameTwice;
    std::vector<int> current;
    std::vector<int> draws;
    std::vector<int> expected;
};

TEST(CountryOrder, NextOrderFollowsTheRules) {
    const std::vector<int> id = {0, 1, 2, 3, 4, 5, 6, 7};
    const OrderCase cases[] = {
        {"fixed order", {0, 1, 2}, false, true, id, {7, 7, 7, 7, 7, 7, 7, 7}, id},
        {"shuffled", {0, 1, 2, 3, 4, 5, 6, 7}, true, true, id, {1, 1, 3, 3, 5, 5, 7, 7},
         {1, 0, 3, 2, 5, 4, 7, 6}},
        {"one swap", {0, 1, 2, 3, 4, 5, 6, 7}, true, true, id, {7, 1, 2, 3, 4, 5, 6, 7},
         {7, 1, 2, 3, 4, 5, 6, 0}},
        // Country 2 acted last and would act first: the next active country takes its place.
        {"last not first", {0, 2, 5}, true, false, {0, 1, 3, 4, 5, 6, 7, 2},
         {2, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"last moved back", {1, 2, 5}, true, false, {0, 1, 2, 3, 4, 6, 7, 5},
         {5, 1, 2, 3, 4, 5, 6, 7}, {1, 5, 2, 3, 4, 0, 6, 7}},
        {"same twice allowed", {1, 2, 5}, true, true, {0, 1, 2, 3, 4, 6, 7, 5},
         {5, 1, 2, 3, 4, 5, 6, 7}, {5, 1, 2, 3, 4, 0, 6, 7}},
        {"only one active", {5}, true, false, id, {5, 1, 2, 3, 4, 5, 6, 7},
         {5, 1, 2, 3, 4, 0, 6, 7}},
        {"damaged draw ignored", {0, 1}, true, true, id, {9, -1, 1, 0, 4, 5, 6, 7},
         {3, 2, 1, 0, 4, 5, 6, 7}},
    };
    for (const OrderCase& c : cases) {
        QMRCTurnState state;
        bool active[8] = {};
        for (int a : c.active) active[a] = true;
        for (int i = 0; i < 8; ++i) state.currentOrder[i] = static_cast<uint8_t>(c.current[i]);
        size_t next = 0;
        PrepareNextOrder(state, active, CountryOrderRules{c.random, c.sameTwice},
                         [&] { return c.draws[next++]; });
        EXPECT_EQ(c.expected, Order(state.nextOrder)) << c.name;
        EXPECT_EQ(c.current, Order(state.currentOrder)) << c.name;
    }
}

TEST(CountryOrder, SlotsOfTheCurrentOrder) {
    QMRCTurnState state;
    const uint8_t order[8] = {3, 1, 7, 0, 2, 4, 5, 6};
    std::copy(order, order + 8, state.currentOrder);
    EXPECT_EQ(0, state.FindOrderSlot(3));
    EXPECT_EQ(2, state.FindOrderSlot(7));
    EXPECT_EQ(8, state.FindOrderSlot(8));
    EXPECT_EQ(7, state.GetOrderCountry(2));
    EXPECT_EQ(8, state.GetOrderCountry(8));
}

TEST(Income, CreditsUpToTheCapAndCountsWhatWasCredited) {
    struct Case {
        int funds, cap, income, credited;
    } cases[] = {{100, 1000, 250, 250}, {900, 1000, 250, 100}, {1000, 1000, 50, 0},
                 {1200, 1000, 50, 0}, {100, 1000, 0, 0}};
    for (const Case& c : cases) {
        CountryRecord country = {};
        country.funds = c.funds;
        country.fundsLimit = c.cap;
        country.incomeTotal = 7;
        country.priceFactor = 100;
        country.productionSpending = 300;
        EXPECT_EQ(c.credited, CreditIncome(country, c.income, false, 5));
        EXPECT_EQ(c.funds + c.credited, country.funds);
        EXPECT_EQ(7 + c.credited, country.incomeTotal);
        EXPECT_EQ(0, country.productionSpending);
        EXPECT_EQ(100, country.priceFactor);  // the market is off
    }
}

TEST(Income, MarketPriceMovesFromTurnFourWithinItsBounds) {
    struct Case {
        int spending, income, factor, expected;
    } cases[] = {
        {1000, 1700, 100, 100},  // x = 1700 / 1700 = 1 -> (100 + 300) / 4
        {0, 1000, 100, 75},      // (0 + 300) / 4
        {0, 1000, 80, 70},       // 60 is raised to the floor
        {4000, 1700, 200, 200},  // (400 + 600) / 4 = 250 capped
        {10, 0, 100, 200},       // no income: 17 is not divided -> (1700 + 300) / 4
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CalcMarketPriceFactor(c.spending, c.income, c.factor))
            << c.spending << " " << c.income;

    CountryRecord early = {};
    early.fundsLimit = 100000;
    early.priceFactor = 100;
    early.productionSpending = 5000;
    CreditIncome(early, 100, true, 3);
    EXPECT_EQ(100, early.priceFactor);
    EXPECT_EQ(0, early.productionSpending);
    early.productionSpending = 5000;
    CreditIncome(early, 100, true, 4);
    EXPECT_EQ(200, early.priceFactor);
}

struct TroopTablesFixture : testing::Test {
    std::unique_ptr<QMRCTroopTables> tables{new QMRCTroopTables};
    TroopRecord& Add(int side, uint16_t flags, int state = TroopRecord::kOnMap) {
        TroopRecord t = {};
        t.SetState(state);
        t.flags = flags;
        int i = tables->AddTroop(side, t);
        return *tables->GetTroop(side, i);
    }
};

TEST_F(TroopTablesFixture, FatigueRecoversExceptAfterExertion) {
    TroopRecord& rested = Add(2, TroopRecord::kSupplyPhaseFlag);
    rested.fatigue = 25;
    TroopRecord& tired = Add(2, 0);
    tired.fatigue = 4;
    TroopRecord& exerted = Add(2, TroopRecord::kFought);
    exerted.fatigue = 30;
    TroopRecord& building = Add(2, TroopRecord::kProducing);
    building.fatigue = 30;
    TroopRecord& other = Add(3, 0);
    other.fatigue = 30;
    RecoverFatigue(*tables, 2);
    EXPECT_EQ(15, rested.fatigue);
    EXPECT_EQ(0, rested.flags & TroopRecord::kSupplyPhaseFlag);
    EXPECT_EQ(0, tired.fatigue);
    EXPECT_EQ(30, exerted.fatigue);
    EXPECT_EQ(0, exerted.flags & TroopRecord::kFought);
    EXPECT_EQ(30, building.fatigue);
    EXPECT_EQ(30, other.fatigue);
    RecoverFatigue(*tables, 2);
    EXPECT_EQ(20, exerted.fatigue);  // the mark held for one phase only
}

TEST_F(TroopTablesFixture, CountdownsStopAtZeroAndPositionsAreRemembered) {
    TroopRecord& t = Add(1, 0);
    const uint8_t before[5] = {0, 1, 2, 5, 255};
    std::copy(before, before + 5, t.reloadCountdown);
    t.column = 7;
    t.row = 9;
    CountDownTroopTimers(*tables, 1);
    RememberStartPositions(*tables, 1);
    EXPECT_EQ((std::vector<int>{0, 0, 1, 4, 254}),
              std::vector<int>(t.reloadCountdown, t.reloadCountdown + 5));
    EXPECT_EQ(7, t.startColumn);
    EXPECT_EQ(9, t.startRow);
}

TEST_F(TroopTablesFixture, JammingOfTheCountryEndsOnEverySide) {
    TroopRecord& a = Add(0, 0);
    TroopRecord& b = Add(CivilianSide, 0);
    a.jammedBy = 0x0C;
    b.jammedBy = 0x04;
    ClearJamming(*tables, 2);
    EXPECT_EQ(0x08, a.jammedBy);
    EXPECT_EQ(0x00, b.jammedBy);
}

TEST_F(TroopTablesFixture, ProductionCompletesWhenItsCountdownRunsOut) {
    TroopRecord& counting = Add(0, TroopRecord::kProducing | TroopRecord::kActed);
    counting.productionCountdown = 3;
    TroopRecord& aboard = Add(0, TroopRecord::kProducing | TroopRecord::kCarried);
    aboard.productionCountdown = 1;
    TroopRecord& blocked = Add(0, TroopRecord::kProducing);
    blocked.productionCountdown = 1;
    TroopRecord& free = Add(0, TroopRecord::kProducing | TroopRecord::kActed);
    free.productionCountdown = 1;
    TroopRecord& zero = Add(0, TroopRecord::kProducing);  // would never come round
    zero.productionCountdown = 0;
    std::vector<int> placed, done;
    CompleteProduction(*tables, 0,
                       [&](int i) {
                           placed.push_back(i);
                           return i != 2;  // troop 2's hex layer is taken
                       },
                       [&](int i) { done.push_back(i); });
    EXPECT_EQ(2, counting.productionCountdown);
    EXPECT_NE(0, counting.flags & TroopRecord::kProducing);
    EXPECT_EQ((std::vector<int>{2, 3, 4}), placed);  // carried troops need no place
    EXPECT_EQ((std::vector<int>{1, 3, 4}), done);
    EXPECT_EQ(1, blocked.productionCountdown);
    EXPECT_NE(0, blocked.flags & TroopRecord::kProducing);
    EXPECT_EQ(0, free.flags & (TroopRecord::kProducing | TroopRecord::kActed));
    EXPECT_EQ(0, aboard.flags & TroopRecord::kProducing);
}

TEST(TurnStats, UpdatesGoToTheLatestRecordOfCountriesOnly) {
    QMRCTurnStats stats;
    stats.AddKills(0, 5);  // no record yet: nothing
    EXPECT_EQ(0, stats.GetCount());
    TurnStatsRecord first = {};
    first.country[1].buildings = 3;
    first.country[1].buildingIncome = 300;
    stats.Push(first);
    stats.Push(first);
    stats.changed = false;
    stats.MoveBuilding(3, 50, 2, 40, true);  // country 1 -> country 2
    stats.MoveBuilding(0, 0, 2, 20, false);  // country 1 -> nobody, income kept
    stats.AddKills(2, 7);
    stats.AddLosses(1, 4, 80);
    stats.AddLosses(CivilianSide, 9, 900);
    stats.AddBuildingIncome(9, 10);  // the civilian side's owner code
    EXPECT_TRUE(stats.changed);
    const TurnStatsRecord latest = stats.Get(1);
    const TurnStatsCountry& one = latest.country[1];
    const TurnStatsCountry& two = latest.country[2];
    EXPECT_EQ(1, one.buildings);
    EXPECT_EQ(260, one.buildingIncome);
    EXPECT_EQ(4, one.membersLost);
    EXPECT_EQ(80, one.valueLost);
    EXPECT_EQ(1, two.buildings);
    EXPECT_EQ(50, two.buildingIncome);
    EXPECT_EQ(7, two.enemyMembersDestroyed);
    EXPECT_EQ(3, stats.Get(0).country[1].buildings);  // earlier records stay
    EXPECT_EQ(0, stats.Get(5).country[1].buildings);  // out of range: empty
}

TEST(SaveNames, ExtensionsAndAutosavePaths) {
    struct Case {
        int kind;
        bool simple;
        const char* ext;
    } cases[] = {{GameKindCampaign, false, "v4c"}, {GameKindScenario, false, "v4s"},
                 {GameKindMap, false, "v4m"},      {7, false, "v4m"},
                 {GameKindCampaign, true, "s4c"},  {GameKindScenario, true, "s4s"},
                 {GameKindMap, true, "s4m"}};
    for (const Case& c : cases) EXPECT_STREQ(c.ext, GetSaveExtension(c.kind, c.simple));
    EXPECT_EQ("save\\autosave\\turn\\start012turn.v4m", MakeTurnAutosavePath(12, "v4m"));
    EXPECT_EQ("save\\autosave\\turn\\start100turn_b.v4s", MakeCountryAutosavePath(100, 0, "v4s"));
    EXPECT_EQ("save\\autosave\\turn\\start003turn_m.v4s", MakeCountryAutosavePath(3, 7, "v4s"));
    EXPECT_EQ("save\\autosave\\userend.s4c", MakeUserEndAutosavePath("s4c"));
}

}  // namespace
