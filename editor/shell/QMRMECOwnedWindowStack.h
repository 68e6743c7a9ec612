// Keeps the frame's floating windows (palettes, tool window, lists, detail windows, the
// auto-move window) drawn above it. The window list always has an owned window above its
// owner, but under Wine the display can leave the frame drawn over them once the frame took
// activation (a click on its title bar or on the map): each visible owned window is shown
// again directly above the frame, in the order the list has them.
#pragma once
#include <windows.h>

#include <vector>

// The visible top-level windows owned by `frame` or by its owned windows, topmost first.
std::vector<HWND> VisibleOwnedWindows(HWND frame);

// Restacks the visible owned windows of `frame` directly above it, keeping their order and
// without activating any; hidden ones stay hidden. No other program's window is covered.
void RestackOwnedWindowsAbove(HWND frame);
