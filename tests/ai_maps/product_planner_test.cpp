// The computer player's production: where a country may produce, what the planner spreads
// and plans, and that it produces through the production rules within its funds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ai_map_fixture.h"
#include "game/ai/production/QMRCProductPlanner.h"
#include "game/rules/commands/QMRCProductionRules.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "gamedata/LandRecord.h"
#include "gamedata/WeaponRecord.h"

namespace {

const int kFactoryLand = 37;   // produces ground troops
const int kCapitalLand = 31;
const int kAirbaseLand = 36;
const int kNavalPortLand = 40;

class ProductionTest : public AiMapTest {
protected:
    void SetUp() override {
        AiMapTest::SetUp();
        restoreOptions = true;
        ASSERT_NO_FATAL_FAILURE(MakeMap(16, 16));
        SetRule(RuleSwitchId::Storage, 0);
        SetRule(RuleSwitchId::UnlimitedProductionDistance, 1);
        SetRule(RuleSwitchId::ProductionNextToCapital, 0);
        SetRule(RuleSwitchId::ProductionCount, 0);
        SetRule(RuleSwitchId::ProductionLimit, 0);
        for (int c = 0; c < 2; ++c) {
            CountryRecord& country = state->GetCountry(c);
            country.troopLimit = 40;
            country.targetCountry = static_cast<uint16_t>(1 - c);
            for (int id = 0; id < 10000; ++id)
                if (state->FindWeapon(id)) state->GetCountryProductionType(c).Set(id);
        }
        state->turn = 1;
    }
    void SetRule(RuleSwitchId id, int on) { state->GetActiveRules().Set(id, static_cast<uint8_t>(on)); }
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
    SetRule(RuleSwitchId::UnlimitedProductionDistance, 0);
    AddSite(1, 1, 0);
    AddSite(14, 14, 0);
    AddSite(2, 2, 0, kCapitalLand);
    EXPECT_EQ(ProductionGround, Rules().GetProductionMask(1, 1, 0, false) & ProductionGround);
    EXPECT_EQ(0, Rules().GetProductionMask(14, 14, 0, false));
    SetRule(RuleSwitchId::UnlimitedProductionDistance, 1);
    EXPECT_EQ(ProductionGround, Rules().GetProductionMask(14, 14, 0, false));
}

TEST_F(ProductionTest, BesideTheCapitalTheGroundLayerIsOfferedOnlyWithTheRule) {
    AddSite(5, 5, 0, kCapitalLand);
    EXPECT_EQ(0, Rules().GetProductionMask(6, 5, 0, true));
    SetRule(RuleSwitchId::ProductionNextToCapital, 1);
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
        SetRule(RuleSwitchId::ProductionLimit, c.limitRule);
        QMRCProductPlanner planner(*world, 0, nullptr);
        planner.CollectSites();
        EXPECT_EQ(c.expected, planner.Slots()) << c.troopLimit << " " << c.productionLimit;
        QMRCProductPlanner producer(*world, 0, nullptr);
        EXPECT_EQ(c.expected, producer.Run()) << c.troopLimit << " " << c.productionLimit;
        EXPECT_LE(CountOnMap(0), c.troopLimit);
    }
}

TEST_F(ProductionTest, WithStorageASiteOffersNoMoreThanItsBuildingsSlotsLeft) {
    // The land table lists 12 for a capital and 10 for a large city; a building has six slots.
    struct Case {
        int landType, stored, expected;
    } cases[] = {{kCapitalLand, 0, 6}, {kCapitalLand, 5, 1}, {kCapitalLand, 6, 0}, {32, 4, 2},
                 {33, 0, 6},           {kFactoryLand, 1, 3}};
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Restart());
        SetRule(RuleSwitchId::Storage, 1);
        const int b = AddSite(5, 5, 0, c.landType);
        BuildingRecord& building = state->mapContents.buildings[b];
        for (int i = 0; i < c.stored; ++i) {
            building.storage[i].side = 1;
            building.storage[i].index = static_cast<uint16_t>(i);
        }
        QMRCProductPlanner planner(*world, 0, nullptr);
        planner.CollectSites();
        EXPECT_EQ(c.expected, planner.Slots()) << "land " << c.landType << ", stored " << c.stored;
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

// The other need planners at their thresholds. Each case names the family of classes it
// watches and how many of them land in each list; the planners all run, as in a production
// phase, so a planner that plans another family's weapons shows up here too.
TEST_F(ProductionTest, NeedPlannersOfTheOtherFamiliesAtTheirThresholds) {
    struct Troops {
        int weaponId, count;
    };
    struct Case {
        const char* name;
        std::vector<Troops> own, target;
        int slots;
        std::vector<int> family;  // the classes counted
        int planned[4];           // per list
        int troopLimit = 40;      // about three per cent of it caps the small families
        bool search = true;       // fog of war
        int enemyAirports = 0;
        int destroyedBuildings = 0;
    };
    const int kTank = 191, kInfantry = 371, kFighter = 11, kAttackHeli = 131, kAirDefenceVehicle = 281,
              kGun = 241, kSupplyVehicle = 361, kCarrierVehicle = 201, kReconVehicle = 221, kRadarVehicle = 351,
              kEngineer = 381;
    const std::vector<int> kArtillery = {24, 25, 26}, kAirDefence = {28, 29, 30}, kSupply = {36},
                           kCarriers = {20, 21}, kRecon = {22}, kRadar = {35}, kAttackHelis = {13},
                           kEngineers = {38};
    std::vector<Case> cases = {
        // Artillery: guns up to the tanks and tank destroyers, at most a third of the slots.
        {"no tanks, no guns", {}, {}, 6, kArtillery, {0, 0, 0, 0}},
        {"five tanks: two guns of six slots", {{kTank, 5}}, {}, 6, kArtillery, {0, 1, 1, 0}},
        {"five tanks, four guns: one more", {{kTank, 5}, {kGun, 4}}, {}, 6, kArtillery, {0, 1, 0, 0}},
        {"as many guns as tanks", {{kTank, 5}, {kGun, 5}}, {}, 6, kArtillery, {0, 0, 0, 0}},
        {"two slots give no gun", {{kTank, 5}}, {}, 2, kArtillery, {0, 0, 0, 0}},
        // Air defence: a third of the target's aircraft and helicopters, rounded up.
        {"nothing flies", {}, {{kTank, 3}}, 8, kAirDefence, {0, 0, 0, 0}},
        {"one helicopter: one to list 1", {}, {{kAttackHeli, 1}}, 8, kAirDefence, {0, 1, 0, 0}},
        {"four fighters, eight slots: two", {}, {{kFighter, 4}}, 8, kAirDefence, {0, 2, 0, 0}},
        {"four fighters, four slots: one", {}, {{kFighter, 4}}, 4, kAirDefence, {0, 1, 0, 0}},
        {"one owned of two: the other to list 2", {{kAirDefenceVehicle, 1}}, {{kFighter, 4}}, 8, kAirDefence,
         {0, 0, 1, 0}},
        {"two owned of two", {{kAirDefenceVehicle, 2}}, {{kFighter, 4}}, 8, kAirDefence, {0, 0, 0, 0}},
        // Supply vehicles: one per eight other ground troops, rounded up.
        {"no ground troops", {}, {}, 4, kSupply, {0, 0, 0, 0}},
        {"one ground troop: a supply vehicle to list 1", {{kInfantry, 1}}, {}, 4, kSupply, {0, 1, 0, 0}},
        {"eight troops and their supply vehicle", {{kInfantry, 8}, {kSupplyVehicle, 1}}, {}, 4, kSupply,
         {0, 0, 0, 0}},
        {"nine troops, one supply vehicle: a second to list 2", {{kInfantry, 9}, {kSupplyVehicle, 1}}, {}, 4,
         kSupply, {0, 0, 1, 0}},
        // Infantry carriers: one per four infantry.
        {"three infantry", {{kInfantry, 3}}, {}, 4, kCarriers, {0, 0, 0, 0}},
        {"four infantry: a carrier to list 1", {{kInfantry, 4}}, {}, 4, kCarriers, {0, 1, 0, 0}},
        {"eight infantry, one carrier: a second to list 2", {{kInfantry, 8}, {kCarrierVehicle, 1}}, {}, 4,
         kCarriers, {0, 0, 1, 0}},
        {"eight infantry, two carriers", {{kInfantry, 8}, {kCarrierVehicle, 2}}, {}, 4, kCarriers, {0, 0, 0, 0}},
        // Recon vehicles: one per country in play (three here), more with many tanks.
        {"no recon vehicle: one to list 1", {}, {}, 4, kRecon, {0, 1, 0, 0}},
        {"two of three countries: list 1", {{kReconVehicle, 2}}, {}, 4, kRecon, {0, 1, 0, 0}},
        {"one per country", {{kReconVehicle, 3}}, {}, 4, kRecon, {0, 0, 0, 0}},
        {"sixteen tanks want four: list 2", {{kReconVehicle, 3}, {kTank, 16}}, {}, 4, kRecon, {0, 0, 1, 0},
         200},
        {"without fog of war none", {}, {}, 4, kRecon, {0, 0, 0, 0}, 40, false},
        // Radar vehicles: with an enemy airport, one per other country up to the cap.
        {"no enemy airport", {}, {}, 4, kRadar, {0, 0, 0, 0}},
        {"an enemy airport: list 2", {}, {}, 4, kRadar, {0, 0, 1, 0}, 40, true, 1},
        {"one of two: list 2", {{kRadarVehicle, 1}}, {}, 4, kRadar, {0, 0, 1, 0}, 40, true, 1},
        {"two of two", {{kRadarVehicle, 2}}, {}, 4, kRadar, {0, 0, 0, 0}, 40, true, 1},
        {"enemy airport, no fog of war", {}, {}, 4, kRadar, {0, 0, 0, 0}, 40, false, 1},
        // Attack helicopters: one per four of the target's ground troops, rounded up.
        {"target without ground troops", {}, {}, 4, kAttackHelis, {0, 0, 0, 0}},
        {"one target tank: list 1", {}, {{kTank, 1}}, 4, kAttackHelis, {0, 1, 0, 0}},
        {"five target tanks, one helicopter: another", {{kAttackHeli, 1}}, {{kTank, 5}}, 4, kAttackHelis,
         {0, 1, 0, 0}},
        {"five target tanks, two helicopters", {{kAttackHeli, 2}}, {{kTank, 5}}, 4, kAttackHelis, {0, 0, 0, 0}},
        // Engineers: one per destroyed building, list 2 once more than half are covered.
        {"two ruins, one engineer: list 1", {{kEngineer, 1}}, {}, 4, kEngineers, {0, 1, 0, 0}, 40, true, 0, 2},
        {"two ruins, two engineers", {{kEngineer, 2}}, {}, 4, kEngineers, {0, 0, 0, 0}, 40, true, 0, 2},
        {"three ruins, two engineers: list 2", {{kEngineer, 2}}, {}, 4, kEngineers, {0, 0, 1, 0}, 40, true, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        state->GetCountry(0).funds = 10000000;
        state->GetCountry(0).troopLimit = static_cast<uint16_t>(c.troopLimit);
        SetRule(RuleSwitchId::Search, c.search ? 1 : 0);
        for (int a = 0; a < c.enemyAirports; ++a) AddBuilding(1 + a, 1, 2, kAirbaseLand);
        for (int b = 0; b < c.destroyedBuildings; ++b) state->mapContents.buildings[AddBuilding(1 + b, 14, 0)].destroyed = 1;
        int next = 0;  // troops stand apart, far from any capital
        auto add = [&](int side, const std::vector<Troops>& troops) {
            for (const Troops& t : troops)
                for (int k = 0; k < t.count; ++k, ++next) {
                    const int index = AddTroop(side, 2 + next % 12, 4 + next / 12);
                    state->GetTroop(side, index)->weaponId = static_cast<uint16_t>(t.weaponId);
                }
        };
        add(0, c.own);
        add(1, c.target);
        QMRCProductPlanner planner(*world, 0, nullptr);
        planner.CountBuildings();
        planner.CountOwnTroops();
        planner.CountTargetTroops();
        planner.SetSlots(c.slots);
        planner.RunNeedPlanners();
        for (int list = 0; list < 4; ++list) {
            int planned = 0;
            for (int w : planner.List(list))
                planned += std::count(c.family.begin(), c.family.end(), state->FindWeapon(w)->unitClass) > 0;
            EXPECT_EQ(c.planned[list], planned) << "list " << list;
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
    SetRule(RuleSwitchId::Search, 0);  // no fog of war: the enemy is seen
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
