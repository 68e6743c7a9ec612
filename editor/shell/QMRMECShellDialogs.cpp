#include "editor/shell/QMRMECShellDialogs.h"

#include "framework/swSettings.h"
#include "game/uikit/QMRCWorkArea.h"
#include "resource.h"

// ---- Start-up mode ---------------------------------------------------------------------------

QMRMECStartupModeDialog::QMRMECStartupModeDialog() : swCDialog(IDD_EDITOR_STARTUP_MODE, nullptr, nullptr) {}

int QMRMECStartupModeDialog::OnInitDialog() {
    RECT work = GetWorkArea(), own;
    GetWindowRect(hwnd, &own);
    const int w = own.right - own.left, h = own.bottom - own.top;
    // Centred within the work area's size (its own corner is not added).
    SetWindowPos(hwnd, nullptr, (work.right - work.left - w) / 2, (work.bottom - work.top - h) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
    return 1;
}

int QMRMECStartupModeDialog::OnMessage(swCMessage& message) {
    if (message.msg == WM_CLOSE) return 1;  // only the buttons end the question
    return swCDialog::OnMessage(message);
}

int QMRMECStartupModeDialog::OnCommand(swCMessage&, int id, int) {
    if (id != IDC_EDITOR_SIMPLE_MODE && id != IDC_EDITOR_NORMAL_MODE) return 1;  // Escape and Enter too
    swCSettings("SimpleMode").WriteBool(id == IDC_EDITOR_SIMPLE_MODE);
    result = 1;
    EndModal();
    return 1;
}

void AskEditorStartModeWhenUnset() {
    if (swCSettings("SimpleMode").ReadInt(2) != 2) return;
    QMRMECStartupModeDialog().ShowModal();
}

// ---- Save changes ----------------------------------------------------------------------------

QMRMECSaveChangesDialog::QMRMECSaveChangesDialog(swCWindow* frame)
    : swCDialog(IDD_EDITOR_SAVE_CHANGES, frame, nullptr) {}

int QMRMECSaveChangesDialog::OnInitDialog() {
    RECT own, area;
    GetWindowRect(hwnd, &own);
    HWND frame = parent ? parent->hwnd : nullptr;
    if (!frame || IsIconic(frame)) {
        SetRect(&area, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    } else {
        GetClientRect(frame, &area);
        MapWindowPoints(frame, nullptr, reinterpret_cast<POINT*>(&area), 2);
    }
    const int w = own.right - own.left, h = own.bottom - own.top;
    SetWindowPos(hwnd, nullptr, area.left + (area.right - area.left - w) / 2, area.top + (area.bottom - area.top - h) / 2,
                 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EnableMenuItem(GetSystemMenu(hwnd, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    return 1;
}

int QMRMECSaveChangesDialog::OnMessage(swCMessage& message) {
    if (message.msg == WM_CLOSE) return 1;
    return swCDialog::OnMessage(message);
}

int QMRMECSaveChangesDialog::OnCommand(swCMessage&, int id, int) {
    if (id == IDYES || id == IDNO || id == IDCANCEL) {
        result = id;
        EndModal();
    }
    return 1;
}
