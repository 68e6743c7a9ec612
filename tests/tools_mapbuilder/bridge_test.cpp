// Temporary bridges from a map source's [bridges] lines into the built file: their shape (a
// map's bridge starts whole, the file keeps no durability), troops standing on them, and the
// lines the builder refuses.
#include <gtest/gtest.h>

#include <string>

#include "source_build_test.h"

namespace {

// 4 x 3 with a river down column 2; the [bridges] line is line 13, a troop line line 15.
const char* const kRiverHead =
    "[map]\n"
    "kind = scenario\n"
    "name = test\n"
    "size = 4 x 3\n"
    "[legend]\n"
    ". = \xE5\xB9\xB3\xE5\x9C\xB0\n"  // 平地
    "r = \xE6\xB2\xB3\xE5\xB7\x9D\n"  // 河川
    "[terrain]\n"
    "..r.\n"
    "..r.\n"
    "..r.\n";

std::string Source(const std::string& bridge, const std::string& troop = "") {
    return std::string(kRiverHead) + "[bridges]\n" + bridge + "\n" + "[troops BLUE]\n" + troop + "\n" +
           "[country BLUE]\n"
           "player = user\n";
}

class Bridges : public SourceBuildTest {};

TEST_F(Bridges, TheShapeReachesTheCell) {
    const struct {
        const char* line;
        int marker;  // the cell's change marker (shape + 1)
    } cases[] = {
        {"2 1 2", 3},
        {"2 1 0", 1},
        {"2 1 8", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        BuiltScenario built;
        std::string error;
        ASSERT_TRUE(BuildSource(Source(c.line), built, error)) << error;
        const ScenarioCellRecord& cell = built.cells[1 * 4 + 2];
        EXPECT_EQ(c.marker, cell.temporaryBridge);
        EXPECT_EQ(0, cell.spare);
        EXPECT_EQ(0, built.cells[0 * 4 + 2].temporaryBridge);
    }
}

// A wheeled missile battalion may stand on a bridge over a river it could not enter without one.
TEST_F(Bridges, ATroopMayStandOnABridge) {
    BuiltScenario built;
    std::string error;
    EXPECT_TRUE(BuildSource(Source("2 1 2", "335 2 1"), built, error)) << error;
    EXPECT_FALSE(BuildSource(Source("2 1 2", "335 2 2"), built, error));
    EXPECT_NE(std::string::npos, error.find(":15: weapon 335 cannot stand on that hex")) << error;
}

TEST_F(Bridges, BadBridgeLinesNameTheirFault) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"1 1 2", ":13: a temporary bridge needs a river hex at 1,1"},
        {"2 1 9", ":13: a bridge's shape is 0 to 8"},
        {"2 1 -1", ":13: a bridge's shape is 0 to 8"},
        {"2 1 2 6", ":13: a bridge line is COLUMN ROW SHAPE (a map's bridges start whole)"},
        {"2 1", ":13: a bridge line is COLUMN ROW SHAPE (a map's bridges start whole)"},
        {"2 1 x", ":13: a bridge line is COLUMN ROW SHAPE (a map's bridges start whole)"},
        {"4 1 2", ":13: hex 4,1 is off the map"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        BuiltScenario built;
        std::string error;
        EXPECT_FALSE(BuildSource(Source(c.line), built, error));
        EXPECT_NE(std::string::npos, error.find(c.message)) << error;
    }
}

}  // namespace
