#include "game/uikit/QMRCAboutDialog.h"

#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCGameState.h"

namespace {

HFONT StandardFont() {
    QMRCGameState* state = QMRCGameState::Current();
    if (state && state->fonts[6]) return state->fonts[6];  // 12 pixels, normal
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

HWND MakeControl(HWND dialog, const char* className, const char* text, DWORD style, int id, int x, int y, int width,
                 int height) {
    HWND control = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, dialog,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(StandardFont()), FALSE);
    return control;
}

// Gives the window a client area of the size, keeping its position.
void SetClientSize(HWND window, int width, int height) {
    RECT frame = {0, 0, width, height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)));
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

const char* const QMRCAboutDialog::ProductName = "Hexfront";
const char* const QMRCAboutDialog::VersionText = "Version 1.02";
const char* const QMRCAboutDialog::NoticeText = "作者たちによるフリーソフトウェアです。";

QMRCAboutDialog::QMRCAboutDialog(swCWindow* parent, int templateId, int iconId)
    : swCDialog(templateId, parent, nullptr), iconId_(iconId) {}

int QMRCAboutDialog::OnInitDialog() {
    RECT own;
    GetWindowRect(hwnd, &own);
    SetWindowPos(hwnd, nullptr, own.left + 220, own.top + 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetClientSize(hwnd, 308, 98);
    GetWindowRect(hwnd, &own);
    MoveInWorkArea(own.left, own.top, own.right - own.left, own.bottom - own.top, FALSE, 1);
    MakeControl(hwnd, "Static", ProductName, SS_LEFT, AboutNameText, 48, 8, 308 - 56, 14);
    MakeControl(hwnd, "Static", VersionText, SS_LEFT, AboutVersionText, 48, 26, 308 - 56, 14);
    MakeControl(hwnd, "Static", NoticeText, SS_LEFT, AboutNoticeText, 48, 44, 308 - 56, 14);
    HWND ok = MakeControl(hwnd, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, AboutOkButton, 204, 66, 96, 24);
    SetFocus(ok);
    return 0;
}

int QMRCAboutDialog::OnMessage(swCMessage& message) {
    if (message.msg == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        HICON icon = static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(iconId_), IMAGE_ICON,
                                                   32, 32, LR_DEFAULTCOLOR));
        if (icon) {
            DrawIconEx(dc, 8, 8, icon, 32, 32, 0, nullptr, DI_NORMAL);
            DestroyIcon(icon);
        }
        EndPaint(hwnd, &paint);
        return 1;
    }
    if (message.msg == WM_CLOSE) {
        result = 0;
        EndModal();
        return 1;
    }
    return swCDialog::OnMessage(message);
}

int QMRCAboutDialog::OnCommand(swCMessage&, int id, int) {
    if (id == AboutOkButton || id == IDOK || id == IDCANCEL) {
        result = 0;
        EndModal();
    }
    return 1;
}
