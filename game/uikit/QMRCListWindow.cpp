#include "game/uikit/QMRCListWindow.h"

#include "game/uikit/QMRCListSizing.h"
#include "game/uikit/QMRCWindowPlacement.h"
#include "game/uikit/QMRCWorkArea.h"

bool HandleListFrameMessage(swCMessage& m, int fixedHeight, int rowHeight) {
    switch (m.msg) {
    case WM_SIZING:
        SnapSizingToRows(*reinterpret_cast<RECT*>(m.lParam), m.wParam, fixedHeight, rowHeight);
        m.result = TRUE;
        return true;
    case WM_MOVING:
        ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
        m.result = TRUE;
        return true;
    default:
        return false;
    }
}

QMRCListWindow::QMRCListWindow(const char* className, swCWindow* owner) : swCWindow(className, owner) {
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
}

bool QMRCListWindow::CreateFrame(const char* caption) {
    style = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    exStyle = WS_EX_TOOLWINDOW;
    text = caption;
    x = y = 0;
    width = height = 40;
    if (!swCWindow::Create()) return false;
    RECT window, client;
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    frameWidth_ = (window.right - window.left) - client.right;
    frameHeight_ = (window.bottom - window.top) - client.bottom;
    return true;
}

void QMRCListWindow::PlaceRemembered(const RECT& defaults, int workAreaMode) {
    const RECT placed = ReadInfoWindowPlacement(className.c_str(), defaults);
    MoveInWorkArea(placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top, TRUE, workAreaMode);
}

void QMRCListWindow::SetWidthKeepingRightEdge(int newWidth) {
    RECT r;
    GetWindowRect(hwnd, &r);
    SetWindowPos(hwnd, nullptr, r.right - newWidth, r.top, newWidth, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void QMRCListWindow::DockBeside(swCWindow* option, bool behind) const {
    if (!option || !option->hwnd || !hwnd) return;
    RECT r;
    GetWindowRect(hwnd, &r);
    POINT clientTop = {0, 0};
    ClientToScreen(hwnd, &clientTop);
    SetWindowPos(option->hwnd, behind ? hwnd : nullptr, r.right, clientTop.y, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE | (behind ? 0 : SWP_NOZORDER));
}

int QMRCListWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case WM_CLOSE:
    case WM_RBUTTONDOWN:
        CloseRequested();
        return 1;
    case WM_PARENTNOTIFY:
        if (LOWORD(m.wParam) == WM_RBUTTONDOWN) CloseRequested();
        else if (LOWORD(m.wParam) == WM_LBUTTONDOWN) SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return 1;
    case WM_LBUTTONDOWN:
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return 1;
    case WM_GETMINMAXINFO: {
        const QMRCListFrameSize size = FrameSize();
        auto* info = reinterpret_cast<MINMAXINFO*>(m.lParam);
        if (size.width > 0) info->ptMaxSize.x = info->ptMinTrackSize.x = info->ptMaxTrackSize.x = size.width;
        if (size.rowHeight > 0) info->ptMinTrackSize.y = size.fixedHeight;
        if (size.rowHeight > 0 && size.maxRows >= 0)
            info->ptMaxSize.y = info->ptMaxTrackSize.y = size.fixedHeight + size.rowHeight * size.maxRows;
        return 1;
    }
    case WM_SIZING:
    case WM_MOVING: {
        const QMRCListFrameSize size = FrameSize();
        if (m.msg == WM_SIZING && size.rowHeight <= 0) return 0;
        return HandleListFrameMessage(m, size.fixedHeight, size.rowHeight) ? 1 : 0;
    }
    case WM_CTLCOLORSTATIC:
        if (!transparentStatics_) return 0;
        SetBkMode(reinterpret_cast<HDC>(m.wParam), TRANSPARENT);
        m.result = reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH));
        return 1;
    case WM_DESTROY:
        SavePlacement(className.c_str());
        return 0;
    }
    return 0;
}

void QMRCSortHeaders::Press(int column) {
    active_ = column;
    for (int c = 0; c < Count(); ++c) {
        if (!buttons_[c] || !buttons_[c]->hwnd) continue;
        SendMessageA(buttons_[c]->hwnd, BM_SETSTATE, c == column, 0);
        InvalidateRect(buttons_[c]->hwnd, nullptr, FALSE);
    }
}

QMRCListSort QMRCSortHeaders::Click(int column, QMRCListSort order, bool keepDirection) {
    order.column = column;
    if (column == active_) {
        order.descending = !order.descending;
    } else {
        if (!keepDirection) order.descending = false;
        Press(column);
    }
    return order;
}
