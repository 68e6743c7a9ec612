#include "gamedata/HexGeometry.h"

void GetHexNeighbor(HexPos& out, int column, int row, int direction, int width, int height) {
    const int shift = row & 1;  // odd rows are shifted right
    int c = column;
    int r = row;
    switch (direction) {
    case kHexWest: c = column - 1; break;
    case kHexSouthWest: c = column + shift - 1; r = row + 1; break;
    case kHexSouthEast: c = column + shift; r = row + 1; break;
    case kHexEast: c = column + 1; break;
    case kHexNorthEast: c = column + shift; r = row - 1; break;
    case kHexNorthWest: c = column + shift - 1; r = row - 1; break;
    default: break;
    }
    if (c < 0 || r < 0 || c >= width || r >= height) {
        out.column = -1;
        out.row = -1;
        return;
    }
    out.column = c;
    out.row = r;
}
