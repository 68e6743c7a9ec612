// Keeps a main window's floating windows (palettes, tool windows, lists, information and
// detail windows) drawn above it. Windows keeps an owned window above its owner, but under
// Wine the main window can end up drawn over them once it took activation (a click on its
// title bar or on the map): each visible owned window is put on top again, which raises it on
// the display.
#pragma once
#include <windows.h>

#include <vector>

// The visible top-level windows owned by `frame` or by its owned windows, topmost first.
std::vector<HWND> swVisibleOwnedWindows(HWND frame);

// Puts the visible owned windows of `frame` on top again in their order, without activating,
// hiding or repainting any; hidden ones stay hidden, topmost ones stay where they are in the
// topmost band. A tooltip still shown by the frame's thread is hidden first. Meant for when
// `frame` is active.
void swRestackOwnedWindowsAbove(HWND frame);

// The frame's part of keeping its floating windows in sight, for its window procedure to call
// with every message. On activation it posts `restackMessage` to itself (the activation has
// settled when that arrives); on `restackMessage`, and when a modal dialog disables it or one
// of its menus opens while it is active, it restacks. Returns whether the message was
// `restackMessage`, which needs nothing more; the others go on to the frame's own handling.
bool swKeepOwnedWindowsAbove(HWND frame, UINT msg, WPARAM wParam, UINT restackMessage);
