// Where the troop command window opens beside a hex: right of the hex and a cell above it,
// or 152 pixels left of the hex when that would pass the work area's right edge (the
// palette's body then reaches to the hex's middle, its shadow over the hex); above the hex
// when it would pass the bottom edge.
#pragma once
#include <windows.h>

// How far the palette moves left of the hex near the right edge, and the width the right
// edge is tested with.
const int kCommandPaletteShift = 152;

// `cell`: the hex's top-left corner on the screen and its size in pixels; returns the
// palette's top-left corner on the screen.
POINT PlaceCommandPalette(POINT cell, int cellSize, SIZE palette, const RECT& workArea);
