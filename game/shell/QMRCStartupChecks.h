// What the game checks before it opens its window: the weapon editor and a running copy of
// the game, the DirectX generation and the screen size.
#pragma once
#include <windows.h>

#include "game/uikit/QMRCInstanceChecks.h"

// The game's own mutex name (also its main window's class).
extern const char* const kGameMutexName;  // "VH2004_MAINWINDOW_CNAME"

// Brings a running game's main window to the front; false when there is none.
bool BringRunningGameToFront();

// The installed DirectX generation times 0x100 (0, 0x100 ... 0x600, capped there) and the
// platform (0 unknown, 1 Windows 9x, 2 Windows NT).
void GetDirectXVersion(DWORD& version, DWORD& platform);

// The program was started again after a mode switch: its whole command line, as the
// process sees it (GetCommandLine), is exactly "restart". Started by hand with an argument
// "restart" the line also holds the program's name, and the title screen shows.
bool IsRestartCommandLine(const char* wholeCommandLine);

// The message of the DirectX refusal.
extern const char* const kDirectXTooOldText;
