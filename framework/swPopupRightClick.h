// A right click anywhere in the thread closes the open chooser popup: the popup gets a
// message of its choosing. One popup is served at a time; a nested popup takes the hook
// over and gives it back when it is released.
#pragma once

#include <windows.h>

class swCPopupRightClick {
public:
    explicit swCPopupRightClick(UINT closeMessage) : closeMessage_(closeMessage) {}
    ~swCPopupRightClick() { Release(); }
    swCPopupRightClick(const swCPopupRightClick&) = delete;
    swCPopupRightClick& operator=(const swCPopupRightClick&) = delete;

    void Serve(HWND popup);  // the popup's right clicks are posted to it from now on
    void Release();          // ends the hook when this popup is still the one served

private:
    UINT closeMessage_;
    HWND served_ = nullptr;
};
