// The two pictures a scenario is built with show its situation: by day our troops and the
// enemy's on the field, in the evening only ours, under our flag.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "source_build_test.h"

namespace {

// Blue faces red on open plain, 12 cells apart.
std::string Source() {
    std::string terrain;
    for (int row = 0; row < 16; ++row) terrain += std::string(24, '.') + "\n";
    return "[map]\nkind = scenario\nname = test\nsize = 24 x 16\n"
           "[legend]\n. = \xE5\xB9\xB3\xE5\x9C\xB0\n"
           "[terrain]\n" + terrain +
           "[country BLUE]\nplayer = user\n"
           "[country RED]\nplayer = computer\n"
           "[troops BLUE]\n191 6 8\n191 6 9\n371 5 8\n"
           "[troops RED]\n192 18 8\n192 18 9\n372 19 8\n";
}

struct Count {
    int blue = 0, red = 0;
};

// Pixels clearly of the blue and of the red side's colour in a 24-bit BMP file image.
Count SideColours(const std::vector<uint8_t>& bmp) {
    Count c;
    const int width = bmp[18] | bmp[19] << 8, height = bmp[22] | bmp[23] << 8;
    const int stride = (width * 3 + 3) & ~3;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = &bmp[54 + static_cast<size_t>(y) * stride + x * 3];
            const int b = p[0], g = p[1], r = p[2];
            if (b > 130 && r < 70 && g < 120) ++c.blue;
            if (r > 130 && g < 60 && b < 60) ++c.red;
        }
    return c;
}

class BriefingPictures : public SourceBuildTest {};

TEST_F(BriefingPictures, TheBriefingShowsBothForcesAndTheEndingOursAlone) {
    BuiltScenario built;
    std::string error;
    ASSERT_TRUE(BuildSource(Source(), built, error)) << error;
    ASSERT_EQ(54u + 648u * 160u, built.pictures[0].size());
    ASSERT_EQ(built.pictures[0].size(), built.pictures[1].size());
    const Count briefing = SideColours(built.pictures[0]);
    EXPECT_GT(briefing.blue, 40) << "our troops";
    EXPECT_GT(briefing.red, 20) << "the enemy's troops";
    const Count ending = SideColours(built.pictures[1]);
    EXPECT_GT(ending.blue, 40) << "our troops and flag";
    EXPECT_EQ(0, ending.red) << "the enemy is gone from the field";
}

}  // namespace
