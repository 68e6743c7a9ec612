// A rectangle in the system's layout, with the small arithmetic the windows use.
#pragma once
#include <windows.h>

struct swCRect : RECT {
    swCRect() : RECT{0, 0, 0, 0} {}
    swCRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}

    void Deflate(int n) { left += n; top += n; right -= n; bottom -= n; }
    void OffsetX(int n) { left += n; right += n; }
    void OffsetY(int n) { top += n; bottom += n; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};
static_assert(sizeof(swCRect) == sizeof(RECT), "swCRect must keep the RECT layout");
