// Keeping a dragged window within reach: windows pass their WM_MOVING rectangle here.
#pragma once
#include <windows.h>

// Moves the screen rectangle (never resizes it) so that at least a strip of it stays on
// the desktop's work area; returns it.
RECT& ClampToWorkArea(RECT& rect);
// The same against a given work area (the rule itself, for tests).
RECT& ClampToWorkArea(RECT& rect, const RECT& workArea);

// The desktop's work area.
RECT GetWorkArea();
