#include "game/shell/QMRCTitleStandIn.h"

#include "framework/swApplication.h"
#include "game/shell/QMRCMainWindow.h"
#include "game/uikit/QMRCMessageIds.h"
#include "game/uikit/QMRCWorkArea.h"

namespace {

const char* const kClassName = "QMRCTitleStandIn";

void DrawCentred(HDC dc, const char* text, int height, int weight, const char* face, COLORREF colour, RECT box) {
    HFONT font = CreateFontA(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, face);
    HGDIOBJ old = SelectObject(dc, font);
    SetTextColor(dc, colour);
    DrawTextA(dc, text, -1, &box, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SelectObject(dc, old);
    DeleteObject(font);
}

void Paint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    // A night sky fading into the horizon, with a hex-lined band where the title sits.
    const int h = client.bottom > 0 ? client.bottom : 1;
    for (int y = 0; y < h; y += 4) {
        int t = y * 255 / h;
        HBRUSH band = CreateSolidBrush(RGB(10 + t / 8, 20 + t / 5, 40 + t / 4));
        RECT row = {0, y, client.right, y + 4};
        FillRect(dc, &row, band);
        DeleteObject(band);
    }
    SetBkMode(dc, TRANSPARENT);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(70, 110, 90));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    const int size = 24, midY = h / 2;
    for (int x = -size; x < client.right + size; x += size * 3) {
        for (int row = -1; row <= 1; ++row) {
            int cx = x + (row & 1 ? size * 3 / 2 : 0), cy = midY + row * size * 7 / 4 + 90;
            POINT hex[7];
            for (int i = 0; i < 7; ++i) {
                static const int dx[] = {2, 1, -1, -2, -1, 1, 2}, dy[] = {0, 2, 2, 0, -2, -2, 0};
                hex[i].x = cx + dx[i] * size / 2;
                hex[i].y = cy + dy[i] * size * 7 / 16;
            }
            Polyline(dc, hex, 7);
        }
    }
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    RECT box = client;
    box.bottom = midY - 10;
    box.top = box.bottom - 120;
    DrawCentred(dc, "HEXFRONT", 96, FW_BOLD, "Arial", RGB(240, 220, 150), box);
    box.top = midY - 10;
    box.bottom = midY + 40;
    DrawCentred(dc, "ヘックスフロント", 32, FW_BOLD, "ＭＳ ゴシック", RGB(230, 230, 230), box);
    box.top = client.bottom - 120;
    box.bottom = client.bottom - 80;
    DrawCentred(dc, "クリックするか、キーを押すと始まります", 20, FW_NORMAL, "ＭＳ ゴシック", RGB(200, 200, 200), box);
    EndPaint(window, &paint);
}

LRESULT CALLBACK TitleProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN:
    case WM_KEYDOWN:
        // Once: the main window destroys this window when its game screen is open.
        if (!GetPropA(window, "ended")) {
            SetPropA(window, "ended", reinterpret_cast<HANDLE>(1));
            PostMessageA(GetWindow(window, GW_OWNER), QMRCMainMsg::EnterGameScreen, 0, 0);
        }
        return 0;
    case WM_DESTROY:
        RemovePropA(window, "ended");
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

HWND CreateTitleStandIn(QMRCMainWindow& mainWindow) {
    WNDCLASSA found;
    if (!GetClassInfoA(theApp.instance, kClassName, &found)) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = TitleProc;
        windowClass.hInstance = theApp.instance;
        windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kClassName;
        RegisterClassA(&windowClass);
    }
    RECT work = GetWorkArea();
    HWND window = CreateWindowExA(0, kClassName, "", WS_POPUP | WS_VISIBLE, work.left, work.top,
                                  work.right - work.left, work.bottom - work.top, mainWindow.hwnd, nullptr,
                                  theApp.instance, nullptr);
    if (window) {
        SetForegroundWindow(window);
        SetFocus(window);
        UpdateWindow(window);
    }
    return window;
}
