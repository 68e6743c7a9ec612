// The computer player's production: where a country may produce, what the planner spreads
// and plans, and that it produces through the production rules within its funds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ai_map_fixture.h"
#include "game/ai/QMRCProductPlanner.h"
#include "game/rules/commands/QMRCProductionRules.h"
#include "game/rules/gamestate/QMRCRulesContext.h"
#include "gamedata/LandRecord.h"
#include "gamedata/WeaponRecord.h"

namespace {

const int kFactoryLand = 37;   // produces ground troops
const int kCapitalLand = 31;
const int kAirbaseLand = 36;
const int kNavalPortLand = 40;
const int kRuleStorage = 6, kRuleAnyDistance = 13, kRuleBesideCapital = 14, kRuleCountdown = 45;
const int kRuleLimit = 50;

class ProductionTest : public AiMapTest {
protected:
    void SetUp() override {
        AiMapTest::SetUp();
        restoreOptions = true;
        ASSERT_NO_FATAL_FAILURE(MakeMap(16, 16));
        SetRule(kRuleStorage, 0);
        SetRule(kRuleAnyDistance, 1);
        SetRule(kRuleBesideCapital, 0);
        SetRule(kRuleCountdown, 0);
        SetRule(kRuleLimit, 0);
        for (int c = 0; c < 2; ++c) {
            CountryRecord& country = state->GetCountry(c);
            country.troopLimit = 40;
            country.targetCountry = static_cast<uint16_t>(1 - c);
            for (int id = 0; id < 10000; ++id)
                if (state->FindWeapon(id)) state->GetCountryProductionType(c).Set(id);
        }
        state->turn = 1;
    }
    void SetRule(int number, int on) { state->GetActiveRules().switches[number] = static_cast<uint8_t>(on); }
    // A producing building of the country, on its owner's supply line.
    int AddSite(int column, int row, int country, int landType = kFactoryLand) {
        const int b = AddBuilding(column, row, country + 1, landType);
        state->mapContents.buildings[b].flags |= BuildingRecord::kOnOwnersSupplyLine;
        return b;
    }
    QMRCProductionRules Rules() { return QMRCProductionRules(*state, host->Context()); }
    int Funds(int c) const { return state->GetCountry(c).funds; }
    int CountOnMap(int c) const { return state->mapContents.troops.CountTroops(c); }
};

TEST_F(ProductionTest, MaskAtAHexFollowsOwnerSupplyLineRuinsAndTheOccupiedLayer) {
    struct Case {
        const char* name;
        int owner;          // country, -1 neutral
        bool supplyLine;
        bool destroyed;
        bool groundTroop;   // an own troop stands on the hex
        int expected;
    } cases[] = {
        {"own factory", 0, true, false, false, ProductionGround},
        {"enemy factory", 1, true, false, false, 0},
        {"neutral factory", -1, true, false, false, 0},
        {"cut off from supply", 0, false, false, false, 0},
        {"destroyed", 0, true, true, false, 0},
        {"ground slot taken", 0, true, false, true, 0},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int b = AddBuilding(3, 3, c.owner + 1, kFactoryLand);
        BuildingRecord& building = state->mapContents.buildings[b];
        if (c.supplyLine) building.flags |= BuildingRecord::kOnOwnersSupplyLine;
        if (c.destroyed) building.destroyed = 1;
        if (c.groundTroop) AddTroop(0, 3, 3);
        EXPECT_EQ(c.expected, Rules().GetProductionMask(3, 3, 0, true)) << c.name;
    }
}

TEST_F(ProductionTest, FarFromEveryCapitalNothingMayBeProducedUnlessTheRuleAllowsIt) {
    SetRule(kRuleAnyDistance, 0);
    AddSite(1, 1, 0);
    AddSite(14, 14, 0);
    AddSite(2, 2, 0, kCapitalLand);
    EXPECT_EQ(ProductionGround, Rules().GetProductionMask(1, 1, 0, false) & ProductionGround);
    EXPECT_EQ(0, Rules().GetProductionMask(14, 14, 0, false));
    SetRule(kRuleAnyDistance, 1);
    EXPECT_EQ(ProductionGround, Rules().GetProductionMask(14, 14, 0, false));
}

TEST_F(ProductionTest, BesideTheCapitalTheGroundLayerIsOfferedOnlyWithTheRule) {
    AddSite(5, 5, 0, kCapitalLand);
    EXPECT_EQ(0, Rules().GetProductionMask(6, 5, 0, true));
    SetRule(kRuleBesideCapital, 1);
    EXPECT_EQ(ProductionGround, Rules().GetProductionMask(6, 5, 0, true));
    EXPECT_EQ(0, Rules().GetProductionMask(6, 5, 0, false));
    EXPECT_EQ(0, Rules().GetProductionMask(8, 5, 0, true));  // two hexes away
}

TEST_F(ProductionTest, ComputerCountryProducesWithinItsFundsAndPaysWhatItProduced) {
    struct Case {
        int funds;
        int turn;
    } cases[] = {{0, 1}, {40, 1}, {300, 2}, {5000, 1}, {5000, 3}};
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Restart());
        for (int i = 0; i < 6; ++i) AddSite(2 + 2 * i, 3, 0);
        state->GetCountry(0).funds = c.funds;
        state->turn = static_cast<int16_t>(c.turn);
        QMRCProductPlanner planner(*world, 0, nullptr);
        const int produced = planner.Run();
        EXPECT_GE(Funds(0), 0) << c.funds;
        EXPECT_EQ(c.funds - Funds(0), planner.Spent()) << c.funds;
        EXPECT_EQ(produced, CountOnMap(0)) << c.funds;
        if (c.funds == 0) {
            EXPECT_EQ(0, produced);
        }
        if (c.funds == 5000) {
            EXPECT_GT(produced, 0) << "turn " << c.turn;
        }
        // New troops stand on the sites, one per hex and layer, and may not act yet.
        std::vector<std::string> places;
        for (int t = 0; t < CountOnMap(0); ++t) {
            const TroopRecord* troop = state->GetTroop(0, t);
            ASSERT_TRUE(troop);
            EXPECT_EQ(3, troop->row);
            EXPECT_TRUE(troop->flags & TroopRecord::kActed);
            const std::string place = std::to_string(troop->column) + "/" +
                                      std::to_string(state->FindWeapon(troop->weaponId)->altitude);
            EXPECT_EQ(places.end(), std::find(places.begin(), places.end(), place)) << place;
            places.push_back(place);
        }
    }
}

TEST_F(ProductionTest, TroopLimitAndProductionLimitCapTheSlots) {
    for (int i = 0; i < 6; ++i) AddSite(2 + 2 * i, 3, 0);
    state->GetCountry(0).funds = 100000;
    struct Case {
        int troopsBefore, troopLimit, limitRule, productionLimit, expected;
    } cases[] = {{0, 40, 0, 0, 6}, {0, 3, 0, 0, 3}, {2, 3, 0, 0, 1}, {0, 40, 1, 2, 2}, {3, 3, 0, 0, 0}};
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Restart());
        for (int i = 0; i < 6; ++i) AddSite(2 + 2 * i, 3, 0);
        state->GetCountry(0).funds = 100000;
        for (int i = 0; i < c.troopsBefore; ++i) AddTroop(0, 1 + i, 10);
        state->GetCountry(0).troopLimit = static_cast<uint16_t>(c.troopLimit);
        state->GetCountry(0).productionLimit = static_cast<uint16_t>(c.productionLimit);
        state->GetCountry(0).producedThisTurn = 0;
        SetRule(kRuleLimit, c.limitRule);
        QMRCProductPlanner planner(*world, 0, nullptr);
        planner.CollectSites();
        EXPECT_EQ(c.expected, planner.Slots()) << c.troopLimit << " " << c.productionLimit;
        QMRCProductPlanner producer(*world, 0, nullptr);
        EXPECT_EQ(c.expected, producer.Run()) << c.troopLimit << " " << c.productionLimit;
        EXPECT_LE(CountOnMap(0), c.troopLimit);
    }
}

TEST_F(ProductionTest, SpreadGivesTheCategoriesSlotsByWeight) {
    struct Case {
        bool airport, harbour;
        int slots;
        std::vector<int> expected;
    } cases[] = {
        {true, true, 1, {0, 0, 0, 1, 0, 0}},
        {true, true, 2, {0, 1, 0, 1, 0, 0}},
        {true, true, 5, {0, 1, 1, 3, 0, 0}},
        {true, true, 10, {0, 2, 2, 4, 1, 1}},
        {true, false, 10, {0, 3, 2, 5, 0, 0}},
        {false, false, 4, {0, 0, 0, 4, 0, 0}},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Restart());
        if (c.airport) AddSite(4, 4, 0, kAirbaseLand);
        if (c.harbour) AddSite(8, 4, 0, kNavalPortLand);
        QMRCProductPlanner planner(*world, 0, nullptr);
        planner.CountBuildings();
        planner.CountOwnTroops();
        planner.SetSlots(c.slots);
        planner.SpreadByCategory();
        EXPECT_EQ(c.expected, std::vector<int>(planner.SpreadCounts(), planner.SpreadCounts() + 6))
            << c.slots << " slots, airport " << c.airport << ", harbour " << c.harbour;
        const size_t planned = planner.List(0).size() + planner.List(1).size();
        EXPECT_EQ(static_cast<size_t>(c.slots), planned);
    }
}

TEST_F(ProductionTest, FromTheSecondTurnTheNeedPlannersTakeTheirShare) {
    AddSite(4, 4, 0);
    struct Case {
        int turn;
        int spreadSlots;  // of the one slot
    } cases[] = {{1, 1}, {2, 0}};
    for (const Case& c : cases) {
        state->turn = static_cast<int16_t>(c.turn);
        state->GetCountry(0).funds = 0;  // plans only
        QMRCProductPlanner planner(*world, 0, nullptr);
        planner.Run();
        int spread = 0;
        for (int i = 0; i < 6; ++i) spread += planner.SpreadCounts()[i];
        EXPECT_EQ(c.spreadSlots, spread) << "turn " << c.turn;
    }
}

TEST_F(ProductionTest, EngineersArePlannedUntilThereIsOne) {
    AddSite(4, 4, 0);
    auto engineersPlanned = [this] {
        QMRCProductPlanner planner(*world, 0, nullptr);
        planner.CountOwnTroops();
        planner.SetSlots(1);
        planner.RunNeedPlanners();
        int n = 0;
        for (int list = 0; list < 4; ++list)
            for (int w : planner.List(list)) n += state->FindWeapon(w)->unitClass == 38 ? (list == 1 ? 1 : 100) : 0;
        return n;
    };
    EXPECT_EQ(1, engineersPlanned());  // one, in list 1
    TroopRecord engineer = {};
    engineer.SetState(TroopRecord::kOnMap);
    engineer.weaponId = 381;
    engineer.column = 9;
    engineer.row = 9;
    state->mapContents.troops.AddTroop(0, engineer);
    EXPECT_EQ(0, engineersPlanned());
}

// The tank and infantry planners at their thresholds: tanks up to the target's ground troops
// plus five, at most half the need slots, the first to list 1 and the rest to list 2; infantry up
// to a tenth of the troop limit (4 of 40), at most half the slots rounded up, to list 0 while
// there is none, to list 3 from half the share on, otherwise the first to list 1.
TEST_F(ProductionTest, TankAndInfantryPlannersAtTheirThresholds) {
    const int kTank = 191, kInfantry = 371;
    const int kTankClass = 19, kDestroyerClass = 23, kInfantryClass = 37;
    struct Case {
        const char* name;
        int ownTanks, ownInfantry, targetGround, slots;
        int tanks[4], infantry[4];  // planned per list
    };
    const Case cases[] = {
        {"nothing owned", 0, 0, 0, 4, {0, 1, 1, 0}, {2, 0, 0, 0}},
        {"tanks at the target's ground plus five", 5, 0, 0, 4, {0, 0, 0, 0}, {2, 0, 0, 0}},
        {"tanks one short", 4, 0, 0, 4, {0, 1, 0, 0}, {2, 0, 0, 0}},
        {"the target fields one more", 5, 0, 1, 4, {0, 1, 0, 0}, {2, 0, 0, 0}},
        {"one slot: no tank, one infantry", 0, 0, 0, 1, {0, 0, 0, 0}, {1, 0, 0, 0}},
        {"six slots: three tanks", 0, 0, 0, 6, {0, 1, 2, 0}, {3, 0, 0, 0}},
        {"one infantry of four", 5, 1, 0, 4, {0, 0, 0, 0}, {0, 1, 1, 0}},
        {"half the infantry share", 5, 2, 0, 4, {0, 0, 0, 0}, {0, 0, 0, 2}},
        {"one infantry short", 5, 3, 0, 4, {0, 0, 0, 0}, {0, 0, 0, 1}},
        {"infantry share full", 5, 4, 0, 4, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        state->GetCountry(0).funds = 10000000;
        int next = 0;  // troops stand apart, far from any capital
        auto add = [&](int side, int weaponId, int n) {
            for (int k = 0; k < n; ++k, ++next) {
                const int t = AddTroop(side, 8 + next % 8, 8 + next / 8);
                state->GetTroop(side, t)->weaponId = static_cast<uint16_t>(weaponId);
            }
        };
        add(0, kTank, c.ownTanks);
        add(0, kInfantry, c.ownInfantry);
        add(1, kTank, c.targetGround);
        QMRCProductPlanner planner(*world, 0, nullptr);
        planner.CountOwnTroops();
        planner.CountTargetTroops();
        planner.SetSlots(c.slots);
        planner.RunNeedPlanners();
        for (int list = 0; list < 4; ++list) {
            int tanks = 0, infantry = 0;
            for (int w : planner.List(list)) {
                const int weaponClass = state->FindWeapon(w)->unitClass;
                tanks += weaponClass == kTankClass || weaponClass == kDestroyerClass;
                infantry += weaponClass == kInfantryClass;
            }
            EXPECT_EQ(c.tanks[list], tanks) << "list " << list;
            EXPECT_EQ(c.infantry[list], infantry) << "list " << list;
        }
    }
}

TEST_F(ProductionTest, MinesweeperIsLeftOutWhileNoSeaMineLies) {
    WeaponRecord sweeper = *state->FindWeapon(461);
    std::strcpy(sweeper.name, "掃海艇");
    WeaponRecord corvette = *state->FindWeapon(461);
    QMRCProductPlanner planner(*world, 0, nullptr);
    planner.CollectSites();  // reads no mines: none lie on the map
    EXPECT_FALSE(planner.IsWeaponAllowed(sweeper));
    EXPECT_TRUE(planner.IsWeaponAllowed(corvette));
    state->mapContents.planes.Cell(5, 5)->mineKind = 2;
    QMRCProductPlanner mined(*world, 0, nullptr);
    state->GetCountry(0).funds = 0;
    mined.Run();
    EXPECT_TRUE(mined.IsWeaponAllowed(sweeper));
}

TEST_F(ProductionTest, EnemyNearTheCapitalSendsProductionToTheSitesNearestHome) {
    SetRule(3, 0);  // no fog of war: the enemy is seen
    struct Case {
        bool enemyNear;
        int column, row;  // where the one troop is made
    } cases[] = {{false, 12, 12}, {true, 2, 2}};
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Restart());
        state->GetCountry(0).funds = 100000;
        state->GetCountry(0).troopLimit = 1;
        state->GetCountry(0).hqColumn = 2;
        state->GetCountry(0).hqRow = 2;
        state->GetCountry(1).hqColumn = 14;
        state->GetCountry(1).hqRow = 14;
        AddSite(2, 2, 0, kCapitalLand);
        AddSite(3, 5, 0);    // near home
        AddSite(12, 12, 0);  // near the target
        AddSite(14, 14, 1, kCapitalLand);
        if (c.enemyNear) AddTroop(1, 5, 2);
        state->GetCountry(0).funds = 100000;
        QMRCProductPlanner planner(*world, 0, nullptr);
        ASSERT_EQ(1, planner.Run());
        EXPECT_EQ(c.enemyNear, planner.Threatened());
        const TroopRecord* troop = state->GetTroop(0, 0);
        ASSERT_TRUE(troop);
        EXPECT_EQ(c.column, troop->column) << "enemy near " << c.enemyNear;
        EXPECT_EQ(c.row, troop->row);
    }
}

}  // namespace
