#include "game/mapview/QMRCPictureRuns.h"

#include <algorithm>
#include <cstring>

void QMRCPictureRuns::Forget(int number) {
    if (number < 0 || static_cast<size_t>(number) >= sheets_.size()) return;
    sheets_[static_cast<size_t>(number)] = Sheet{};
}

void QMRCPictureRuns::ForgetAll() {
    for (Sheet& sheet : sheets_) sheet = Sheet{};
}

bool QMRCPictureRuns::Fits(const Sheet& sheet, const QMRCSurfaceLocks::Pixels& source) {
    return !sheet.runs.empty() && sheet.width == source.width && sheet.height == source.height &&
           sheet.colourMask == source.colourMask && sheet.keyLow == source.keyLow && sheet.keyHigh == source.keyHigh;
}

void QMRCPictureRuns::Measure(Sheet& sheet, const QMRCSurfaceLocks::Pixels& source) {
    sheet.width = source.width;
    sheet.height = source.height;
    sheet.colourMask = source.colourMask;
    sheet.keyLow = source.keyLow;
    sheet.keyHigh = source.keyHigh;
    sheet.runs.assign(static_cast<size_t>(source.width) * source.height, 0);
    const uint32_t mask = source.colourMask, low = source.keyLow, span = source.keyHigh - source.keyLow;
    for (int row = 0; row < source.height; ++row) {
        const uint32_t* s = reinterpret_cast<const uint32_t*>(source.bits + static_cast<ptrdiff_t>(row) * source.pitch);
        uint8_t* runs = sheet.runs.data() + static_cast<size_t>(row) * source.width;
        // From the right, so that each pixel knows the run that starts at it.
        uint8_t next = 0;
        for (int i = source.width - 1; i >= 0; --i) {
            const uint8_t drawn = (s[i] & mask) - low > span ? kDrawn : 0;
            const int length = (next & kDrawn) == drawn && (next & 0x7F) < 0x7F ? (next & 0x7F) + 1 : 1;
            runs[i] = next = static_cast<uint8_t>(drawn | length);
        }
    }
}

bool QMRCPictureRuns::Copy(int number, const QMRCSurfaceLocks::Pixels& target, int x, int y,
                           const QMRCSurfaceLocks::Pixels& source, const RECT& rect) {
    if (number < 0 || static_cast<size_t>(number) >= sheets_.size() || !source.hasKey) return false;
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    if (w <= 0 || h <= 0) return true;
    if (rect.left < 0 || rect.top < 0 || rect.right > source.width || rect.bottom > source.height) return false;
    if (x < 0 || y < 0 || x + w > target.width || y + h > target.height) return false;
    Sheet& sheet = sheets_[static_cast<size_t>(number)];
    if (!Fits(sheet, source)) Measure(sheet, source);
    const uint8_t* runs = sheet.runs.data() + static_cast<size_t>(rect.top) * sheet.width + rect.left;
    const uint8_t* from = source.bits + static_cast<ptrdiff_t>(rect.top) * source.pitch + 4 * rect.left;
    uint8_t* to = target.bits + static_cast<ptrdiff_t>(y) * target.pitch + 4 * x;
    for (int row = 0; row < h; ++row, runs += sheet.width, from += source.pitch, to += target.pitch)
        for (int i = 0; i < w;) {
            const uint8_t run = runs[i];
            const int n = std::min(run & 0x7F, w - i);
            if (run & kDrawn) QMRCSurfaceLocks::CopyRow(to + 4 * i, from + 4 * i, n);
            i += n;
        }
    return true;
}
