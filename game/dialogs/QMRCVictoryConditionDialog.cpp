#include "game/dialogs/QMRCVictoryConditionDialog.h"

#include <commctrl.h>

#include <vector>

#include "framework/swApplication.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "game/dialogs/QMRCWindowCorner.h"
#include "gamedata/QMRCGameState.h"

namespace {
const int kClientWidth = 316, kClientHeight = 280;
// The page's controls lie in a panel at (4, 44) of the dialog.
const int kPanelX = 4, kPanelY = 44;
}  // namespace

void GetVictoryConditions(const QMRCGameState& state, VictoryConditionRecord out[CountryCount]) {
    for (int c = 0; c < CountryCount; ++c) {
        const CountryRecord& r = state.GetCountry(c);
        out[c] = {r.occupationCondition, r.destructionCondition, r.transportPercent, r.conditionFlags,
                  r.turnLimitOutcome};
    }
}

void SetVictoryConditions(QMRCGameState& state, const VictoryConditionRecord block[CountryCount]) {
    for (int c = 0; c < CountryCount; ++c) {
        CountryRecord& r = state.GetCountry(c);
        r.occupationCondition = block[c].building;
        r.destructionCondition = block[c].troop;
        r.transportPercent = block[c].transport;
        r.conditionFlags = block[c].flags;
        r.turnLimitOutcome = block[c].turnOver;
    }
}

void DropCivilianVictoryConditions(QMRCGameState& state, unsigned civilianMask) {
    for (int c = 0; c < CountryCount; ++c)
        if (!(civilianMask & (1u << c)))
            state.GetCountry(c).conditionFlags = static_cast<uint8_t>(state.GetCountry(c).conditionFlags & ~VictoryCountsCivilians);
}

QMRCVictoryConditionDialog::QMRCVictoryConditionDialog(swCWindow* parent, QMRCGameState& state,
                                                       const VictoryConditionRecord block[CountryCount], bool readOnly)
    : swCDialog(kTemplate, parent), state_(state), readOnly_(readOnly) {
    for (int c = 0; c < CountryCount; ++c) block_[c] = block[c];
    modal_.emplace(state_);
}

QMRCVictoryConditionDialog::QMRCVictoryConditionDialog(swCWindow* parent, QMRCGameState& state,
                                                       const VictoryConditionRecord block[CountryCount],
                                                       HWND closeOwner)
    : swCDialog(kModelessTemplate, parent), state_(state), closeOwner_(closeOwner), readOnly_(true) {
    for (int c = 0; c < CountryCount; ++c) block_[c] = block[c];
    selfOwned = true;
    theApp.AddModelessDialog(this);  // the message loop gives it its keyboard handling
}

QMRCVictoryConditionDialog::~QMRCVictoryConditionDialog() {
    if (closeOwner_) theApp.RemoveModelessDialog(this);
}

void QMRCVictoryConditionDialog::Finish(int value) {
    if (closeOwner_) {
        PostMessageA(closeOwner_, kCloseRequest, 0, 0);
        return;
    }
    result = value;
    EndModal();
}

bool QMRCVictoryConditionDialog::TakesPart(int country) const {
    if (editor_.takesPart) return editor_.takesPart(country);
    const CountryRecord& r = state_.GetCountry(country);
    return r.player != PlayerNone && r.inGame == 1;
}

bool QMRCVictoryConditionDialog::IsBuildingConditionAvailable(int c) const {
    std::vector<HexPos> targets;
    state_.mapContents.planes.CollectObjectiveLabels(targets);
    for (const HexPos& hex : targets)
        for (const BuildingRecord& b : state_.mapContents.buildings)
            if (b.column == hex.column && b.row == hex.row && (b.owner == 0 || !state_.IsAllied(c, b.owner - 1)))
                return true;
    return false;
}

bool QMRCVictoryConditionDialog::IsTroopConditionAvailable(int c) const {
    const QMRCTroopTables& troops = state_.mapContents.troops;
    for (int other = 0; other < CountryCount; ++other) {
        if (other == c || !TakesPart(other) || state_.IsAllied(c, other)) continue;
        for (int i = 0; i < troops.GetUsedCount(other); ++i) {
            const TroopRecord* t = troops.GetTroop(other, i);
            if (t && !t->IsEmpty() && (t->condition & 0x05)) return true;
        }
    }
    return false;
}

bool QMRCVictoryConditionDialog::HasOwnGoalTroop(int side) const {
    const QMRCTroopTables& troops = state_.mapContents.troops;
    for (int i = 0; i < troops.GetUsedCount(side); ++i) {
        const TroopRecord* t = troops.GetTroop(side, i);
        if (t && !t->IsEmpty() && (t->condition & TroopRecord::kConditionTransport)) return true;
    }
    return false;
}

bool QMRCVictoryConditionDialog::IsTransportConditionAvailable(int c) const {
    return HasOwnGoalTroop(c) || (state_.IsAllied(c, CivilianSide) && HasOwnGoalTroop(CivilianSide));
}

int QMRCVictoryConditionDialog::OnInitDialog() {
    HWND d = hwnd;
    HWND owner = parent ? parent->hwnd : nullptr;
    if (closeOwner_) {
        // Beside the info panel at the top-left of the map, unless it was moved before.
        POINT origin = {state_.options.leftInfoPanel ? 216 : GetSystemMetrics(SM_CXVSCROLL), 0};
        if (owner) ClientToScreen(owner, &origin);
        PlaceWindowAt(d, kClientWidth, kClientHeight, origin);
    } else {
        PlaceDialog(d, kClientWidth, kClientHeight, CentreOver(owner, d, kClientWidth, kClientHeight));
    }

    HWND tabs = AddControl(d, "SysTabControl32", "", TCS_MULTILINE | TCS_FOCUSNEVER | WS_CLIPSIBLINGS, 0, Tabs, 0, 0,
                           316, 242, 14);
    for (int c = 0; c < CountryCount; ++c) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(GetSideColorName(c));
        SendMessageA(tabs, TCM_INSERTITEMA, c, reinterpret_cast<LPARAM>(&item));
    }
    auto add = [&](const char* cls, const char* text, DWORD style, int id, int x, int y, int w, int h) {
        HWND control = AddControl(d, cls, text, style, 0, id, kPanelX + x, kPanelY + y, w, h);
        SetWindowPos(control, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return control;
    };
    const DWORD check = WS_TABSTOP | BS_AUTOCHECKBOX, radio = WS_TABSTOP | BS_AUTORADIOBUTTON;
    add("BUTTON", "勝利条件", BS_GROUPBOX, ConditionGroup, 0, 0, 308, 124);
    add("BUTTON", "建物勝利条件", check, BuildingCheck, 16, 16, 96, 14);
    add("BUTTON", "すべて", radio | WS_GROUP, BuildingAll, 112, 16, 60, 14);
    add("BUTTON", "どれかひとつ", radio, BuildingAny, 172, 16, 96, 14);
    add("BUTTON", "部隊勝利条件", check | WS_GROUP, TroopCheck, 16, 36, 96, 14);
    add("BUTTON", "すべて", radio | WS_GROUP, TroopAll, 112, 36, 60, 14);
    add("BUTTON", "どれかひとつ", radio, TroopAny, 172, 36, 96, 14);
    add("BUTTON", "輸送勝利条件", check | WS_GROUP, TransportCheck, 16, 56, 96, 14);
    HWND percent = AddControl(d, "EDIT", "", WS_TABSTOP | ES_NUMBER | ES_RIGHT, WS_EX_CLIENTEDGE, TransportPercent,
                              kPanelX + 160, kPanelY + 53, 30, 18);
    SendMessageA(percent, EM_LIMITTEXT, 3, 0);
    SetWindowPos(percent, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    add("STATIC", "達成機数", 0, TransportLabel, 112, 56, 48, 12);
    // Two pixels clear of the edit box, whose sunken edge would cover the "%".
    add("STATIC", "%以上", 0, PercentLabel, 192, 56, 30, 12);
    add("BUTTON", "民間人陣営の部隊も含む", check, CivilianCheck, 112, 74, 156, 14);
    add("BUTTON", "上記どれかひとつの条件を満たすと勝利となる。", radio | WS_GROUP, AnyCondition, 16, 92, 288, 12);
    add("BUTTON", "上記すべての条件を満たすと勝利となる。", radio, AllConditions, 16, 106, 276, 12);
    add("BUTTON", "ターンオーバー", BS_GROUPBOX, TurnOverGroup, 0, 132, 308, 54);
    add("STATIC", "ターン制限を越えた場合", WS_GROUP, TurnOverLabel, 16, 148, 132, 12);
    add("BUTTON", "勝利", radio | WS_GROUP, TurnOverVictory, 32, 166, 48, 14);
    add("BUTTON", "敗北", radio, TurnOverDefeat, 80, 166, 48, 14);
    add("BUTTON", "引分", radio, TurnOverDraw, 128, 166, 48, 14);

    if (!readOnly_) {
        AddControl(d, "BUTTON", "OK", WS_TABSTOP | BS_PUSHBUTTON | WS_GROUP, 0, OkButton, 108, 248, 96, 24, 14);
        AddControl(d, "BUTTON", "ｷｬﾝｾﾙ", WS_TABSTOP | BS_PUSHBUTTON, 0, CancelButton, 212, 248, 96, 24, 14);
    } else {
        AddControl(d, "BUTTON", "OK", WS_TABSTOP | BS_PUSHBUTTON | WS_GROUP, 0, CancelButton, 212, 248, 96, 24, 14);
    }
    ShowCountryPage(0, -1);
    SetWindowTextA(d, readOnly_ ? "勝利条件確認" : "勝利条件設定");
    if (closeOwner_) RestorePlacement(kPlacement, false, true);
    return 1;
}

void QMRCVictoryConditionDialog::ShowCountryPage(int country, int leaving) {
    HWND d = hwnd;
    if (leaving >= 0 && !ReadConditionRow(leaving)) {
        SendDlgItemMessageA(d, Tabs, TCM_SETCURSEL, leaving, 0);
        shown_ = leaving;
        return;
    }
    shown_ = country;
    const VictoryConditionRecord& r = block_[country];
    SetChecked(d, BuildingCheck, r.building != 0);
    SetChecked(d, BuildingAll, r.building != 2);
    SetChecked(d, BuildingAny, r.building == 2);
    SetChecked(d, TroopCheck, r.troop != 0);
    SetChecked(d, TroopAll, r.troop != 2);
    SetChecked(d, TroopAny, r.troop == 2);
    SetChecked(d, TransportCheck, r.transport != 0);
    WriteNumberField(d, TransportPercent, r.transport ? r.transport : 100);
    SetChecked(d, CivilianCheck, (r.flags & VictoryCountsCivilians) != 0);
    SetChecked(d, AllConditions, (r.flags & VictoryNeedsAll) != 0);
    SetChecked(d, AnyCondition, (r.flags & VictoryNeedsAll) == 0);
    SetChecked(d, TurnOverVictory, r.turnOver == 1);
    SetChecked(d, TurnOverDefeat, r.turnOver == 2);
    SetChecked(d, TurnOverDraw, r.turnOver == 0);

    if (readOnly_ || !TakesPart(country)) {
        for (int id = BuildingCheck; id <= TurnOverLabel; ++id) EnableItem(d, id, false);
        for (int id = TurnOverVictory; id <= TurnOverDraw; ++id) EnableItem(d, id, false);
        // The combination is a choice of the editable form only: here neither radio is set.
        SetChecked(d, AnyCondition, false);
        SetChecked(d, AllConditions, false);
        return;
    }
    UpdateBuildingGroup();
    UpdateTroopGroup();
    UpdateTransportGroup();
    EnableItem(d, TurnOverLabel, true);
    for (int id = TurnOverVictory; id <= TurnOverDraw; ++id) EnableItem(d, id, true);
    UpdateCombination();
}

void QMRCVictoryConditionDialog::UpdateBuildingGroup() {
    const bool available = editor_.takesPart || IsBuildingConditionAvailable(shown_);
    EnableItem(hwnd, BuildingCheck, available);
    EnableItem(hwnd, BuildingAll, available && IsChecked(hwnd, BuildingCheck));
    EnableItem(hwnd, BuildingAny, available && IsChecked(hwnd, BuildingCheck));
}

void QMRCVictoryConditionDialog::UpdateTroopGroup() {
    const bool available = editor_.takesPart || IsTroopConditionAvailable(shown_);
    EnableItem(hwnd, TroopCheck, available);
    EnableItem(hwnd, TroopAll, available && IsChecked(hwnd, TroopCheck));
    EnableItem(hwnd, TroopAny, available && IsChecked(hwnd, TroopCheck));
}

void QMRCVictoryConditionDialog::UpdateTransportGroup() {
    HWND d = hwnd;
    const bool on = IsChecked(d, TransportCheck);
    if (editor_.takesPart) {
        EnableItem(d, TransportCheck, true);
        for (int id : {TransportPercent, TransportLabel, PercentLabel}) EnableItem(d, id, on);
        if (!on) SetChecked(d, CivilianCheck, false);
        EnableItem(d, CivilianCheck, on && editor_.alliedWithCivilians && editor_.alliedWithCivilians(shown_));
        return;
    }
    const bool available = IsTransportConditionAvailable(shown_);
    EnableItem(d, TransportCheck, available);
    for (int id : {TransportPercent, TransportLabel, PercentLabel}) EnableItem(d, id, available && on);
    if (!on) SetChecked(d, CivilianCheck, false);
    const bool own = HasOwnGoalTroop(shown_);
    const bool civilianAlly = state_.IsAllied(shown_, CivilianSide);
    EnableItem(d, CivilianCheck, available && on && civilianAlly && own);
    if (on && !own) {
        // Only the civilian side's goal troops can count.
        SetChecked(d, CivilianCheck, true);
        EnableItem(d, CivilianCheck, false);
    }
}

void QMRCVictoryConditionDialog::UpdateCombination() {
    HWND d = hwnd;
    const bool any = IsChecked(d, BuildingCheck) || IsChecked(d, TroopCheck) || IsChecked(d, TransportCheck);
    EnableItem(d, AnyCondition, any);
    EnableItem(d, AllConditions, any);
    if (!any) {
        SetChecked(d, AnyCondition, false);
        SetChecked(d, AllConditions, false);
    } else if (!IsChecked(d, AnyCondition) && !IsChecked(d, AllConditions)) {
        const bool all = (block_[shown_].flags & VictoryNeedsAll) != 0;
        SetChecked(d, all ? AllConditions : AnyCondition, true);
    }
}

bool QMRCVictoryConditionDialog::ReadConditionRow(int country) {
    HWND d = hwnd;
    VictoryConditionRecord r = block_[country];
    if (IsChecked(d, TransportCheck)) {
        const int percent = ReadNumberField(d, TransportPercent);
        if (percent < 1 || percent > 100) {
            ShowCaution(d, "達成機数には1～100までを指定してください。");
            return false;
        }
        r.transport = static_cast<uint8_t>(percent);
        r.flags = static_cast<uint8_t>((r.flags & ~VictoryCountsCivilians) |
                                       (IsChecked(d, CivilianCheck) ? VictoryCountsCivilians : 0));
    } else {
        r.transport = 0;
        r.flags = static_cast<uint8_t>(r.flags & ~VictoryCountsCivilians);
    }
    r.building = !IsChecked(d, BuildingCheck) ? 0 : IsChecked(d, BuildingAll) ? 1 : 2;
    r.troop = !IsChecked(d, TroopCheck) ? 0 : IsChecked(d, TroopAll) ? 1 : 2;
    r.flags = static_cast<uint8_t>((r.flags & ~VictoryNeedsAll) | (IsChecked(d, AllConditions) ? VictoryNeedsAll : 0));
    r.turnOver = IsChecked(d, TurnOverVictory) ? 1 : IsChecked(d, TurnOverDefeat) ? 2 : 0;
    block_[country] = r;
    return true;
}

int QMRCVictoryConditionDialog::OnMessage(swCMessage& m) {
    if (ClampWhileMoving(m)) return 1;
    switch (m.msg) {
    case WM_CLOSE:
    case WM_RBUTTONDOWN:
        Finish(0);
        return 1;
    case WM_PARENTNOTIFY:
        // A right click on a control closes the dialog, except one into the percentage box:
        // there it opens the box's menu, and closing would drop every country's conditions.
        if (LOWORD(m.wParam) == WM_RBUTTONDOWN && !IsRightPressInATextField(hwnd, m)) {
            PostMessageA(hwnd, WM_CLOSE, 0, 0);
            return 1;
        }
        return 0;
    case WM_DESTROY:
        if (closeOwner_) SavePlacement(kPlacement);
        return 0;
    default:
        return 0;
    }
}

int QMRCVictoryConditionDialog::OnNotify(swCMessage&, int id, NMHDR* header) {
    if (id != Tabs || !header || header->code != TCN_SELCHANGE) return 0;
    const int selected = static_cast<int>(SendDlgItemMessageA(hwnd, Tabs, TCM_GETCURSEL, 0, 0));
    if (selected >= 0 && selected < CountryCount && selected != shown_) {
        const int previous = shown_;
        shown_ = selected;
        ShowCountryPage(selected, readOnly_ ? -1 : previous);
    }
    return 1;
}

int QMRCVictoryConditionDialog::OnCommand(swCMessage&, int id, int) {
    switch (id) {
    case OkButton:
        if (readOnly_)
            Finish(0);
        else if (ReadConditionRow(shown_))
            Finish(1);
        return 1;
    case CancelButton:
        Finish(0);
        return 1;
    case IDOK:
    case IDCANCEL:
        return 1;  // Return commits nothing and Escape drops nothing: eight countries' conditions
    case BuildingCheck:
        UpdateBuildingGroup();
        UpdateCombination();
        return 1;
    case TroopCheck:
        UpdateTroopGroup();
        UpdateCombination();
        return 1;
    case TransportCheck:
        UpdateTransportGroup();
        UpdateCombination();
        return 1;
    default:
        return 0;
    }
}
