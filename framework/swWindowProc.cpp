// The procedure of every subclassed framework window.
#include "framework/swApplication.h"
#include "framework/swControl.h"
#include "framework/swWindow.h"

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
        if (swDrawChildItem(window, reinterpret_cast<DRAWITEMSTRUCT*>(lParam))) return 1;
        return object->CallHandler(m);
    default:
        return object->CallHandler(m);
    }
}
