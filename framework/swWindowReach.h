// Whether the user can reach a window at a given place: the test a stored placement must pass
// before it is used.
#pragma once
#include <windows.h>

// A size of 1 to 32767 both ways and the top edge, where the caption is, on a monitor's work
// area for at least a grip's width. A stored placement that fails it (a damaged settings file,
// a screen no longer there) would leave the window where the user can never reach it again.
bool swIsWindowReachable(const RECT& frame);
