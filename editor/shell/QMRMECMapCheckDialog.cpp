#include "editor/shell/QMRMECMapCheckDialog.h"

#include <vector>

#include "editor/document/QMRMECDocument.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/QMRCGameState.h"

QMRMECMapCheckDialog::QMRMECMapCheckDialog(swCWindow* owner, const QMRMECDocument& doc)
    : swCDialog(kTemplate, owner), doc_(doc) {}

int QMRMECMapCheckDialog::OnInitDialog() {
    RECT own;
    GetWindowRect(hwnd, &own);
    PlaceDialog(hwnd, 500, 288, POINT{own.left + 80, own.top + 40});
    std::vector<QMRMECDocument::MapCheckFinding> findings;
    doc_.CheckMap(findings);
    HWND text = AddControl(hwnd, "EDIT", doc_.FormatMapCheck(findings).c_str(),
                           WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                           WS_EX_CLIENTEDGE, FindingsText, 8, 8, 484, 240, 0);
    HFONT font = QMRCGamePictures::Current()->fonts[4];
    SendMessageA(text, WM_SETFONT, reinterpret_cast<WPARAM>(font ? font : DialogFont(12)), FALSE);
    HWND ok = AddControl(hwnd, "BUTTON", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, OkButton,
                         396, 256, 96, 24, 14);
    SetFocus(ok);
    return 0;  // the focus is set
}

int QMRMECMapCheckDialog::OnCommand(swCMessage& m, int id, int code) {
    if (id == OkButton || id == IDOK || id == IDCANCEL) return Close();
    return swCDialog::OnCommand(m, id, code);
}

int QMRMECMapCheckDialog::OnMessage(swCMessage& m) {
    if (m.msg == WM_CLOSE) return Close();
    if (ClampWhileMoving(m)) return 1;
    return swCDialog::OnMessage(m);
}

int QMRMECMapCheckDialog::Close() {
    result = 0;
    EndModal();
    return 1;
}
