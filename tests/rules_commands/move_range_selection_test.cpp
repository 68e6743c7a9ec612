#include <gtest/gtest.h>

#include "command_world.h"
#include "open_map_services.h"
#include "game/rules/commands/QMRCCommandSelection.h"
#include "game/rules/movement/QMRCMoveRangeActingRange.h"

namespace {

TEST(MoveRangeSelection, ASelectedTroopShowsItsReachOnTheMarkLayer) {
    std::unique_ptr<CommandWorld> w = MakeWorld();
    OpenMapServices services;
    QMRCRulesContext context(w->map, w->game, services);
    QMRCMoveRange range(context);
    QMRCMoveRangeActingRange acting(range);
    QMRCCommandAvailability checks(w->values, kPhaseAction);
    QMRCCommandSelection selection(w->values, w->state, acting, checks);
    w->W(kTank).modes[0].move = 3;
    const int t = w->Add(0, kTank, 1, 1);
    selection.SelectTroop(0, t, false);
    EXPECT_EQ(3, w->state.movePoints);
    EXPECT_TRUE(*w->map.planes.Mark(4, 1) & kMarkReachable);
    EXPECT_FALSE(*w->map.planes.Mark(5, 1) & kMarkReachable);
    EXPECT_EQ(kMarkSelected | kMarkRouteStart | kMarkReachable, *w->map.planes.Mark(1, 1));

    selection.SetRouteTarget(3, 1);
    EXPECT_EQ(2u, w->state.routeHexes.size());
    EXPECT_EQ(2, w->state.waypoints.back().cumulativeCost);
    EXPECT_TRUE(*w->map.planes.Mark(4, 1) & kMarkReachable);   // one point left from (3, 1)
    EXPECT_FALSE(*w->map.planes.Mark(5, 1) & kMarkReachable);
}

}  // namespace
