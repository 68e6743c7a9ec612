#include "gamedata/HexGeometry.h"

#include <cstdlib>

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

int GetHexDistance(const HexPos& a, const HexPos& b) {
    const int dc = std::abs(a.column - b.column);
    const int dr = std::abs(a.row - b.row);
    // Each row step may also slide half a column; the first one is free toward the target
    // when the start row's shift already leans that way.
    const bool oddStart = (a.row & 1) != 0;
    const bool leansToward = (oddStart && a.column < b.column) || (!oddStart && b.column < a.column);
    const int free = leansToward ? (dr + 1) / 2 : dr / 2;
    if (dc < free) return dr;
    return dc + (dr - free);
}
