#include "game/shell/QMRCCommandPalettePlace.h"

POINT PlaceCommandPalette(POINT cell, int cellSize, SIZE palette, const RECT& workArea) {
    POINT at{cell.x + cellSize, cell.y - cellSize};
    if (at.x + kCommandPaletteShift > workArea.right) at.x = cell.x - kCommandPaletteShift;
    if (at.y + palette.cy > workArea.bottom) at.y = cell.y - palette.cy;
    // Past the top there is no room above it either: the work area's edge decides.
    if (at.y < workArea.top) at.y = workArea.top;
    if (at.x < workArea.left) at.x = workArea.left;
    return at;
}
