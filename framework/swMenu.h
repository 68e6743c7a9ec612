// Menu helpers.
#pragma once
#include <windows.h>

class swCMenu {
public:
    explicit swCMenu(HMENU menu = nullptr) : handle(menu) {}
    BOOL SetItemText(UINT commandId, const char* text);

    HMENU handle;
};
