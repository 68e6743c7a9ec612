#include "game/shell/QMRCCommandPalettePlace.h"

POINT PlaceCommandPalette(POINT cell, int cellSize, const RECT& workArea) {
    POINT at{cell.x + cellSize, cell.y - cellSize};
    if (cell.x + cellSize + kCommandPaletteShift > workArea.right) at.x = cell.x - kCommandPaletteShift;
    return at;
}
