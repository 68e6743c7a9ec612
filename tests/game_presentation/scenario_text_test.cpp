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

// Where the briefing's pages break (15 lines: 8 of 50 bytes, 7 of 48): what each page starts
// and ends with, for an empty text, a page exactly full, one byte more, and a page whose last
// line meets a double-byte character that fits or does not fit.
TEST(ScenarioText, PageBreaksAsATable) {
    const int full = 8 * 50 + 7 * 48;
    const int lastLineStart = 8 * 50 + 6 * 48;
    struct PageCase {
        const char* name;
        std::string text;
        size_t pages;
        std::string lastLineOfFirstPage, firstLineOfSecondPage;
    } cases[] = {
        {"an empty text has no page", "", 0, "", ""},
        {"a page exactly full is one page", std::string(full, 'z'), 1, std::string(48, 'z'), ""},
        {"one byte more opens a second page", std::string(full + 1, 'z'), 2, std::string(48, 'z'), "z"},
        {"a double-byte character that does not fit starts the next page",
         std::string(lastLineStart + 47, 'z') + kKanji + "y", 2, std::string(47, 'z'), kKanji + "y"},
        {"a double-byte character that fills the page exactly stays on it",
         std::string(lastLineStart + 46, 'z') + kKanji, 1, std::string(46, 'z') + kKanji, ""},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int length = static_cast<int>(c.text.size()) + 1;
        const std::vector<int> pages = PaginateText(c.text.c_str(), length, kNewsPage);
        ASSERT_EQ(c.pages, pages.size());
        if (pages.empty()) continue;
        const std::vector<std::string> first = PageLines(c.text.c_str(), length, pages[0], kNewsPage);
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(c.lastLineOfFirstPage, first.back());
        if (pages.size() > 1) {
            EXPECT_EQ(c.firstLineOfSecondPage, PageLines(c.text.c_str(), length, pages[1], kNewsPage).front());
        }
    }
}

}  // namespace
