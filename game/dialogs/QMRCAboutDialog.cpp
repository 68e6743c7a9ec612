#include "game/dialogs/QMRCAboutDialog.h"

#include "game/dialogs/QMRCDialogKit.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCGameState.h"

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
    AddControl(hwnd, "Static", ProductName, SS_LEFT, 0, AboutNameText, 48, 8, 308 - 56, 14);
    AddControl(hwnd, "Static", VersionText, SS_LEFT, 0, AboutVersionText, 48, 26, 308 - 56, 14);
    AddControl(hwnd, "Static", NoticeText, SS_LEFT, 0, AboutNoticeText, 48, 44, 308 - 56, 14);
    HWND ok = AddControl(hwnd, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, AboutOkButton, 204, 66, 96, 24);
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
