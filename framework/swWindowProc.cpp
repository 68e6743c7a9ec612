// The procedure of every subclassed framework window.
#include "framework/swApplication.h"
#include "framework/swControl.h"
#include "framework/swWindow.h"

namespace {
// The control object of an owner-drawn child, or null when the child has none.
swCControl* OwnerDrawnControl(HWND parentWindow, const DRAWITEMSTRUCT* item) {
    if (!item) return nullptr;
    HWND child = GetDlgItem(parentWindow, static_cast<int>(item->CtlID));
    // Only controls draw items; any other object under that id is left alone.
    return dynamic_cast<swCControl*>(swCWindow::FromHandle(child));
}
}  // namespace

bool swDrawChildItem(HWND parentWindow, const DRAWITEMSTRUCT* item) {
    swCControl* control = OwnerDrawnControl(parentWindow, item);
    if (!control) return false;
    control->DrawItem(const_cast<DRAWITEMSTRUCT*>(item));
    return true;
}

LRESULT CALLBACK swCWindow::WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    swCWindow* object = FromHandle(window);
    if (!object) return DefWindowProcA(window, msg, wParam, lParam);
    swCMessage m{msg, wParam, lParam, 0};
    switch (msg) {
    case WM_DESTROY: {
        LRESULT result = object->CallHandler(m);
        if (object->selfOwned)
            delete object;  // the destructor detaches
        else
            object->Detach();
        return result;
    }
    case WM_ACTIVATEAPP:
        theApp.active = (wParam == 1);
        return object->CallHandler(m);
    case WM_SETCURSOR:
        if (theApp.cursor) {
            SetCursor(theApp.cursor);
            return 1;
        }
        return object->CallHandler(m);
    case WM_MOUSEMOVE:
        if (theApp.cursor) SetCursor(theApp.cursor);
        return object->CallHandler(m);
    case WM_DRAWITEM:
        if (swDrawChildItem(window, reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return 1;
        return object->CallHandler(m);
    default:
        return object->CallHandler(m);
    }
}
