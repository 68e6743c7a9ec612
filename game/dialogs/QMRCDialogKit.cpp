#include "game/dialogs/QMRCDialogKit.h"
#include "game/dialogs/QMRCWindowCorner.h"

#include <cstdio>
#include <cstdlib>

#include "framework/swPrompt.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCGameState.h"

HFONT DialogFont(int pixels, bool bold) {
    // The game's fonts: 22, 18, 16, 16 bold, 14, 14 bold, 12, 12 bold, 10.
    int index = -1;
    switch (pixels) {
    case 16: index = bold ? 3 : 2; break;
    case 14: index = bold ? 5 : 4; break;
    case 12: index = bold ? 7 : 6; break;
    default: break;
    }
    const QMRCGamePictures* pictures = QMRCGamePictures::Current();
    if (index >= 0 && pictures && pictures->fonts[index]) return pictures->fonts[index];
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

HWND AddControl(HWND dialog, const char* windowClass, const char* text, DWORD style, DWORD exStyle,
                int id, int x, int y, int width, int height, int pixels) {
    HWND control = CreateWindowExA(exStyle, windowClass, text ? text : "", WS_CHILD | WS_VISIBLE | style, x, y,
                                   width, height, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   GetModuleHandleA(nullptr), nullptr);
    if (control && pixels) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont(pixels)), FALSE);
    return control;
}

HWND AddNumberEdit(HWND dialog, int id, int x, int y, int width, int height, int digits) {
    HWND edit = AddControl(dialog, "EDIT", "", WS_TABSTOP | ES_NUMBER | ES_RIGHT | ES_AUTOHSCROLL,
                           WS_EX_CLIENTEDGE, id, x, y, width, height);
    SendMessageA(edit, EM_LIMITTEXT, digits, 0);
    return edit;
}

void SetClientSize(HWND window, int width, int height) {
    RECT frame = {0, 0, width, height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)));
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PlaceDialog(HWND dialog, int clientWidth, int clientHeight, POINT origin) {
    RECT r = {0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(dialog, GWL_EXSTYLE)));
    const int width = r.right - r.left, height = r.bottom - r.top;
    // The client origin lands on `origin`.
    int x = origin.x + r.left, y = origin.y + r.top;
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    if (x + width > work.right) x = work.right - width;
    if (y + height > work.bottom) y = work.bottom - height;
    if (x < work.left) x = work.left;
    if (y < work.top) y = work.top;
    MoveWindow(dialog, x, y, width, height, FALSE);
}

void PlaceWindowAt(HWND dialog, int clientWidth, int clientHeight, POINT topLeft) {
    RECT r = {0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(dialog, GWL_EXSTYLE)));
    PlaceDialog(dialog, clientWidth, clientHeight, POINT{topLeft.x - r.left, topLeft.y - r.top});
}

POINT CentreOver(HWND owner, HWND, int clientWidth, int clientHeight) {
    RECT area;
    POINT corner = {0, 0};
    if (owner && IsWindow(owner)) {
        GetClientRect(owner, &area);
        ClientToScreen(owner, &corner);
    } else {
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
        corner.x = area.left;
        corner.y = area.top;
        OffsetRect(&area, -area.left, -area.top);
    }
    POINT origin = {corner.x + (area.right - clientWidth) / 2, corner.y + (area.bottom - clientHeight) / 2};
    return origin;
}

int ReadNumberField(HWND dialog, int id) {
    char text[32] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    int value = 0, digits = 0;
    for (const char* p = text; *p >= '0' && *p <= '9' && digits < 9; ++p, ++digits) value = value * 10 + (*p - '0');
    return value;
}

void WriteNumberField(HWND dialog, int id, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    SetDlgItemTextA(dialog, id, text);
}

bool IsChecked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

void SetChecked(HWND dialog, int id, bool checked) {
    CheckDlgButton(dialog, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

void EnableItem(HWND dialog, int id, bool enabled) {
    if (HWND item = GetDlgItem(dialog, id)) EnableWindow(item, enabled ? TRUE : FALSE);
}

void ShowCaution(HWND owner, const char* text) { swMessageBox(owner, text, "注意", MB_OK); }

QMRCDrawRelay::QMRCDrawRelay(swCWindow* dialog, int id, std::function<void(const DRAWITEMSTRUCT&)> draw)
    : swCControl(nullptr, dialog, id, 0), draw_(std::move(draw)) {}

void QMRCDrawRelay::DrawItem(DRAWITEMSTRUCT* item) {
    if (item && draw_) draw_(*item);
}

bool ClampWhileMoving(swCMessage& message) {
    if (message.msg != WM_MOVING || !message.lParam) return false;
    ClampToWorkArea(*reinterpret_cast<RECT*>(message.lParam));
    message.result = TRUE;
    return true;
}

bool IsRightPressInATextField(HWND window, const swCMessage& message) {
    if (message.msg != WM_PARENTNOTIFY || LOWORD(message.wParam) != WM_RBUTTONDOWN) return false;
    // The point comes in the client coordinates of the window told, at every level up.
    POINT p = {static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam))};
    ClientToScreen(window, &p);
    const HWND under = WindowFromPoint(p);
    char windowClass[16] = {};
    return under && GetClassNameA(under, windowClass, sizeof windowClass) && lstrcmpiA(windowClass, "Edit") == 0;
}
