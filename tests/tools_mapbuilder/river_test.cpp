// A river of a map source in the built file: each hex joins the hexes before and after it on
// its course and the lake it runs into, never the sea beside it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/HexGeometry.h"
#include "source_build_test.h"

namespace {

const int kWidth = 6, kHeight = 4;

// A river from (2,0) through (2,1) and (3,2) into the lake at (3,3), with the sea at (3,1)
// beside two of its hexes.
std::string Source() {
    return "[map]\n"
           "kind = scenario\n"
           "name = river\n"
           "size = 6 x 4\n"
           "[legend]\n"
           ". = \xE5\xB9\xB3\xE5\x9C\xB0\n"  // 平地
           "r = \xE6\xB2\xB3\xE5\xB7\x9D\n"  // 河川
           "L = \xE6\xB9\x96\xE6\xB2\xBC\n"  // 湖沼
           "~ = \xE8\xBF\x91\xE6\xB5\xB7\n"  // 近海
           "[terrain]\n"
           "..r...\n"
           "..r~..\n"
           "...r..\n"
           "...L..\n"
           "[country BLUE]\n"
           "player = user\n";
}

using Hex = std::pair<int, int>;

class RiverBuild : public SourceBuildTest {};

TEST_F(RiverBuild, HexesJoinAlongTheCourseAndIntoTheLakeOnly) {
    BuiltScenario built;
    std::string error;
    ASSERT_TRUE(BuildSource(Source(), built, error)) << error;
    const std::vector<uint8_t> image = built.Image();
    QMRCScenarioStaging staged;
    ASSERT_TRUE(QMRCScenarioReader(staged.Table()).ReadMemory(image.data(), image.size()));

    const struct {
        Hex hex;
        std::set<Hex> joined;
    } course[] = {
        {{2, 0}, {{2, 1}}},          // the source
        {{2, 1}, {{2, 0}, {3, 2}}},  // not the sea at (3,1)
        {{3, 2}, {{2, 1}, {3, 3}}},  // the mouth, into the lake
    };
    std::set<Hex> riverHexes;
    for (const auto& c : course) {
        SCOPED_TRACE(std::to_string(c.hex.first) + "," + std::to_string(c.hex.second));
        riverHexes.insert(c.hex);
        const ScenarioCellRecord& cell = staged.cells[c.hex.second * kWidth + c.hex.first];
        uint8_t expected = 0;
        for (int d = 0; d < 6; ++d) {
            HexPos n;
            GetHexNeighbor(n, c.hex.first, c.hex.second, d, kWidth, kHeight);
            if (n.column >= 0 && c.joined.count({n.column, n.row})) expected = static_cast<uint8_t>(expected | 1 << d);
        }
        EXPECT_EQ(expected, cell.river);
    }
    for (int row = 0; row < kHeight; ++row)
        for (int column = 0; column < kWidth; ++column) {
            if (riverHexes.count({column, row})) continue;
            EXPECT_EQ(0, staged.cells[row * kWidth + column].river) << column << "," << row;
        }
}

}  // namespace
