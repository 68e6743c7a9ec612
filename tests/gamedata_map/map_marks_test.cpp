// The hex mark layer: clearing bits leaves no mark with them wherever and however the marks
// were set, and tells which hexes changed.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "gamedata/QMRCMapPlanes.h"

namespace {

struct MarkStep {
    enum Kind { kSet, kClear, kResize } kind;
    int column, row;  // kResize: width, height
    uint16_t bits;
};

struct MarksCase {
    const char* name;
    std::vector<MarkStep> steps;
};

// Every mark of the map, by a plain walk over all hexes.
std::vector<uint16_t> AllMarks(QMRCMapPlanes& planes) {
    std::vector<uint16_t> out;
    for (int row = 0; row < planes.Height(); ++row)
        for (int column = 0; column < planes.Width(); ++column) out.push_back(*planes.Mark(column, row));
    return out;
}

void PrintTo(const MarksCase& c, std::ostream* os) { *os << c.name; }

class MapMarksTest : public ::testing::TestWithParam<MarksCase> {};

TEST_P(MapMarksTest, ClearingTakesTheBitsOffEveryHexAndReportsEachChange) {
    QMRCMapPlanes planes;
    ASSERT_TRUE(planes.SetMapSize(20, 12));
    // The expected layer, kept by hand over the largest map the case uses.
    std::vector<uint16_t> expected(64 * 64, 0);
    for (const MarkStep& s : GetParam().steps) {
        switch (s.kind) {
        case MarkStep::kSet:
            *planes.Mark(s.column, s.row) |= s.bits;
            expected[s.column + s.row * planes.Width()] |= s.bits;
            break;
        case MarkStep::kResize:
            ASSERT_TRUE(planes.SetMapSize(s.column, s.row));
            break;
        case MarkStep::kClear: {
            std::vector<std::pair<int, int>> changed, wanted;
            const int w = planes.Width();
            for (int i = 0; i < w * planes.Height(); ++i) {
                if (!(expected[i] & s.bits)) continue;
                expected[i] &= static_cast<uint16_t>(~s.bits);
                wanted.emplace_back(i % w, i / w);
            }
            planes.ClearMarkBits(s.bits, [&](int c, int r) { changed.emplace_back(c, r); });
            EXPECT_EQ(wanted, changed);
            break;
        }
        }
    }
    const std::vector<uint16_t> marks = AllMarks(planes);
    const std::vector<uint16_t> want(expected.begin(), expected.begin() + marks.size());
    EXPECT_EQ(want, marks);
}

const MarkStep::Kind S = MarkStep::kSet, C = MarkStep::kClear, R = MarkStep::kResize;

const MarksCase kCases[] = {
    {"OneMark", {{S, 3, 4, 0x10}, {C, 0, 0, 0x10}}},
    {"FarApartCorners", {{S, 0, 0, 0x01}, {S, 19, 11, 0x01}, {C, 0, 0, 0x01}}},
    {"OtherBitsStay", {{S, 5, 5, 0x0011}, {C, 0, 0, 0x0001}, {C, 0, 0, 0x0010}}},
    // A mark left with other bits keeps its hex among those looked at next time.
    {"KeptMarkClearedLater",
     {{S, 2, 1, 0x0201}, {S, 18, 10, 0x0001}, {C, 0, 0, 0x0001}, {S, 9, 6, 0x0004}, {C, 0, 0, 0x0204}}},
    {"ManyMarksOverRounds",
     {{S, 0, 0, 1}, {S, 1, 0, 1}, {S, 7, 3, 2}, {S, 19, 0, 4}, {S, 0, 11, 8}, {S, 10, 5, 1}, {S, 11, 5, 2},
      {C, 0, 0, 1}, {S, 12, 6, 1}, {S, 4, 9, 1}, {C, 0, 0, 3}, {S, 6, 2, 4}, {C, 0, 0, 0xFFFF}}},
    {"NothingToClear", {{C, 0, 0, 0xFFFF}, {S, 8, 8, 0x40}, {C, 0, 0, 0x01}}},
    // A mark set on a larger map lies past a smaller one; it is there again when the map grows.
    {"MarkPastASmallerMap",
     {{R, 30, 30, 0}, {S, 5, 25, 0x20}, {R, 10, 10, 0}, {S, 1, 1, 0x20}, {C, 0, 0, 0x20}, {R, 30, 30, 0},
      {C, 0, 0, 0x20}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, MapMarksTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MarksCase>& info) { return info.param.name; });

}  // namespace
