#include <gtest/gtest.h>

#include <memory>

#include "fake_game_services.h"
#include "gamedata/QMRCTroopRules.h"

namespace {

const int kPlain = 0, kPort = 1, kShallows = 2, kAirfield = 3, kDepot = 4;
const int kJet = 10, kHeli = 11, kTank = 12, kShip = 13, kHover = 14, kTransport = 15,
          kSupplyTruck = 16, kAmphibian = 17;

class TroopStanding : public ::testing::Test {
protected:
    void SetUp() override {
        map->planes.SetMapSize(8, 8);
        game.lands[kPlain] = LandTraits();
        game.lands[kPort].kind = kLandKindPort;
        game.lands[kShallows].kind = kLandKindShallows;
        game.lands[kAirfield].flags = kLandFlagAirfield;
        LandTraits depot;
        depot.kind = 14;
        depot.storageCapacity = 2;
        depot.durability = 30;
        depot.fuelSupplyMask = 1 << kCraftGround;
        depot.ammunitionSupplyMask = 1 << kCraftGround;
        depot.repairMask = (1 << kCraftGround) | (1 << kCraftHelicopter);
        depot.replenishMask = 1 << kCraftGround;
        game.lands[kDepot] = depot;

        AddWeapon(kJet, kCraftFixedWing, 1, 0x80);
        AddWeapon(kHeli, kCraftHelicopter, 2, 0x20);
        AddWeapon(kTank, kCraftGround, 3, 0x08);
        AddWeapon(kShip, kCraftShip, 4, 0x00);
        AddWeapon(kHover, kCraftHovercraft, 3, 0x01);
        AddWeapon(kAmphibian, kCraftGround, 3, 0x08).flags = 0x4000;
        TroopWeapon& transport = AddWeapon(kTransport, kCraftGround, 3, 0x08);
        transport.carry = {{0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0}, {10, 10, 10, 0, 0, 0, 0, 0}};
        TroopWeapon& truck = AddWeapon(kSupplyTruck, kCraftGround, 3, 0x08);
        truck.unitClass = UnitClassSupplyVehicle;
        truck.slots[0].present = true;
        truck.slots[0].kind = kArmamentSupply;
        game.weapons[kHeli].supplyFlags = 0x01;
        game.weapons[kTank].supplyFlags = 0x01;
    }
    TroopWeapon& AddWeapon(int id, int category, int altitude, int carriedBy) {
        TroopWeapon& w = game.weapons[id];
        w.id = id;
        w.craftCategory = category;
        w.altitude = altitude;
        w.carriedBy = carriedBy;
        w.membersPerTroop = 4;
        w.strengthPerMember = 10;
        return w;
    }
    int Add(int side, int weapon, int column = 0, int row = 0) {
        TroopRecord t{};
        t.SetState(1);
        t.weaponId = static_cast<uint16_t>(weapon);
        t.column = static_cast<uint8_t>(column);
        t.row = static_cast<uint8_t>(row);
        for (int i = 0; i < 4; ++i) t.members[i] = 10;
        return map->troops.AddTroop(side, t);
    }
    TroopRecord& At(int side, int index) { return *map->troops.GetTroop(side, index); }
    void PutBuilding(int column, int row, int owner) {
        BuildingRecord b{};
        b.landType = kDepot;
        b.owner = static_cast<uint8_t>(owner);
        b.column = column;
        b.row = row;
        map->buildings.push_back(b);
        map->planes.Occupancy(column, row)->building = static_cast<uint16_t>(map->buildings.size());
    }

    std::unique_ptr<QMRCMapContents> map{new QMRCMapContents};
    FakeGameServices game;
    QMRCTroopRules rules{*map, game};
};

TEST_F(TroopStanding, EachCraftStandsOnItsTerrain) {
    const int types[] = {kPlain, kPort, kShallows, kAirfield};
    for (int c = 0; c < 4; ++c) map->planes.Cell(c, 0)->landType = static_cast<uint8_t>(types[c]);
    map->planes.Cell(4, 0)->landType = 99;  // not in the terrain table
    game.lands[kPlain].moveCost[14] = 0;
    struct Case { int weapon; bool plain, port, shallows, airfield; };
    const Case cases[] = {
        {kJet, false, false, false, true},    {kHeli, true, true, true, true},
        {kTank, true, true, true, true},      {kShip, false, true, false, false},
        {kHover, false, true, true, false},   {kAmphibian, true, true, true, true},
    };
    for (const Case& c : cases) {
        const bool expect[] = {c.plain, c.port, c.shallows, c.airfield};
        for (int col = 0; col < 4; ++col)
            EXPECT_EQ(expect[col], rules.CanStandOn(c.weapon, col, 0, 2)) << c.weapon << " on " << col;
        EXPECT_FALSE(rules.CanStandOn(c.weapon, 4, 0, 2));
    }
    // A ship that may use shallows, and a hovercraft on terrain its movement type crosses.
    game.weapons[kShip].flags = 0x4000;
    EXPECT_TRUE(rules.CanStandOn(kShip, 2, 0, 2));
    game.lands[kPlain].moveCost[14] = 3;
    EXPECT_TRUE(rules.CanStandOn(kHover, 0, 0, 2));
}

TEST_F(TroopStanding, BuildingsAdmitOnlyAlliesWhileTheRulesSaySo) {
    PutBuilding(2, 2, 0);
    PutBuilding(3, 2, 4);  // country 3's
    struct Case { bool storage, ownedCarry; int country; bool neutral, foreign; };
    const Case cases[] = {
        {false, false, 1, false, false},  // rule 26 off: buildings are checked
        {false, false, 3, false, true},
        {false, true, 1, true, true},     // rule 26 on and storage off: anyone
        {true, true, 1, false, false},    // storage on: checked again
    };
    for (const Case& c : cases) {
        game.rules.Set(RuleSwitchId::Storage, c.storage);
        game.rules.Set(RuleSwitchId::CarryAtAnyBuilding, c.ownedCarry);
        EXPECT_EQ(c.neutral, rules.CanStandOn(kTank, 2, 2, c.country));
        EXPECT_EQ(c.foreign, rules.CanStandOn(kTank, 3, 2, c.country));
    }
    game.rules.Set(RuleSwitchId::Storage, 1);
    game.allies[1] = 1 << 3;
    EXPECT_TRUE(rules.CanStandOn(kTank, 3, 2, 1));
}

TEST_F(TroopStanding, ALoadingChainBeyondItsLimitIsRefused) {
    game.rules.Set(RuleSwitchId::CarryAtAnyBuilding, 1);
    const int carrier = Add(1, kTransport, 1, 1);
    // A chain of 34 transports, each inside the one before, and one more troop.
    int previous = Add(1, kTransport, 1, 1);
    const int head = previous;
    for (int i = 1; i < 34; ++i) {
        const int next = Add(1, kTransport, 1, 1);
        At(1, previous).PutCargo(next, false);
        previous = next;
    }
    ASSERT_EQ(33, map->troops.CountNestedCargo(1, head));
    EXPECT_TRUE(rules.CanLoadTroop(1, head, 1, carrier, -1, -1, true));  // 33 + 0 + 1
    const int extra = Add(1, kTank, 1, 1);
    At(1, carrier).PutCargo(extra, false);
    EXPECT_TRUE(rules.CanLoadTroop(1, head, 1, carrier, -1, -1, true));  // 33 + 1 + 1 = 35
    const int another = Add(1, kTank, 1, 1);
    At(1, carrier).PutCargo(another, false);
    EXPECT_FALSE(rules.CanLoadTroop(1, head, 1, carrier, -1, -1, true));  // 36
}

TEST_F(TroopStanding, BoardingNeedsTheCarriersHexUnlessTheCargoFlies) {
    map->planes.Cell(5, 5)->landType = kPort;
    map->planes.Cell(5, 6)->landType = kShallows;
    const int ship = Add(2, kTransport, 5, 5);
    game.weapons[kTransport].craftCategory = kCraftShip;
    const int tank = Add(2, kTank, 5, 6);
    const int heli = Add(2, kHeli, 0, 0);
    EXPECT_TRUE(rules.CanLoadTroop(2, tank, 2, ship, 5, 5, true));   // the ship stands in port
    EXPECT_FALSE(rules.CanLoadTroop(2, tank, 2, ship, 5, 6, true));  // not on shallows
    EXPECT_TRUE(rules.CanLoadTroop(2, heli, 2, ship, 5, 6, true));   // a helicopter flies in
    // The load command tests the carrier where it stands.
    EXPECT_TRUE(rules.CanLoadTroopDirect(2, tank, 2, ship));
    At(2, ship).row = 6;
    EXPECT_FALSE(rules.CanLoadTroopDirect(2, tank, 2, ship));
    EXPECT_TRUE(rules.CanLoadTroopDirect(2, heli, 2, ship));
    At(2, ship).row = 5;
    // Civilians carry nothing; a carrier still being produced neither.
    const int civilian = Add(8, kTransport, 5, 5);
    EXPECT_FALSE(rules.CanLoadTroop(2, heli, 8, civilian, 5, 5, true));
    At(2, ship).flags |= TroopRecord::kProducing;
    EXPECT_FALSE(rules.CanLoadTroop(2, heli, 2, ship, 5, 5, true));
}

TEST_F(TroopStanding, OnABuildingWithStorageOnlyStoredGroundTroopsStand) {
    PutBuilding(2, 2, 2);  // country 1's
    const int tank = Add(1, kTank, 2, 2);
    const int heli = Add(1, kHeli, 2, 2);
    const int stranger = Add(3, kTank, 2, 2);
    struct Case { bool storage, stored; bool tank, heli, stranger; };
    const Case cases[] = {
        {false, false, true, true, false},  // no storage: standing decides
        {true, false, false, true, false},  // a free ground troop on the building
        {true, true, true, true, false},    // stored in it; a stranger's building refuses
    };
    for (const Case& c : cases) {
        game.rules.Set(RuleSwitchId::Storage, c.storage);
        for (int side : {1, 3}) {
            for (int i = 0; i < 3; ++i) {
                TroopRecord* t = map->troops.GetTroop(side, i);
                if (t) t->flags = c.stored ? TroopRecord::kStored : 0;
            }
        }
        EXPECT_EQ(c.tank, rules.CanEnterHex(1, tank, 2, 2)) << c.storage << c.stored;
        EXPECT_EQ(c.heli, rules.CanEnterHex(1, heli, 2, 2)) << c.storage << c.stored;
        EXPECT_EQ(c.stranger, rules.CanEnterHex(3, stranger, 2, 2)) << c.storage << c.stored;
        EXPECT_TRUE(rules.CanEnterHex(1, tank, 3, 3));  // open ground beside it
    }
    EXPECT_FALSE(rules.CanEnterHex(1, 99, 2, 2));  // no such troop

    // The load command follows it: a truck parked on the building, not stored, takes no one.
    game.rules.Set(RuleSwitchId::Storage, 1);
    const int truck = Add(1, kTransport, 2, 2);
    const int infantry = Add(1, kTank, 2, 3);
    EXPECT_FALSE(rules.CanLoadTroopDirect(1, infantry, 1, truck));
    At(1, truck).flags = TroopRecord::kStored;
    EXPECT_TRUE(rules.CanLoadTroopDirect(1, infantry, 1, truck));
}

TEST_F(TroopStanding, DeepLoadingFindsARoomyCarrierAboard) {
    game.weapons[kTransport].carry = {{0x08, 0, 0, 0, 0, 0, 0, 0}, {10, 0, 0, 0, 0, 0, 0, 0}};
    const int outer = Add(1, kTransport, 2, 2);
    const int inner = Add(1, kTransport, 2, 2);
    At(1, outer).PutCargo(inner, false);
    At(1, inner).flags |= TroopRecord::kCarried;
    At(1, inner).carrierSide = 2;
    At(1, inner).carrierRef = static_cast<uint16_t>(outer + 1);
    const int tank = Add(1, kTank, 2, 3);
    EXPECT_FALSE(rules.CanLoadTroopDirect(1, tank, 1, outer));  // its one slot is taken
    EXPECT_TRUE(rules.CanLoadTroopDirect(1, tank, 1, inner));   // reached through the outer one
    EXPECT_TRUE(rules.CanLoadTroopDeep(1, tank, 1, outer));
    std::vector<int> targets;
    rules.CollectLoadTargets(targets, 1, tank, 1, outer);
    EXPECT_EQ(std::vector<int>{inner * 65536 + 1}, targets);
}

TEST_F(TroopStanding, ActingGroundTroopsSpotNearbyLandMines) {
    const int tank = Add(0, kTank, 3, 3);
    const int ship = Add(0, kShip, 3, 3);
    map->planes.Cell(2, 3)->mineKind = MapCellRecord::kLandMine;  // west
    map->planes.Cell(4, 3)->mineKind = MapCellRecord::kSeaMine;   // east
    map->planes.Cell(3, 5)->mineKind = MapCellRecord::kLandMine;  // two rows away
    game.gameCountry = 2;
    rules.MarkActedAndSpotMines(0, tank);
    EXPECT_TRUE(At(0, tank).HasFlag(TroopRecord::kActed));
    EXPECT_EQ(0x04, map->planes.Cell(2, 3)->mineKnownBy);
    EXPECT_EQ(0, map->planes.Cell(4, 3)->mineKnownBy);
    EXPECT_EQ(0, map->planes.Cell(3, 5)->mineKnownBy);
    rules.MarkActedAndSpotMines(0, ship);
    EXPECT_EQ(0x04, map->planes.Cell(4, 3)->mineKnownBy);
    // A carried troop, or no country's turn: acted, nothing spotted.
    map->planes.Cell(2, 3)->mineKnownBy = 0;
    At(0, tank).flags = TroopRecord::kCarried;
    rules.MarkActedAndSpotMines(0, tank);
    At(0, tank).flags = 0;
    game.gameCountry = 9;
    rules.MarkActedAndSpotMines(0, tank);
    EXPECT_TRUE(At(0, tank).HasFlag(TroopRecord::kActed));
    EXPECT_EQ(0, map->planes.Cell(2, 3)->mineKnownBy);
}

TEST_F(TroopStanding, BuildingServicesByOwnerAndAlliance) {
    PutBuilding(1, 1, 3);  // country 2's
    BuildingRecord& b = map->buildings[0];
    b.flags = BuildingRecord::kOnOwnersSupplyLine;
    const int g = kCraftGround;
    EXPECT_TRUE(rules.CanStore(b, 2, g));
    EXPECT_TRUE(rules.CanSupplyFuel(b, 2, g));
    EXPECT_TRUE(rules.CanSupplyAmmunition(b, 2, g));
    EXPECT_TRUE(rules.CanRepair(b, 2, kCraftHelicopter));
    EXPECT_FALSE(rules.CanRepair(b, 2, kCraftShip));
    EXPECT_TRUE(rules.CanReplenish(b, 2, kTank));
    EXPECT_FALSE(rules.CanReplenish(b, 2, kHeli));

    // The owner counting country 5 opens storage and fuel; 5 counting the owner, with the
    // rules on, opens ammunition, repair and replenishment.
    game.allies[2] = 1 << 5;
    EXPECT_TRUE(rules.CanStore(b, 5, g));
    EXPECT_TRUE(rules.CanSupplyFuel(b, 5, g));
    EXPECT_FALSE(rules.CanSupplyAmmunition(b, 5, g));
    game.rules.Set(RuleSwitchId::AmmunitionAtAllies, 1);
    EXPECT_FALSE(rules.CanSupplyAmmunition(b, 5, g));
    game.allies[5] = 1 << 2;
    EXPECT_TRUE(rules.CanSupplyAmmunition(b, 5, g));
    EXPECT_FALSE(rules.CanRepair(b, 5, g));
    game.rules.Set(RuleSwitchId::RepairAtAllies, 1);
    EXPECT_TRUE(rules.CanRepair(b, 5, g));
    game.rules.Set(RuleSwitchId::ReplenishAtAllies, 1);
    EXPECT_TRUE(rules.CanReplenish(b, 5, kTank));

    // A production mask limits replenishment by altitude layer.
    b.layerMask = 1 << 2;
    EXPECT_FALSE(rules.CanReplenish(b, 2, kTank));
    b.layerMask = 1 << 3;
    EXPECT_TRUE(rules.CanReplenish(b, 2, kTank));

    // Off the supply line: no supply, but storage.
    b.flags = 0;
    EXPECT_FALSE(rules.CanSupplyFuel(b, 2, g));
    EXPECT_TRUE(rules.CanStore(b, 2, g));
    // Full storage; then destroyed or ownerless buildings serve no one.
    EXPECT_TRUE(rules.StoreTroop(b, 2, 1));
    EXPECT_TRUE(rules.StoreTroop(b, 2, 2));
    EXPECT_FALSE(rules.StoreTroop(b, 2, 3));
    EXPECT_FALSE(rules.CanStore(b, 2, g));
    b.flags = BuildingRecord::kOnOwnersSupplyLine;
    b.destroyed = 1;
    EXPECT_FALSE(rules.CanSupplyFuel(b, 2, g));
    b.destroyed = 0;
    b.owner = 0;
    EXPECT_FALSE(rules.CanSupplyFuel(b, 2, g));
    // Damage is measured against the terrain's durability.
    b.durability = 29;
    EXPECT_TRUE(rules.IsBuildingDamaged(b));
    b.durability = 30;
    EXPECT_FALSE(rules.IsBuildingDamaged(b));
}

TEST_F(TroopStanding, StorageWithoutServiceMasksTakesGroundTroopsOnly) {
    LandTraits& depot = game.lands[kDepot];
    depot.fuelSupplyMask = depot.ammunitionSupplyMask = depot.repairMask = depot.replenishMask = 0;
    PutBuilding(1, 1, 1);
    EXPECT_TRUE(rules.CanStore(map->buildings[0], 0, kCraftGround));
    EXPECT_FALSE(rules.CanStore(map->buildings[0], 0, kCraftHelicopter));
    depot.storageCapacity = 0;
    EXPECT_FALSE(rules.CanStore(map->buildings[0], 0, kCraftGround));
}

TEST_F(TroopStanding, SupplyVehiclesServeWhatAcceptsThem) {
    const int truck = Add(1, kSupplyTruck, 2, 2);
    const int tank = Add(1, kTank, 2, 3);
    const int ship = Add(1, kShip, 2, 3);
    EXPECT_FALSE(rules.CanSupplyTroop(1, truck, 1, tank, 2, 3));  // an empty supply load
    At(1, truck).ammo[0] = 5;
    EXPECT_TRUE(rules.CanSupplyTroop(1, truck, 1, tank, 2, 3));
    EXPECT_FALSE(rules.CanSupplyTroop(1, truck, 1, ship, 2, 3));  // ships accept no trucks
    EXPECT_FALSE(rules.CanSupplyTroop(1, tank, 1, truck, 2, 3));  // a tank supplies no one
}

}  // namespace

#include "game/rules/movement/QMRCHexOccupancy.h"
#include "game/rules/supply/TroopSupplier.h"

namespace {

TEST_F(TroopStanding, SuppliersBesideTheHexThenOnItWithStacking) {
    QMRCHexOccupancy hexes(*map, game);
    game.rules.Set(RuleSwitchId::Stacking, 1);
    const int tank = Add(1, kTank, 3, 3);
    const int here = Add(1, kSupplyTruck, 3, 3);
    const int beside = Add(1, kSupplyTruck, 4, 3);  // east
    const int enemy = Add(2, kSupplyTruck, 2, 3);   // west, another country's
    for (int t : {here, beside}) At(1, t).ammo[0] = 5;
    At(2, enemy).ammo[0] = 5;
    hexes.SetHexTroop(3, 3, 3, 2, tank);
    hexes.SetHexTroop(3, 3, 2, 2, here);
    hexes.SetHexTroop(4, 3, 3, 2, beside);
    hexes.SetHexTroop(2, 3, 3, 3, enemy);
    EXPECT_EQ(beside, FindAdjacentSupplier(hexes, rules, *map, game, 1, tank, 3, 3));
    At(1, beside).ammo[0] = 0;  // an empty truck supplies nothing: the one on the hex does
    EXPECT_EQ(here, FindAdjacentSupplier(hexes, rules, *map, game, 1, tank, 3, 3));
    At(1, here).ammo[0] = 0;
    EXPECT_EQ(-1, FindAdjacentSupplier(hexes, rules, *map, game, 1, tank, 3, 3));
}

TEST_F(TroopStanding, WithoutStackingOnlyNeighboursSupply) {
    QMRCHexOccupancy hexes(*map, game);
    const int tank = Add(1, kTank, 3, 3);
    const int truck = Add(1, kSupplyTruck, 3, 3);
    At(1, truck).ammo[0] = 5;
    hexes.SetHexTroop(3, 3, 0, 2, truck);  // the truck holds the hex; the tank is aboard
    EXPECT_EQ(-1, FindAdjacentSupplier(hexes, rules, *map, game, 1, tank, 3, 3));
    EXPECT_EQ(truck, FindAdjacentSupplier(hexes, rules, *map, game, 1, tank, 3, 4));
}

}  // namespace
