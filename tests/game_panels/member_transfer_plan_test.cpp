// Merging and splitting in the dialogs' working copies: members move one at a time within
// bounds, the averages follow the members and return exactly to where they started.
#include <gtest/gtest.h>

#include <vector>

#include "game/panels/QMRCMemberTransferPlan.h"

namespace {

TroopRecord Troop(std::vector<int> members, int fuel, int experience, int fatigue) {
    TroopRecord t = {};
    for (size_t i = 0; i < members.size(); ++i) t.members[i] = static_cast<uint8_t>(members[i]);
    t.fuel = static_cast<uint16_t>(fuel);
    t.experience = static_cast<uint16_t>(experience);
    t.fatigue = static_cast<uint16_t>(fatigue);
    return t;
}

std::vector<int> Members(const TroopRecord& t) { return std::vector<int>(t.members, t.members + 10); }

TEST(MergePlan, MembersMoveOneByOneUpToTheTroopSizeAndTheAveragesFollow) {
    // Acting troop: 3 members, fuel 100 before its move of cost 10; partner one step further.
    const TroopRecord acting = Troop({7, 8, 9}, 100, 1000, 30);
    const TroopRecord partner = Troop({0, 5, 0, 6}, 40, 0, 0);  // gaps close up
    QMRCMergePlan plan(acting, partner, 4, 10, 14);
    EXPECT_EQ(90, plan.Left().fuel) << "the move to the end hex is paid";
    EXPECT_FALSE(plan.CanConfirm()) << "nothing moved yet";
    EXPECT_FALSE(plan.CanMoveToLeft()) << "the partner's own members stay";
    EXPECT_EQ((std::vector<int>{5, 6, 0, 0, 0, 0, 0, 0, 0, 0}), Members(plan.Right()));

    ASSERT_TRUE(plan.MoveToRight());
    EXPECT_TRUE(plan.CanConfirm());
    EXPECT_EQ((std::vector<int>{5, 6, 7, 0, 0, 0, 0, 0, 0, 0}), Members(plan.Right()));
    EXPECT_EQ((std::vector<int>{8, 9, 0, 0, 0, 0, 0, 0, 0, 0}), Members(plan.Left()));
    // (max(0, (90 - 4) * 1) + 2 * 40) / 3, (0 * 2 + 1000) / 3, (0 * 2 + 30) / 3
    EXPECT_EQ((86 + 80) / 3, plan.Right().fuel);
    EXPECT_EQ(1000 / 3, plan.Right().experience);
    EXPECT_EQ(10, plan.Right().fatigue);

    ASSERT_TRUE(plan.MoveToRight());
    EXPECT_EQ(4, plan.RightMembers());
    EXPECT_FALSE(plan.CanMoveToRight()) << "the partner is full";
    EXPECT_FALSE(plan.MoveToRight());
    EXPECT_EQ(4, plan.RightMembers());

    // Back to the start: exactly the opening values.
    ASSERT_TRUE(plan.MoveToLeft());
    ASSERT_TRUE(plan.MoveToLeft());
    EXPECT_FALSE(plan.MoveToLeft());
    EXPECT_FALSE(plan.CanConfirm());
    EXPECT_EQ((std::vector<int>{7, 8, 9, 0, 0, 0, 0, 0, 0, 0}), Members(plan.Left()));
    EXPECT_EQ(2, plan.RightMembers());
}

TEST(MergePlan, EveryMemberMayMoveAndTheActingTroopIsThenEmpty) {
    QMRCMergePlan plan(Troop({5, 5}, 50, 0, 0), Troop({5}, 50, 0, 0), 10, 0, 0);
    while (plan.MoveToRight()) {
    }
    EXPECT_EQ(0, plan.Left().CountMembers());
    EXPECT_EQ(3, plan.RightMembers());
    EXPECT_EQ(50, plan.Right().fuel);
}

TEST(MergePlan, FuelNeverGoesBelowZero) {
    // The move costs more than the acting troop holds.
    QMRCMergePlan plan(Troop({5}, 5, 0, 0), Troop({5}, 0, 0, 0), 10, 20, 30);
    EXPECT_EQ(0, plan.Left().fuel);
    ASSERT_TRUE(plan.MoveToRight());
    EXPECT_EQ(0, plan.Right().fuel);
}

TEST(SplitPlan, OpensHalfAndHalfAndAlwaysLeavesOneOnEachSide) {
    struct Case {
        std::vector<int> members;
        int leftAtStart, rightAtStart;
    };
    const Case cases[] = {{{1, 2, 3}, 1, 2}, {{1, 2, 3, 4}, 2, 2}, {{4, 5}, 1, 1}, {{1, 2, 3, 4, 5, 6, 7}, 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members.size());
        QMRCSplitPlan plan(Troop(c.members, 60, 0, 0), 10, 13);
        EXPECT_EQ(c.leftAtStart, plan.Left().CountMembers());
        EXPECT_EQ(c.rightAtStart, plan.RightMembers());
        EXPECT_EQ(c.members[0], plan.Right().members[0]) << "the new troop takes the first members";
        EXPECT_EQ(50, plan.Left().fuel);
        EXPECT_EQ(47, plan.Right().fuel) << "the starting fuel less the move to the new hex";
        while (plan.MoveToRight()) {
        }
        EXPECT_EQ(1, plan.Left().CountMembers());
        EXPECT_EQ(c.members.back(), plan.Left().members[0]);
        while (plan.MoveToLeft()) {
        }
        EXPECT_EQ(1, plan.RightMembers());
        EXPECT_TRUE(plan.CanConfirm());
    }
}

TEST(MemberTransferFuel, FastMoveDoublesOnlyACostAboveTheMoveValue) {
    EXPECT_EQ(6, MemberTransferFuelCost(6, 6, true));
    EXPECT_EQ(14, MemberTransferFuelCost(7, 6, true));
    EXPECT_EQ(7, MemberTransferFuelCost(7, 6, false));
    EXPECT_EQ(0, MemberTransferFuelCost(-1, 6, true)) << "an unreachable hex costs nothing";
}

}  // namespace
