// The main window's display switches (View menu, info panel toggles) reach the map at its
// next paint: the zone overlays and the troop layers show as they were set.
#include "map_window_fixture.h"

namespace {

int ChangedInHex(QMRCMapWindow& map, const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int column,
                 int row) {
    const POINT p = map.View().Geometry().HexToPoint(column, row);
    const int c = map.View().Cell(), width = map.View().Geometry().clientWidth;
    int changed = 0;
    for (int y = p.y; y < p.y + c; ++y)
        for (int x = p.x; x < p.x + c; ++x) changed += a[y * width + x] != b[y * width + x];
    return changed;
}

TEST_F(MapWindowTest, DisplaySwitchesShowAtTheNextPaint) {
    AddTroop(0, kTank, 4, 4);
    ActionPhase();
    state->detectionGrid->Mark(1, 8, 5, 1, 1, 2);  // an enemy zone of control, seen by country 0
    auto paint = [&] {
        InvalidateRect(map->hwnd, nullptr, FALSE);
        UpdateWindow(map->hwnd);
        return map->View().ReadPixels();
    };
    const std::vector<uint32_t> plain = paint();

    peers.switches.zoc = 0x04;
    const std::vector<uint32_t> zones = paint();
    EXPECT_EQ(0x04, map->View().Settings().zoneDisplayMask);
    EXPECT_GT(ChangedInHex(*map, plain, zones, 8, 5), 0) << "the enemy zone shows";
    EXPECT_EQ(0, ChangedInHex(*map, plain, zones, 4, 4)) << "the troop's hex lies outside it";

    peers.switches.troopLayers = 0;
    const std::vector<uint32_t> noTroops = paint();
    EXPECT_GT(ChangedInHex(*map, zones, noTroops, 4, 4), 0) << "the tank is hidden";

    peers.switches = QMRCMapDisplaySwitches();
    EXPECT_EQ(0, ChangedInHex(*map, plain, paint(), 8, 5)) << "back as it was";
}

}  // namespace
