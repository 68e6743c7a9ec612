// Keeps the frame's floating windows (palettes, tool window, lists, detail windows, the
// auto-move window) drawn above it. Windows keeps an owned window above its owner, but under
// Wine the frame can end up drawn over them once it took activation (a click on its title bar
// or on the map): each visible owned window is put on top again, which raises it on the display.
#pragma once
#include <windows.h>

#include <vector>

// The visible top-level windows owned by `frame` or by its owned windows, topmost first.
std::vector<HWND> VisibleOwnedWindows(HWND frame);

// Puts the visible owned windows of `frame` on top again in their order, without activating,
// hiding or repainting any; hidden ones stay hidden. Meant for when `frame` is active.
void RestackOwnedWindowsAbove(HWND frame);
