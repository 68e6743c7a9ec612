#include "framework/swLabelHeaderButtons.h"

namespace {
// Normal, pushed and disabled pictures of column `index`, one above the other; the strips
// without a disabled row show the pushed one when disabled.
swCStripCells HeaderCells(const char* file, int width, int index, bool disabledRow) {
    const int x = width * (index < 0 ? 0 : index);
    auto cell = [&](int row) { return RECT{x, 20 * row, x + width, 20 * (row + 1)}; };
    return {file, width, 20, cell(0), cell(1), cell(disabledRow ? 2 : 1), false, {}, false};
}
}  // namespace

SW_STRIP_BUTTON_CONSTRUCTOR(swCButton55x20)
SW_STRIP_BUTTON_CONSTRUCTOR(swCButton70x20)
SW_STRIP_BUTTON_CONSTRUCTOR(swCButton90x20)
SW_STRIP_BUTTON_CONSTRUCTOR(swCButton230x20)

swCStripCells swCButton55x20::Cells(int i) { return HeaderCells("btn55x20.bmp", 55, i, true); }
swCStripCells swCButton70x20::Cells(int i) { return HeaderCells("btn70x20.bmp", 70, i, false); }
swCStripCells swCButton90x20::Cells(int i) { return HeaderCells("btn90x20.bmp", 90, i, false); }
swCStripCells swCButton230x20::Cells(int i) { return HeaderCells("btn230x20.bmp", 230, i, false); }
