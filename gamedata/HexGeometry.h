// Offset hex coordinates: odd rows sit half a hex to the right.
#pragma once

struct HexPos {
    int column;
    int row;
};

inline bool operator==(const HexPos& a, const HexPos& b) {
    return a.column == b.column && a.row == b.row;
}

// Directions 0-5: west, south-west, south-east, east, north-east, north-west.
enum { kHexWest = 0, kHexSouthWest, kHexSouthEast, kHexEast, kHexNorthEast, kHexNorthWest };
const int kHexDirections = 6;

// The planes hold at most this many hexes; a map is at most 256 by 256.
const int kMaxMapHexes = 65536;
const int kMaxMapSide = 256;

// The neighbour across side `direction` on a map of the given size, or (-1, -1) when it
// lies off the map. A direction outside 0-5 gives the hex itself.
void GetHexNeighbor(HexPos& out, int column, int row, int direction, int width, int height);

// Number of steps between two hexes. Inline: searches ask it for every hex they look at.
inline int GetHexDistance(const HexPos& a, const HexPos& b) {
    const int dc = a.column < b.column ? b.column - a.column : a.column - b.column;
    const int dr = a.row < b.row ? b.row - a.row : a.row - b.row;
    // Each row step may also slide half a column; the first one is free toward the target
    // when the start row's shift already leans that way.
    const bool oddStart = (a.row & 1) != 0;
    const bool leansToward = (oddStart && a.column < b.column) || (!oddStart && b.column < a.column);
    const int free = leansToward ? (dr + 1) / 2 : dr / 2;
    if (dc < free) return dr;
    return dc + (dr - free);
}

// The opposite side: (d + 3) mod 6.
inline int OppositeHexSide(int direction) { return (direction + 3) % 6; }
