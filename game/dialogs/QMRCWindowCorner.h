// Placing a window by its outer corner.
#pragma once
#include <windows.h>

// Gives the dialog a client area of the size and puts the window's outer top-left corner (its
// caption's) on `topLeft` (screen), the whole window kept inside the desktop work area: a
// window set at the top of the map that leaves the owner's menu bar in view.
void PlaceWindowAt(HWND dialog, int clientWidth, int clientHeight, POINT topLeft);
