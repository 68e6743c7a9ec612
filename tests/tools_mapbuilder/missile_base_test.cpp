// A missile base's missiles from a map source's building line into the built file, and the
// lines the builder refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "source_build_test.h"

namespace {

// 4 x 3 plain land; BUILDING is line 12 of the source.
std::string Source(const std::string& building) {
    return std::string(kPlainScenarioHead) + "[buildings]\n" + building + "\n" +
           "[country BLUE]\n"
           "player = user\n";
}

const char* const kMissileBase = "\xE3\x83\x9F\xE3\x82\xB5\xE3\x82\xA4\xE3\x83\xAB\xE5\x9F\xBA\xE5\x9C\xB0";  // ミサイル基地
const char* const kCapital = "\xE9\xA6\x96\xE9\x83\xBD";                                                        // 首都

class MissileBase : public SourceBuildTest {};

TEST_F(MissileBase, TheMissileItsCountAndIntervalReachTheCell) {
    const struct {
        const char* tail;
        int product, count, interval;
    } cases[] = {
        {"", 0, 0, 0},                  // a base without missiles
        {" 4342 4 3", 4343, 4, 3},      // the weapon id + 1, as the game reads it
        {" 4341 10", 4342, 10, 0},      // the interval left out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tail);
        BuiltScenario built;
        std::string error;
        ASSERT_TRUE(BuildSource(Source(std::string(kMissileBase) + " BLUE 2 1" + c.tail), built, error)) << error;
        const std::vector<uint8_t> image = built.Image();
        QMRCScenarioStaging staged;
        ASSERT_TRUE(QMRCScenarioReader(staged.Table()).ReadMemory(image.data(), image.size()));
        const ScenarioCellRecord& cell = staged.cells[1 * 4 + 2];
        EXPECT_EQ(1, cell.owner);
        EXPECT_EQ(c.product, cell.product);
        EXPECT_EQ(c.count, cell.attribute2);
        EXPECT_EQ(c.interval, cell.attribute1);
    }
}

TEST_F(MissileBase, BadMissileLinesNameTheirFault) {
    const struct {
        std::string line;
        const char* message;
    } cases[] = {
        {std::string(kCapital) + " BLUE 2 1 4342 4", ":12: only a missile base holds missiles"},
        {std::string(kMissileBase) + " BLUE 2 1 191 4", ":12: weapon 191 is no missile"},
        {std::string(kMissileBase) + " BLUE 2 1 9999 4", ":12: weapon 9999 is no missile"},
        {std::string(kMissileBase) + " BLUE 2 1 4342 0", ":12: a missile base holds 1 to 10 missiles"},
        {std::string(kMissileBase) + " BLUE 2 1 4342 11", ":12: a missile base holds 1 to 10 missiles"},
        {std::string(kMissileBase) + " BLUE 2 1 4342 4 256", ":12: the launch interval is 0 to 255 turns"},
        {std::string(kMissileBase) + " BLUE 2 1 4342 x", ":12: MISSILE, COUNT and INTERVAL are numbers"},
        {std::string(kMissileBase) + " BLUE 2 1 4342", ":12: a building line is TERRAIN OWNER COLUMN ROW"},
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
