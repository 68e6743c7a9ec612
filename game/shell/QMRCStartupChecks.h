// What the game checks before it opens its window: the weapon editor and a running copy of
// the game, the DirectX generation and the screen size.
#pragma once
#include <windows.h>

// Mutex names: the weapon editor's, and the game's own (also its main window's class).
extern const char* const kWeaponEditorMutexName;  // "QMRV2WE_MAINWINDOW_CNAME"
extern const char* const kGameMutexName;          // "VH2004_MAINWINDOW_CNAME"

// True while the named mutex exists (it is opened and closed again).
bool NamedMutexExists(const char* name);
// Brings a running game's main window to the front; false when there is none.
bool BringRunningGameToFront();

// The installed DirectX generation times 0x100 (0, 0x100 ... 0x600, capped there) and the
// platform (0 unknown, 1 Windows 9x, 2 Windows NT).
void GetDirectXVersion(DWORD& version, DWORD& platform);

// Both sides must be large enough: at least 800 wide and 600 high.
bool IsScreenLargeEnough(int width, int height);

// The messages of the refusals.
extern const char* const kWeaponEditorRunningText;
extern const char* const kDirectXTooOldText;
extern const char* const kScreenTooSmallText;
