// Window shapes built from many rectangles or from a picture's see-through colour.
#pragma once
#include <windows.h>

#include <vector>

// The union of the rectangles as one region (built in chunks: a region made from too many
// rectangles at once may fail). Null when there are none or the system refuses one.
HRGN swRegionFromRects(const std::vector<RECT>& rects);

// The pixels of the picture that are not `key`, one rectangle per run of a row. Null when
// the picture cannot be read.
HRGN swRegionWithoutColour(HBITMAP picture, COLORREF key);
