// Creation of the fixed-pitch Shift-JIS fonts the windows draw with.
#pragma once
#include <windows.h>

class swCFont {
public:
    // The holder deletes the font (see swCGdiHandle::Delete).
    HFONT Create(int height, int weight, const char* faceName);

    HFONT handle = nullptr;
};
