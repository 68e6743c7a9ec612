#include "framework/swSubclassWindow.h"

swCSubclassWindow::swCSubclassWindow(HWND window) : swCWindow(nullptr, nullptr, 0) {
    if (!window) return;
    Attach(window);
    // Hand the messages straight back; the previous procedure stays known.
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc));
}
