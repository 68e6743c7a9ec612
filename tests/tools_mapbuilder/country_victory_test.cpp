// The victory keys of a map source's country sections, from the source into the built file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/CountryRecord.h"
#include "source_build_test.h"

namespace {

// A two-country scenario; COUNTRY_LINES go into blue's section (line 14 of the source).
std::string Source(const std::string& countryLines) {
    return std::string(kPlainScenarioHead) +
           "[country BLUE]\n"
           "player = computer\n"
           "victory = buildings troops\n" +
           countryLines +
           "[country RED]\n"
           "player = computer\n";
}

class CountryVictory : public SourceBuildTest {
protected:
    bool Build(const std::string& countryLines, BuiltScenario& out, std::string& error) {
        return BuildSource(Source(countryLines), out, error);
    }
};

struct FlagCase {
    const char* lines;
    bool needsAll;
};

TEST_F(CountryVictory, VictoryAllReachesTheBuiltFile) {
    const FlagCase cases[] = {
        {"", false},
        {"victory_all = no\n", false},
        {"victory_all = yes\n", true},
        {"victory_all = yes\nvictory_all = no\n", false},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.lines);
        BuiltScenario built;
        std::string error;
        ASSERT_TRUE(Build(c.lines, built, error)) << error;
        // Read back as the game reads the file.
        const std::vector<uint8_t> image = built.Image();
        QMRCScenarioStaging staged;
        ASSERT_TRUE(QMRCScenarioReader(staged.Table()).ReadMemory(image.data(), image.size()));
        const ScenarioCountryRecord& blue = staged.countries[0];
        EXPECT_EQ(c.needsAll, (blue.transportIncludesCivilians & VictoryNeedsAll) != 0);
        EXPECT_EQ(0, blue.transportIncludesCivilians & VictoryCountsCivilians);
        EXPECT_EQ(1, blue.buildingVictory);
        EXPECT_EQ(1, blue.troopVictory);
        EXPECT_EQ(0, staged.countries[1].transportIncludesCivilians);
    }
}

TEST_F(CountryVictory, BadVictoryAllValueNamesItsLine) {
    for (const char* value : {"1", "true", "all", ""}) {
        SCOPED_TRACE(value);
        BuiltScenario built;
        std::string error;
        EXPECT_FALSE(Build(std::string("victory_all = ") + value + "\n", built, error));
        EXPECT_NE(std::string::npos, error.find(":14: victory_all is yes or no")) << error;
    }
}

}  // namespace
