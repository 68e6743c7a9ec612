#include "editor/mapview/QMRMECPaletteWindow.h"

#include "framework/swApplication.h"
#include "game/uikit/QMRCWorkArea.h"

QMRMECPaletteWindow::QMRMECPaletteWindow(const char* className, const char* caption, HWND owner, int clientWidth,
                                         int clientHeight, UINT closeMessage, HFONT font)
    : swCWindow(className, nullptr, 0), owner_(owner), className_(className), closeMessage_(closeMessage) {
    windowClass.hbrBackground = GetSysColorBrush(COLOR_MENU);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS;
    RECT frame = {0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_TOOLWINDOW);
    POINT corner = {0, 0};
    if (owner) ClientToScreen(owner, &corner);
    font_ = font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    HWND created = CreateWindowExA(WS_EX_TOOLWINDOW, className, caption, style, corner.x, corner.y,
                                   frame.right - frame.left, frame.bottom - frame.top, owner, nullptr,
                                   theApp.instance, nullptr);
    if (!created) return;
    Attach(created);
    RestorePlacement(className, false, false);
    RECT placed;
    GetWindowRect(hwnd, &placed);
    MoveInWorkArea(placed.left, placed.top, frame.right - frame.left, frame.bottom - frame.top, FALSE, 1);
}

HWND QMRMECPaletteWindow::Add(const char* windowClass, const char* text, DWORD style, int id, int x, int y, int width,
                              int height) {
    HWND control = CreateWindowExA(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, hwnd,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), theApp.instance, nullptr);
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    return control;
}

void QMRMECPaletteWindow::Show() { ShowWindow(hwnd, SW_SHOWNOACTIVATE); }

int QMRMECPaletteWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
        case WM_DESTROY:
            SavePlacement(className_);
            return 0;
        case WM_CLOSE:
            if (owner_) PostMessageA(owner_, closeMessage_, 1, 0);
            return 1;
        case WM_MOVING:
            ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
            return 0;
        default:
            return 0;
    }
}
