// The status graph's figures, apart from the window: the value and turn scales, the counter
// each tab draws and the line segments of the shown countries, so that no value overflows
// or divides by zero whatever the counters hold.
#pragma once
#include <cstdint>
#include <vector>

#include "game/rules/turn/TurnStatsRecord.h"

// The tabs: buildings, income, troops, troop value, kills, losses, damage value.
const int kStatusTabCount = 7;
extern const char* const kStatusTabTexts[kStatusTabCount];
uint32_t StatusCounter(const TurnStatsCountry& country, int tab);

struct QMRCStatusValueScale {
    uint32_t maximum, minor, major;
};
// The first scale whose maximum reaches the data's, else the largest.
QMRCStatusValueScale ChooseStatusValueScale(uint32_t dataMaximum);

// The turn scale (50, 100, 250, 500 or 1000 turns over 500 pixels) and its ticks.
int ChooseStatusTurnScale(int turn);
struct QMRCStatusTurnTicks {
    int minor, major;
};
QMRCStatusTurnTicks StatusTurnTicks(int turnScale);

// The graph bitmap's geometry: value 0 at y 406, the maximum 400 pixels up; turn 0 at x 62.
const int kStatusGraphWidth = 582, kStatusGraphHeight = 438;
const int kStatusPlotLeft = 62, kStatusPlotBottom = 406;

// A tick of an axis in the graph bitmap, with the figure written beside it (0: none). The
// ticks stand in the margins, black on the menu colour: on the black plot none would show.
struct QMRCStatusTick {
    int x0, y0, x1, y1;
    uint32_t figure;
};
std::vector<QMRCStatusTick> StatusValueAxisTicks(const QMRCStatusValueScale& scale);
std::vector<QMRCStatusTick> StatusTurnAxisTicks(int turnScale);

struct QMRCStatusSegment {
    int country;
    int x0, y0, x1, y1;  // in the graph bitmap
    bool operator==(const QMRCStatusSegment& o) const {
        return country == o.country && x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1;
    }
};
// The largest value of the tab's counter over all records and countries.
uint32_t StatusDataMaximum(const std::vector<TurnStatsRecord>& records, int tab);
// The lines of the countries in `shown` (bit per country). Turns that fall into one pixel
// column are averaged; segments from 0 to 0 are left out; heights stop at the top.
std::vector<QMRCStatusSegment> StatusGraphLines(const std::vector<TurnStatsRecord>& records, int tab,
                                                unsigned shown, const QMRCStatusValueScale& scale, int turnScale);
