// Area fire at a ground point (indirect fire at hexes allowed): the launcher aims at the
// target's hex or a neighbour where it hits the most hostile troops, and holds its fire where
// it would fall beside a friend while friendly fire does damage. The attack planner likewise
// drops an area-weapon attack on a target standing next to a friend.
#include <gtest/gtest.h>

#include "action_fixture.h"

namespace {

const int kRocketLauncher = 261;  // area rockets, range 6, fired standing
const int kTank = 191;
const int kRuleFriendlyFire = 30;
const int kRuleGroundTarget = 46;

class GroundPointProbe : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;
    HexPos Point(int side, int troop, HexPos firing, int slot) { return ChooseGroundPoint(side, troop, firing, slot); }
    bool Choose(int& side, int& troop, int& column, int& row, int& slot) {
        return ChooseAttackTarget(side, troop, column, row, slot);
    }
};

class AreaAttack : public AiActionTest {
protected:
    // The rocket launcher's first slot fires area rockets.
    static const int kRocketSlot = 0;
    HexPos PointFor(int launcher, int target) {
        map->Update(0);
        QMRCThinkRanges ranges(*context, 0, launcher);
        GroundPointProbe probe(*context, 0, launcher, 2);
        probe.SetRanges(&ranges);
        return probe.Point(1, target, At(launcher), kRocketSlot);
    }
};

TEST_F(AreaAttack, TheGroundPointHitsTheMostHostileTroops) {
    struct Case {
        const char* name;
        bool groundTarget, friendlyFire;
        std::vector<HexPos> enemies;  // the first is the target
        std::vector<HexPos> friends;
        HexPos point;                 // (-1, -1) none
    };
    // The launcher stands at (2,6); the target at (6,6).
    const Case cases[] = {
        {"hex targets not allowed", false, false, {{6, 6}, {7, 6}}, {}, {-1, -1}},
        {"a lone target: its own hex", true, false, {{6, 6}}, {}, {6, 6}},
        {"two enemies in a row: the hex between counts them both", true, false, {{6, 6}, {8, 6}}, {}, {7, 6}},
        {"a friend beside the best point, friendly fire off", true, false, {{6, 6}, {8, 6}}, {{7, 5}}, {7, 6}},
        {"friends all around", true, true, {{6, 6}}, {{5, 6}, {5, 7}, {6, 7}, {7, 6}, {6, 5}, {5, 5}}, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        SetRule(kRuleGroundTarget, c.groundTarget ? 1 : 0);
        SetRule(kRuleFriendlyFire, c.friendlyFire ? 1 : 0);
        int target = -1;
        for (const HexPos& e : c.enemies) {
            const int t = AddTroop(1, kTank, e.column, e.row, 10);
            if (target < 0) target = t;
        }
        for (const HexPos& f : c.friends) AddTroop(0, kTank, f.column, f.row, 10);
        const int launcher = AddStocked(0, kRocketLauncher, 2, 6);
        const HexPos point = PointFor(launcher, target);
        EXPECT_EQ(c.point.column, point.column);
        EXPECT_EQ(c.point.row, point.row);
    }
}

TEST_F(AreaAttack, AnAreaAttackSparesATargetBesideAFriendWhileFriendlyFireHurts) {
    struct Case {
        const char* name;
        bool friendlyFire, friendBeside;
        bool attacks;
    };
    const Case cases[] = {
        {"no friend near", true, false, true},
        {"a friend beside, friendly fire off", false, true, true},
        {"a friend beside, friendly fire on", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        SetRule(kRuleFriendlyFire, c.friendlyFire ? 1 : 0);
        AddTroop(1, kTank, 6, 6, 10);
        if (c.friendBeside) AddTroop(0, kTank, 6, 7, 10);
        const int launcher = AddStocked(0, kRocketLauncher, 2, 6);
        map->Update(0);
        QMRCThinkRanges ranges(*context, 0, launcher);
        GroundPointProbe probe(*context, 0, launcher, 2);
        probe.SetRanges(&ranges);
        int side = -1, troop = -1, column = -1, row = -1, slot = -1;
        EXPECT_EQ(c.attacks, probe.Choose(side, troop, column, row, slot));
    }
}

}  // namespace
