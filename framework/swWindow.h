// Window objects of the framework. (Grows with the window layer.)
#pragma once
#include <windows.h>

class swCWindow {
public:
    virtual ~swCWindow() = default;

    HWND hwnd = nullptr;  // null while no window is attached
};
