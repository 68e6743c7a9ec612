// Producing a troop at a building.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/rules/movement/QMRCHexOccupancy.h"
#include "game/rules/commands/QMRCProduceTroop.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/QMRCTroopRules.h"
#include "gamedata_map/fake_game_services.h"

namespace {

const int kTank = 100, kGround = 3, kPlain = 1, kWater = 2, kDepot = 4;

// The map, the game and the country of one production.
struct ProduceSetup {
    std::unique_ptr<QMRCMapContents> map{new QMRCMapContents};
    FakeGameServices game;
    QMRCHexOccupancy hexes{*map, game};
    QMRCTroopRules troopRules{*map, game};
    CountryRecord country = {};
    std::vector<std::string> produced;
    ProductionWorld world{*map, hexes, troopRules, game, country, 3, "戦車", 2, 0,
                          [this](int c, int t) {
                              produced.push_back(std::to_string(c) + ":" + std::to_string(t));
                          }};

    ProduceSetup() {
        map->planes.SetMapSize(8, 8);
        for (int r = 0; r < 8; ++r)
            for (int col = 0; col < 8; ++col) map->planes.Cell(col, r)->landType = kPlain;
        map->planes.Cell(5, 5)->landType = kWater;
        LandTraits plain;
        plain.moveCost[2] = 1;
        game.lands[kPlain] = plain;
        game.lands[kWater] = LandTraits();
        LandTraits depot = plain;
        depot.storageCapacity = 1;
        game.lands[kDepot] = depot;
        TroopWeapon tank;
        tank.id = kTank;
        tank.altitude = kGround;
        tank.moveType = 2;
        tank.membersPerTroop = 10;
        tank.strengthPerMember = 20;
        tank.pricePerMember = 50;  // a full troop: 10 members x 100% x 50 = 500
        game.weapons[kTank] = tank;
        game.funds[2] = 1000;
        country.troopLimit = 20;
        country.priceFactor = 100;
        country.productionLimit = 5;
    }
    int AddDepot(int column, int row) {
        BuildingRecord b = {};
        b.landType = kDepot;
        b.owner = 3;
        b.column = column;
        b.row = row;
        map->buildings.push_back(b);
        map->planes.Occupancy(column, row)->building = static_cast<uint16_t>(map->buildings.size());
        return static_cast<int>(map->buildings.size()) - 1;
    }
    int ProduceTroopNow(const ProductionOrder& order) { return ProduceTroop(world, order); }
    ProductionOrder Order(int members = 3, bool stored = false, int column = 2, int row = 2) {
        return ProductionOrder{column, row, 2, kTank, members, stored, -1};
    }
};

struct ProduceFixture : testing::Test, ProduceSetup {};

TEST_F(ProduceFixture, NewTroopIsPaidPlacedAndCounted) {
    int index = ProduceTroop(world, Order());
    ASSERT_EQ(0, index);
    const TroopRecord& t = *map->troops.GetTroop(2, index);
    EXPECT_TRUE(t.IsOnMap());
    EXPECT_STREQ("戦車", t.name);
    EXPECT_EQ((std::vector<int>{20, 20, 20, 0}), std::vector<int>(t.members, t.members + 4));
    EXPECT_EQ(TroopRecord::kActed, t.flags);  // it may not act in the turn it is made
    EXPECT_EQ(1, t.serial);
    EXPECT_EQ(850u, game.funds[2]);  // 500 x 3 / 10
    EXPECT_EQ(150, country.productionSpending);
    EXPECT_EQ(3, country.membersFielded);
    EXPECT_TRUE(hexes.HasHexTroop(2, 2, kGround));
    EXPECT_EQ((std::vector<std::string>{"2:0"}), produced);
    EXPECT_EQ(0, country.producedThisTurn);  // counted only under the production limit

    EXPECT_EQ(1, ProduceTroop(world, Order(10, false, 3, 3)));
    EXPECT_EQ(2, map->troops.GetTroop(2, 1)->serial);
    EXPECT_EQ(350u, game.funds[2]);
}

TEST_F(ProduceFixture, RefusedProductionsChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(ProduceSetup&)> setUp;
        ProductionOrder order;
    } cases[] = {
        {"troop limit", [](ProduceSetup& f) { f.country.troopLimit = 0; }, {2, 2, 2, kTank, 3, false, -1}},
        {"production limit",
         [](ProduceSetup& f) {
             f.game.rules.Set(RuleSwitchId::ProductionLimit, 1);
             f.country.producedThisTurn = 5;
         },
         {2, 2, 2, kTank, 3, false, -1}},
        {"funds", [](ProduceSetup& f) { f.game.funds[2] = 149; }, {2, 2, 2, kTank, 3, false, -1}},
        {"impassable", [](ProduceSetup&) {}, {5, 5, 2, kTank, 3, false, -1}},
        {"unknown weapon", [](ProduceSetup&) {}, {2, 2, 2, 999, 3, false, -1}},
        {"stored without a building", [](ProduceSetup&) {}, {2, 2, 2, kTank, 3, true, -1}},
        {"storage full",
         [](ProduceSetup& f) {
             int b = f.AddDepot(4, 4);
             f.map->buildings[b].storage[0] = {1, 7};
         },
         {4, 4, 2, kTank, 3, true, -1}},
        {"off the map", [](ProduceSetup&) {}, {20, 2, 2, kTank, 3, false, -1}},
    };
    for (const Case& c : cases) {
        ProduceSetup f;
        c.setUp(f);
        uint32_t funds = f.game.funds[2];
        EXPECT_EQ(-1, ProduceTroop(f.world, c.order)) << c.name;
        EXPECT_EQ(0, f.map->troops.CountTroops(2)) << c.name;
        EXPECT_EQ(funds, f.game.funds[2]) << c.name;
        EXPECT_EQ(0, f.country.productionSpending) << c.name;
    }
}

// A record reused for the new troop: the troop it held leaves the hex's stack slot of its own
// layer (when it stood there: not carried, not stored); the new one takes its own layer's.
TEST_F(ProduceFixture, AnExplicitSlotTakesTheOldTroopOffItsOwnStackSlot) {
    const int kPlane = 101, kHigh = 1;
    TroopWeapon plane = game.weapons[kTank];
    plane.id = kPlane;
    plane.altitude = kHigh;
    const struct {
        const char* name;
        uint16_t flags;
        bool oldSlotCleared;
    } cases[] = {
        {"on the hex", 0, true},
        {"carried", TroopRecord::kCarried, false},
        {"stored", TroopRecord::kStored, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProduceSetup f;
        f.game.rules.Set(RuleSwitchId::Stacking, 1);  // each layer a stack slot of its own
        f.game.weapons[kPlane] = plane;
        TroopRecord old = {};
        old.SetState(TroopRecord::kOnMap);
        old.weaponId = kPlane;
        old.column = 2, old.row = 2;
        old.flags = c.flags;
        old.members[0] = 20;
        const int slot = f.map->troops.AddTroop(2, old);
        ASSERT_EQ(0, slot);
        f.hexes.SetHexTroop(2, 2, kHigh, 3, slot);
        ProductionOrder order = f.Order();
        order.slot = slot;
        ASSERT_EQ(slot, f.ProduceTroopNow(order));
        EXPECT_EQ(kTank, f.map->troops.GetTroop(2, slot)->weaponId);
        EXPECT_EQ(!c.oldSlotCleared, f.hexes.HasHexTroop(2, 2, kHigh));
        HexStackEntry ground;
        ASSERT_TRUE(f.hexes.GetHexTroop(2, 2, kGround, ground));
        EXPECT_EQ(slot, ground.index);
    }
}

TEST_F(ProduceFixture, WithProductionTurnsTheTroopWaitsPendingOnItsHex) {
    game.rules.Set(RuleSwitchId::ProductionCount, 1);
    game.rules.Set(RuleSwitchId::ProductionLimit, 1);
    int index = ProduceTroop(world, Order());
    ASSERT_EQ(0, index);
    const TroopRecord& t = *map->troops.GetTroop(2, index);
    EXPECT_EQ(TroopRecord::kActed | TroopRecord::kProducing, t.flags);
    EXPECT_EQ(2, t.productionCountdown);
    EXPECT_FALSE(hexes.HasHexTroop(2, 2, kGround));
    EXPECT_TRUE(hexes.HasHexPendingTroop(2, 2, kGround));
    EXPECT_TRUE(produced.empty());  // done only when it completes
    EXPECT_EQ(1, country.producedThisTurn);

    game.rules.Set(RuleSwitchId::InitialProduction, 1);  // the first turn's production completes at the next start
    world.turn = 1;
    int first = ProduceTroop(world, Order(3, false, 3, 3));
    EXPECT_EQ(1, map->troops.GetTroop(2, first)->productionCountdown);
}

TEST_F(ProduceFixture, StoredTroopGoesIntoTheBuilding) {
    int b = AddDepot(4, 4);
    int index = ProduceTroop(world, Order(3, true, 4, 4));
    ASSERT_EQ(0, index);
    EXPECT_EQ(TroopRecord::kActed | TroopRecord::kStored, map->troops.GetTroop(2, index)->flags);
    EXPECT_EQ(3, map->buildings[b].storage[0].side);
    EXPECT_EQ(0, map->buildings[b].storage[0].index);
    EXPECT_FALSE(hexes.HasHexTroop(4, 4, kGround));
}

}  // namespace
