// Every question or notice of the game's windows: a message box during which the map
// window shows no hover information.
#pragma once
#include <windows.h>

// The id of the button pressed. The game state's input-ready switch is off while the box
// is up and gets back its earlier value afterwards (nested boxes restore in order).
int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT style);
