// The civilians' evacuation goals of a map source, from the source into the built file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "source_build_test.h"

namespace {

// A 4 x 3 scenario; CIVILIAN_LINES go into the civilians' section (line 12 of the source).
std::string Source(const std::string& civilianLines) {
    return std::string(kPlainScenarioHead) +
           "[civilians]\n" +
           civilianLines +
           "[country BLUE]\n"
           "player = computer\n";
}

class CivilianEvacuation : public SourceBuildTest {
protected:
    bool Build(const std::string& lines, BuiltScenario& out, std::string& error) {
        return BuildSource(Source(lines), out, error);
    }
};

struct GoalCase {
    const char* lines;
    bool set1;
    int column1, row1;
    bool set2;
    int column2, row2;
};

TEST_F(CivilianEvacuation, GoalsReachTheBuiltFile) {
    const GoalCase cases[] = {
        {"", false, 0, 0, false, 0, 0},
        {"evacuation = 3 2\n", true, 3, 2, false, 0, 0},
        {"evacuation = 1 0 2 2\n", true, 1, 0, true, 2, 2},
        {"evacuation = 1 0 2 2\nevacuation = 0 1\n", true, 0, 1, false, 0, 0},  // the last line counts
        {"allies = BLUE\nevacuation = 2 1 0 0\n", true, 2, 1, true, 0, 0},
    };
    for (const GoalCase& c : cases) {
        SCOPED_TRACE(c.lines);
        BuiltScenario built;
        std::string error;
        ASSERT_TRUE(Build(c.lines, built, error)) << error;
        const std::vector<uint8_t> image = built.Image();
        QMRCScenarioStaging staged;
        ASSERT_TRUE(QMRCScenarioReader(staged.Table()).ReadMemory(image.data(), image.size()));
        const CivilianRecord& civilians = staged.civilians;
        EXPECT_EQ(c.set1 ? 1 : 0, civilians.evacuationEnabled[0]);
        EXPECT_EQ(c.set2 ? 1 : 0, civilians.evacuationEnabled[1]);
        if (c.set1) {
            EXPECT_EQ(c.column1, civilians.evacuationCol[0]);
            EXPECT_EQ(c.row1, civilians.evacuationRow[0]);
        }
        if (c.set2) {
            EXPECT_EQ(c.column2, civilians.evacuationCol[1]);
            EXPECT_EQ(c.row2, civilians.evacuationRow[1]);
        }
    }
}

struct BadCase {
    const char* value;
    const char* message;
};

TEST_F(CivilianEvacuation, BadGoalsNameTheirLine) {
    const BadCase cases[] = {
        {"", ":12: evacuation is COLUMN ROW [COLUMN ROW]"},
        {"1", ":12: evacuation is COLUMN ROW [COLUMN ROW]"},
        {"1 2 3", ":12: evacuation is COLUMN ROW [COLUMN ROW]"},
        {"a 1", ":12: evacuation is COLUMN ROW [COLUMN ROW]"},
        {"4 0", ":12: hex 4,0 is off the map"},
        {"0 0 1 3", ":12: hex 1,3 is off the map"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.value);
        BuiltScenario built;
        std::string error;
        EXPECT_FALSE(Build(std::string("evacuation = ") + c.value + "\n", built, error));
        EXPECT_NE(std::string::npos, error.find(c.message)) << error;
    }
}

}  // namespace
