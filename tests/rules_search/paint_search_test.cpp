// Painting searches: filled areas and the outline bits that the map view draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/rules/search/QMRCPaintSearches.h"
#include "gamedata/QMRCMapLayers.h"

namespace {

const int kSize = 11;

TEST(PaintSearches, FlagAndByteMarksFillAHexagonClippedByTheMap) {
    std::vector<uint32_t> flags(kSize * kSize, 0x1);
    QMRCFlagPaintSearch paint(kSize, kSize, flags.data(), 0x40000000);
    paint.Run(1, 1, 2);
    int painted = 0;
    for (uint32_t f : flags) painted += (f & 0x40000000) ? 1 : 0;
    // 19 hexes less the four of ring 2 that lie off the map (row -1 and column -1).
    EXPECT_EQ(15, painted);
    EXPECT_EQ(0x40000001u, flags[1 + 1 * kSize]);
    EXPECT_EQ(0x1u, flags[4 + 1 * kSize]);

    std::vector<uint8_t> bytes(kSize * kSize, 0);
    QMRCByteMarkSearch mark(kSize, kSize, bytes.data());
    mark.Run(5, 5, 1);
    int marked = 0;
    for (uint8_t b : bytes) marked += b;
    EXPECT_EQ(7, marked);
}

// Paints one search range around (5,5) and returns the outline bits of each hex, or -1
// for a hex that was not marked.
std::vector<int> Outline(int radius, bool visible, bool nearFlag, int relation = 1) {
    QMRCDetectionLayers layers(kSize, kSize);
    QMRCSearchRangePaint paint(kSize, kSize, layers, 2, 0, visible, nearFlag, relation);
    paint.Run(5, 5, radius);
    std::vector<int> out(kSize * kSize, -1);
    for (int r = 0; r < kSize; ++r)
        for (int c = 0; c < kSize; ++c)
            if (layers.GetLayerByte(c, r, 0) & (1 << 2)) out[c + r * kSize] = layers.GetIntValue(c, r, relation);
    return out;
}

int At(const std::vector<int>& out, int column, int row) { return out[column + row * kSize]; }

TEST(PaintSearches, SearchRangeOutlineBitsFollowTheirTables) {
    {
        SCOPED_TRACE("a band of one ring: ring 2 only, tables A and B");
        const std::vector<int> out = Outline(2, true, false);
        EXPECT_EQ(-1, At(out, 5, 5));
        EXPECT_EQ(-1, At(out, 4, 5));       // ring 1
        EXPECT_EQ(1 << 21, At(out, 4, 6));  // side 0, step 0: B
        EXPECT_EQ(1 << 27, At(out, 3, 5));  // side 0, last step: A
        EXPECT_EQ(1 << 22, At(out, 4, 3));  // side 1, last step
        EXPECT_EQ(1 << 26, At(out, 4, 7));  // side 5, last step: the corner where it began
    }
    {
        SCOPED_TRACE("radius 1 without the near flag paints nothing");
        const std::vector<int> out = Outline(1, true, false);
        for (int v : out) EXPECT_EQ(-1, v);
    }
    {
        SCOPED_TRACE("radius 3: inner edge from D and E, outer ring from C");
        const std::vector<int> out = Outline(3, true, false);
        EXPECT_EQ(1 << 3, At(out, 4, 6));       // ring 2, side 0, step 0: E
        EXPECT_EQ(1 << 7, At(out, 3, 5));       // ring 2, side 0, step 1: D
        EXPECT_EQ(1 << 6, At(out, 3, 7));       // ring 3, side 0, step 0: C
        EXPECT_EQ(1 << 18, At(out, 2, 5));      // ring 3, side 0, last step: C + 12
    }
    {
        SCOPED_TRACE("near flag: centre and inner rings get 1");
        const std::vector<int> out = Outline(3, true, true);
        EXPECT_EQ(1, At(out, 5, 5));
        EXPECT_EQ(1, At(out, 4, 5));
        EXPECT_EQ(1, At(out, 4, 6));
        EXPECT_EQ(1 << 6, At(out, 3, 7));
    }
    {
        SCOPED_TRACE("not visible: marked with bits 0");
        const std::vector<int> out = Outline(3, false, true);
        EXPECT_EQ(0, At(out, 5, 5));
        EXPECT_EQ(0, At(out, 2, 5));
    }
}

TEST(PaintSearches, AttackAreaPaintsEveryRingAndOutlinesTheOuterOne) {
    QMRCDetectionGrid grid(kSize, kSize);
    QMRCAttackAreaPaint paint(kSize, kSize, grid, 3, true, 0);
    paint.Run(5, 5, 2);
    EXPECT_TRUE(grid.TestBit(3, 5, 5));
    EXPECT_EQ(1, grid.GetIntValue(5, 5, 0));
    EXPECT_EQ(1, grid.GetIntValue(4, 5, 0));
    EXPECT_EQ(1 << 6, grid.GetIntValue(4, 6, 0));
    EXPECT_EQ(1 << 18, grid.GetIntValue(3, 5, 0));
    EXPECT_FALSE(grid.TestBit(3, 2, 5));
}

}  // namespace
