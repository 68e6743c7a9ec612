#include "game/shell/QMRCShellDialogs.h"

#include "framework/swSettings.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCGameState.h"
#include "resource.h"

void CentreOverMainWindow(HWND window, HWND mainWindow) {
    RECT own;
    GetWindowRect(window, &own);
    const int width = own.right - own.left, height = own.bottom - own.top;
    RECT area;
    if (mainWindow && IsWindow(mainWindow) && !IsIconic(mainWindow) && IsWindowVisible(mainWindow)) {
        GetClientRect(mainWindow, &area);
        MapWindowPoints(mainWindow, nullptr, reinterpret_cast<POINT*>(&area), 2);
    } else {
        area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    int x = area.left + (area.right - area.left - width) / 2, y = area.top + (area.bottom - area.top - height) / 2;
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---- Save question --------------------------------------------------------------------------

QMRCSaveConfirmDialog::QMRCSaveConfirmDialog(swCWindow* parent) : swCDialog(IDD_SAVE_CONFIRM, parent, nullptr) {}

int QMRCSaveConfirmDialog::OnInitDialog() {
    CentreOverMainWindow(hwnd, parent ? parent->hwnd : nullptr);
    EnableMenuItem(GetSystemMenu(hwnd, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    return swCDialog::OnInitDialog();
}

int QMRCSaveConfirmDialog::OnMessage(swCMessage& message) {
    if (message.msg == WM_CLOSE) return 1;  // only the three buttons end the question
    if (ClampWhileMoving(message)) return 1;
    return swCDialog::OnMessage(message);
}

int QMRCSaveConfirmDialog::OnCommand(swCMessage&, int id, int) {
    if (id == IDYES || id == IDNO || id == IDCANCEL) {
        result = id;
        EndModal();
    }
    return 1;
}

// ---- Phase announcement -----------------------------------------------------------------

QMRCPhaseAnnounceDialog::QMRCPhaseAnnounceDialog(swCWindow* parent, int phase)
    : swCDialog(IDD_PHASE_ANNOUNCE, parent, nullptr), phase_(phase) {}

const char* QMRCPhaseAnnounceDialog::Caption(int phase) {
    static const char* const captions[] = {"", "", "収入フェイズ", "補給フェイズ", "補充フェイズ", "行動フェイズ", "生産フェイズ"};
    return phase >= 0 && phase < 7 ? captions[phase] : "";
}

const char* QMRCPhaseAnnounceDialog::Text(int phase) {
    static const char* const texts[] = {
        "",
        "",
        "【収入フェイズ】\n自国の建物から収入を得るフェイズです。\n軍資金は、部隊の補給/補充/修理/生産に使用します。",
        "【補給フェイズ】\n自国の部隊に補給を行うフェイズです。\n燃料や弾薬の補給量に応じて、軍資金が消費されます。",
        "【補充フェイズ】\n自国の部隊を修理/補充するフェイズです。\n修理や補充の度合いに応じて、軍資金が消費されます。",
        "【行動フェイズ】\n自国の部隊を行動させるフェイズです。\n部隊の移動、戦闘や占領などを行う事が出来ます。",
        "【生産フェイズ】\n自国の部隊を生産するフェイズです。\n「首都」｢空軍/陸軍/海軍」の基地で生産する事が出来ます。\n"
        "生産する兵器に応じて、軍資金が消費されます。",
    };
    return phase >= 0 && phase < 7 ? texts[phase] : "";
}

const char* QMRCPhaseAnnounceDialog::SettingKey(int phase) {
    static const char* const keys[] = {"FaseStart", "FaseMissile", "FaseIncome", "FaseSupply",
                                       "FaseFill",  "FaseAction",  "FaseProduct"};
    return phase >= 0 && phase < 7 ? keys[phase] : nullptr;
}

int QMRCPhaseAnnounceDialog::OnInitDialog() {
    SetWindowTextA(hwnd, Caption(phase_));
    AddControl(hwnd, "Static", Text(phase_), SS_LEFT, 0, IDC_ANNOUNCE_TEXT, 8, 8, 392, 56);
    HWND ok = AddControl(hwnd, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, IDC_ANNOUNCE_OK, 304, 72, 96, 24);
    AddControl(hwnd, "Button", "以後このメッセージを表示しない", BS_AUTOCHECKBOX | WS_TABSTOP, 0, IDC_ANNOUNCE_HIDE, 8,
                72, 238, 14);
    SetClientSize(hwnd, 408, 104);
    CentreOverMainWindow(hwnd, parent ? parent->hwnd : nullptr);
    SetFocus(ok);
    return 0;
}

int QMRCPhaseAnnounceDialog::OnMessage(swCMessage& message) {
    if (message.msg == WM_CLOSE) {
        result = 1;
        EndModal();
        return 1;
    }
    if (ClampWhileMoving(message)) return 1;
    return swCDialog::OnMessage(message);
}

int QMRCPhaseAnnounceDialog::OnCommand(swCMessage&, int id, int code) {
    if (id == IDC_ANNOUNCE_HIDE && code == BN_CLICKED) {
        const bool hide = SendMessageA(GetDlgItem(hwnd, IDC_ANNOUNCE_HIDE), BM_GETCHECK, 0, 0) == BST_CHECKED;
        if (const char* key = SettingKey(phase_)) swCSettings(key).WriteBool(!hide);
        return 1;
    }
    if (id == IDC_ANNOUNCE_OK || id == IDOK || id == IDCANCEL) {
        result = 1;
        EndModal();
    }
    return 1;
}
