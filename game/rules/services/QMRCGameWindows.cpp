#include "game/rules/services/QMRCGameWindows.h"

#include <cstdint>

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

WPARAM QMRCGameWindows::PackHex(int column, int row) {
    return static_cast<WPARAM>(static_cast<uint32_t>(row) * 65536u +
                               (static_cast<uint32_t>(column) & 0xFFFFu));
}
