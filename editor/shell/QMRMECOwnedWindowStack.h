// Keeps the frame's floating windows (palettes, tool window, lists, detail windows, the
// auto-move window) drawn above it. Windows keeps an owned window above its owner, but under
// Wine the frame can end up drawn over them once it took activation (a click on its title bar
// or on the map): each visible owned window is shown again directly above the frame.
#pragma once
#include <windows.h>

#include <vector>

// The visible top-level windows owned by `frame` or by its owned windows, topmost first.
std::vector<HWND> VisibleOwnedWindows(HWND frame);

// Restacks the visible owned windows of `frame` directly above it, topmost still on top,
// without activating any; hidden ones stay hidden. No other program's window is covered.
void RestackOwnedWindowsAbove(HWND frame);
