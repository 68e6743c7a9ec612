#include "game/rules/QMRCGameWindows.h"

#include "framework/swThread.h"

namespace {
bool Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return window && IsWindow(window) && PostMessageA(window, message, wParam, lParam);
}
}  // namespace

bool QMRCGameWindows::PostMain(UINT message, WPARAM wParam, LPARAM lParam) const {
    return Post(mainWindow, message, wParam, lParam);
}

bool QMRCGameWindows::PostMap(UINT message, WPARAM wParam, LPARAM lParam) const {
    return Post(mapWindow, message, wParam, lParam);
}

bool QMRCGameWindows::PostPanel(UINT message, WPARAM wParam, LPARAM lParam) const {
    return Post(infoPanel, message, wParam, lParam);
}

bool QMRCGameWindows::IsMainWindowShown() const {
    return mainWindow && IsWindowVisible(mainWindow) && !IsIconic(mainWindow);
}

void QMRCGameWindows::SetPublished(swCEvent* volatile& slot) {
    swCEvent* event = static_cast<swCEvent*>(
        InterlockedExchangePointer(reinterpret_cast<void* volatile*>(&slot), nullptr));
    if (event) SetEvent(event->handle);
}
