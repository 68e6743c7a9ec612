// The reach of an auto-move route being laid is drawn with the game's movement-range tint (a
// quarter of the pixels white, the terrain readable under it), at every zoom, and goes with
// the mark.
#include <gtest/gtest.h>

#include "editor_map_fixture.h"

TEST_F(EditorMapTest, TheAutoMoveReachIsTintedAsTheGameTintsATroopsReach) {
    map->ScrollTo(0, 0);
    auto hex = [&](bool inReach) {
        uint16_t& marks = doc->cellMarks[doc->CellIndex(5, 5)];
        marks = inReach ? QMRMECDocument::kMarkAutoMoveRange : 0;
        map->RedrawAll();
        const int s = map->View().Cell();
        const POINT p = map->CellToClient(5, 5);
        const std::vector<uint32_t> all = map->View().ReadPixels();
        const int w = map->View().Geometry().clientWidth;
        std::vector<uint32_t> middle;
        for (int y = p.y + s / 3; y < p.y + 2 * s / 3; ++y)
            for (int x = p.x + s / 3; x < p.x + 2 * s / 3; ++x) middle.push_back(all[y * w + x] & 0xFFFFFF);
        return middle;
    };
    for (int zoom = 0; zoom <= 2; ++zoom) {
        doc->zoom = static_cast<uint8_t>(zoom);
        map->ReloadSets();
        const std::vector<uint32_t> plain = hex(false), reach = hex(true);
        ASSERT_EQ(plain.size(), reach.size());
        size_t tinted = 0, white = 0;
        for (size_t i = 0; i < plain.size(); ++i) {
            if (plain[i] == reach[i]) continue;
            ++tinted;
            if (reach[i] == 0xFFFFFF) ++white;
        }
        EXPECT_EQ(white, tinted) << "the tint is white, not another colour, zoom " << zoom;
        EXPECT_GT(tinted * 8, plain.size()) << "about a quarter of the hex is tinted, zoom " << zoom;
        EXPECT_LT(tinted * 2, plain.size()) << "the terrain shows through, zoom " << zoom;
        EXPECT_EQ(hex(false), plain) << "the tint goes with the mark, zoom " << zoom;
    }
}
