// The opening movie before the title: Opening.mpg of the game folder played through MCI in
// a borderless window, skipped by a click or Enter; a missing file is skipped silently and a
// file the system cannot play is reported and skipped.
#pragma once
#include <windows.h>

const int kOpeningMovieTemplate = 148;

// Plays the file (a full path) modally at (x, y); -1 at once without a name, else 0 when it
// has ended.
int PlayOpeningMovie(HWND owner, int x, int y, const char* path);
// The game folder's Opening.mpg, placed as for 640 x 480 on the work area; false when
// there is none.
bool PlayOpeningMovieIfPresent(HWND owner);
