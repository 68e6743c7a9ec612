// Controls that paint on device contexts clipped to themselves, for a window whose region is
// made of many rectangles.
#pragma once
#include <windows.h>

#include <vector>

// While one lives, the window classes of the given window's children paint without the class
// style CS_PARENTDC, which buttons and edit fields carry: a control then gets a device
// context of its own, clipped to its own rectangle, instead of one clipped by its parent's
// visible region. A control draws only inside its own rectangle, so the picture is the same;
// but under Wine every stroke on a parent's context is clipped against the parent's window
// region, and a region of thousands of rectangles made each control take a quarter second
// to paint. The styles are put back when it goes (the classes are the process's own, so the
// change reaches their other windows too while it lives, with the same pictures).
class swCSelfClippedControls {
public:
    explicit swCSelfClippedControls(HWND parent);
    ~swCSelfClippedControls();
    swCSelfClippedControls(const swCSelfClippedControls&) = delete;
    swCSelfClippedControls& operator=(const swCSelfClippedControls&) = delete;

private:
    struct Changed {
        HWND sample;  // a window of the class, through which the class is reached
        ATOM atom;
    };
    std::vector<Changed> changed_;
};
