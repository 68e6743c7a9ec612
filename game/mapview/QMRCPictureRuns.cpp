#include "game/mapview/QMRCPictureRuns.h"

#include <algorithm>

#include "gamedata/QMRCOnePageLoop.h"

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
    sheet.runs.clear();
}

void QMRCPictureRuns::Measure(Sheet& sheet, size_t index, const RECT& area, const QMRCSurfaceLocks::Pixels& source) {
    const size_t c = static_cast<size_t>(sheet.cell);
    if (QMRCSurfaceLocks::MeasureRuns(source, area, sheet.rows.data() + index * 2 * c)) {
        sheet.state[index] = kRowRuns;
        return;
    }
    if (sheet.runs.empty()) sheet.runs.assign(sheet.state.size() * c * RunsRow(sheet.cell), 0);
    MeasureManyRuns(sheet.runs.data() + index * c * RunsRow(c), sheet.cell, area, source);
    sheet.state[index] = kManyRuns;
}

void QMRCPictureRuns::MeasureManyRuns(uint8_t* runs, int cell, const RECT& area,
                                      const QMRCSurfaceLocks::Pixels& source) {
    const uint32_t mask = source.colourMask, low = source.keyLow, span = source.keyHigh - source.keyLow;
    const int w = area.right - area.left;
    for (int row = area.top; row < area.bottom; ++row, runs += RunsRow(cell)) {
        const uint32_t* s =
            reinterpret_cast<const uint32_t*>(source.bits + static_cast<ptrdiff_t>(row) * source.pitch) + area.left;
        uint8_t count = 0;
        for (int i = 0; i < w;) {
            while (i < w && (s[i] & mask) - low <= span) ++i;  // the key: not drawn
            if (i == w) break;
            const int first = i;
            while (i < w && (s[i] & mask) - low > span) ++i;
            runs[1 + 2 * count] = static_cast<uint8_t>(first);
            runs[2 + 2 * count] = static_cast<uint8_t>(i);
            ++count;
        }
        runs[0] = count;
    }
}

void QMRCPictureRuns::CopyManyRuns(const uint8_t* runs, int cell, int top, int bottom, int left, int right,
                                   uint8_t* to, int toPitch, const uint8_t* from, int fromPitch) {
    runs += static_cast<size_t>(top) * RunsRow(cell);
    to += static_cast<ptrdiff_t>(top) * toPitch;
    from += static_cast<ptrdiff_t>(top) * fromPitch;
    for (int row = top; row < bottom; ++row, runs += RunsRow(cell), to += toPitch, from += fromPitch)
        for (int k = 0; k < runs[0]; ++k) {
            const int first = std::max<int>(runs[1 + 2 * k], left), end = std::min<int>(runs[2 + 2 * k], right);
            if (end > first) QMRCSurfaceLocks::CopyRow(to + 4 * first, from + 4 * first, end - first);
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
                // The cell's pixel (0, 0) in the source and where it goes.
                const uint8_t* from = source.bits + static_cast<ptrdiff_t>(cellTop) * source.pitch + 4 * cellLeft;
                uint8_t* to = target.bits + static_cast<ptrdiff_t>(toY - (top - cellTop)) * target.pitch +
                              4 * (toX - (left - cellLeft));
                CopyManyRuns(sheet.runs.data() + index * c * RunsRow(c), c, top - cellTop, bottom - cellTop,
                             left - cellLeft, right - cellLeft, to, target.pitch, from, source.pitch);
            }
            left = right;
        }
        top = bottom;
    }
    return true;
}

HEXFRONT_ONE_PAGE_LOOP(4096) bool QMRCPictureRuns::CopyCell(int number, int cell,
                                                            const QMRCSurfaceLocks::Pixels& target, int x, int y,
                                                            const QMRCSurfaceLocks::Pixels& source, int cellColumn,
                                                            int cellRow, const RECT& part) {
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
    if (sheet.state[index] == kManyRuns) {
        CopyManyRuns(sheet.runs.data() + index * c * RunsRow(c), c, part.top, part.bottom, part.left, part.right,
                     target.bits + static_cast<ptrdiff_t>(y) * target.pitch + 4 * x, target.pitch,
                     source.bits + static_cast<ptrdiff_t>(top) * source.pitch + 4 * left, source.pitch);
        return true;
    }
    // Held in locals: the compiler cannot tell that the copied pixels leave them alone.
    const int cutLeft = part.left, cutRight = part.right, fromPitch = source.pitch, toPitch = target.pitch;
    const uint8_t* run = sheet.rows.data() + index * 2 * c + 2 * part.top;
    const uint8_t* const runEnd = run + 2 * (part.bottom - part.top);
    const uint8_t* from = source.bits + static_cast<ptrdiff_t>(top + part.top) * fromPitch + 4 * left;
    uint8_t* to = target.bits + static_cast<ptrdiff_t>(y + part.top) * toPitch + 4 * x;
    for (; run != runEnd; run += 2, from += fromPitch, to += toPitch) {
        const int first = std::max<int>(run[0], cutLeft), end = std::min<int>(run[1], cutRight);
        if (end > first) QMRCSurfaceLocks::CopyRow(to + 4 * first, from + 4 * first, end - first);
    }
    return true;
}
