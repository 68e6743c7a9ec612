#include "editor/lists/QMRMECReinforcementTurnDialogs.h"

#include <commctrl.h>

#include <cstdio>

#include "editor/document/QMRMECDocument.h"
#include "framework/swPrompt.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "game/uikit/QMRCMessageBox.h"
#include "game/uikit/QMRCWorkArea.h"

namespace {
const int kFirstTurn = 2, kLastTurn = 999, kTurnDigits = 3;
const char* const kNoReinforcements = "増援部隊の存在しないターン数です。";
}  // namespace

QMRMECReinforcementTurnDialog::QMRMECReinforcementTurnDialog(int templateId, HWND owner, QMRMECDocument& doc,
                                                             int side)
    : swCDialog(templateId, swCWindow::FromHandle(owner)), doc_(doc), owner_(owner), side_(side) {}

void QMRMECReinforcementTurnDialog::AddTurnField(int editId, int spinId, int x) {
    HWND edit = AddNumberEdit(hwnd, editId, x, 28, 35, 22, kTurnDigits);
    HWND spin = AddControl(hwnd, UPDOWN_CLASSA, "", UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                           0, spinId, x + 35, 28, 22, 22, 0);
    SendMessageA(spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit), 0);
    SendMessageA(spin, UDM_SETRANGE32, kFirstTurn, kLastTurn);
    const int first = doc_.GetFirstReinforcementTurn(side_);
    SendMessageA(spin, UDM_SETPOS32, 0, first);
    WriteNumberField(hwnd, editId, first);
}

int QMRMECReinforcementTurnDialog::ReadTurn(int editId) const { return ReadNumberField(hwnd, editId); }

int QMRMECReinforcementTurnDialog::OnInitDialog() {
    Lay();
    return 0;
}

int QMRMECReinforcementTurnDialog::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case WM_CLOSE:
    case WM_RBUTTONDOWN:
        result = 0;
        EndModal();
        return 1;
    case WM_MOVING:
        ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
        return 0;
    default:
        return swCDialog::OnMessage(m);
    }
}

// A typed turn past the map's turn limit is refused and replaced by the limit.
void QMRMECReinforcementTurnDialog::OnTurnTyped(int editId, int spinId) {
    if (inCheck_) return;
    const int limit = doc_.mapHeader.turnLimit;
    const int typed = ReadTurn(editId);
    if (limit > 0 && typed > limit) {
        inCheck_ = true;
        ShowMessageBox(hwnd, "ターン制限数を超えています。", "注意", MB_OK | MB_ICONWARNING);
        WriteNumberField(hwnd, editId, limit);
        SendDlgItemMessageA(hwnd, spinId, UDM_SETPOS32, 0, limit);
        inCheck_ = false;
        return;
    }
    if (typed >= kFirstTurn) SendDlgItemMessageA(hwnd, spinId, UDM_SETPOS32, 0, typed);
}

int QMRMECReinforcementTurnDialog::OnCommand(swCMessage& m, int id, int code) {
    switch (id) {
    case ConfirmButton:
        if (code == BN_CLICKED && Confirm()) {
            result = 1;
            EndModal();
        }
        return 1;
    case CancelButton:
        result = 0;
        EndModal();
        return 1;
    case IDOK:
    case IDCANCEL:  // Return and Escape: only the buttons, the close box and a right click end it
        return 1;
    case SourceEdit:
        if (code == EN_CHANGE) OnTurnTyped(SourceEdit, SourceSpin);
        return 1;
    case TargetEdit:
        if (code == EN_CHANGE) OnTurnTyped(TargetEdit, TargetSpin);
        return 1;
    default:
        return swCDialog::OnCommand(m, id, code);
    }
}

int QMRMECReinforcementTurnDialog::OnNotify(swCMessage& m, int id, NMHDR* header) {
    if (!header || header->code != UDN_DELTAPOS) return 0;
    NMUPDOWN* step = reinterpret_cast<NMUPDOWN*>(header);
    if (id == SourceSpin) {
        // The source steps between the turns that have reinforcements.
        const int from = ReadTurn(SourceEdit);
        int to = step->iDelta > 0 ? doc_.GetNextReinforcementTurn(side_, from)
                                  : doc_.GetPrevReinforcementTurn(side_, from);
        if (to < kFirstTurn) to = from;  // troops placed at the start are no reinforcement turn
        SendDlgItemMessageA(hwnd, SourceSpin, UDM_SETPOS32, 0, to);
        WriteNumberField(hwnd, SourceEdit, to);
        m.result = 1;  // the position is set here
        return 1;
    }
    if (id == TargetSpin) {
        const int limit = doc_.mapHeader.turnLimit;
        const int wanted = step->iPos + step->iDelta;
        if (limit > 0 && wanted > limit) {
            WriteNumberField(hwnd, TargetEdit, wanted);  // the typed-turn check answers
            m.result = 1;
            return 1;
        }
    }
    return 0;
}

// ---- Change ------------------------------------------------------------------------------------

QMRMECReinforcementTurnChangeDialog::QMRMECReinforcementTurnChangeDialog(HWND owner, QMRMECDocument& doc, int side)
    : QMRMECReinforcementTurnDialog(kTemplate, owner, doc, side) {}

void QMRMECReinforcementTurnChangeDialog::Lay() {
    SetWindowTextA(hwnd, "増援ﾀｰﾝ変更");
    AddControl(hwnd, "STATIC", "変更するターン数を入力してください。", 0, 0, Prompt, 8, 8, 252, 14);
    AddTurnField(SourceEdit, SourceSpin, 48);
    AddControl(hwnd, "STATIC", "ﾀｰﾝ", 0, 0, SourceUnit, 105, 32, 21, 14);
    AddControl(hwnd, "STATIC", ">>", 0, 0, ArrowLabel, 133, 32, 14, 14);
    AddTurnField(TargetEdit, TargetSpin, 154);
    AddControl(hwnd, "STATIC", "ﾀｰﾝ", 0, 0, TargetUnit, 211, 32, 21, 14);
    AddControl(hwnd, "BUTTON", "変更", WS_TABSTOP, 0, ConfirmButton, 40, 56, 96, 24);
    AddControl(hwnd, "BUTTON", "ｷｬﾝｾﾙ", WS_TABSTOP, 0, CancelButton, 148, 56, 96, 24);
    PlaceDialog(hwnd, 280, 88, CentreOver(owner_, hwnd, 280, 88));
}

bool QMRMECReinforcementTurnChangeDialog::Confirm() {
    const int s = ReadTurn(SourceEdit), t = ReadTurn(TargetEdit);
    const char* refusal = nullptr;
    if (s <= 1) refusal = "変更元ターンに０または１ターンが設定されています。";
    else if (t <= 1) refusal = "変更先ターンに０または１ターンが設定されています。";
    else if (s == t) refusal = "変更先ターンと変更先ターンに同一ターンが設定されています。";
    else if (!doc_.HasReinforcementTurn(side_, s)) refusal = kNoReinforcements;
    if (refusal) {
        ShowCaution(hwnd, refusal);
        return false;
    }
    source_ = s;
    target_ = t;
    return true;
}

// ---- Delete ------------------------------------------------------------------------------------

QMRMECReinforcementTurnDeleteDialog::QMRMECReinforcementTurnDeleteDialog(HWND owner, QMRMECDocument& doc, int side)
    : QMRMECReinforcementTurnDialog(kTemplate, owner, doc, side) {}

void QMRMECReinforcementTurnDeleteDialog::Lay() {
    SetWindowTextA(hwnd, "増援ﾀｰﾝ別削除");
    AddControl(hwnd, "STATIC", "増援部隊を削除するターン数を入力してください。", 0, 0, Prompt, 8, 8, 322, 14);
    AddTurnField(SourceEdit, SourceSpin, 130);
    AddControl(hwnd, "STATIC", "ﾀｰﾝ", 0, 0, SourceUnit, 187, 32, 21, 14);
    AddControl(hwnd, "BUTTON", "削除", WS_TABSTOP, 0, ConfirmButton, 69, 56, 96, 24);
    AddControl(hwnd, "BUTTON", "ｷｬﾝｾﾙ", WS_TABSTOP, 0, CancelButton, 177, 56, 96, 24);
    PlaceDialog(hwnd, 338, 88, CentreOver(owner_, hwnd, 338, 88));
}

bool QMRMECReinforcementTurnDeleteDialog::Confirm() {
    const int a = ReadTurn(SourceEdit);
    if (a > 1 && doc_.HasReinforcementTurn(side_, a)) {
        char question[128];
        std::snprintf(question, sizeof question, "現在の陣営の%dターン増援部隊を全て削除しますか？", a);
        if (ShowMessageBox(hwnd, question, "確認", MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
        source_ = a;
        return true;
    }
    ShowCaution(hwnd, a > 1 ? kNoReinforcements : "ターンに０または１ターンが設定されています。");
    return false;
}
