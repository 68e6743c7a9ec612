// The scroll bars of a window that shows a map view, one hex a step: the game's and the
// editor's map windows set and read them alike. A map smaller than the view leaves a bar
// at rest.
#pragma once
#include <windows.h>

#include "game/mapview/QMRCMapViewGeometry.h"

// Both bars from the view's origin and visible hexes and the map's size.
void SetMapScrollBars(HWND window, const QMRCMapViewGeometry& geometry, int mapColumns, int mapRows);
// Both bars as a new window has them, when no map is shown.
void ClearMapScrollBars(HWND window);
// The position a WM_HSCROLL or WM_VSCROLL request (its wParam) asks of the bar: a line, three
// quarters of a page or the thumb's place, kept within the bar's range.
int ScrollRequestPosition(const SCROLLINFO& bar, int request);
