// An object bound to a window that exists already: found through the window, but the
// window's own procedure keeps all its messages.
#pragma once
#include "framework/swWindow.h"

class swCSubclassWindow : public swCWindow {
public:
    explicit swCSubclassWindow(HWND window);
};
