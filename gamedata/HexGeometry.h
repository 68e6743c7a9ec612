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

// Number of steps between two hexes.
int GetHexDistance(const HexPos& a, const HexPos& b);

// The opposite side: (d + 3) mod 6.
inline int OppositeHexSide(int direction) { return (direction + 3) % 6; }
