// Where the troop command window opens beside a hex: a cell above the hex and right of it,
// or 152 pixels left of the hex when that would pass the work area's right edge (the
// palette's body then reaches to the hex's middle, its shadow over the hex). The window
// itself keeps inside the work area when it opens, near its bottom edge too.
#pragma once
#include <windows.h>

// How far the palette moves left of the hex near the right edge, and the width the right
// edge is tested with.
const int kCommandPaletteShift = 152;

// `cell`: the hex's top-left corner on the screen and its size in pixels; returns where the
// palette's top-left corner is asked for, on the screen.
POINT PlaceCommandPalette(POINT cell, int cellSize, const RECT& workArea);
