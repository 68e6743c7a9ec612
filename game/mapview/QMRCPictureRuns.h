// Keyed copies of picture sheets without a key test per pixel. A sheet is cut into cells of
// the view's size, each measured once, at its first copy: a cell whose drawn pixels lie in
// one run per row (a hex's shape: the terrain, the flattened hexes) keeps each row's first
// and last drawn column (QMRCSurfaceLocks::MeasureRuns) and is copied a row at a time;
// any other keeps, per row, the first and end column of each of its runs of drawn pixels
// and is copied a run at a time, the key's runs not even looked at. Under Wine a 16-pixel
// hex's layer costs 16 row copies instead of 256 tests. The pixels copied are those of
// QMRCSurfaceLocks::Copy, keyed: the measure makes the same test against the same key.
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
    // The picture of the cell holding the pixel (x, y) changed: that cell is measured again.
    void ForgetCell(int number, int x, int y);

    // A keyed copy of the rectangle of sheet `number`, cut into cells of `cell` pixels, to
    // (x, y); false, with nothing copied, where Copy would refuse it (the rectangle not
    // wholly inside both, no key) or the cell size is not one a run can span.
    bool Copy(int number, int cell, const QMRCSurfaceLocks::Pixels& target, int x, int y,
              const QMRCSurfaceLocks::Pixels& source, const RECT& rect);
    // The same for a part of one cell of the sheet (its column and row in cells; the part
    // from the cell's top-left), as a hex's layer is drawn: the cell's top-left goes to
    // (x, y) and its row runs are walked without cutting the rectangle into cells. False,
    // with nothing copied, where the part is not wholly inside both.
    bool CopyCell(int number, int cell, const QMRCSurfaceLocks::Pixels& target, int x, int y,
                  const QMRCSurfaceLocks::Pixels& source, int cellColumn, int cellRow, const RECT& part);

private:
    enum : uint8_t { kUnmeasured = 0, kRowRuns = 1, kManyRuns = 2 };
    struct Sheet {
        int width = 0, height = 0, cell = 0, columns = 0;
        uint32_t colourMask = 0, keyLow = 0, keyHigh = 0;
        std::vector<uint8_t> state;   // per cell
        std::vector<uint8_t> rows;    // per cell, 2 bytes per row (kRowRuns)
        // Per cell (kManyRuns), per row RunsRow bytes: the number of runs, then each run's
        // first and end column; made when first needed.
        std::vector<uint8_t> runs;
    };
    // A row of a cell holds at most (cell + 1) / 2 runs.
    static size_t RunsRow(int cell) { return static_cast<size_t>(cell) + 2; }
    static bool Fits(const Sheet& sheet, int cell, const QMRCSurfaceLocks::Pixels& source);
    static void Start(Sheet& sheet, int cell, const QMRCSurfaceLocks::Pixels& source);
    static void Measure(Sheet& sheet, size_t index, const RECT& area, const QMRCSurfaceLocks::Pixels& source);
    static void MeasureManyRuns(uint8_t* runs, int cell, const RECT& area, const QMRCSurfaceLocks::Pixels& source);
    // Copies the rows [top, bottom) of a kManyRuns cell whose runs start at `runs`, cut to the
    // columns [left, right) of the cell, the cell's pixel (0, 0) going to `to`.
    static void CopyManyRuns(const uint8_t* runs, int cell, int top, int bottom, int left, int right, uint8_t* to,
                             int toPitch, const uint8_t* from, int fromPitch);

    std::vector<Sheet> sheets_;
};
