// A hex of a river terrain is drawn as every other hex: the terrain tile of its cell's image
// number, with the river piece of its joins over it. The land type does not choose the
// ground; the game draws such a hex the same way.
#include "editor_map_fixture.h"

namespace {

const int kGrassland = 2;
const int kRiverLand = 14;  // 河川

TEST_F(EditorMapTest, ARiverTerrainHexIsDrawnOnTheTileOfItsImageNumber) {
    map->ScrollTo(0, 0);
    const uint8_t joins = 0x24;  // a course crossing the hex slantwise
    const int riverImage = state->FindLand(kRiverLand)->image;
    auto setCell = [&](int col, int row, int land, int image) {
        ScenarioCellRecord* cell = doc->CellA(col, row);
        cell->land = static_cast<uint8_t>(land);
        cell->image = static_cast<uint16_t>(image);
        cell->river = joins;
    };
    setCell(3, 3, kRiverLand, riverImage);
    setCell(3, 7, kGrassland, riverImage);  // another land with the same image number
    setCell(5, 5, kGrassland, state->FindLand(kGrassland)->image);
    ASSERT_NE(riverImage, state->FindLand(kGrassland)->image);
    for (int zoom : {0, 1, 2}) {
        SCOPED_TRACE(zoom);
        doc->zoom = static_cast<uint8_t>(zoom);
        map->ReloadSets();
        map->RedrawAll();
        const std::vector<uint32_t> all = map->View().ReadPixels();
        const int w = map->View().Geometry().clientWidth, c = map->View().Cell();
        auto differing = [&](POINT a, POINT b) {
            int n = 0;
            for (int y = 0; y < c; ++y)
                for (int x = 0; x < c; ++x)
                    if (all[(a.y + y) * w + a.x + x] != all[(b.y + y) * w + b.x + x]) ++n;
            return n;
        };
        const POINT river = map->CellToClient(3, 3);
        EXPECT_EQ(0, differing(river, map->CellToClient(3, 7))) << "the image number chooses the tile";
        EXPECT_LT(0, differing(river, map->CellToClient(5, 5))) << "not the grassland's tile";
    }
}

}  // namespace
