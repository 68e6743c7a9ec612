#include <gtest/gtest.h>

#include <map>
#include <set>

#include "command_world.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCTargetTroopSearch.h"
#include "open_map_services.h"

namespace {

class CombatValues : public ::testing::Test {
protected:
    std::unique_ptr<CommandWorld> w = MakeWorld();
};

// Attack strength: experience bonus, night, the clamp and the ECM reductions.
TEST_F(CombatValues, AttackStrengthAppliesBonusNightEcmAndClamp) {
    struct Case {
        const char* what;
        int value;        // raw attack value of the gun against class 3
        int experience;
        bool night;
        int flags;        // extra armament flags
        int evasion;      // of the target's mode
        bool hexTarget;
        int expected;
    };
    const Case cases[] = {
        {"plain", 60, 0, false, 0, 0, false, 60},
        {"rank 2 adds 10 percent", 60, 500, false, 0, 0, false, 66},
        {"rank 5 adds 25 percent", 60, 2500, false, 0, 0, false, 75},
        {"night halves", 60, 0, true, 0, 0, false, 30},
        {"zero passes through", 0, 0, false, 0, 0, false, 0},
        {"guided loses the evasion", 60, 0, false, 0x40, 50, false, 30},
        {"evaded to nothing comes out as 1", 60, 0, false, 0x40, 100, false, 1},
        {"a hex target skips ECM", 60, 0, false, 0x40, 100, true, 60},
        {"rank 5 on a high value", 250, 2500, false, 0, 0, false, 312},
    };
    for (const Case& c : cases) {
        w = MakeWorld();
        w->W(kTank).slots[0].targetValue[3] = c.value;
        w->W(kTank).slots[0].flags |= c.flags;
        w->W(kTank).nightPercent = 50;
        w->W(kTank).modes[0].ecmEvasion = c.evasion;
        w->game.night = c.night;
        const int a = w->Add(0, kTank, 2, 2);
        const int t = w->Add(1, kTank, 3, 2);
        w->T(0, a).experience = static_cast<uint16_t>(c.experience);
        const int strength = c.hexTarget ? w->values.CalcAttackStrength(0, a, kHexTargetCode, 2 * 256 + 3, 3, 2, 0)
                                         : w->values.CalcAttackStrength(0, a, 1, t, 3, 2, 0);
        EXPECT_EQ(c.expected, strength) << c.what;
    }
    w = MakeWorld();
    w->W(kTank).slots[0].targetValue[3] = 900;
    const int a = w->Add(0, kTank, 2, 2);
    w->T(0, a).experience = 2500;
    EXPECT_EQ(999, w->values.CalcAttackStrength(0, a, kHexTargetCode, 0, 3, 2, 0));
}

// The battle prediction shows each slot's attack value as the weapon data gives it, by day
// and by night alike.
TEST_F(CombatValues, ThePredictionShowsTheRawAttackValueOfTheSlot) {
    w->W(kTank).nightPercent = 50;
    const int a = w->Add(0, kTank, 1, 1);
    const int d = w->Add(1, kTank, 2, 1);
    for (bool night : {false, true}) {
        w->game.night = night;
        w->PrepareAttack(0, a, 1, d);
        w->values.FillCombatPrediction(w->state.pair);
        EXPECT_EQ(0, w->state.pair.side[0].slot) << night;
        EXPECT_EQ(60, w->state.pair.side[0].prediction[kPredictAttackValue]) << night;
        EXPECT_EQ(60, w->state.pair.side[1].prediction[kPredictAttackValue]) << night;
    }
}

TEST_F(CombatValues, AttackStrengthIsZeroForATiredTroopOrAnEmptySlot) {
    const int a = w->Add(0, kTank, 2, 2);
    const int t = w->Add(1, kTank, 3, 2);
    EXPECT_EQ(0, w->values.CalcAttackStrength(0, a, 1, t, 3, 2, 3));
    w->game.rules.Set(RuleSwitchId::Fatigue, 1);
    w->T(0, a).fatigue = 50;
    EXPECT_EQ(0, w->values.CalcAttackStrength(0, a, 1, t, 3, 2, 0));
}

// ECM cover: (radius - distance + 1) x 10 of the best own jammer of the target's altitude.
TEST_F(CombatValues, CoverComesFromTheBestJammerInReach) {
    const int plane = w->Add(1, kEcmPlane, 5, 5);
    w->Add(1, kEcmPlane, 6, 5);  // distance 1 from (5, 5)
    EXPECT_EQ(30, w->values.CalcCoverPercent(1, plane, 5, 5, 1));  // its own radius 2 at distance 0
    EXPECT_EQ(20, w->values.CalcCoverPercent(1, plane, 7, 5, 1));  // the second plane at distance 1
    EXPECT_EQ(0, w->values.CalcCoverPercent(1, plane, 5, 5, 3));   // no jammer of altitude 3
    EXPECT_EQ(0, w->values.CalcCoverPercent(8, plane, 5, 5, 1));   // the civilians have none
    const int tank = w->Add(1, kTank, 0, 0);
    EXPECT_EQ(0, w->values.CalcCoverPercent(1, tank, 5, 5, 1));  // unmarked hex, no own jammer
    w->game.ecmMarked.push_back({1, 5 * 256 + 5});
    EXPECT_EQ(30, w->values.CalcCoverPercent(1, tank, 5, 5, 1));
}

// Defence: experience, terrain and encirclement, which may push it below zero.
TEST_F(CombatValues, DefenceAddsTerrainAndLosesEncirclement) {
    const int d = w->Add(1, kTank, 4, 4);
    const int a = w->Add(0, kTank, 5, 4);
    EXPECT_EQ(20, w->values.CalcDefenceStrength(1, d, QMRCCombatValues::kNoHex, 0, 0, a, 3));
    w->T(1, d).experience = 2500;
    EXPECT_EQ(25, w->values.CalcDefenceStrength(1, d, QMRCCombatValues::kNoHex, 0, 0, a, 3));
    w->Cell(4, 4).landType = kForest;
    EXPECT_EQ(37, w->values.CalcDefenceStrength(1, d, 4, 4, 0, a, 3));

    // Four more tanks of the attacker around the defender: each adds 60 x 10 / 10.
    w->game.rules.Set(RuleSwitchId::Encirclement, 1);
    w->Add(0, kTank, 3, 4);
    w->Add(0, kTank, 4, 3);
    w->Add(0, kTank, 3, 3);
    w->Add(0, kTank, 4, 5);
    EXPECT_EQ(48, w->values.CalcEncirclementPercent(0, a, 1, d, 4, 4));  // 240 / 5
    EXPECT_EQ(37 * 52 / 100, w->values.CalcDefenceStrength(1, d, 4, 4, 0, a, 3));
    w->W(kTank).slots[0].targetValue[3] = 200;  // 4 x 200 / 5 = 160 percent
    EXPECT_LT(w->values.CalcDefenceStrength(1, d, 4, 4, 0, a, 3), 0);
    w->PrepareAttack(0, a, 1, d);
    EXPECT_LT(w->state.pair.side[1].defence, 0);
    EXPECT_EQ(100, w->values.CalcHitChance(0, w->state.pair, false));
}

TEST_F(CombatValues, HitChanceVariesFromNinetyFiveToOneHundredFivePercent) {
    QMRCCombatantPair pair;
    pair.side[0].attack = 80;
    pair.side[1].defence = 0;
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(w->values.CalcHitChance(0, pair, true));
    EXPECT_EQ(76, *seen.begin());
    EXPECT_EQ(84, *seen.rbegin());
    EXPECT_EQ(80, w->values.CalcHitChance(0, pair, false));
    pair.side[1].defence = 100;
    EXPECT_EQ(1, w->values.CalcHitChance(0, pair, false));
    pair.side[0].attack = 0;
    EXPECT_EQ(0, w->values.CalcHitChance(0, pair, true));
}

TEST_F(CombatValues, RollDamageSpreadsAroundTheHitDamage) {
    QMRCCombatantPair pair;
    struct Case {
        int damage, lo, hi;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{2, 1, 2}, Case{10, 5, 10}}) {
        pair.side[0].hitDamage = static_cast<int16_t>(c.damage);
        std::map<int, int> counts;
        for (int i = 0; i < 1000; ++i) ++counts[w->values.RollDamage(0, pair)];
        EXPECT_EQ(c.lo, counts.begin()->first) << c.damage;
        EXPECT_EQ(c.hi, counts.rbegin()->first) << c.damage;
        if (c.damage == 2) {
            EXPECT_NEAR(500, counts[1], 80);
        }
        if (c.damage == 10) {
            EXPECT_NEAR(500, counts[10], 80);  // 10..14 all count as 10
        }
    }
}

// Slot choice: kills first, then the cheaper ammunition when both wipe the target out.
TEST_F(CombatValues, BestWeaponPrefersKillsThenCheaperAmmunition) {
    TroopWeapon& tank = w->W(kTank);
    tank.slots[1] = tank.slots[0];
    tank.modes[0].ammunition[1] = 10;
    const int a = w->Add(0, kTank, 2, 2);
    const int t = w->Add(1, kInfantry, 3, 2, 1, 10);  // one member: both slots wipe it out
    tank.slots[0].price = 9;
    tank.slots[1].price = 3;
    int kills = -1;
    EXPECT_EQ(1, w->values.ChooseBestWeapon(0, a, 2, 2, 1, t, -1, 0, 0x08, 0, false, &kills, nullptr));
    EXPECT_EQ(1, kills);
    tank.slots[1].price = 9;  // the same price: the earlier slot stays
    EXPECT_EQ(0, w->values.ChooseBestWeapon(0, a, 2, 2, 1, t, -1, 0, 0x08, 0, false, nullptr, nullptr));
    // More kills beat a cheaper slot.
    for (int m = 1; m < 10; ++m) w->T(1, t).members[m] = 10;
    tank.slots[1].shots = 4;
    EXPECT_EQ(1, w->values.ChooseBestWeapon(0, a, 2, 2, 1, t, -1, 0, 0x08, 0, false, nullptr, nullptr));
}

TEST_F(CombatValues, BestWeaponHonoursDistanceFlagsAndWaterPaths) {
    const int gunner = w->Add(0, kGunner, 2, 2);
    const int close = w->Add(1, kTank, 3, 2);
    const int distant = w->Add(1, kTank, 4, 2);
    EXPECT_EQ(-1, w->values.ChooseBestWeapon(0, gunner, 2, 2, 1, close, -1, 0, 0x08, 0, false, nullptr, nullptr));
    EXPECT_EQ(0, w->values.ChooseBestWeapon(0, gunner, 2, 2, 1, distant, -1, 0, 0x08, 0, false, nullptr, nullptr));
    EXPECT_EQ(-1, w->values.ChooseBestWeapon(0, gunner, -1, 4, 1, distant, -1, 0, 0x08, 0, false, nullptr, nullptr));
    EXPECT_EQ(-1, w->values.ChooseBestWeapon(0, gunner, 2, 2, 1, distant, -1, 0, 0x88, 0, false, nullptr, nullptr));
    EXPECT_EQ(-1, w->values.ChooseBestWeapon(0, gunner, 2, 2, 1, distant, -1, 0, 0x08, 0, true, nullptr, nullptr));

    // A torpedo needs a water path within its range, even next door.
    TroopWeapon& tank = w->W(kTank);
    tank.slots[0].kind = 5;
    const int boat = w->Add(0, kTank, 5, 5);
    const int target = w->Add(1, kTank, 6, 5);
    EXPECT_EQ(-1, w->values.ChooseBestWeapon(0, boat, 5, 5, 1, target, -1, 0, 0x08, 0, false, nullptr, nullptr));
    w->game.torpedoCost = 1;
    EXPECT_EQ(0, w->values.ChooseBestWeapon(0, boat, 5, 5, 1, target, -1, 0, 0x08, 0, false, nullptr, nullptr));
}

// A caller that prepared the torpedoes' water reach from the firing hex passes it on: the
// torpedo's path is the one in that range, not one worked out anew.
TEST_F(CombatValues, ATorpedoTakesItsPathFromTheRangeItIsGiven) {
    TroopWeapon& tank = w->W(kTank);
    tank.slots[0].kind = 5;
    tank.slots[0].range = 3;
    const int boat = w->Add(0, kTank, 5, 5);
    const int target = w->Add(1, kTank, 6, 5);  // next door: the gun fires directly
    OpenMapServices services;
    QMRCRulesContext context{w->map, w->game, services};
    auto reach = [&](int movePoints) {
        std::unique_ptr<QMRCMoveRange> range(new QMRCMoveRange(context));
        range->InitAtHex(0, 5, 5, QMRCTargetTroopSearch::kTorpedoMoveType, QMRCTargetTroopSearch::kUnderWaterLayer);
        range->movePoints = movePoints;
        range->Compute();
        return range;
    };
    const struct {
        const char* name;
        int freshCost;    // what a path worked out anew would cost (-1: none)
        int rangeBudget;  // the prepared range's move points (-1: no range given)
        int slot;
    } cases[] = {
        {"no range: the path worked out anew", 1, -1, 0},
        {"no range and no path", -1, -1, -1},
        {"the given range reaches the target", -1, 3, 0},
        {"the given range falls short", 1, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->game.torpedoCost = c.freshCost;
        const std::unique_ptr<QMRCMoveRange> range = c.rangeBudget >= 0 ? reach(c.rangeBudget) : nullptr;
        EXPECT_EQ(c.slot, w->values.ChooseBestWeapon(0, boat, 5, 5, 1, target, -1, 0, 0x08, 0, false, nullptr,
                                                     range.get()));
    }
}

TEST_F(CombatValues, ExpectedLossSurvivesAWeaponWithoutMemberStrength) {
    w->W(kInfantry).strengthPerMember = 0;
    const int a = w->Add(0, kTank, 2, 2);
    const int t = w->Add(1, kInfantry, 3, 2);
    EXPECT_EQ(0, w->values.ChooseBestWeapon(0, a, 2, 2, 1, t, -1, 0, 0x08, 0, false, nullptr, nullptr));
}

TEST_F(CombatValues, UsableBuildingSlotSkipsMissilesAndTiredTroops) {
    TroopWeapon& tank = w->W(kTank);
    tank.slots[0].kind = 2;  // a cruise missile
    tank.slots[1] = tank.slots[0];
    tank.slots[1].kind = 0;
    tank.modes[0].ammunition[1] = 3;
    const int a = w->Add(0, kTank, 2, 2);
    EXPECT_EQ(1, w->values.FindUsableWeaponSlot(0, a, 0, 0));
    EXPECT_EQ(-1, w->values.FindUsableWeaponSlot(0, a, 0x80 | 0x02, 0));
    w->game.rules.Set(RuleSwitchId::Fatigue, 1);
    w->T(0, a).fatigue = 50;
    EXPECT_EQ(-1, w->values.FindUsableWeaponSlot(0, a, 0, 0));
}

}  // namespace
