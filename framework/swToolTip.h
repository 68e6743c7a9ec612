// A tooltip window owned by a framework window, with tools that are whole windows or
// rectangles of the owner.
#pragma once
#include "framework/swWindow.h"

class swCToolTip : public swCWindow {
public:
    explicit swCToolTip(swCWindow* owner);  // make the window with Create()
    bool AddTool(HWND tool, const char* text);
    // A tool for a rectangle of the owner's client area, known by its id.
    bool AddRectTool(UINT_PTR id, const RECT& rect, const char* text);
    void RemoveAllTools();
};
