// Whether the user can reach a window at a given place: the test a stored placement must pass
// before it is used.
#pragma once
#include <windows.h>

// A size of 1 to 32767 both ways and some part on a screen. A stored placement that fails it (a
// damaged settings file, a screen no longer there) would leave the window where the user can
// never see it again.
bool swIsWindowReachable(const RECT& frame);
