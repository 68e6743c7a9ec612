// Timing for the bench programs: the clock in milliseconds and the times of one measure's
// repetitions, with their minimum and median.
#pragma once
#include <windows.h>

#include <algorithm>
#include <vector>

inline double BenchNow() {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct BenchTimes {
    std::vector<double> runs;
    void Add(double ms) { runs.push_back(ms); }
    double Min() const { return runs.empty() ? 0 : *std::min_element(runs.begin(), runs.end()); }
    double Median() const {
        if (runs.empty()) return 0;
        std::vector<double> sorted = runs;
        std::sort(sorted.begin(), sorted.end());
        const size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
};
