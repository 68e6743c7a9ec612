#include "game/mapview/QMRCPictureRuns.h"

#include <algorithm>

void QMRCPictureRuns::Forget(int number) {
    if (number < 0 || static_cast<size_t>(number) >= sheets_.size()) return;
    sheets_[static_cast<size_t>(number)] = Sheet{};
}

void QMRCPictureRuns::ForgetAll() {
    for (Sheet& sheet : sheets_) sheet = Sheet{};
}

void QMRCPictureRuns::ForgetCell(int number, int x, int y) {
    if (number < 0 || static_cast<size_t>(number) >= sheets_.size()) return;
    Sheet& sheet = sheets_[static_cast<size_t>(number)];
    if (sheet.cell <= 0 || x < 0 || y < 0 || x >= sheet.width || y >= sheet.height) return;
    sheet.state[static_cast<size_t>(y / sheet.cell) * sheet.columns + x / sheet.cell] = kUnmeasured;
}

bool QMRCPictureRuns::Fits(const Sheet& sheet, int cell, const QMRCSurfaceLocks::Pixels& source) {
    return !sheet.state.empty() && sheet.cell == cell && sheet.width == source.width &&
           sheet.height == source.height && sheet.colourMask == source.colourMask && sheet.keyLow == source.keyLow &&
           sheet.keyHigh == source.keyHigh;
}

void QMRCPictureRuns::Start(Sheet& sheet, int cell, const QMRCSurfaceLocks::Pixels& source) {
    sheet.width = source.width;
    sheet.height = source.height;
    sheet.cell = cell;
    sheet.columns = (source.width + cell - 1) / cell;
    sheet.colourMask = source.colourMask;
    sheet.keyLow = source.keyLow;
    sheet.keyHigh = source.keyHigh;
    sheet.state.assign(static_cast<size_t>(sheet.columns) * ((source.height + cell - 1) / cell), kUnmeasured);
    sheet.rows.assign(sheet.state.size() * 2 * cell, 0);
    sheet.pixels.clear();
}

void QMRCPictureRuns::Measure(Sheet& sheet, size_t index, const RECT& area, const QMRCSurfaceLocks::Pixels& source) {
    const size_t c = static_cast<size_t>(sheet.cell);
    if (QMRCSurfaceLocks::MeasureRuns(source, area, sheet.rows.data() + index * 2 * c)) {
        sheet.state[index] = kRowRuns;
        return;
    }
    if (sheet.pixels.empty()) sheet.pixels.assign(sheet.state.size() * c * c, 0);
    MeasurePixels(sheet.pixels.data() + index * c * c, sheet.cell, area, source);
    sheet.state[index] = kPixelRuns;
}

void QMRCPictureRuns::MeasurePixels(uint8_t* runs, int cell, const RECT& area, const QMRCSurfaceLocks::Pixels& source) {
    const uint32_t mask = source.colourMask, low = source.keyLow, span = source.keyHigh - source.keyLow;
    for (int row = area.top; row < area.bottom; ++row, runs += cell) {
        const uint32_t* s = reinterpret_cast<const uint32_t*>(source.bits + static_cast<ptrdiff_t>(row) * source.pitch);
        // From the right, so that each pixel knows the run that starts at it.
        uint8_t next = 0;
        for (int i = area.right - 1; i >= area.left; --i) {
            const uint8_t drawn = (s[i] & mask) - low > span ? kDrawn : 0;
            const int length = (next & kDrawn) == drawn && (next & 0x7F) < 0x7F ? (next & 0x7F) + 1 : 1;
            runs[i - area.left] = next = static_cast<uint8_t>(drawn | length);
        }
    }
}

bool QMRCPictureRuns::Copy(int number, int cell, const QMRCSurfaceLocks::Pixels& target, int x, int y,
                           const QMRCSurfaceLocks::Pixels& source, const RECT& rect) {
    if (number < 0 || static_cast<size_t>(number) >= sheets_.size() || !source.hasKey) return false;
    if (cell <= 0 || cell > 0x7F) return false;
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    if (w <= 0 || h <= 0) return true;
    if (rect.left < 0 || rect.top < 0 || rect.right > source.width || rect.bottom > source.height) return false;
    if (x < 0 || y < 0 || x + w > target.width || y + h > target.height) return false;
    Sheet& sheet = sheets_[static_cast<size_t>(number)];
    if (!Fits(sheet, cell, source)) Start(sheet, cell, source);
    const int c = cell;
    // Cell by cell: most copies lie in one.
    for (int top = rect.top; top < rect.bottom;) {
        const int cellTop = top - top % c, bottom = std::min<int>(rect.bottom, cellTop + c);
        for (int left = rect.left; left < rect.right;) {
            const int cellLeft = left - left % c, right = std::min<int>(rect.right, cellLeft + c);
            const size_t index = static_cast<size_t>(cellTop / c) * sheet.columns + cellLeft / c;
            if (sheet.state[index] == kUnmeasured)
                Measure(sheet, index,
                        RECT{cellLeft, cellTop, std::min(cellLeft + c, sheet.width), std::min(cellTop + c, sheet.height)},
                        source);
            const int toX = x + (left - rect.left), toY = y + (top - rect.top);
            if (sheet.state[index] == kRowRuns) {
                QMRCSurfaceLocks::CopyRuns(target, toX, toY, source, RECT{left, top, right, bottom},
                                           sheet.rows.data() + index * 2 * c, cellLeft, cellTop);
            } else {
                const int pieceWidth = right - left;
                const uint8_t* runs = sheet.pixels.data() + index * c * c + static_cast<size_t>(top - cellTop) * c +
                                      (left - cellLeft);
                const uint8_t* from = source.bits + static_cast<ptrdiff_t>(top) * source.pitch + 4 * left;
                uint8_t* to = target.bits + static_cast<ptrdiff_t>(toY) * target.pitch + 4 * toX;
                for (int row = top; row < bottom; ++row, runs += c, from += source.pitch, to += target.pitch)
                    for (int i = 0; i < pieceWidth;) {
                        const uint8_t run = runs[i];
                        const int n = std::min(run & 0x7F, pieceWidth - i);
                        if (run & kDrawn) QMRCSurfaceLocks::CopyRow(to + 4 * i, from + 4 * i, n);
                        i += n;
                    }
            }
            left = right;
        }
        top = bottom;
    }
    return true;
}

bool QMRCPictureRuns::CopyCell(int number, int cell, const QMRCSurfaceLocks::Pixels& target, int x, int y,
                               const QMRCSurfaceLocks::Pixels& source, int cellColumn, int cellRow, const RECT& part) {
    if (number < 0 || static_cast<size_t>(number) >= sheets_.size() || !source.hasKey) return false;
    if (cell <= 0 || cell > 0x7F || cellColumn < 0 || cellRow < 0) return false;
    if (part.left < 0 || part.top < 0 || part.right > cell || part.bottom > cell) return false;
    if (part.right <= part.left || part.bottom <= part.top) return true;
    const int c = cell, left = cellColumn * c, top = cellRow * c;
    if (left + part.right > source.width || top + part.bottom > source.height) return false;
    if (x + part.left < 0 || y + part.top < 0 || x + part.right > target.width || y + part.bottom > target.height)
        return false;
    Sheet& sheet = sheets_[static_cast<size_t>(number)];
    if (!Fits(sheet, cell, source)) Start(sheet, cell, source);
    const size_t index = static_cast<size_t>(cellRow) * sheet.columns + cellColumn;
    if (sheet.state[index] == kUnmeasured)
        Measure(sheet, index, RECT{left, top, std::min(left + c, sheet.width), std::min(top + c, sheet.height)}, source);
    if (sheet.state[index] != kRowRuns)
        return Copy(number, cell, target, x + part.left, y + part.top, source,
                    RECT{left + part.left, top + part.top, left + part.right, top + part.bottom});
    const uint8_t* run = sheet.rows.data() + index * 2 * c + 2 * part.top;
    const uint8_t* from = source.bits + static_cast<ptrdiff_t>(top + part.top) * source.pitch + 4 * left;
    uint8_t* to = target.bits + static_cast<ptrdiff_t>(y + part.top) * target.pitch + 4 * x;
    for (int row = part.top; row < part.bottom; ++row, run += 2, from += source.pitch, to += target.pitch) {
        const int first = std::max<int>(run[0], part.left), end = std::min<int>(run[1], part.right);
        if (end > first) QMRCSurfaceLocks::CopyRow(to + 4 * first, from + 4 * first, end - first);
    }
    return true;
}
