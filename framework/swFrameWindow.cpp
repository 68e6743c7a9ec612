#include "framework/swFrameWindow.h"

swCFrameWindow::swCFrameWindow(const char* name) : swCWindow(name, nullptr, 0) {
    style = WS_OVERLAPPEDWINDOW;
    windowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);  // a derived class may set its own
}

swCFrameWindow::~swCFrameWindow() { PostQuitMessage(0); }
