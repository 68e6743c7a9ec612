#include "editor/mapview/QMRMECTroopPropertyDialog.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECNumberFields.h"
#include "framework/swPrompt.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/TroopExperience.h"
#include "gamedata/WeaponRecord.h"

namespace {
const char* const kPlacementName = "PropartyTroop";
const int kClientWidth = 320, kClientHeight = 242, kSimpleHeight = 146;
const int kMaxExperienceTenths = 250;
const uint8_t kConditionBits = 0x07;
const uint8_t kConditionTransport = 2, kConditionAnnihilation = 5;

std::string FieldText(HWND dialog, int id) {
    char text[64] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// A whole decimal number (an optional minus sign and digits); false for anything else.
bool ReadInteger(HWND dialog, int id, int& value) {
    const std::string text = FieldText(dialog, id);
    if (text.empty() || text.size() > 9) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return false;
    value = std::atoi(text.c_str());
    return true;
}
}  // namespace

QMRMECTroopPropertyDialog::QMRMECTroopPropertyDialog(HWND owner, QMRMECDocument& doc, int side, int slot, POINT at)
    : swCDialog(kTemplate, swCWindow::FromHandle(owner)), doc_(doc), owner_(owner), side_(side), slot_(slot), at_(at) {}

bool QMRMECTroopPropertyDialog::SimpleMode() const { return doc_.Master().IsSimpleMode(); }

bool QMRMECTroopPropertyDialog::IsReinforcement() const {
    const TroopRecord* t = doc_.Troop(side_, slot_);
    return t && t->GetState() > 1;
}

int QMRMECTroopPropertyDialog::OnInitDialog() {
    const TroopRecord* t = doc_.Troop(side_, slot_);
    if (!t) {
        result = 0;
        EndModal();
        return 1;
    }
    initialising_ = true;
    const WeaponRecord* w = doc_.Weapon(t->weaponId);
    const DWORD child = WS_CHILD | WS_VISIBLE;
    const DWORD number = child | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL;
    AddControl(hwnd, "STATIC", "兵器名称：", child, 0, WeaponLabel, 4, 4, 70, 14);
    AddControl(hwnd, "STATIC", w ? std::string(w->name, strnlen(w->name, sizeof w->name)).c_str() : "", child, 0,
               WeaponName, 78, 4, 224, 14);
    AddControl(hwnd, "STATIC", "部隊名称：", child, 0, NameLabel, 4, 28, 70, 14);
    HWND name = AddControl(hwnd, "EDIT", std::string(t->name, strnlen(t->name, sizeof t->name)).c_str(),
                           child | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, NameEdit, 74, 24, 238, 22);
    SendMessageA(name, EM_LIMITTEXT, sizeof t->name, 0);
    AddControl(hwnd, "STATIC", "　　機数：", child, 0, MembersLabel, 4, 56, 70, 14);
    HWND members = AddControl(hwnd, "COMBOBOX", "", child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0,
                              MembersList, 76, 52, 56, 256);
    const int maxMembers = w ? std::max<int>(1, w->members) : 10;
    for (int n = 1; n <= maxMembers; ++n) {
        char text[16];
        std::snprintf(text, sizeof text, "%2d機", n);
        const LRESULT i = SendMessageA(members, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        SendMessageA(members, CB_SETITEMDATA, i, n);
    }
    SendMessageA(members, CB_SETCURSEL, std::max(0, std::min(t->CountMembers(), maxMembers) - 1), 0);
    AddControl(hwnd, "STATIC", "経験値：", child, 0, ExperienceLabel, 160, 56, 56, 14);
    HWND experience = AddControl(hwnd, "EDIT", "", number, WS_EX_CLIENTEDGE, ExperienceEdit, 218, 52, 34, 22);
    SendMessageA(experience, EM_LIMITTEXT, 3, 0);
    FilterNumberField(this, ExperienceEdit);
    SetDlgItemInt(hwnd, ExperienceEdit, t->experience / 10, FALSE);
    AddControl(hwnd, "STATIC", "", child, 0, RankText, 254, 56, 42, 14);
    if (IsReinforcement()) {
        const bool carried = (t->flags & TroopRecord::kCarried) != 0;
        AddControl(hwnd, "STATIC", "増援ﾀｰﾝ：", child, 0, TurnLabel, 11, 84, 63, 14);
        HWND turn = AddControl(hwnd, "EDIT", "", number, WS_EX_CLIENTEDGE, TurnEdit, 74, 81, 30, 22);
        SendMessageA(turn, EM_LIMITTEXT, 3, 0);
        FilterNumberField(this, TurnEdit);
        SetDlgItemInt(hwnd, TurnEdit, t->GetState(), FALSE);
        HWND upDown = AddControl(hwnd, UPDOWN_CLASSA, "", child | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_NOTHOUSANDS,
                                 0, TurnUpDown, 104, 81, 22, 22, 0);
        SendMessageA(upDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(turn), 0);
        SendMessageA(upDown, UDM_SETRANGE32, 2, 999);
        SendMessageA(upDown, UDM_SETPOS32, 0, t->GetState());
        AddControl(hwnd, "STATIC", "ﾀｰﾝに登場", child, 0, TurnSuffix, 134, 84, 70, 14);
        EnableWindow(turn, !carried);
        EnableWindow(upDown, !carried);
    }
    if (!SimpleMode()) {
        AddControl(hwnd, "STATIC", "勝敗条件：", child, 0, ConditionLabel, 4, 116, 70, 14);
        AddControl(hwnd, "BUTTON", "設定なし", child | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, ConditionNone,
                   32, 134, 77, 14);
        HWND transport = AddControl(hwnd, "BUTTON", "この部隊の輸送を成功条件に加える",
                                    child | WS_TABSTOP | BS_AUTORADIOBUTTON, 0, ConditionTransport, 32, 152, 245, 14);
        AddControl(hwnd, "STATIC", "輸送先の座標(x,y)：", child, 0, DestinationLabel, 60, 171, 133, 14);
        AddNumberEdit(hwnd, DestinationColumn, 193, 168, 30, 20, 3);
        AddNumberEdit(hwnd, DestinationRow, 225, 168, 30, 20, 3);
        HWND annihilation = AddControl(hwnd, "BUTTON", "この部隊の全滅を勝敗条件に加える",
                                       child | WS_TABSTOP | BS_AUTORADIOBUTTON, 0, ConditionAnnihilation, 32, 190,
                                       245, 14);
        const int bits = t->condition & kConditionBits;
        const int checked = bits == 0 ? ConditionNone : (bits & 2) && bits != kConditionAnnihilation
                                                            ? ConditionTransport
                                                            : ConditionAnnihilation;
        SetChecked(hwnd, checked, true);
        WriteNumberField(hwnd, DestinationColumn, t->goalColumn);
        WriteNumberField(hwnd, DestinationRow, t->goalRow);
        const bool civilian = side_ == QMRMECDocument::kCivilians;
        const WeaponRecord* turnsInto = w && w->transformTarget ? doc_.Weapon(w->transformTarget - 1) : nullptr;
        EnableWindow(transport, civilian || (w && MayBeTransportGoal(doc_.sides[side_].allianceMask, *w, turnsInto)));
        EnableWindow(annihilation, !civilian);
        EnableDestination();
    }
    const int height = SimpleMode() ? kSimpleHeight : kClientHeight;
    AddControl(hwnd, "BUTTON", "ＯＫ", child | WS_TABSTOP, 0, OkButton, 180, height - 30, 64, 24);
    AddControl(hwnd, "BUTTON", "キャンセル", child | WS_TABSTOP, 0, CancelButton, 250, height - 30, 64, 24);
    POINT origin = at_;
    if (owner_) ClientToScreen(owner_, &origin);
    PlaceDialog(hwnd, kClientWidth, height, origin);
    RestorePlacement(kPlacementName, false, false);
    UpdateRankText();
    initialising_ = false;
    return 1;
}

void QMRMECTroopPropertyDialog::EnableDestination() {
    const bool on = IsChecked(hwnd, ConditionTransport);
    EnableItem(hwnd, DestinationColumn, on);
    EnableItem(hwnd, DestinationRow, on);
}

void QMRMECTroopPropertyDialog::UpdateRankText() {
    int value = 0;
    char text[32] = "Lv：－";
    if (ReadInteger(hwnd, ExperienceEdit, value) && value >= 0 && value <= kMaxExperienceTenths)
        std::snprintf(text, sizeof text, "Lv：%s", GetExperienceMark(GetExperienceRank(10 * value)));
    SetDlgItemTextA(hwnd, RankText, text);
}

int QMRMECTroopPropertyDialog::OnMessage(swCMessage& m) {
    switch (m.msg) {
        case WM_DESTROY:
            SavePlacement(kPlacementName);
            return 0;
        case WM_CLOSE:
            result = 0;
            EndModal();
            return 1;
        default:
            return swCDialog::OnMessage(m);
    }
}

int QMRMECTroopPropertyDialog::OnCommand(swCMessage& m, int id, int code) {
    switch (id) {
        case IDCANCEL:
        case CancelButton:
            result = 0;
            EndModal();
            return 1;
        case OkButton:
            ExchangeData(1);
            return 1;
        case IDOK:  // Return stores nothing half-typed: the OK button does
            return 1;
        case ConditionNone:
        case ConditionTransport:
        case ConditionAnnihilation:
            EnableDestination();
            return 1;
        case TurnEdit:
            if (code == EN_CHANGE && !initialising_) {
                const int limit = doc_.mapHeader.turnLimit;
                int turn = 0;
                if (limit > 0 && ReadInteger(hwnd, TurnEdit, turn) && turn > limit) {
                    swMessageBox(hwnd, "ターン制限数を超えています。", "注意", MB_OK | MB_ICONWARNING);
                    SetDlgItemInt(hwnd, TurnEdit, limit, FALSE);
                }
            }
            return 1;
        case ExperienceEdit:
            if (code == EN_UPDATE && !initialising_) UpdateRankText();
            return 1;
        default:
            return swCDialog::OnCommand(m, id, code);
    }
}

bool QMRMECTroopPropertyDialog::Refuse(const char* text, int control) {
    swMessageBox(hwnd, text, "注意", MB_OK | MB_ICONWARNING);
    if (HWND item = GetDlgItem(hwnd, control)) SetFocus(item);
    return false;
}

int QMRMECTroopPropertyDialog::ExchangeData(int direction) {
    if (direction != 1) return 1;
    TroopRecord* t = doc_.Troop(side_, slot_);
    if (!t) return 0;
    const std::string name = FieldText(hwnd, NameEdit);
    if (name.empty()) return Refuse("部隊名を入力してください。", NameEdit);
    const bool conditions = !SimpleMode();
    int column = 0, row = 0;
    if (conditions && IsChecked(hwnd, ConditionTransport)) {
        if (!ReadInteger(hwnd, DestinationColumn, column) || !ReadInteger(hwnd, DestinationRow, row) || column < 0 ||
            column >= doc_.Width() || row < 0 || row >= doc_.Height())
            return Refuse("輸送成功条件の輸送先の座標が正しく入力されていません。", DestinationColumn);
    }
    const bool reinforcement = IsReinforcement();
    int turn = t->GetState();
    if (reinforcement) {
        const int limit = doc_.mapHeader.turnLimit;
        if (!ReadInteger(hwnd, TurnEdit, turn) || turn < 2 || (limit > 0 && turn > limit))
            return Refuse("配置条件の登場ターンが2未満もしくは最大ターン以上に設定されています。", TurnEdit);
        if (turn != t->GetState() && doc_.HasReinforcementAt(turn, t->column, t->row, doc_.AltitudeSlot(t->weaponId))) {
            char text[128];
            std::snprintf(text, sizeof text, "%dターンの増援部隊と、座標が重なっています。(1部隊存在)", turn);
            return Refuse(text, TurnEdit);
        }
    }
    int experience = 0;
    if (!ReadInteger(hwnd, ExperienceEdit, experience) || experience < 0 || experience > kMaxExperienceTenths)
        return Refuse("経験値には0～250までを指定してください。", ExperienceEdit);

    doc_.BeginUndoGroup();
    doc_.PushUndoCellAndTroop(t->column, t->row, side_, slot_);
    std::memset(t->name, 0, sizeof t->name);
    std::memcpy(t->name, name.data(), std::min(name.size(), sizeof t->name));
    if (conditions) {
        t->condition = static_cast<uint8_t>(t->condition & ~kConditionBits);
        if (IsChecked(hwnd, ConditionTransport)) {
            t->condition |= kConditionTransport;
            t->goalColumn = static_cast<uint8_t>(column);
            t->goalRow = static_cast<uint8_t>(row);
        } else if (IsChecked(hwnd, ConditionAnnihilation)) {
            t->condition |= kConditionAnnihilation;
        }
    }
    if (reinforcement && turn != t->GetState()) {
        doc_.SetStatusTree(side_, slot_, turn);
        doc_.troopsChanged = 1;
    }
    const WeaponRecord* w = doc_.Weapon(t->weaponId);
    const LRESULT selected = SendDlgItemMessageA(hwnd, MembersList, CB_GETCURSEL, 0, 0);
    const int n = selected == CB_ERR ? 0 : static_cast<int>(SendDlgItemMessageA(hwnd, MembersList, CB_GETITEMDATA, selected, 0));
    for (int m = 0; m < TroopRecord::kMaxMembers; ++m)
        t->members[m] = static_cast<uint8_t>(m < n && w ? w->memberStrength : 0);
    t->memberComplement = static_cast<uint8_t>(std::max(0, n));
    t->experience = static_cast<uint16_t>(10 * experience);
    doc_.MarkChanged();
    result = 1;
    EndModal();
    return 1;
}

bool MayBeTransportGoal(int allianceMask, const WeaponRecord& weapon, const WeaponRecord* transformed) {
    if (allianceMask != 1 || weapon.unitClass == UnitClassHeadquarters) return false;
    const auto moves = [](const WeaponRecord& w) {
        return w.defaultMode < WeaponModeCount ? w.modes[w.defaultMode].move : 0;
    };
    if (moves(weapon) != 0 || weapon.extra != 0) return true;
    return transformed && moves(*transformed) != 0 && transformed->extra != 0;
}

bool RunTroopPropertyDialog(HWND owner, QMRMECDocument& doc, int side, int slot, POINT at) {
    QMRMECTroopPropertyDialog dialog(owner, doc, side, slot, at);
    dialog.ShowModal();
    return dialog.result == 1;
}
