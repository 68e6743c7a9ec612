// Cutting the scenario's texts into lines and pages: line breaks, double-byte characters at
// the end of a line, empty texts and long texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/presentation/QMRCScenarioText.h"

namespace {

std::vector<std::string> AllLines(const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line;
    int offset = 0;
    while (offset >= 0) {
        offset = NextTextLine(text.c_str(), static_cast<int>(text.size()) + 1, offset, width, line);
        if (!line.empty()) lines.push_back(line);
        if (lines.size() > 1000) break;
    }
    return lines;
}

const std::string kKanji = "\x8a\xbf";  // one double-byte character

struct LineCase {
    const char* name;
    std::string text;
    int width;
    std::vector<std::string> lines;
};

TEST(ScenarioText, LinesBreakWhereTheyShould) {
    const LineCase cases[] = {
        {"a full line's own line break yields no empty line", std::string(50, 'a') + "\r\nb", 50,
         {std::string(50, 'a'), "b"}},
        {"blank lines vanish", "A\r\n\r\nB", 50, {"A", "B"}},
        {"a double-byte character never splits", std::string(49, 'a') + kKanji + "c", 50,
         {std::string(49, 'a'), kKanji + "c"}},
        {"a long line wraps at the width", std::string(120, 'x'), 50,
         {std::string(50, 'x'), std::string(50, 'x'), std::string(20, 'x')}},
        {"an empty text has no line", "", 50, {}},
        {"a lead byte before the end stops the text", "ab\x8a", 50, {"ab"}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.lines, AllLines(c.text, c.width));
    }
}

TEST(ScenarioText, PagesOfFifteenLinesWithTheirWidths) {
    std::string text;
    for (int i = 0; i < 31; ++i) text += "line" + std::to_string(i) + "\n";
    const int length = static_cast<int>(text.size()) + 1;
    const std::vector<int> pages = PaginateText(text.c_str(), length, kNewsPage);
    ASSERT_EQ(3u, pages.size());
    EXPECT_EQ(0, pages[0]);
    EXPECT_EQ("line15", PageLines(text.c_str(), length, pages[1], kNewsPage).front());
    EXPECT_EQ(std::vector<std::string>{"line30"}, PageLines(text.c_str(), length, pages[2], kNewsPage));

    // Lines 9 to 15 are narrower: a 50-byte line wraps there.
    std::string wide;
    for (int i = 0; i < 9; ++i) wide += std::string(50, 'a' + i) + "\n";
    const std::vector<std::string> first = PageLines(wide.c_str(), static_cast<int>(wide.size()) + 1, 0, kNewsPage);
    ASSERT_EQ(10u, first.size());
    EXPECT_EQ(std::string(48, 'i'), first[8]);
    EXPECT_EQ("ii", first[9]);
}

TEST(ScenarioText, AnEmptyEndingStillHasAPageAndAnEmptyBriefingHasNone) {
    EXPECT_TRUE(PaginateText("", 1, kNewsPage).empty());
    EXPECT_EQ(std::vector<int>{0}, PaginateEnding("", 1));
    const std::string text(8 * 50 + 7 * 48, 'z');  // exactly one full page
    EXPECT_EQ(1u, PaginateEnding(text.c_str(), static_cast<int>(text.size()) + 1).size());
}

TEST(ScenarioText, AVeryLongTextStopsAtSixHundredPages) {
    std::string text;
    for (int i = 0; i < 700 * 15; ++i) text += "x\n";
    EXPECT_EQ(600u, PaginateText(text.c_str(), static_cast<int>(text.size()) + 1, kNewsPage).size());
}

}  // namespace
