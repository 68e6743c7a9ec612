// The play set-up: frame counts, scene scripts, falls and joined panes of seeded battles.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/battle/QMRCBattlePlan.h"
#include "tests/game_battle/battle_fixture.h"

namespace {

struct PlanCase {
    const char* name;
    Side attacker, defender;
    bool counterFire;
    int frames;
    std::vector<int> attackerScript, defenderScript;
    int attackerFalls, defenderFalls;
};

TEST(BattlePlan, FrameCountsScriptsAndFalls) {
    const PlanCase cases[] = {
        {"both fire", With(1, 0, 1, 10, 8, 2), With(2, 0, 1, 6, 3, 5), false, 150, {1, 2, 0, 0, 0}, {1, 2, 0, 0, 0}, 2, 3},
        {"hidden attacker", With(9, 0, 1, 10, 10, 0), With(2, 0, 1, 6, 4, 0), false, 75, {3, 3, 3, 0, 0},
         {2, 0, 0, 0, 0}, 0, 2},
        {"hidden defender, armed attacker", With(1, 0, 1, 10, 10, 3), With(9, 0, 1, 6, 3, 0), false, 150,
         {1, 2, 0, 0, 0}, {3, 3, 3, 0, 0}, 0, 3},
        {"hidden defender, unarmed attacker", With(1, 0, 0, 10, 10, 0), With(9, 0, 1, 6, 6, 0), false, 75,
         {2, 0, 0, 0, 0}, {3, 3, 3, 0, 0}, 0, 0},
        {"counter-fire answered", With(1, 0, 1, 10, 7, 4), With(2, 0, 1, 8, 5, 3), true, 300, {1, 0, 0, 2, 0},
         {0, 2, 1, 0, 0}, 3, 3},
        {"counter-fire, defender wiped out", With(1, 0, 1, 10, 10, 6), With(2, 0, 1, 6, 0, 0), true, 150,
         {1, 0, 0, 2, 0}, {0, 2, 1, 0, 0}, 0, 6},
        {"burst strike on eight", With(1, 0, 64, 10, 10, 0), With(2, 0, 1, 8, 8, 0), false, 225, {1, 2, 0, 0, 0},
         {1, 2, 4, 0, 0}, 0, 3},
        {"beam on a kind-31 target", With(1, 0, 82, 10, 10, 1), With(2, 31, 1, 10, 9, 0), false, 75,
         {1, 2, 0, 0, 0}, {1, 2, 0, 0, 0}, 0, 1},
        {"one figure carrying the count", With(1, 0, 1, 10, 10, 6), With(2, 7, 1, 10, 4, 0), false, 150,
         {1, 2, 0, 0, 0}, {1, 2, 0, 0, 0}, 0, 6},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BattlePlan plan = Battle(c.attacker, c.defender, c.counterFire).Plan();
        EXPECT_EQ(c.frames, plan.totalFrames);
        EXPECT_EQ(c.attackerScript, std::vector<int>(plan.script[0], plan.script[0] + 5));
        EXPECT_EQ(c.defenderScript, std::vector<int>(plan.script[1], plan.script[1] + 5));
        EXPECT_EQ(c.attackerFalls, plan.CountFalls(0));
        EXPECT_EQ(c.defenderFalls, plan.CountFalls(1));
    }
}

TEST(BattlePlan, KillingShotsAimAtDifferentFiguresForEverySeed) {
    // Three of six fall to five hits: shots 0-2 kill three different figures, shots 3 and 4
    // hit figures that got one extra hit point each.
    const Battle battle(With(1, 0, 1, 10, 10, 5), With(2, 0, 1, 6, 3, 0), false);
    for (unsigned seed = 1; seed < 40; ++seed) {
        const BattlePlan plan = battle.Plan(seed);
        const BattleSideState& a = plan.side[0];
        std::set<int> killed(a.target, a.target + 3);
        EXPECT_EQ(3u, killed.size()) << "seed " << seed;
        int extra = 0;
        for (int i = 0; i < 6; ++i) extra += plan.side[1].hitPoints[i] - 1;
        EXPECT_EQ(2, extra) << "seed " << seed;
        EXPECT_EQ(3, plan.CountFalls(1)) << "seed " << seed;
        for (int i = 0; i < 10; ++i) EXPECT_LT(a.target[i], 6) << "seed " << seed;
    }
}

TEST(BattlePlan, SameSeedSamePlan) {
    const Battle battle(With(1, 0, 1, 10, 6, 4), With(2, 0, 1, 10, 4, 6), false);
    const BattlePlan one = battle.Plan(99), two = battle.Plan(99), other = battle.Plan(100);
    EXPECT_EQ(std::vector<int>(one.side[0].target, one.side[0].target + 10),
              std::vector<int>(two.side[0].target, two.side[0].target + 10));
    EXPECT_EQ(std::vector<int>(one.side[1].jitterA, one.side[1].jitterA + 10),
              std::vector<int>(two.side[1].jitterA, two.side[1].jitterA + 10));
    EXPECT_NE(std::vector<int>(one.side[1].jitterA, one.side[1].jitterA + 10),
              std::vector<int>(other.side[1].jitterA, other.side[1].jitterA + 10));
}

TEST(BattlePlan, CountsBeyondTenAreCut) {
    const BattlePlan plan = Battle(With(1, 0, 1, 40, 40, 99), With(2, 0, 1, 25, -3, 0), false).Plan();
    EXPECT_EQ(10, plan.side[0].figureCount);
    EXPECT_EQ(10, plan.CountFalls(1));
    EXPECT_EQ(150, plan.totalFrames);
}

TEST(BattlePlan, JoinedPaneAndPlacement) {
    struct Case {
        const char* name;
        int attackerKind, attackerAltitude, defenderKind, defenderAltitude;
        bool joined0, joined1;
    } cases[] = {
        {"two surface units", 0, 3, 7, 4, false, false},
        {"surface attacked from the air", 10, 1, 0, 3, false, true},
        {"surface attacker on a submarine", 7, 4, 21, 5, true, false},
        {"kind 5 attacked from the air", 10, 1, 5, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Side a = With(1, c.attackerKind, 1, 10, 10, 0), d = With(2, c.defenderKind, 1, 10, 10, 0);
        a.altitude = c.attackerAltitude;
        d.altitude = c.defenderAltitude;
        const BattlePlan plan = Battle(a, d, false).Plan();
        EXPECT_EQ(c.joined0, plan.joined[0]);
        EXPECT_EQ(c.joined1, plan.joined[1]);
    }
    const BattlePlan ground = Battle(With(1, 0, 1, 10, 10, 0), With(2, 0, 1, 10, 10, 0), false).Plan();
    BattlePanePlacement wide = PlaceBattlePanes(ground, 1024, 768), narrow = PlaceBattlePanes(ground, 800, 600);
    EXPECT_EQ(4, wide.x[0]);
    EXPECT_EQ(520, wide.x[1]);
    EXPECT_EQ(0, narrow.x[0]);
    EXPECT_EQ(300, narrow.x[1]);
    Side plane = With(1, 10, 1, 10, 10, 0);
    plane.altitude = 1;
    const BattlePlan air = Battle(plane, With(2, 21, 1, 10, 10, 0), false).Plan();
    const BattlePanePlacement sky = PlaceBattlePanes(air, 1024, 768);
    EXPECT_EQ(768 / 2 - 150 - 37, sky.y[0]);  // the aircraft's pane stands higher
    EXPECT_EQ(768 / 2 - 150 + 37, sky.y[1]);
}

}  // namespace
