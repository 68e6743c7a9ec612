#include <gtest/gtest.h>

#include "command_world.h"
#include "open_map_services.h"
#include "game/rules/commands/QMRCCommandSelection.h"
#include "game/rules/movement/QMRCMoveRangeActingRange.h"

namespace {

// The answers of the open map, with interception radii for the fixture's gunners.
class InterceptingServices : public OpenMapServices {
public:
    int gunnerZone = 0;
    bool GetWeaponSearchValues(int weapon, WeaponSearchValues& values) const override {
        if (weapon == kGunner)
            for (int& r : values.intercept) r = gunnerZone;
        return true;
    }
};

// A troop selected by the user, with the real movement range behind the selection.
class MoveRangeSelection : public ::testing::Test {
protected:
    uint16_t Mark(int c, int r) { return *w->map.planes.Mark(c, r); }
    bool Reachable(int c, int r) { return (Mark(c, r) & kMarkReachable) != 0; }

    std::unique_ptr<CommandWorld> w = MakeWorld();
    InterceptingServices services;
    QMRCRulesContext context{w->map, w->game, services};
    QMRCMoveRange range{context};
    QMRCMoveRangeActingRange acting{range};
    QMRCCommandAvailability checks{w->values, kPhaseAction};
    QMRCCommandSelection selection{w->values, w->state, acting, checks};
};

TEST_F(MoveRangeSelection, ASelectedTroopShowsItsReachOnTheMarkLayer) {
    w->W(kTank).modes[0].move = 3;
    const int t = w->Add(0, kTank, 1, 1);
    selection.SelectTroop(0, t, false);
    EXPECT_EQ(3, w->state.movePoints);
    EXPECT_TRUE(Reachable(4, 1));
    EXPECT_FALSE(Reachable(5, 1));
    EXPECT_EQ(kMarkSelected | kMarkRouteStart | kMarkReachable, Mark(1, 1));

    selection.SetRouteTarget(3, 1);
    EXPECT_EQ(2u, w->state.routeHexes.size());
    EXPECT_EQ(2, w->state.waypoints.back().cumulativeCost);
    EXPECT_TRUE(Reachable(4, 1));   // one point left from (3, 1)
    EXPECT_FALSE(Reachable(5, 1));
}

// An enemy three hexes ahead: its hex is never reachable, and its zone of control stops the
// range at the hexes around it, so the hex behind it is out of reach although within the points.
TEST_F(MoveRangeSelection, AnEnemyAndItsZoneOfControlEndTheRange) {
    w->game.rules.Set(RuleSwitchId::Zoc, 1);
    w->W(kTank).modes[0].move = 3;
    const int t = w->Add(0, kTank, 1, 1);
    w->Add(1, kTank, 3, 1);
    selection.SelectTroop(0, t, false);
    EXPECT_TRUE(Reachable(2, 1));    // inside the zone: entered, not left
    EXPECT_FALSE(Reachable(3, 1));   // the enemy's own hex
    EXPECT_FALSE(Reachable(4, 1));   // behind it
    EXPECT_TRUE(Reachable(1, 3));    // away from it the points go as far as ever
    EXPECT_TRUE(Reachable(0, 4));
}

TEST_F(MoveRangeSelection, AnEnemyWithoutZonesOfControlStillHoldsItsHex) {
    w->W(kTank).modes[0].move = 3;
    const int t = w->Add(0, kTank, 1, 1);
    w->Add(1, kTank, 3, 1);
    selection.SelectTroop(0, t, false);
    EXPECT_FALSE(Reachable(3, 1));
    EXPECT_TRUE(Reachable(4, 0));    // around the enemy, three steps
    EXPECT_TRUE(Reachable(2, 1));
}

TEST_F(MoveRangeSelection, AWaypointInsideAnEnemyZoneEndsTheReachableArea) {
    w->game.rules.Set(RuleSwitchId::Zoc, 1);
    w->W(kTank).modes[0].move = 4;
    const int t = w->Add(0, kTank, 1, 1);
    w->Add(1, kTank, 3, 1);
    selection.SelectTroop(0, t, false);
    selection.SetRouteTarget(2, 1);
    EXPECT_TRUE(Reachable(2, 1));
    for (int d = 0; d < kHexDirections; ++d) {
        HexPos n;
        w->map.planes.GetHexNeighbor(n, 2, 1, d);
        EXPECT_FALSE(Reachable(n.column, n.row)) << n.column << "," << n.row;
    }
}

TEST_F(MoveRangeSelection, AnEnemyInterceptionZoneMarksItsHexesAsDangerous) {
    w->game.rules.Set(RuleSwitchId::Interception, 1);
    services.gunnerZone = 2;
    w->W(kTank).modes[0].move = 3;
    const int t = w->Add(0, kTank, 1, 5);
    w->Add(1, kGunner, 6, 5);
    selection.SelectTroop(0, t, false);
    EXPECT_EQ(kMarkDanger, Mark(4, 5) & (kMarkDanger | kMarkReachable));  // two hexes from the gunner
    EXPECT_EQ(kMarkReachable, Mark(3, 5) & (kMarkDanger | kMarkReachable));
}

// Either per-hex mark byte holds interception zones by altitude layer.
TEST_F(MoveRangeSelection, ACellsMarkBytesAreDangerousForTheirLayersOnly) {
    w->W(kTank).modes[0].move = 3;
    const int t = w->Add(0, kTank, 1, 1);
    w->Cell(2, 1).layerMarks = 1 << 3;  // the ground layer
    w->Cell(1, 2).layerMarks = 1 << 1;  // high air
    w->Cell(0, 1).flags = 1 << 3;
    w->Cell(2, 0).flags = 1 << 2;       // low air
    selection.SelectTroop(0, t, false);
    EXPECT_EQ(kMarkDanger, Mark(2, 1) & (kMarkDanger | kMarkReachable));
    EXPECT_EQ(kMarkReachable, Mark(1, 2) & (kMarkDanger | kMarkReachable));
    EXPECT_EQ(kMarkDanger, Mark(0, 1) & (kMarkDanger | kMarkReachable));
    EXPECT_EQ(kMarkReachable, Mark(2, 0) & (kMarkDanger | kMarkReachable));
}

// A troop picked for an auto-move order shows its whole fuel reach, enemies or not.
TEST_F(MoveRangeSelection, AutoMoveSelectionShowsTheWholeFuelReach) {
    w->game.rules.Set(RuleSwitchId::Zoc, 1);
    const int t = w->Add(0, kTank, 1, 1);
    w->T(0, t).fuel = 3;
    w->Add(1, kTank, 3, 1);
    w->state.autoMoveSelectionMode = 1;
    selection.SelectTroop(0, t, false);
    EXPECT_TRUE(Reachable(4, 1));
}

}  // namespace
