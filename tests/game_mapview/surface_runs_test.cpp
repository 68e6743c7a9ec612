// The row-by-row copy of a measured picture leaves exactly the pixels of the keyed copy, and
// a picture whose drawn pixels are not one run per row is refused rather than copied wrong;
// a sheet copied cell by cell along its runs leaves the keyed copy's pixels too.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/mapview/QMRCPictureRuns.h"
#include "game/mapview/QMRCSurfaceLocks.h"

namespace {

const uint32_t kKey = 0xFF00FF;

struct Picture {
    int width, height;
    std::vector<uint32_t> pixels;
    Picture(int w, int h, uint32_t fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    QMRCSurfaceLocks::Pixels View(bool keyed) {
        QMRCSurfaceLocks::Pixels p;
        p.bits = reinterpret_cast<uint8_t*>(pixels.data());
        p.pitch = 4 * width;
        p.width = width;
        p.height = height;
        p.colourMask = 0xFFFFFF;
        p.hasKey = keyed;
        p.keyLow = p.keyHigh = kKey;
        return p;
    }
};

// Two cells of 8 side by side: a hex-like shape, narrower in its top and bottom rows, with a
// first row wholly the key; the high byte differs from the key's, which the test ignores.
Picture Sheet() {
    Picture sheet(16, 8, kKey);
    for (int y = 1; y < 8; ++y) {
        const int inset = y < 3 ? 3 - y : y > 5 ? y - 5 : 0;
        for (int x = inset; x < 8 - inset; ++x) {
            sheet.At(x, y) = 0x100000u * y + 0x10u * x + 1;
            sheet.At(8 + x, y) = 0x20000u * y + x;
        }
    }
    sheet.At(3, 4) = 0x01000000u | kKey;  // the key despite its high byte
    sheet.At(12, 4) = 0x01000000u | kKey;
    sheet.At(8 + 4, 4) = kKey;            // a hole: two runs in the row
    return sheet;
}

}  // namespace

TEST(SurfaceRuns, ARunCopyLeavesTheKeyedCopysPixels) {
    Picture sheet = Sheet();
    sheet.At(3, 4) = 0x123456;  // the first cell without its hole
    std::vector<uint8_t> runs(2 * 8);
    ASSERT_TRUE(QMRCSurfaceLocks::MeasureRuns(sheet.View(true), RECT{0, 0, 8, 8}, runs.data()));
    EXPECT_EQ(0, runs[0]);  // a row with nothing drawn
    EXPECT_EQ(0, runs[1]);
    EXPECT_EQ(2, runs[2]);
    EXPECT_EQ(6, runs[3]);
    // The whole cell and parts of it, cut on every side, at several places of the target.
    const RECT parts[] = {{0, 0, 8, 8}, {1, 2, 7, 8}, {3, 0, 5, 4}, {0, 5, 3, 8}};
    for (const RECT& part : parts)
        for (int at : {0, 3}) {
            Picture keyed(12, 12, 0x0000AA), byRuns(12, 12, 0x0000AA);
            ASSERT_TRUE(QMRCSurfaceLocks::Copy(keyed.View(false), at, at + 1, sheet.View(true), part, true));
            ASSERT_TRUE(QMRCSurfaceLocks::CopyRuns(byRuns.View(false), at, at + 1, sheet.View(true), part,
                                                  runs.data(), 0, 0));
            EXPECT_EQ(keyed.pixels, byRuns.pixels) << part.left << "," << part.top << " at " << at;
        }
}

TEST(SurfaceRuns, APictureWithAHoleOrNoKeyIsNotMeasured) {
    Picture sheet = Sheet();
    std::vector<uint8_t> runs(2 * 8);
    EXPECT_FALSE(QMRCSurfaceLocks::MeasureRuns(sheet.View(true), RECT{8, 0, 16, 8}, runs.data()));
    EXPECT_FALSE(QMRCSurfaceLocks::MeasureRuns(sheet.View(true), RECT{0, 0, 8, 8}, runs.data()));  // the keyed high byte
    EXPECT_FALSE(QMRCSurfaceLocks::MeasureRuns(sheet.View(false), RECT{0, 0, 8, 8}, runs.data()));
    EXPECT_FALSE(QMRCSurfaceLocks::MeasureRuns(sheet.View(true), RECT{12, 0, 20, 8}, runs.data()));  // past the edge
}

TEST(SurfaceRuns, ARunCopyOutsideTheTargetCopiesNothing) {
    Picture sheet = Sheet();
    sheet.At(3, 4) = 0x123456;
    std::vector<uint8_t> runs(2 * 8);
    ASSERT_TRUE(QMRCSurfaceLocks::MeasureRuns(sheet.View(true), RECT{0, 0, 8, 8}, runs.data()));
    Picture target(6, 6, 0x0000AA);
    const std::vector<uint32_t> before = target.pixels;
    EXPECT_FALSE(
        QMRCSurfaceLocks::CopyRuns(target.View(false), 0, 0, sheet.View(true), RECT{0, 0, 8, 8}, runs.data(), 0, 0));
    EXPECT_EQ(before, target.pixels);
}

// The cell-by-cell copy of a sheet, a cell of one run per row beside one with a hole,
// leaves the keyed copy's pixels however the rectangle lies on its cells, and a cell whose
// picture changed is measured again once forgotten.
TEST(SurfaceRuns, ASheetsRunsPerCellLeaveTheKeyedCopysPixels) {
    Picture sheet = Sheet();
    sheet.At(3, 4) = 0x123456;  // the first cell one run per row, the second with its hole
    const int kSheet = 5;
    QMRCPictureRuns runs(8);
    auto expectSame = [&](const RECT& part, int at) {
        Picture keyed(20, 12, 0x0000AA), byRuns(20, 12, 0x0000AA);
        ASSERT_TRUE(QMRCSurfaceLocks::Copy(keyed.View(false), at, at + 1, sheet.View(true), part, true));
        ASSERT_TRUE(runs.Copy(kSheet, 8, byRuns.View(false), at, at + 1, sheet.View(true), part));
        EXPECT_EQ(keyed.pixels, byRuns.pixels) << part.left << "," << part.top << "-" << part.right << ","
                                               << part.bottom << " at " << at;
    };
    const RECT parts[] = {{0, 0, 8, 8}, {1, 2, 7, 8}, {8, 0, 16, 8}, {9, 3, 14, 6}, {5, 1, 13, 7}, {0, 0, 16, 8}};
    for (const RECT& part : parts)
        for (int at : {0, 3}) expectSame(part, at);

    sheet.At(12, 4) = 0x123456;  // the hole filled, a new one in the first cell
    sheet.At(4, 5) = kKey;
    runs.ForgetCell(kSheet, 12, 4);
    runs.ForgetCell(kSheet, 0, 7);
    for (const RECT& part : parts) expectSame(part, 2);
}

// A cell, or the part of it a layer's box keeps, copied as a hex's layer is: the keyed
// copy's pixels for a cell of one run per row and for one with a hole, and nothing where the
// part or its place lies past an edge.
TEST(SurfaceRuns, ACellCopyLeavesTheKeyedCopysPixels) {
    Picture sheet = Sheet();
    sheet.At(3, 4) = 0x123456;  // the first cell one run per row, the second with its hole
    QMRCPictureRuns runs(8);
    const RECT parts[] = {{0, 0, 8, 8}, {1, 1, 7, 8}, {3, 2, 8, 5}, {0, 4, 2, 8}};
    for (int cellColumn : {0, 1})
        for (const RECT& part : parts)
            for (int at : {0, 3}) {
                Picture keyed(20, 12, 0x0000AA), byRuns(20, 12, 0x0000AA);
                const RECT from = {8 * cellColumn + part.left, part.top, 8 * cellColumn + part.right, part.bottom};
                ASSERT_TRUE(QMRCSurfaceLocks::Copy(keyed.View(false), at + part.left, at + 1 + part.top,
                                                   sheet.View(true), from, true));
                ASSERT_TRUE(
                    runs.CopyCell(2, 8, byRuns.View(false), at, at + 1, sheet.View(true), cellColumn, 0, part));
                EXPECT_EQ(keyed.pixels, byRuns.pixels)
                    << "cell " << cellColumn << " part " << part.left << "," << part.top << " at " << at;
            }
    Picture target(10, 10, 0x0000AA);
    const std::vector<uint32_t> before = target.pixels;
    const RECT whole = {0, 0, 8, 8};
    EXPECT_FALSE(runs.CopyCell(2, 8, target.View(false), 3, 0, sheet.View(true), 0, 0, whole));   // past the target
    EXPECT_FALSE(runs.CopyCell(2, 8, target.View(false), -1, 0, sheet.View(true), 0, 0, whole));  // before it
    EXPECT_FALSE(runs.CopyCell(2, 8, target.View(false), 0, 0, sheet.View(true), 2, 0, whole));   // past the sheet
    EXPECT_FALSE(runs.CopyCell(2, 8, target.View(false), 0, 0, sheet.View(false), 0, 0, whole));  // no key
    EXPECT_EQ(before, target.pixels);
    // A part that starts inside the cell may lie at a place the whole cell would not fit.
    EXPECT_TRUE(runs.CopyCell(2, 8, target.View(false), -1, 0, sheet.View(true), 0, 0, RECT{1, 1, 7, 8}));
}

// A blending mask's cell has many short runs per row: a checkerboard has the most a row can
// hold, in cells of an odd size too, and its copies still leave the keyed copy's pixels.
TEST(SurfaceRuns, ACellOfManyRunsLeavesTheKeyedCopysPixels) {
    for (int c : {7, 8}) {
        Picture sheet(2 * c, c, kKey);
        for (int y = 0; y < c; ++y)
            for (int x = 0; x < 2 * c; ++x)
                if ((x + y) % 2 == 0) sheet.At(x, y) = 0x10000u * y + 0x100u * x + 1;
        QMRCPictureRuns runs(4);
        const RECT parts[] = {{0, 0, c, c}, {1, 1, c - 1, c}, {2, 0, 3, c}};
        for (int cellColumn : {0, 1})
            for (const RECT& part : parts) {
                const RECT from = {c * cellColumn + part.left, part.top, c * cellColumn + part.right, part.bottom};
                Picture keyed(20, 12, 0x0000AA), byCell(20, 12, 0x0000AA), byRect(20, 12, 0x0000AA);
                ASSERT_TRUE(QMRCSurfaceLocks::Copy(keyed.View(false), 2 + part.left, 1 + part.top, sheet.View(true),
                                                   from, true));
                ASSERT_TRUE(runs.CopyCell(3, c, byCell.View(false), 2, 1, sheet.View(true), cellColumn, 0, part));
                ASSERT_TRUE(runs.Copy(3, c, byRect.View(false), 2 + part.left, 1 + part.top, sheet.View(true), from));
                EXPECT_EQ(keyed.pixels, byCell.pixels) << "cell size " << c << " cell " << cellColumn;
                EXPECT_EQ(keyed.pixels, byRect.pixels) << "cell size " << c << " cell " << cellColumn;
            }
    }
}

TEST(SurfaceRuns, ASheetCopyPastAnEdgeOrWithoutKeyCopiesNothing) {
    Picture sheet = Sheet();
    QMRCPictureRuns runs(8);
    Picture target(6, 6, 0x0000AA);
    const std::vector<uint32_t> before = target.pixels;
    EXPECT_FALSE(runs.Copy(1, 8, target.View(false), 0, 0, sheet.View(true), RECT{0, 0, 8, 8}));    // past the target
    EXPECT_FALSE(runs.Copy(1, 8, target.View(false), 0, 0, sheet.View(true), RECT{12, 0, 18, 4}));  // past the sheet
    EXPECT_FALSE(runs.Copy(1, 8, target.View(false), 0, 0, sheet.View(false), RECT{0, 0, 4, 4}));   // no key
    EXPECT_FALSE(runs.Copy(8, 8, target.View(false), 0, 0, sheet.View(true), RECT{0, 0, 4, 4}));    // no such sheet
    EXPECT_EQ(before, target.pixels);
}

// Every row length the copy treats alike or apart (the short blocks, the loop, the C
// library's copy), at an odd start: exactly the row's pixels change, none beside them.
TEST(SurfaceRuns, ARowCopyCopiesExactlyItsPixels) {
    for (int pixels = 0; pixels <= 70; ++pixels) {
        std::vector<uint32_t> from(80), to(80, 0xAAAAAAAAu);
        for (size_t i = 0; i < from.size(); ++i) from[i] = 0x1000u + static_cast<uint32_t>(i);
        QMRCSurfaceLocks::CopyRow(reinterpret_cast<uint8_t*>(to.data() + 3),
                                  reinterpret_cast<const uint8_t*>(from.data() + 5), pixels);
        for (int i = 0; i < 80; ++i) {
            const bool copied = i >= 3 && i < 3 + pixels;
            EXPECT_EQ(copied ? from[static_cast<size_t>(i) + 2] : 0xAAAAAAAAu, to[static_cast<size_t>(i)])
                << pixels << " pixels, at " << i;
        }
    }
}
