#include "game/dialogs/QMRCRuleSettingDialog.h"

#include "game/dialogs/QMRCDialogKit.h"

#include <commctrl.h>

#include <cstring>
#include <string>

#include "framework/swPrompt.h"
#include "game/dialogs/QMRCRulePages.h"
#include "game/dialogs/QMRCRuleSwitchTable.h"
#include "gamedata/QMRCGameState.h"

namespace {
const int kWidth = 400, kFullHeight = 436, kReducedHeight = 170;
const int kCustomItemData = CustomRulePreset;
const int kNameBytes = 12;

}  // namespace

std::string TrimRuleName(const std::string& text) {
    size_t keep = 0, i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        const size_t width = lead && i + 1 < text.size() ? 2 : 1;
        const bool blank = width == 1 ? c == ' ' : (c == 0x81 && static_cast<unsigned char>(text[i + 1]) == 0x40);
        i += width;
        if (!blank) keep = i;
    }
    return text.substr(0, keep);
}

QMRCRuleSettingDialog::QMRCRuleSettingDialog(swCWindow* parent, QMRCGameState& state, const RuleSetRecord& source,
                                             RuleDialogMode mode, bool reduced)
    : swCDialog(kTemplate, parent), state_(state), working_(source), mode_(mode), reduced_(reduced) {}

bool QMRCRuleSettingDialog::Shown(RuleSwitchId id) const { return RuleSwitchShown(id, reduced_); }

void QMRCRuleSettingDialog::EnableSwitch(RuleSwitchId id, bool enable) {
    QMRCRulePageView(hwnd, reduced_).EnableSwitch(id, enable);
}

void QMRCRuleSettingDialog::SetSwitchChoice(RuleSwitchId id, int k) {
    QMRCRulePageView(hwnd, reduced_).SetSwitchChoice(id, k);
}

int QMRCRuleSettingDialog::GetRadioCheck(RuleSwitchId id, int k) const {
    return QMRCRulePageView(hwnd, reduced_).GetRadioCheck(id, k);
}

int QMRCRuleSettingDialog::OnInitDialog() {
    HWND d = hwnd;
    const int height = reduced_ ? kReducedHeight : kFullHeight;
    PlaceDialog(d, kWidth, height, CentreOver(parent ? parent->hwnd : nullptr, d, kWidth, height));
    SetWindowTextA(d, mode_ == RuleDialogMode::Setting ? "ルール設定"
                      : mode_ == RuleDialogMode::Confirmation ? "ルール確認" : "ルール編集");
    const int buttonY = reduced_ ? 138 : 404;
    AddControl(d, "BUTTON", "OK", BS_PUSHBUTTON | WS_TABSTOP, 0, OkButton, 192, buttonY, 96, 24, 14);
    AddControl(d, "BUTTON", "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 0, CancelButton, 296, buttonY, 96, 24, 14);
    AddControl(d, "STATIC", "ルール：", SS_LEFT, 0, RuleLabel, 8, 11, 56, 12, 14);
    if (mode_ == RuleDialogMode::Edit) {
        HWND edit = AddControl(d, "EDIT", working_.name.c_str(), ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, NameEdit,
                               68, 8, 96, 24, 14);
        SendMessageA(edit, EM_LIMITTEXT, kNameBytes, 0);
        EnableWindow(edit, !reduced_);
    } else {
        HWND combo = AddControl(d, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE,
                                PresetCombo, 68, 8, 112, 224, 14);
        auto add = [&](const char* text, int data) {
            const int item = static_cast<int>(SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
            SendMessageA(combo, CB_SETITEMDATA, item, data);
        };
        add("カスタム", kCustomItemData);
        const int sets = reduced_ ? 1 : RuleSetCount;
        for (int s = 0; s < sets; ++s) add(state_.GetRuleSet(s).name.c_str(), s);
        SelectPresetItem(working_.rules.preset);
        EnableWindow(combo, mode_ == RuleDialogMode::Setting);
    }
    BuildRulePages(d, reduced_, Tabs);
    if (!reduced_) ShowTab(tab_);
    ShowSwitches();
    return 1;
}

RuleTroopLocks QMRCRuleSettingDialog::Locks() const {
    if (troopOwner_) return troopOwner_->Locks();
    RuleTroopLocks locks;
    const QMRCTroopTables& troops = state_.mapContents.troops;
    for (int side = 0; side < QMRCTroopTables::kSides; ++side)
        for (int i = 0; i < troops.GetUsedCount(side); ++i) {
            const TroopRecord* t = troops.GetTroop(side, i);
            if (t && !t->IsEmpty() && t->HasFlag(TroopRecord::kStored)) locks.troopStored = true;
        }
    locks.troopOnMap = !state_.AllTroopsHeld();
    return locks;
}

void QMRCRuleSettingDialog::ShowSwitches() {
    if (mode_ == RuleDialogMode::Edit) {
        ::ShowRuleSwitches(*this, working_.rules, true, nullptr);
        return;
    }
    const RuleTroopLocks locks = Locks();
    const bool editable = mode_ == RuleDialogMode::Setting && working_.rules.preset >= 4;
    ::ShowRuleSwitches(*this, working_.rules, editable, &locks);
}

void QMRCRuleSettingDialog::ShowTab(int tab) { ShowRuleTab(hwnd, reduced_, tab); }

void QMRCRuleSettingDialog::SelectPresetItem(int preset) {
    int item = 0;
    if (preset < RuleSetCount && (!reduced_ || preset == 0)) item = preset + 1;
    SendDlgItemMessageA(hwnd, PresetCombo, CB_SETCURSEL, item, 0);
}

void QMRCRuleSettingDialog::ChoosePreset() {
    const int item = static_cast<int>(SendDlgItemMessageA(hwnd, PresetCombo, CB_GETCURSEL, 0, 0));
    const int chosen =
        item < 0 ? 0 : static_cast<int>(SendDlgItemMessageA(hwnd, PresetCombo, CB_GETITEMDATA, item, 0));
    if (chosen < 0 || chosen > CustomRulePreset) return;
    if (chosen < RuleSetCount) {
        const RuleRecord& set = state_.GetRuleSet(chosen).rules;
        const RuleTroopLocks locks = Locks();
        bool refused = false;
        if (set.Get(RuleSwitchId::Storage) != working_.rules.Get(RuleSwitchId::Storage) &&
            set.Get(RuleSwitchId::Storage) == 0 && locks.troopStored) {
            swMessageBox(hwnd, "収納部隊が配置されているために、収納なしに設定できません。", "注意", MB_OK);
            refused = true;
        }
        if (!troopOwner_ && set.Get(RuleSwitchId::Stacking) != working_.rules.Get(RuleSwitchId::Stacking) &&
            locks.troopOnMap) {
            swMessageBox(hwnd, "部隊が配置されているために、スタックありなしの変更はできません。", "注意", MB_OK);
            refused = true;
        }
        if (refused) {
            SelectPresetItem(working_.rules.preset);
            return;
        }
        working_.rules = set;
    }
    working_.rules.preset = static_cast<uint8_t>(chosen);
    ShowSwitches();
}

bool QMRCRuleSettingDialog::Accept() {
    ReadRuleSwitches(*this, working_.rules);
    if (mode_ == RuleDialogMode::Edit) {
        char text[64] = {};
        GetDlgItemTextA(hwnd, NameEdit, text, sizeof text);
        const std::string name = TrimRuleName(text);
        if (name.empty()) {
            ShowCaution(hwnd, "ルール名を設定してください。");
            return false;
        }
        working_.name = name;
    }
    if (troopOwner_ && mode_ == RuleDialogMode::Setting) return troopOwner_->Confirm(opened_, working_.rules);
    return true;
}

int QMRCRuleSettingDialog::OnCommand(swCMessage&, int id, int code) {
    // A radio click: the labels follow the check; a main switch applies its rule.
    for (int n = 0; n < RuleSwitchCount; ++n) {
        const RuleSwitchId sw = static_cast<RuleSwitchId>(n);
        if (!Shown(sw) || (id != RadioId(sw, 0) && id != RadioId(sw, 1))) continue;
        const int k = IsChecked(hwnd, RadioId(sw, 1)) ? 1 : 0;
        EnableItem(hwnd, LabelId(sw, k), true);
        EnableItem(hwnd, LabelId(sw, 1 - k), false);
        if (IsRuleDependencyParent(sw)) ApplyRuleDependency(*this, sw, id == RadioId(sw, 1));
        return 1;
    }
    switch (id) {
    case PresetCombo:
        if (code == CBN_SELCHANGE) ChoosePreset();
        return 1;
    case OkButton:
        if (Accept()) {
            result = 1;
            EndModal();
        }
        return 1;
    case CancelButton:
        result = 0;
        EndModal();
        return 1;
    case IDCANCEL:  // Escape would drop the switches set so far: only the buttons end the dialog
        return 1;
    default:
        return 1;
    }
}

int QMRCRuleSettingDialog::OnNotify(swCMessage&, int id, NMHDR* header) {
    if (id != Tabs || !header || header->code != TCN_SELCHANGE) return 0;
    const int selected = static_cast<int>(SendDlgItemMessageA(hwnd, Tabs, TCM_GETCURSEL, 0, 0));
    if (selected < 0 || selected == tab_) return 0;
    tab_ = selected;
    ShowTab(tab_);
    return 0;
}

int QMRCRuleSettingDialog::OnMessage(swCMessage& m) {
    if (ClampWhileMoving(m)) return 1;
    switch (m.msg) {
    case WM_CLOSE:
    case WM_RBUTTONDOWN:
        result = 0;
        EndModal();
        return 1;
    case WM_PARENTNOTIFY:
        // A right click on a control closes the dialog, except one into the name field: there
        // it opens the field's menu, and closing would drop the name and every switch set.
        if (LOWORD(m.wParam) == WM_RBUTTONDOWN && !IsRightPressInATextField(hwnd, m)) {
            PostMessageA(hwnd, WM_CLOSE, 0, 0);
            return 1;
        }
        return 0;
    default:
        return 0;
    }
}
