// What both programs check before they open a window: the weapon editor, a running copy of
// the same program, and the screen size.
#pragma once
#include <windows.h>

// The weapon editor's mutex name (also its main window's class).
extern const char* const kWeaponEditorMutexName;  // "QMRV2WE_MAINWINDOW_CNAME"

// True while the named mutex exists (it is opened and closed again).
bool NamedMutexExists(const char* name);
// Brings the top-level window of the class to the front; false when there is none.
bool BringRunningWindowToFront(const char* className);

// Both sides must be large enough: at least 800 wide and 600 high.
bool IsScreenLargeEnough(int width, int height);

// The messages of the refusals.
extern const char* const kWeaponEditorRunningText;
extern const char* const kScreenTooSmallText;
