// Where a floating window of the game or the editor was last left, as the settings remember it.
#pragma once
#include <windows.h>

// The placement keys of section "WindowInfo" under `name`, each with its default; the defaults
// whole when the remembered place is damaged or on a screen no longer there.
RECT ReadInfoWindowPlacement(const char* name, const RECT& defaults);
