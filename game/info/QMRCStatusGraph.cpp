#include "game/info/QMRCStatusGraph.h"

#include <algorithm>

const char* const kStatusTabTexts[kStatusTabCount] = {"領土数", "収入", "戦力部隊数", "戦力価値",
                                                       "撃破機数", "損害機数", "被害額"};

uint32_t StatusCounter(const TurnStatsCountry& country, int tab) {
    switch (tab) {
    case 0: return static_cast<uint32_t>(country.buildings);
    case 1: return static_cast<uint32_t>(country.buildingIncome);
    case 2: return static_cast<uint32_t>(country.troops);
    case 3: return static_cast<uint32_t>(country.troopValue);
    case 4: return static_cast<uint32_t>(country.enemyMembersDestroyed);
    case 5: return static_cast<uint32_t>(country.membersLost);
    case 6: return static_cast<uint32_t>(country.valueLost);
    default: return 0;
    }
}

QMRCStatusValueScale ChooseStatusValueScale(uint32_t dataMaximum) {
    static const QMRCStatusValueScale kScales[] = {
        {50, 1, 10},          {100, 1, 10},         {200, 5, 50},          {400, 5, 50},
        {800, 10, 50},        {2000, 20, 100},      {4000, 50, 200},       {5000, 50, 200},
        {10000, 100, 500},    {20000, 200, 1000},   {50000, 500, 2000},    {100000, 1000, 5000},
        {200000, 2000, 10000}, {500000, 5000, 20000}, {1000000, 10000, 100000},
    };
    for (const QMRCStatusValueScale& s : kScales)
        if (s.maximum >= dataMaximum) return s;
    return kScales[sizeof kScales / sizeof kScales[0] - 1];
}

int ChooseStatusTurnScale(int turn) {
    for (int s : {50, 100, 250, 500, 1000})
        if (s >= turn) return s;
    return 1000;
}

QMRCStatusTurnTicks StatusTurnTicks(int turnScale) {
    if (turnScale <= 100) return {1, 10};
    return {turnScale <= 250 ? 5 : 10, 50};
}

std::vector<QMRCStatusTick> StatusValueAxisTicks(const QMRCStatusValueScale& scale) {
    std::vector<QMRCStatusTick> ticks;
    if (scale.maximum == 0 || scale.minor == 0 || scale.major == 0) return ticks;
    const int step = static_cast<int>(uint64_t(scale.minor) * 400 / scale.maximum);
    for (uint32_t k = 1; k * scale.minor <= scale.maximum; ++k) {
        const uint32_t d = k * scale.minor;
        const int y = kStatusPlotBottom - static_cast<int>(k) * step;
        // Long ticks with their figures, short ones between, both left of the plot.
        if (d % scale.major == 0)
            ticks.push_back({58, y, kStatusPlotLeft, y, d});
        else
            ticks.push_back({kStatusPlotLeft - 2, y, kStatusPlotLeft, y, 0});
    }
    return ticks;
}

std::vector<QMRCStatusTick> StatusTurnAxisTicks(int turnScale) {
    std::vector<QMRCStatusTick> ticks;
    if (turnScale <= 0) return ticks;
    const QMRCStatusTurnTicks steps = StatusTurnTicks(turnScale);
    const int step = steps.minor * 500 / turnScale;
    for (int k = 1; k * steps.minor <= turnScale; ++k) {
        const int d = k * steps.minor, x = kStatusPlotLeft - 1 + k * step;
        if (d % steps.major == 0)
            ticks.push_back({x, kStatusPlotBottom, x, 410, static_cast<uint32_t>(d)});
        else
            ticks.push_back({x, kStatusPlotBottom, x, 408, 0});
    }
    return ticks;
}

uint32_t StatusDataMaximum(const std::vector<TurnStatsRecord>& records, int tab) {
    uint32_t largest = 0;
    for (const TurnStatsRecord& r : records)
        for (const TurnStatsCountry& c : r.country) largest = std::max(largest, StatusCounter(c, tab));
    return largest;
}

std::vector<QMRCStatusSegment> StatusGraphLines(const std::vector<TurnStatsRecord>& records, int tab,
                                                unsigned shown, const QMRCStatusValueScale& scale, int turnScale) {
    std::vector<QMRCStatusSegment> out;
    if (records.empty() || scale.maximum == 0 || turnScale <= 0) return out;
    const int kCountries = 8;
    auto height = [&](uint64_t value) {
        return static_cast<int>(std::min<uint64_t>(400, value * 400 / scale.maximum));
    };
    int previous[kCountries] = {};
    uint64_t sum[kCountries] = {};
    for (int c = 0; c < kCountries; ++c) previous[c] = height(StatusCounter(records[0].country[c], tab));
    int lastX = 0, count = 0;
    for (size_t i = 1; i < records.size(); ++i) {
        const int x = static_cast<int>(static_cast<int64_t>(i) * 500 / turnScale);
        ++count;
        for (int c = 0; c < kCountries; ++c) {
            sum[c] += StatusCounter(records[i].country[c], tab);
            if (x == lastX) continue;
            const int v = height(sum[c] / static_cast<uint64_t>(count));
            if ((shown >> c & 1) && (previous[c] > 0 || v > 0))
                out.push_back({c, lastX + kStatusPlotLeft, kStatusPlotBottom - previous[c], x + kStatusPlotLeft,
                               kStatusPlotBottom - v});
            previous[c] = v;
            sum[c] = 0;
        }
        if (x != lastX) {
            lastX = x;
            count = 0;
        }
    }
    return out;
}
