#include <gtest/gtest.h>

#include <memory>

#include "fake_game_services.h"
#include "gamedata/QMRCTroopRules.h"

namespace {

using Log = std::vector<std::string>;

// Weapons of the fixture.
const int kCarrier = 10;   // 10 members of 10; takes two troops
const int kInfantry = 20;  // 10 members of 10
const int kShip = 30;      // 1 member of strength 20
const int kTank = 40;      // guns and a cruise missile; can become kTankB
const int kTankB = 41;
const int kHq = 50;

TroopWeapon Weapon(int id, int members, int strength) {
    TroopWeapon w;
    w.id = id;
    w.membersPerTroop = members;
    w.strengthPerMember = strength;
    w.carriedBy = 0x02;
    return w;
}

TroopArmament Armament(int kind, int range, int flags, int valueClass3, int price) {
    TroopArmament a;
    a.present = true;
    a.kind = kind;
    a.range = range;
    a.flags = flags;
    a.targetValue[3] = valueClass3;
    a.price = price;
    a.usable = 1;
    return a;
}

class TroopRules : public ::testing::Test {
protected:
    void SetUp() override {
        TroopWeapon carrier = Weapon(kCarrier, 10, 10);
        carrier.carry = {{0x02, 0x02, 0, 0, 0, 0, 0, 0}, {10, 10, 0, 0, 0, 0, 0, 0}};
        game.weapons[kCarrier] = carrier;
        game.weapons[kInfantry] = Weapon(kInfantry, 10, 10);
        game.weapons[kShip] = Weapon(kShip, 1, 20);

        TroopWeapon tank = Weapon(kTank, 4, 10);
        tank.slots[0] = Armament(0, 2, 0x80, 30, 5);        // gun, fires while moving
        tank.slots[1] = Armament(2, 9, 0x00, 60, 100);      // cruise missile
        tank.slots[2] = Armament(6, 1, 0x00, 0, 3);         // supply load
        tank.slots[3] = Armament(0, 3, 0x04, 10, 0);        // area gun, free shells
        tank.modes[0].ammunition[0] = 20;
        tank.modes[0].ammunition[1] = 2;
        tank.modes[0].ammunition[2] = 10;
        tank.modes[0].ammunition[3] = 8;
        tank.modes[0].fuel = 100;
        tank.modes[0].move = 12;
        tank.modes[0].halfFuelMove = 6;
        tank.sight[3] = 4;
        tank.sight[2] = 6;
        tank.nightPercent = 50;
        tank.transformTarget = kTankB + 1;
        game.weapons[kTank] = tank;
        TroopWeapon tankB = Weapon(kTankB, 4, 10);
        tankB.slots[0] = Armament(0, 2, 0, 30, 8);  // dearer shells
        tankB.slots[4] = Armament(11, 1, 0, 0, 2);  // an engineering load the tank lacks
        tankB.modes[0].ammunition[0] = 25;
        tankB.modes[0].ammunition[4] = 4;
        game.weapons[kTankB] = tankB;
        TroopWeapon hq = Weapon(kHq, 1, 10);
        hq.unitClass = UnitClassHeadquarters;
        hq.modes[0].fuel = 50;
        game.weapons[kHq] = hq;
    }
    int Add(int side, int weapon, int members, int strength) {
        TroopRecord t{};
        t.SetState(1);
        t.weaponId = static_cast<uint16_t>(weapon);
        for (int i = 0; i < members; ++i) t.members[i] = static_cast<uint8_t>(strength);
        return map->troops.AddTroop(side, t);
    }
    TroopRecord& At(int side, int index) { return *map->troops.GetTroop(side, index); }
    void Board(int side, int carrier, int cargoSide, int cargo) {
        ASSERT_TRUE(rules.LoadTroop(side, carrier, cargoSide, cargo));
        rules.BoardCarrier(cargoSide, cargo, side, carrier);
    }
    static void Strengths(int16_t (&out)[10], int count, int strength) {
        for (int i = 0; i < 10; ++i) out[i] = static_cast<int16_t>(i < count ? strength : 0);
    }

    std::unique_ptr<QMRCMapContents> map{new QMRCMapContents};
    FakeGameServices game;
    QMRCTroopRules rules{*map, game};
};

// ---- Members -------------------------------------------------------------------------

TEST_F(TroopRules, NewStrengthsArePackedFromTheFirstMember) {
    const int t = Add(1, kInfantry, 10, 10);
    const int16_t s[10] = {0, 7, -3, 256 + 5, 0, 9, 0, 0, 0, 0};  // the low byte counts
    rules.SetMembers(1, t, s, 8);
    const uint8_t expect[10] = {7, 5, 9, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(expect[i], At(1, t).members[i]) << i;
    rules.SetMembers(1, t, nullptr, 8);
    EXPECT_EQ(0, At(1, t).CountMembers());
}

struct CascadeCase {
    bool sizeLimit;
    int cargoWeapon, cargoMembers, cargoStrength;
    int expectMembers, expectFirstStrength;
};

class MembersCascade : public TroopRules, public ::testing::WithParamInterface<CascadeCase> {};

// The carrier falls from carry size 10 to 5.
TEST_P(MembersCascade, CargoShrinksWithItsCarrier) {
    const CascadeCase& c = GetParam();
    game.rules.Set(RuleSwitchId::CarrySizeLimit, c.sizeLimit);
    game.weapons[kShip].carriedBy = 0x02;
    const int carrier = Add(1, kCarrier, 10, 10);
    const int cargo = Add(1, c.cargoWeapon, c.cargoMembers, c.cargoStrength);
    Board(1, carrier, 1, cargo);
    int16_t half[10];
    Strengths(half, 5, 10);
    rules.SetMembers(1, carrier, half, 3);
    EXPECT_EQ(c.expectMembers, At(1, cargo).CountMembers());
    EXPECT_EQ(c.expectFirstStrength, At(1, cargo).members[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Rule27, MembersCascade,
    ::testing::Values(
        // Off: every cargo's size scales by 5/10, at least 1.
        CascadeCase{false, kInfantry, 3, 10, 1, 10},   // size 3 -> 15/10 = 1
        CascadeCase{false, kInfantry, 8, 10, 4, 10},   // size 8 -> 4
        CascadeCase{false, kInfantry, 1, 10, 1, 10},   // size 1 -> 0, raised to 1
        CascadeCase{false, kShip, 1, 20, 1, 10},       // size 10 -> 5: strength 5 x 20 / 10
        CascadeCase{false, kShip, 1, 7, 1, 4},         // size 4 -> 2: strength 4
        // On: a cargo keeps its size up to the carrier's.
        CascadeCase{true, kInfantry, 3, 10, 3, 10},
        CascadeCase{true, kInfantry, 8, 10, 5, 10},
        CascadeCase{true, kShip, 1, 20, 1, 10}));

TEST_F(TroopRules, CascadeReachesEveryDepthAndFeedsTheStatistics) {
    const int carrier = Add(2, kCarrier, 10, 10);
    const int inner = Add(2, kCarrier, 8, 10);
    const int deep = Add(2, kInfantry, 6, 10);
    game.weapons[kCarrier].carriedBy = 0x02;
    Board(2, carrier, 2, inner);
    Board(2, inner, 2, deep);
    int16_t half[10];
    Strengths(half, 5, 10);
    rules.SetMembers(2, carrier, half, 4);
    EXPECT_EQ(4, At(2, inner).CountMembers());  // 8 x 5 / 10
    EXPECT_EQ(3, At(2, deep).CountMembers());   // 6 x 4 / 8
    const Log expected = {
        "lost 2 5",
        "lost 2 4",
        "lost 2 3",
        "kills 4 3", "losses 2 20 3 3",
        "kills 4 4", "losses 2 10 4 4",
        "kills 4 5", "losses 2 10 5 5",
    };
    EXPECT_EQ(expected, game.log);
}

TEST_F(TroopRules, ATroopBroughtToNothingCountsAsDestroyed) {
    const int t = Add(3, kInfantry, 2, 10);
    At(3, t).condition = TroopRecord::kConditionTransport;
    rules.SetMembers(3, t, nullptr, 6);
    EXPECT_EQ((Log{"lost 3 2", "transport", "kills 6 2", "losses 3 20 2 2", "destroyed 6 3"}),
              game.log);
    // No country caused it: no kills, the loss still counts.
    game.log.clear();
    const int u = Add(3, kInfantry, 1, 10);
    rules.SetMembers(3, u, nullptr, 8);
    EXPECT_EQ((Log{"lost 3 1", "losses 3 20 1 1", "destroyed -1 3"}), game.log);
}

TEST_F(TroopRules, LoopingCargoDoesNotRecurseForever) {
    const int a = Add(1, kCarrier, 10, 10);
    const int b = Add(1, kCarrier, 10, 10);
    At(1, a).PutCargo(b, false);
    At(1, b).PutCargo(a, false);
    int16_t some[10];
    Strengths(some, 2, 10);
    rules.SetMembers(1, a, some, 8);  // ends
    EXPECT_LE(At(1, b).CountMembers(), 10);
}

// ---- Experience ----------------------------------------------------------------------

TEST_F(TroopRules, ExperienceGainsNeedTheRuleAndScaleInACampaign) {
    const int t = Add(0, kInfantry, 5, 10);
    struct Case { bool rule, campaign; int divisor; int support, base, half, large; };
    const Case cases[] = {
        {false, false, 1, 0, 0, 0, 0},
        {true, false, 1, 30, 10, 3, 50},
        {true, true, 3, 10, 4, 1, 17},
        {true, true, 0, 30, 10, 3, 50},  // a divisor of 0 counts as 1
        {true, true, 100, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        game.rules.Set(RuleSwitchId::Experience, c.rule);
        game.campaign = c.campaign;
        game.divisor = c.divisor;
        const int gains[4] = {c.support, c.base, c.half, c.large};
        for (int g = 0; g < 4; ++g) {
            At(0, t).experience = 100;
            if (g == 0) rules.GainExperienceSupport(0, t);
            if (g == 1) rules.GainExperienceBase(0, t);
            if (g == 2) rules.GainExperienceHalf(0, t);
            if (g == 3) rules.GainExperienceLarge(0, t);
            EXPECT_EQ(100 + gains[g], At(0, t).experience)
                << "gain " << g << " rule " << c.rule << " campaign " << c.campaign << "/" << c.divisor;
        }
    }
    game.rules.Set(RuleSwitchId::Experience, 1);
    game.campaign = false;
    At(0, t).experience = 2540;
    rules.GainExperienceLarge(0, t);
    EXPECT_EQ(2550, At(0, t).experience);
}

// ---- Supply --------------------------------------------------------------------------

class SupplyRequests : public TroopRules {
protected:
    void SetUp() override {
        TroopRules::SetUp();
        tank = Add(2, kTank, 2, 10);  // 2 of 4 members
        TroopRecord& t = At(2, tank);
        t.fuel = 60;                  // 40 missing
        t.ammo[0] = 15;               // 25 (the transform target's) - 15 = 10 missing
        t.ammo[1] = 2;                // full
        t.ammo[2] = 4;                // supply load: 6 missing
        t.ammo[3] = 8;                // full
        t.ammo[4] = 1;                // engineering (target only): 3 missing
    }
    SupplyRequest Request() {
        SupplyRequest r;
        r.country = 2;
        r.troop = tank;
        rules.BuildSupplyRequest(r);
        return r;
    }
    int tank = 0;
};

TEST_F(SupplyRequests, WhatATroopLacksAndTheMostEachSlotHolds) {
    EXPECT_TRUE(rules.NeedsFuel(2, tank));
    EXPECT_EQ(25, rules.GetMaxSlotAmmo(2, tank, 0));
    EXPECT_EQ(8, rules.GetSlotPrice(2, tank, 0));
    EXPECT_EQ(11, rules.GetSlotKindOrLinked(2, tank, 4));
    EXPECT_EQ(kArmamentNone, rules.GetSlotKindOrLinked(2, Add(2, kInfantry, 1, 1), 0));
    EXPECT_TRUE(rules.NeedsAmmunition(2, tank));
    EXPECT_TRUE(rules.NeedsCombatAmmunition(2, tank));  // 15 of the tank's own 20
    At(2, tank).ammo[0] = 20;
    EXPECT_FALSE(rules.NeedsCombatAmmunition(2, tank));
    EXPECT_TRUE(rules.NeedsAmmunition(2, tank));        // the target holds 25
    EXPECT_FALSE(rules.NeedsSupplyArmament(2, tank));
    At(2, tank).ammo[4] = 0;
    EXPECT_TRUE(rules.NeedsSupplyArmament(2, tank));
    EXPECT_EQ(8, rules.GetMissingMembers(2, tank));     // complement 0 counts as 10
    At(2, tank).memberComplement = 4;
    EXPECT_EQ(2, rules.GetMissingMembers(2, tank));
    EXPECT_FALSE(rules.NeedsMemberRepair(2, tank));
    At(2, tank).members[1] = 9;
    EXPECT_TRUE(rules.NeedsMemberRepair(2, tank));
}

TEST_F(SupplyRequests, WithoutSupplyCostsEverythingIsFreeAndFilledToTheTop) {
    const SupplyRequest r = Request();
    for (const SupplyPart* part : {&r.fuel, &r.ammunition, &r.engineer, &r.supply}) {
        EXPECT_TRUE(part->needed);
        EXPECT_EQ(0, part->cost);
        EXPECT_TRUE(part->available);
        EXPECT_TRUE(part->chosen);
    }
    rules.ApplySupply(r);
    const TroopRecord& t = At(2, tank);
    EXPECT_EQ(100, t.fuel);
    EXPECT_EQ(25, t.ammo[0]);
    EXPECT_EQ(10, t.ammo[2]);
    EXPECT_EQ(4, t.ammo[4]);
    EXPECT_EQ(Log{"supplied 2 0"}, game.log);
}

TEST_F(SupplyRequests, CostsPerLiveMemberRoundedUp) {
    game.rules.Set(RuleSwitchId::SupplyCosts, 1);
    game.funds[2] = 100000;
    const SupplyRequest r = Request();
    EXPECT_EQ(20, r.fuel.cost);        // 2 x 40 / 4
    EXPECT_EQ(40, r.ammunition.cost);  // 8 x 2 x 10 / 4
    EXPECT_EQ(9, r.supply.cost);       // 3 x 2 x 6 / 4 = 9
    EXPECT_EQ(3, r.engineer.cost);     // 2 x 2 x 3 / 4 = 3
    EXPECT_EQ(20, r.GetFuelCost());
    EXPECT_EQ(52, r.GetAmmunitionCost());
}

TEST_F(SupplyRequests, FundsShortOfTheThreeTogetherLeaveAllThreeOut) {
    game.rules.Set(RuleSwitchId::SupplyCosts, 1);
    game.funds[2] = 45;  // the fuel (20) and the ammunition alone (40), not all three (52)
    const SupplyRequest r = Request();
    EXPECT_TRUE(r.fuel.available);
    for (const SupplyPart* part : {&r.ammunition, &r.engineer, &r.supply}) {
        EXPECT_TRUE(part->needed);
        EXPECT_FALSE(part->available);
        EXPECT_FALSE(part->chosen);
    }
    EXPECT_EQ(0, r.GetAmmunitionCost());
    game.funds[2] = 19;
    EXPECT_FALSE(Request().fuel.available);
}

TEST_F(SupplyRequests, PaidSupplyShrinksToWhatTheFundsBuy) {
    game.rules.Set(RuleSwitchId::SupplyCosts, 1);
    game.funds[2] = 30;
    SupplyRequest r = Request();
    r.ammunition.chosen = true;  // the window may choose what the request left out
    r.supply.chosen = false;
    r.engineer.chosen = false;
    rules.ApplySupply(r);
    const TroopRecord& t = At(2, tank);
    // Fuel: 30 x 4 / 2 = 60 > 40 missing, all 40 for 20. Then 10 left buy
    // 10 x 4 / (8 x 2) = 2 shells for 8.
    EXPECT_EQ(100, t.fuel);
    EXPECT_EQ(17, t.ammo[0]);
    EXPECT_EQ(8, t.ammo[3]);  // price 0, already full
    EXPECT_EQ(4, t.ammo[2]);  // the supply part was not chosen
    EXPECT_EQ((Log{"spend 2 20", "spend 2 8", "supplied 2 0"}), game.log);
    EXPECT_EQ(2u, game.funds[2]);
}

TEST_F(SupplyRequests, FreeShellsFillCompletelyEvenWithCosts) {
    game.rules.Set(RuleSwitchId::SupplyCosts, 1);
    game.funds[2] = 0;
    At(2, tank).ammo[3] = 1;
    SupplyRequest r;
    r.country = 2;
    r.troop = tank;
    r.ammunition.chosen = true;
    rules.ApplySupply(r);
    EXPECT_EQ(8, At(2, tank).ammo[3]);
    EXPECT_EQ(15, At(2, tank).ammo[0]);  // priced: no funds, nothing
}

TEST_F(SupplyRequests, AHeadquartersNeedsNothing) {
    const int hq = Add(2, kHq, 1, 10);
    SupplyRequest r;
    r.country = 2;
    r.troop = hq;
    rules.BuildSupplyRequest(r);
    EXPECT_FALSE(r.AnyNeeded());
    EXPECT_EQ(0, rules.GetMissingMembers(2, hq));
}

TEST_F(SupplyRequests, StocksAreTakenInSlotOrder) {
    TroopWeapon& w = game.weapons[kTank];
    w.slots[4] = Armament(6, 1, 0, 0, 3);  // a second supply load
    At(2, tank).ammo[4] = 5;
    EXPECT_EQ(9, rules.GetSupplyStock(2, tank));
    rules.UseSupplyStock(2, tank, 6);
    EXPECT_EQ(0, At(2, tank).ammo[2]);
    EXPECT_EQ(3, At(2, tank).ammo[4]);
    rules.UseSupplyStock(2, tank, 2);
    EXPECT_EQ(1, At(2, tank).ammo[4]);
    EXPECT_EQ(0, rules.GetEngineerStock(2, tank));
}

// ---- Armaments, sight and movement ---------------------------------------------------

TEST_F(TroopRules, RangesSkipFlyingMissilesButKindRangesCountThem) {
    const int t = Add(1, kTank, 4, 10);
    for (int i = 0; i < 4; ++i) At(1, t).ammo[i] = 1;
    EXPECT_EQ(3, rules.GetBestAttackRange(1, t, 3, 0, 0, 0));
    EXPECT_EQ(2, rules.GetRangeWhileMoving(1, t, 3));
    EXPECT_EQ(3, rules.GetRangeNotWhileMoving(1, t, 3));
    EXPECT_EQ(3, rules.GetRangeWithFlag4(1, t, 3, 0));
    EXPECT_EQ(2, rules.GetRangeWithoutFlag4(1, t, 3, 0));
    EXPECT_EQ(0, rules.GetBestAttackRange(1, t, 4, 0, 0, 0));  // no value against class 4
    EXPECT_EQ(9, rules.GetRangeOfKind(1, t, kArmamentCruiseMissile, false));
    EXPECT_EQ(0, rules.GetRangeOfKind(1, t, kArmamentCruiseMissile, true));
    EXPECT_EQ(0, rules.FindAttackSlot(1, t, 3, 0, 0, 0, 0));
    EXPECT_EQ(3, rules.FindAttackSlot(1, t, 3, 3, 0, 0, 0));
    EXPECT_EQ(-1, rules.FindAttackSlot(1, t, 3, 4, 0, 0, 0));
    EXPECT_TRUE(rules.CanAttackClass(1, t, 3));
    At(1, t).ammo[0] = 0;
    EXPECT_EQ(-1, rules.FindAttackSlot(1, t, 3, 0, 1, 0, 0));
}

TEST_F(TroopRules, AFullyFatiguedTroopHasNoUsableArmament) {
    const int t = Add(1, kTank, 4, 10);
    for (int i = 0; i < 4; ++i) At(1, t).ammo[i] = 1;
    At(1, t).fatigue = 50;
    std::vector<int> slots;
    EXPECT_TRUE(rules.ListUsableSlots(1, t, false, slots, false));  // rule 11 off
    game.rules.Set(RuleSwitchId::Fatigue, 1);
    slots.clear();
    EXPECT_FALSE(rules.CanUseWeapons(1, t));
    EXPECT_EQ(0, rules.GetBestAttackRange(1, t, 3, 0, 0, 0));
    EXPECT_EQ(0, rules.GetRangeOfKind(1, t, kArmamentCruiseMissile, false));
    EXPECT_EQ(-1, rules.FindAttackSlot(1, t, 3, 0, 0, 0, 0));
    EXPECT_FALSE(rules.CanAttackClass(1, t, 3));
    EXPECT_FALSE(rules.ListUsableSlots(1, t, false, slots, false));
    EXPECT_TRUE(slots.empty());
}

TEST_F(TroopRules, UsableSlotsLeaveOutReloadingAndStationaryOnesWhenAsked) {
    const int t = Add(1, kTank, 4, 10);
    for (int i = 0; i < 4; ++i) At(1, t).ammo[i] = 1;
    At(1, t).reloadCountdown[1] = 3;
    At(1, t).reloadCountdown[3] = 2;
    std::vector<int> all, ready, moving;
    rules.ListUsableSlots(1, t, false, all, false);
    rules.ListUsableSlots(1, t, true, ready, false);
    rules.ListUsableSlots(1, t, false, moving, true);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), all);
    EXPECT_EQ((std::vector<int>{0, 2}), ready);
    EXPECT_EQ((std::vector<int>{0}), moving);
    EXPECT_EQ(2, rules.GetMinSlotValue(1, t));
}

TEST_F(TroopRules, AnyUsableSlotIsToldAsTheListWouldTellIt) {
    const int t = Add(1, kTank, 4, 10);
    struct Case {
        const char* what;
        int ammo[4];
        int reload[4];
        bool fatigued;
    };
    const Case cases[] = {
        {"all loaded", {1, 1, 1, 1}, {0, 0, 0, 0}, false},
        {"no ammunition", {0, 0, 0, 0}, {0, 0, 0, 0}, false},
        {"only a stationary slot, ready", {0, 0, 1, 0}, {0, 0, 0, 0}, false},
        {"only the moving slot, reloading", {1, 0, 0, 0}, {2, 0, 0, 0}, false},
        {"only the last slot, reloading", {0, 0, 0, 1}, {0, 0, 0, 2}, false},
        {"loaded but worn out", {1, 1, 1, 1}, {0, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 4; ++i) {
            At(1, t).ammo[i] = c.ammo[i];
            At(1, t).reloadCountdown[i] = c.reload[i];
        }
        At(1, t).fatigue = c.fatigued ? 50 : 0;
        game.rules.Set(RuleSwitchId::Fatigue, c.fatigued ? 1 : 0);
        for (int skipReloading = 0; skipReloading < 2; ++skipReloading)
            for (int whileMoving = 0; whileMoving < 2; ++whileMoving) {
                std::vector<int> slots;
                const bool listed = rules.ListUsableSlots(1, t, skipReloading, slots, whileMoving);
                EXPECT_EQ(listed, rules.HasUsableSlot(1, t, skipReloading, whileMoving))
                    << "skip reloading " << skipReloading << ", while moving " << whileMoving;
            }
    }
    EXPECT_FALSE(rules.HasUsableSlot(1, 999, false, false));
}

TEST_F(TroopRules, SightAndAttackAtNightAndUnderJamming) {
    const int t = Add(1, kTank, 4, 10);
    struct Case { bool layered, night; int jammed, layer, sight; };
    const Case cases[] = {
        {false, false, 0, 3, 6}, {true, false, 0, 3, 4}, {true, true, 0, 3, 2},
        {false, true, 0, 0, 3},  {true, true, 0, 0, 1},  {true, false, 0x04, 3, 1},
    };
    for (const Case& c : cases) {
        game.rules.Set(RuleSwitchId::LayeredSearch, c.layered);
        game.night = c.night;
        At(1, t).jammedBy = static_cast<uint8_t>(c.jammed);
        EXPECT_EQ(c.sight, rules.GetSightRange(1, t, c.layer))
            << c.layered << c.night << c.jammed << " layer " << c.layer;
    }
    game.night = true;
    EXPECT_EQ(15, rules.GetAttackValue(1, t, 0, 3));
    game.weapons[kTank].nightPercent = 1;
    EXPECT_EQ(1, rules.GetAttackValue(1, t, 0, 3));
    EXPECT_EQ(0, rules.GetAttackValue(1, t, 2, 3));
}

TEST_F(TroopRules, MovementIsLimitedByFuel) {
    const int t = Add(1, kTank, 4, 10);
    At(1, t).fuel = 100;
    EXPECT_EQ(12, rules.GetMovePoints(1, t));
    EXPECT_EQ(6, rules.GetHalfFuelMove(1, t));
    At(1, t).fuel = 9;
    EXPECT_EQ(9, rules.GetMovePoints(1, t));
    EXPECT_EQ(4, rules.GetHalfFuelMove(1, t));
    At(1, t).weaponMode = 200;  // a damaged mode byte reads mode 0
    EXPECT_EQ(9, rules.GetMovePoints(1, t));
}

// ---- Carrying ------------------------------------------------------------------------

TEST_F(TroopRules, LoadingUsesTheBestFittingSlot) {
    TroopWeapon& carrier = game.weapons[kCarrier];
    carrier.carry = {{0x0E, 0x02, 0, 0, 0, 0, 0, 0}, {10, 4, 0, 0, 0, 0, 0, 0}};
    TroopWeapon vehicle = Weapon(60, 8, 10);
    vehicle.carriedBy = 0x08;
    game.weapons[60] = vehicle;
    const int c = Add(1, kCarrier, 10, 10);
    const int inf = Add(1, kInfantry, 3, 10);
    const int veh = Add(1, 60, 8, 10);
    const int veh2 = Add(1, 60, 8, 10);
    EXPECT_TRUE(rules.CanCarryTroop(1, c, 1, veh));
    EXPECT_TRUE(rules.LoadTroop(1, c, 1, inf));
    EXPECT_TRUE(rules.LoadTroop(1, c, 1, veh));  // the infantry sits in the narrow slot
    EXPECT_FALSE(rules.LoadTroop(1, c, 1, veh2));
    EXPECT_TRUE(At(1, c).HasFlag(TroopRecord::kCarries));
    // Another country's troop cannot be named by a cargo entry.
    const int foreign = Add(2, kInfantry, 1, 10);
    At(1, c).UnloadTroop(1, veh, 1);
    EXPECT_FALSE(rules.LoadTroop(1, c, 2, foreign));
    // Civilians are marked.
    const int civilian = Add(8, kInfantry, 2, 10);
    EXPECT_TRUE(rules.LoadTroop(1, c, 8, civilian));
    EXPECT_TRUE(At(1, c).CarriesNeutralTroop());
}

// Whether a carrier could carry a troop at all: some slot takes its class and its live members,
// whatever is aboard already. Room beside the troops aboard is the boarding tests' question.
TEST_F(TroopRules, CanCarryTroopAsksForASlotOfTheClassAndSizeNotForRoom) {
    TroopWeapon& carrier = game.weapons[kCarrier];
    carrier.carry = {{0x0E, 0x02, 0, 0, 0, 0, 0, 0}, {5, 4, 0, 0, 0, 0, 0, 0}};
    TroopWeapon other = Weapon(61, 8, 10);
    other.carriedBy = 0x80;  // a class no slot takes
    game.weapons[61] = other;
    const int c = Add(1, kCarrier, 10, 10);
    const int first = Add(1, kInfantry, 3, 10);
    const int second = Add(1, kInfantry, 3, 10);
    const int third = Add(1, kInfantry, 3, 10);
    const int big = Add(1, kInfantry, 6, 10);
    const int foreignClass = Add(1, 61, 1, 10);
    EXPECT_TRUE(rules.CanCarryTroop(1, c, 1, third));
    EXPECT_FALSE(rules.CanCarryTroop(1, c, 1, big)) << "more members than any slot holds";
    EXPECT_FALSE(rules.CanCarryTroop(1, c, 1, foreignClass)) << "no slot takes its class";
    Board(1, c, 1, first);
    Board(1, c, 1, second);
    ASSERT_FALSE(rules.HasFreeCargoSpace(1, c, game.weapons[kInfantry].carriedBy, 3)) << "both slots taken";
    EXPECT_TRUE(rules.CanCarryTroop(1, c, 1, third)) << "a full carrier still carries its kind";
    EXPECT_TRUE(rules.CanCarryTroop(1, c, 1, first));
}

TEST_F(TroopRules, CanCarryTroopOfMeasuresTheCarriedWeaponNotTheCarrier) {
    const int kFerry = 70, kCargo = 71;
    struct Case {
        int ferryMembers, capacity, cargoMembers, cargoClass;
        bool expected;
    } cases[] = {
        {10, 4, 3, 0x02, true},   // a big carrier with a small slot takes a small troop
        {1, 4, 8, 0x02, false},   // a lone carrier has no room for a large troop
        {10, 10, 10, 0x02, true},
        {5, 4, 4, 0x02, true},    // exactly the capacity
        {5, 4, 5, 0x02, false},   // one member over
        {1, 10, 1, 0x04, false},  // a class the slot does not take
        {1, 10, 0, 0x02, true},   // a weapon without a complement counts as one member
    };
    for (const Case& k : cases) {
        TroopWeapon ferry = Weapon(kFerry, 10, 10);
        ferry.carry = {{0x02, 0, 0, 0, 0, 0, 0, 0},
                       {static_cast<uint8_t>(k.capacity), 0, 0, 0, 0, 0, 0, 0}};
        game.weapons[kFerry] = ferry;
        TroopWeapon cargo = Weapon(kCargo, k.cargoMembers, 10);
        cargo.carriedBy = static_cast<uint8_t>(k.cargoClass);
        game.weapons[kCargo] = cargo;
        const int c = Add(1, kFerry, k.ferryMembers, 10);
        EXPECT_EQ(k.expected, rules.CanCarryTroopOf(1, c, kCargo))
            << "ferry members " << k.ferryMembers << " capacity " << k.capacity << " cargo members "
            << k.cargoMembers << " class " << k.cargoClass;
    }
    // The slot a troop aboard takes is not free for another.
    const int c = Add(1, kFerry, 1, 10);
    const int aboard = Add(1, kCargo, 1, 10);
    Board(1, c, 1, aboard);
    EXPECT_FALSE(rules.CanCarryTroopOf(1, c, kCargo));
    EXPECT_FALSE(rules.CanCarryTroopOf(1, c, 999)) << "an unknown weapon";
}

TEST_F(TroopRules, BoardingAndLeavingKeepTheReferences) {
    const int c = Add(1, kCarrier, 10, 10);
    const int t = Add(1, kInfantry, 3, 10);
    rules.BoardCarrier(1, t, 1, c);
    EXPECT_TRUE(At(1, t).HasFlag(TroopRecord::kCarried));
    EXPECT_EQ(2, At(1, t).carrierSide);
    EXPECT_EQ(c + 1, At(1, t).carrierRef);
    EXPECT_EQ(100, At(1, t).carrierStrengthAtBoarding);
    EXPECT_FALSE(rules.CarrierLostStrength(1, t));
    At(1, c).members[0] = 4;
    EXPECT_TRUE(rules.CarrierLostStrength(1, t));
    rules.LeaveCarrier(1, t);
    EXPECT_FALSE(At(1, t).HasFlag(TroopRecord::kCarried));
    EXPECT_EQ(0, At(1, t).carrierRef);
    EXPECT_EQ(c, rules.GetPendingTarget(1, t));
    EXPECT_EQ(-1, rules.GetPendingTarget2(1, t));
    EXPECT_FALSE(rules.CarrierLostStrength(1, t));  // no carrier any more
    At(1, t).flags |= TroopRecord::kStored;
    rules.LeaveBuilding(1, t, 5);
    EXPECT_FALSE(At(1, t).HasFlag(TroopRecord::kStored));
    EXPECT_EQ(4, rules.GetPendingTarget2(1, t));
    EXPECT_EQ(-1, rules.GetPendingTarget(1, t));
}

}  // namespace

namespace {

// ---- Weapon modes and refills --------------------------------------------------------

TEST_F(TroopRules, WeaponModeTakesTheLargerAmmunitionOfTheTransformTarget) {
    const int t = Add(1, kTank, 2, 10);
    game.weapons[kTank].modes[1].ammunition[0] = 3;
    game.weapons[kTank].modes[1].fuel = 40;
    game.weapons[kTankB].modes[1].ammunition[0] = 7;
    game.weapons[kTankB].modes[1].ammunition[4] = 2;
    rules.SetWeaponMode(1, t, 1);
    EXPECT_EQ(1, At(1, t).weaponMode);
    EXPECT_EQ(7, At(1, t).ammo[0]);
    EXPECT_EQ(2, At(1, t).ammo[4]);
    EXPECT_EQ(40, At(1, t).fuel);
    rules.SetWeaponMode(1, t, 4);  // no such mode: unchanged
    EXPECT_EQ(1, At(1, t).weaponMode);
}

TEST_F(TroopRules, RefillAtMapStartFillsPresentMembersOnly) {
    const int t = Add(2, kTank, 0, 0);
    TroopRecord& r = At(2, t);
    r.members[0] = 3;
    r.members[2] = 1;   // member 1 is lost and stays lost
    r.members[6] = 9;   // beyond the weapon's four members
    const int civilian = Add(8, kTank, 1, 1);
    rules.RefillAllTroops();
    const uint8_t expect[10] = {10, 0, 10, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(expect[i], r.members[i]) << i;
    EXPECT_EQ(2, r.memberComplement);
    EXPECT_EQ(100, r.fuel);
    EXPECT_EQ(25, r.ammo[0]);
    EXPECT_EQ(1, At(8, civilian).members[0]);  // civilians are left as they are
}

TEST_F(TroopRules, LoadedTroopsAreClampedToTheirWeapons) {
    const int t = Add(3, kTank, 4, 10);
    TroopRecord& r = At(3, t);
    r.members[1] = 200;
    r.members[5] = 10;
    r.ammo[0] = 30;  // above the target's 25
    r.ammo[2] = 7;   // within 10
    r.fuel = 500;
    rules.ClampTroopsToWeapons();
    EXPECT_EQ(10, r.members[1]);
    EXPECT_EQ(0, r.members[5]);
    EXPECT_EQ(25, r.ammo[0]);
    EXPECT_EQ(7, r.ammo[2]);
    EXPECT_EQ(100, r.fuel);
}

TEST_F(TroopRules, CargoOfAClassIsFoundByItsEntry) {
    game.weapons[kInfantry].unitClass = 37;
    const int c = Add(1, kCarrier, 10, 10);
    const int ship = Add(1, kShip, 1, 20);
    const int inf = Add(1, kInfantry, 3, 10);
    At(1, c).PutCargo(ship, false);
    At(1, c).PutCargo(inf, false);
    EXPECT_EQ(inf + 1, rules.FindCargoOfClass(1, c, 37));
    EXPECT_EQ(0, rules.FindCargoOfClass(1, c, 38));
}

}  // namespace
