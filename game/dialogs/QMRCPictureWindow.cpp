#include "game/dialogs/QMRCPictureWindow.h"

#include "framework/swBitmap.h"
#include "framework/swDC.h"
#include "game/dialogs/QMRCDialogKit.h"

bool AnswerPictureWindowMessage(swCDialog& window, swCMessage& m, const QMRCPictureWindowParts& parts) {
    if (ClampWhileMoving(m)) return true;
    const HWND hwnd = window.hwnd;
    using RightClick = QMRCPictureWindowParts::RightClick;
    switch (m.msg) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        if (parts.picture) {
            RECT client;
            GetClientRect(hwnd, &client);
            swCDC(dc).DrawBitmap(0, 0, parts.picture->Handle(), client);
        }
        EndPaint(hwnd, &paint);
        m.result = 0;
        return true;
    }
    case WM_ERASEBKGND: {
        if (!parts.picture) return false;
        RECT update;
        if (!GetUpdateRect(hwnd, &update, FALSE)) GetClientRect(hwnd, &update);
        swCDC(reinterpret_cast<HDC>(m.wParam)).DrawBitmap(update.left, update.top, parts.picture->Handle(), update);
        if (parts.repaintAfterErase) InvalidateRect(hwnd, &update, FALSE);
        m.result = 1;
        return true;
    }
    case WM_NCHITTEST:
        m.result = HTCAPTION;
        return true;
    case WM_CTLCOLORLISTBOX:
        if (!parts.seeThroughLists) return false;
        m.result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        return true;
    case WM_CTLCOLORBTN:
        m.result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        return true;
    case WM_CLOSE:
        if (parts.close) parts.close();
        return true;
    case WM_RBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
        if (parts.closeOnRightClick != RightClick::Anywhere) return false;
        if (parts.close) parts.close();
        return true;
    case WM_PARENTNOTIFY:
        if (parts.closeOnRightClick == RightClick::Ignored || LOWORD(m.wParam) != WM_RBUTTONDOWN) return false;
        if (parts.close) parts.close();
        return true;
    case WM_DESTROY:
        if (parts.placement) window.SavePlacement(parts.placement);
        return false;  // the framework goes on with its own clean-up
    default:
        return false;
    }
}
