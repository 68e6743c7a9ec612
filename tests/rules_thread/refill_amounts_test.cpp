// Repair and replenishment amounts: rolls, caps, funds, and handing them out.
#include <gtest/gtest.h>

#include <vector>

#include "game/rules/supply/QMRCRefillAmounts.h"
#include "gamedata/TroopRecord.h"

namespace {

RandomDraw Fixed(int value) {
    return [value](int lo, int hi) { return std::min(hi, std::max(lo, value)); };
}

TEST(ProductionCost, ScalesWithMembersAndPriceFactor) {
    struct Case {
        int perTroop, price, factor, members, full, expected;
    } cases[] = {
        {10, 50, 100, 10, 10, 500},
        {10, 50, 100, 3, 10, 150},    // (unit x 3) / 10
        {10, 50, 150, 3, 10, 225},
        {10, 50, 100, 12, 10, 500},   // never more than the full troop
        {10, 0, 100, 3, 10, 1},       // at least 1
        {10, 50, 100, 1, 0, 500},     // no full count: 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CalcProductionCost(c.perTroop, c.price, c.factor, c.members, c.full));
}

TEST(RepairRoll, OutcomeFollowsRankAndStorageRule) {
    struct Case {
        int draw, rank;
        bool experience, storage;
        int expected;
    } cases[] = {
        {29, 0, false, true, 1}, {30, 0, false, true, 2}, {89, 0, false, true, 2},
        {90, 0, false, true, 3}, {9, 0, true, true, 1},   {10, 0, true, true, 2},
        {40, 0, true, true, 3},  {59, 5, true, true, 1},  {89, 5, true, true, 2},
        {29, 0, false, false, 3}, {95, 9, true, false, 5},  // rank above 5 counts as 5
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, RollRepairOutcome(c.rank, RefillRules{c.experience, c.storage, false, false},
                                                Fixed(c.draw)))
            << c.draw << " " << c.rank;
}

TEST(ReplenishRoll, WithProductionTurnsItDrawsAroundTheShareOfATurn) {
    RefillWeapon w = {10, 20, 4, 50};
    RefillRules turns = {false, true, true, false};
    std::vector<std::pair<int, int>> asked;
    auto recording = [&](int lo, int hi) {
        asked.emplace_back(lo, hi);
        return hi;
    };
    // b = 10 / 4 = 2, top = min(2 + 1, 10) = 3: drawn in [2, 3].
    EXPECT_EQ(3, RollReplenishCount(w, 0, turns, recording));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{2, 3}}), asked);
    // One member a turn: b = 1, top = 2, drawn in [1, 2].
    RefillWeapon slow = {3, 20, 5, 50};
    EXPECT_EQ(1, RollReplenishCount(slow, 0, turns, Fixed(0)));
    // Strength: d = 200, b = 50, top = 75, drawn in [50, 99] and capped at 75.
    EXPECT_EQ(75, CalcReplenishValue(w, 0, turns, Fixed(99)));
    // Without production turns the repair outcome scales the full strength.
    RefillRules plain = {false, true, false, false};
    EXPECT_EQ(2 * 20 * 10 / 10, CalcReplenishValue(w, 0, plain, Fixed(50)));
}

TroopRecord TroopWith(std::initializer_list<int> members, int experience = 0) {
    TroopRecord t = {};
    int i = 0;
    for (int m : members) t.members[i++] = static_cast<uint8_t>(m);
    t.experience = static_cast<uint16_t>(experience);
    return t;
}

TEST(ReplenishCount, CappedByMissingCarrierAndFunds) {
    RefillWeapon w = {6, 20, 2, 50};
    struct Case {
        const char* name;
        int live, roll, carrySize, funds, unit, expected;
    } cases[] = {
        {"roll within missing", 2, 3, -1, 1000, 10, 3},
        {"missing limits", 4, 5, -1, 1000, 10, 2},
        {"carrier caps", 2, 3, 5, 1000, 10, 1},  // 5 x 6 / 10 = 3 members
        {"carrier already full", 4, 3, 5, 1000, 10, -1},
        {"funds limit", 2, 3, -1, 25, 10, 2},
        {"no funds", 2, 3, -1, 0, 10, 0},
    };
    for (const Case& c : cases) {
        TroopRecord t = {};
        for (int i = 0; i < c.live; ++i) t.members[i] = 20;
        EXPECT_EQ(c.expected, CalcReplenishCount(t, w, c.roll, c.carrySize, c.funds, c.unit))
            << c.name;
    }
}

TEST(RepairPoints, HalvedWithoutReplenishingBuildingAndPaidFromFunds) {
    RefillWeapon w = {4, 20, 2, 50};
    TroopRecord t = TroopWith({5, 0, 18, 20, 1});  // the fifth is beyond the weapon's members
    // Missing: 15 + 2 = 17 (the lost member is not repaired).
    EXPECT_EQ(17, CalcRepairPoints(t, w, 40, false, false, 100000, 100));
    EXPECT_EQ(9, CalcRepairPoints(t, w, 17, true, false, 100000, 100));   // (17 + 1) / 2
    EXPECT_EQ(17, CalcRepairPoints(t, w, 17, true, true, 0, 100));        // a carrier pays in stock
    EXPECT_EQ(10, CalcRepairPoints(t, w, 40, false, false, 50, 100));     // 20 x 50 / 100
}

TEST(Refill, RepairFillsMembersInOrderAndNewMembersDiluteExperience) {
    RefillWeapon w = {4, 20, 2, 50};
    TroopRecord t = TroopWith({5, 0, 18, 12}, 90);
    ApplyRepairPoints(t, w, 20);
    EXPECT_EQ((std::vector<int>{20, 0, 20, 15}), std::vector<int>(t.members, t.members + 4));
    EXPECT_EQ(1, AddMembers(t, w, 3));  // only one slot is empty
    EXPECT_EQ((std::vector<int>{20, 20, 20, 15}), std::vector<int>(t.members, t.members + 4));
    EXPECT_EQ(90 * 3 / 4, t.experience);
}

}  // namespace
