// The attack planner's last resort, a firing hex reached through interception zones, is
// taken only when no visible hostile interceptor can reach the route, or when the attacker
// outnumbers the only one it meets (and then half the time). Ships are never risked.
#include <gtest/gtest.h>

#include "action_fixture.h"

namespace {

const int kAttackHelicopter = 131;  // low flyer, 6 members
const int kAntiAircraft = 281;      // ground, intercepts low flyers 2 hexes out
const int kDestroyer = 441;         // ship, intercepts low flyers 2 hexes out, 1 member
const int kRuleInterception = 31;

// Asks the base operation directly: the planner reaches it only when no safe hex exists.
class FiringHexProbe : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;
    bool Safe(int column, int row) { return IsFiringHexSafe(column, row); }
    using QMRCThinkProcAction::ChooseAttackTarget;
};

class FiringHex : public AiActionTest {};

TEST_F(FiringHex, InterceptorsAlongTheRouteDecide) {
    struct Case {
        const char* name;
        bool rule;
        int enemyWeapon;  // 0 none
        HexPos enemyAt;
        bool allied;
        int enemyMembers;
        bool safe;  // meaningful when draws is 0
        int draws;  // draws of the pool: a weaker interceptor is risked on one
    };
    // The helicopter at (4,6) fires from (8,6): its route ends there, coming from the west.
    const Case cases[] = {
        {"interception off", false, kAntiAircraft, HexPos{9, 6}, false, 10, true, 0},
        {"no interceptor", true, 0, HexPos{}, false, 10, true, 0},
        {"a stronger interceptor beside the route", true, kAntiAircraft, HexPos{9, 6}, false, 10, false, 0},
        {"a stronger interceptor two hexes off the route", true, kAntiAircraft, HexPos{10, 6}, false, 10, false, 0},
        {"a stronger interceptor out of its reach", true, kAntiAircraft, HexPos{11, 6}, false, 10, true, 0},
        {"an allied interceptor", true, kAntiAircraft, HexPos{9, 6}, true, 10, true, 0},
        {"a weaker interceptor beside the route", true, kAntiAircraft, HexPos{9, 6}, false, 3, false, 1},
        {"a weaker interceptor at sea", true, kDestroyer, HexPos{9, 6}, false, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        SetRule(kRuleInterception, c.rule ? 1 : 0);
        if (c.allied) state->GetCountry(0).allianceMask = state->GetCountry(1).allianceMask = 3;
        if (c.enemyWeapon) AddTroop(1, c.enemyWeapon, c.enemyAt.column, c.enemyAt.row, c.enemyMembers);
        const int helicopter = AddTroop(0, kAttackHelicopter, 4, 6, 6);
        map->Update(0);
        QMRCThinkRanges ranges(*context, 0, helicopter);
        FiringHexProbe probe(*context, 0, helicopter, 2);
        probe.SetRanges(&ranges);
        const int before = state->randomPool.Position();
        const bool safe = probe.Safe(8, 6);
        EXPECT_EQ(c.draws, state->randomPool.Position() - before);
        if (c.draws == 0) {
            EXPECT_EQ(c.safe, safe);
        }
    }
}

// The planner's first search for a hex to fire from after a move keeps off the hexes where
// troops were intercepted or ambushed only while interception is played; without it any hex
// is taken, the nearest first.
TEST_F(FiringHex, TheFirstSearchKeepsOffInterceptionZonesOnlyWhenInterceptionIsPlayed) {
    const int kTank = 191;
    const HexPos heliAt{3, 6}, tankAt{11, 6};
    for (int rule : {0, 1}) {
        SCOPED_TRACE(rule ? "interception played" : "interception not played");
        HexPos chosen[2];
        for (int round = 0; round < 2; ++round) {
            ASSERT_NO_FATAL_FAILURE(Restart());
            SetRule(kRuleInterception, rule);
            AddTroop(1, kTank, tankAt.column, tankAt.row, 10);
            const int helicopter = AddTroop(0, kAttackHelicopter, heliAt.column, heliAt.row, 6);
            // The second round marks the first round's firing hex as a zone in every layer.
            if (round == 1) state->mapContents.planes.Cell(chosen[0].column, chosen[0].row)->layerMarks = 0xFF;
            map->Update(0);
            QMRCThinkRanges ranges(*context, 0, helicopter);
            FiringHexProbe probe(*context, 0, helicopter, 2);
            probe.SetRanges(&ranges);
            int side = -1, troop = -1, column = -1, row = -1, slot = -1;
            ASSERT_TRUE(probe.ChooseAttackTarget(side, troop, column, row, slot));
            EXPECT_EQ(1, side);
            chosen[round] = HexPos{column, row};
            ASSERT_FALSE(chosen[round] == heliAt) << "the helicopter moves to fire";
        }
        if (rule)
            EXPECT_FALSE(chosen[1] == chosen[0]) << "the marked hex is passed over";
        else
            EXPECT_TRUE(chosen[1] == chosen[0]) << "the marked hex is still the nearest";
    }
}

}  // namespace
