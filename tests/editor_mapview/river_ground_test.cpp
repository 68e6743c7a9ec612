// A hex of a river terrain shows on the editor's map as the game shows it: the river piece of
// its joins over the ground the game draws rivers on, with no second river of the terrain's own
// picture across it.
#include "editor_map_fixture.h"

namespace {

const int kGrassland = 2;   // its picture is the ground the game draws river hexes on
const int kRiverLand = 14;  // 河川

TEST_F(EditorMapTest, ARiverTerrainHexShowsOnlyTheRiverOfItsJoins) {
    map->ScrollTo(0, 0);
    const uint8_t joins = 0x24;  // a course crossing the hex slantwise
    auto setCell = [&](int col, int row, int land) {
        ScenarioCellRecord* cell = doc->CellA(col, row);
        cell->land = static_cast<uint8_t>(land);
        cell->image = state->FindLand(land)->image;
        cell->river = joins;
    };
    setCell(3, 3, kRiverLand);
    setCell(3, 7, kGrassland);  // the same river laid over grassland
    ASSERT_NE(state->FindLand(kRiverLand)->image, state->FindLand(kGrassland)->image);
    for (int zoom : {0, 1, 2}) {
        SCOPED_TRACE(zoom);
        doc->zoom = static_cast<uint8_t>(zoom);
        map->ReloadSets();
        map->RedrawAll();
        const std::vector<uint32_t> all = map->View().ReadPixels();
        const int w = map->View().Geometry().clientWidth, c = map->View().Cell();
        const POINT river = map->CellToClient(3, 3), laid = map->CellToClient(3, 7);
        int differing = 0;
        for (int y = 0; y < c; ++y)
            for (int x = 0; x < c; ++x)
                if (all[(river.y + y) * w + river.x + x] != all[(laid.y + y) * w + laid.x + x]) ++differing;
        EXPECT_EQ(0, differing);
    }
}

}  // namespace
