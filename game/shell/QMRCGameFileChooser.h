// The saved game chosen to go on with (in the new-game dialog's resume form) must still be
// there when it is read: a file gone meanwhile is told, not read.
#pragma once
#include <windows.h>

#include <string>

// True when the file exists; otherwise a message names it and false is returned.
bool SavedGameFileExists(HWND owner, const std::string& path);
