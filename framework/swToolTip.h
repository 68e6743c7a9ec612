// A tooltip window owned by a framework window, with tools that are whole windows.
#pragma once
#include "framework/swWindow.h"

class swCToolTip : public swCWindow {
public:
    explicit swCToolTip(swCWindow* owner);  // make the window with Create()
    bool AddTool(HWND tool, const char* text);
};
