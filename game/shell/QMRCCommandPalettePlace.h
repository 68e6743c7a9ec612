// Where the troop command window opens beside a hex: right of the hex and a cell above it,
// or left of it when it would pass the work area's right edge; above the hex when it would
// pass the bottom edge, so that it never covers the troop it commands.
#pragma once
#include <windows.h>

// `cell`: the hex's top-left corner on the screen and its size in pixels; returns the
// palette's top-left corner on the screen.
POINT PlaceCommandPalette(POINT cell, int cellSize, SIZE palette, const RECT& workArea);
