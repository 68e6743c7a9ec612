// The neighbour steps of the movement range's passes and routes.
#pragma once
#include <cstdint>

namespace movesteps {
// Neighbour across side d (0 W, 1 SW, 2 SE, 3 E, 4 NE, 5 NW), odd rows shifted right;
// the position may lie off the map.
inline void Step(int column, int row, int side, int& outColumn, int& outRow) {
    const int p = row & 1;
    switch (side) {
    case 0: outColumn = column - 1; outRow = row; break;
    case 1: outColumn = column + p - 1; outRow = row + 1; break;
    case 2: outColumn = column + p; outRow = row + 1; break;
    case 3: outColumn = column + 1; outRow = row; break;
    case 4: outColumn = column + p; outRow = row - 1; break;
    default: outColumn = column + p - 1; outRow = row - 1; break;
    }
}

// Step's neighbour as a change of the hex index on a map of the width, for a hex in an odd
// row or not (odd 1 or 0) whose neighbour lies on the map.
inline int IndexStep(int side, int odd, int width) {
    switch (side) {
    case 0: return -1;
    case 1: return width + odd - 1;
    case 2: return width + odd;
    case 3: return 1;
    case 4: return -width + odd;
    default: return -width + odd - 1;
    }
}

// The row of a hex index on a map of a width, by a multiplication instead of a division:
// RowOf(index, RowReciprocal(width)) == index / width for every index below 2^31 / width.
inline uint32_t RowReciprocal(int width) {
    return width > 0 ? (uint32_t{1} << 31) / static_cast<uint32_t>(width) + 1 : 0;
}
inline int RowOf(int index, uint32_t reciprocal) {
    return static_cast<int>((static_cast<uint64_t>(static_cast<uint32_t>(index)) * reciprocal) >> 31);
}

// The pass visits the neighbours in this order of sides.
constexpr int kPassSideOrder[6] = {0, 3, 5, 1, 4, 2};
}  // namespace movesteps
