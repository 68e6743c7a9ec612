// The status graph's figures: the scales, the counters of the tabs, and the lines drawn for
// empty, one-turn and long games, with averaging, clipping and hidden countries.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/info/QMRCStatusGraph.h"

namespace {

TurnStatsRecord Record(std::initializer_list<int> buildings) {
    TurnStatsRecord r = {};
    int c = 0;
    for (int b : buildings) r.country[c++].buildings = b;
    return r;
}

TEST(StatusGraph, ScalesReachTheDataAndStopAtTheLargest) {
    const struct {
        uint32_t data, maximum, minor, major;
    } cases[] = {
        {0, 50, 1, 10},          {50, 50, 1, 10},         {51, 100, 1, 10},      {401, 800, 10, 50},
        {4500, 5000, 50, 200},   {1000000, 1000000, 10000, 100000},
        {4000000000u, 1000000, 10000, 100000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const QMRCStatusValueScale s = ChooseStatusValueScale(c.data);
        EXPECT_EQ(c.maximum, s.maximum);
        EXPECT_EQ(c.minor, s.minor);
        EXPECT_EQ(c.major, s.major);
    }
    const struct {
        int turn, scale, minor, major;
    } turns[] = {{0, 50, 1, 10}, {50, 50, 1, 10}, {51, 100, 1, 10}, {101, 250, 5, 50}, {251, 500, 10, 50},
                 {999, 1000, 10, 50}, {5000, 1000, 10, 50}};
    for (const auto& t : turns) {
        SCOPED_TRACE(t.turn);
        EXPECT_EQ(t.scale, ChooseStatusTurnScale(t.turn));
        EXPECT_EQ(t.minor, StatusTurnTicks(t.scale).minor);
        EXPECT_EQ(t.major, StatusTurnTicks(t.scale).major);
    }
}

TEST(StatusGraph, EachTabReadsItsOwnCounter) {
    TurnStatsCountry c = {1, 2, 3, 4, 5, 6, 7};
    const uint32_t expected[kStatusTabCount] = {1, 2, 5, 6, 3, 4, 7};
    for (int tab = 0; tab < kStatusTabCount; ++tab) EXPECT_EQ(expected[tab], StatusCounter(c, tab)) << tab;
    EXPECT_EQ(0u, StatusCounter(c, kStatusTabCount));
}

TEST(StatusGraph, LinesOfEmptyOneTurnAndShortGames) {
    const QMRCStatusValueScale scale = ChooseStatusValueScale(100);
    EXPECT_TRUE(StatusGraphLines({}, 0, 0xFF, scale, 50).empty()) << "no records: axes only";
    EXPECT_TRUE(StatusGraphLines({Record({50})}, 0, 0xFF, scale, 50).empty()) << "one record: no line";
    // Two turns on the 50-turn scale: 10 pixels per turn; country 0 from 50 to 100, country 1
    // stays at 0 (no segment), country 2 falls from 25 to 0.
    const std::vector<QMRCStatusSegment> lines =
        StatusGraphLines({Record({50, 0, 25}), Record({100, 0, 0})}, 0, 0xFF, scale, 50);
    const std::vector<QMRCStatusSegment> expected = {{0, 62, 406 - 200, 72, 6}, {2, 62, 406 - 100, 72, 406}};
    EXPECT_EQ(expected, lines);
    // Switched off or not allowed: left out, the scale unchanged.
    const std::vector<QMRCStatusSegment> only2 =
        StatusGraphLines({Record({50, 0, 25}), Record({100, 0, 0})}, 0, 1u << 2, scale, 50);
    ASSERT_EQ(1u, only2.size());
    EXPECT_EQ(2, only2[0].country);
}

TEST(StatusGraph, LongGamesAverageTurnsOfOneColumnAndClipAtTheTop) {
    // 1000 turns on the 1000-turn scale: two turns per pixel, averaged.
    std::vector<TurnStatsRecord> records;
    for (int t = 0; t <= 1000; ++t) records.push_back(Record({t % 2 ? 100 : 0}));
    const QMRCStatusValueScale scale = ChooseStatusValueScale(100);
    const std::vector<QMRCStatusSegment> lines = StatusGraphLines(records, 0, 1, scale, 1000);
    ASSERT_EQ(500u, lines.size());
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i - 1].x1, lines[i].x0);
        EXPECT_EQ(406 - 200, lines[i].y1) << "turns 2k-1 and 2k average to 50";
    }
    // Values far above the largest scale stay at the top edge, with no overflow.
    const QMRCStatusValueScale top = ChooseStatusValueScale(0xFFFFFFFFu);
    TurnStatsRecord huge = {};
    huge.country[0].valueLost = 0x7FFFFFFF;
    const std::vector<QMRCStatusSegment> clipped = StatusGraphLines({huge, huge}, 6, 1, top, 50);
    ASSERT_EQ(1u, clipped.size());
    EXPECT_EQ(6, clipped[0].y0);
    EXPECT_EQ(6, clipped[0].y1);
}

}  // namespace

namespace {

// Every axis tick is drawn black: each must stand in a margin, off the black plot, and the
// ticks with figures must be longer than those between them.
TEST(StatusGraph, AxisTicksStandOffThePlot) {
    const struct {
        int left, top, right, bottom;
    } plot = {kStatusPlotLeft, 0, kStatusGraphWidth, kStatusPlotBottom};
    auto offPlot = [&](const QMRCStatusTick& t) {
        // A line drawn from (x0, y0) to (x1, y1) leaves out its end point.
        const int right = std::max(t.x0, t.x1 - 1), bottom = std::max(t.y0, t.y1 - 1);
        return right < plot.left || t.y0 >= plot.bottom || bottom < plot.top || t.x0 >= plot.right;
    };
    for (uint32_t data : {30u, 150u, 3000u, 70000u}) {
        const QMRCStatusValueScale scale = ChooseStatusValueScale(data);
        SCOPED_TRACE(scale.maximum);
        const std::vector<QMRCStatusTick> ticks = StatusValueAxisTicks(scale);
        ASSERT_EQ(scale.maximum / scale.minor, ticks.size());
        for (const QMRCStatusTick& t : ticks) {
            EXPECT_TRUE(offPlot(t)) << t.x0 << "," << t.y0 << "-" << t.x1 << "," << t.y1;
            EXPECT_EQ(t.figure != 0, t.figure % scale.major == 0 && t.x1 - t.x0 == 4);
        }
    }
    for (int turns : {50, 250, 1000}) {
        SCOPED_TRACE(turns);
        for (const QMRCStatusTick& t : StatusTurnAxisTicks(turns)) {
            EXPECT_TRUE(offPlot(t)) << t.x0 << "," << t.y0 << "-" << t.x1 << "," << t.y1;
            EXPECT_EQ(t.figure != 0, t.y1 - t.y0 == 4);
        }
    }
}

}  // namespace
