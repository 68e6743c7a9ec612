// Keyed copies of the loaded picture sheets without a key test per pixel: each sheet is
// measured once, at its first keyed copy, into a byte per pixel that tells how many pixels
// from there on are alike (all drawn or all the key) and which; a copy then moves each drawn
// run of a row with one memcpy. Under Wine a 16-pixel hex's layer costs a few runs instead
// of 256 tests. The pixels copied are those of QMRCSurfaceLocks::Copy, keyed: the measure
// makes the same test against the same key.
#pragma once
#include <cstdint>
#include <vector>

#include "game/mapview/QMRCSurfaceLocks.h"

class QMRCPictureRuns {
public:
    explicit QMRCPictureRuns(int count) : sheets_(static_cast<size_t>(count)) {}

    // The sheet's picture changed (or it is gone): measured again at its next copy.
    void Forget(int number);
    void ForgetAll();

    // A keyed copy of the rectangle of sheet `number` to (x, y); false, with nothing
    // copied, where Copy would refuse it (the rectangle not wholly inside both, no key).
    bool Copy(int number, const QMRCSurfaceLocks::Pixels& target, int x, int y,
              const QMRCSurfaceLocks::Pixels& source, const RECT& rect);

private:
    static const uint8_t kDrawn = 0x80;  // with the run's length (1-127) in the low bits
    struct Sheet {
        std::vector<uint8_t> runs;  // per pixel, row by row
        int width = 0, height = 0;
        uint32_t colourMask = 0, keyLow = 0, keyHigh = 0;
    };
    static bool Fits(const Sheet& sheet, const QMRCSurfaceLocks::Pixels& source);
    static void Measure(Sheet& sheet, const QMRCSurfaceLocks::Pixels& source);

    std::vector<Sheet> sheets_;
};
