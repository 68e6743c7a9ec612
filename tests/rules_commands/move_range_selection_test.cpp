#include <gtest/gtest.h>

#include "command_world.h"
#include "game/rules/QMRCCommandSelection.h"
#include "game/rules/QMRCMoveRangeActingRange.h"
#include "game/rules/QMRCRulesContext.h"

namespace {

// The further answers the movement range asks for; nothing on this open map needs them.
class OpenMapServices : public QMRCRulesServices {
public:
    bool IsActiveCountry(int c) const override { return c >= 0 && c < 8; }
    int GetCurrentCountry() const override { return 0; }
    bool GetStoredHqHex(int, int&, int&) const override { return false; }
    int GetTargetCountry(int) const override { return -1; }
    int GetLargeCityLandType() const override { return -1; }
    int DrawRandom(int lo, int) override { return lo; }
    bool GetWeaponSearchValues(int, WeaponSearchValues&) const override { return true; }
    bool GetLandSearchValues(int, LandSearchValues&) const override { return true; }
    QMRCCountryMaskLayers& GetSearchMap() override { return searchMap; }
    QMRCDetectionLayers& GetDetectionLayers() override { return detection; }
    QMRCDetectionGrid& GetDetectionGrid() override { return grid; }
    void OnSupplyLinesUpdated() override {}

    QMRCCountryMaskLayers searchMap{10, 10};
    QMRCDetectionLayers detection{10, 10};
    QMRCDetectionGrid grid{10, 10};
};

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
