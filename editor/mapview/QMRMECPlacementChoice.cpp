#include "editor/mapview/QMRMECPlacementChoice.h"

#include <cstdio>
#include <cstring>

#include "editor/document/QMRMECDocument.h"
#include "framework/swDialog.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "gamedata/LandRecord.h"
#include "gamedata/WeaponRecord.h"

namespace {
const int kListId = 1100;
const int kRowHeight = 18;
const int kWidth = 285;

std::string Trimmed(const char* text, size_t size) {
    std::string s(text, strnlen(text, size));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

class PlacementChoiceDialog : public swCDialog {
public:
    PlacementChoiceDialog(HWND owner, const QMRMECDocument& doc, const std::vector<uint32_t>& entries, int mode,
                          POINT at)
        : swCDialog(kPlacementChoiceTemplate, swCWindow::FromHandle(owner)),
          doc_(doc), entries_(entries), mode_(mode), at_(at) {}

    int OnInitDialog() override {
        SetWindowTextA(hwnd, "配置先の選択");
        const int rows = static_cast<int>(entries_.size());
        const int height = rows * kRowHeight + 4;
        HWND list = AddControl(hwnd, "LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY,
                               0, kListId, 0, 0, kWidth, height, 12);
        SendMessageA(list, LB_SETITEMHEIGHT, 0, kRowHeight);
        for (uint32_t entry : entries_) {
            std::string text = ChoiceText(doc_, entry);
            if (!IsChoiceEnabled(doc_, entry, mode_)) text = "（" + text + "）";
            SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        PlaceDialog(hwnd, kWidth, height, at_);
        SetFocus(list);
        return 0;
    }
    int OnCommand(swCMessage& m, int id, int code) override {
        if (id == kListId && (code == LBN_DBLCLK || code == LBN_SELCHANGE)) {
            Take();
            return 1;
        }
        if (id == IDOK) {
            Take();
            return 1;
        }
        if (id == IDCANCEL) {
            result = 0;
            EndModal();
            return 1;
        }
        return swCDialog::OnCommand(m, id, code);
    }
    int64_t Chosen() const { return chosen_; }

private:
    void Take() {
        const int i = static_cast<int>(SendDlgItemMessageA(hwnd, kListId, LB_GETCURSEL, 0, 0));
        if (i < 0 || i >= static_cast<int>(entries_.size())) return;
        if (!IsChoiceEnabled(doc_, entries_[i], mode_)) return;  // shown, but not to be chosen here
        chosen_ = entries_[i];
        result = 1;
        EndModal();
    }
    const QMRMECDocument& doc_;
    std::vector<uint32_t> entries_;
    int mode_;
    POINT at_;
    int64_t chosen_ = -1;
};
}  // namespace

bool IsChoiceEnabled(const QMRMECDocument& doc, uint32_t entry, int mode) {
    const uint32_t low = entry & 0xFFFF;
    const bool troop = low < static_cast<uint32_t>(QMRMECDocument::kSides);
    switch (mode) {
        case QMRMECChoiceModeTroops:
        case QMRMECChoiceModeAutoMove:
            return troop;
        case QMRMECChoiceModeRouteTarget:
            return low == QMRMECChoiceCell || (troop && low < static_cast<uint32_t>(QMRMECDocument::kCountries));
        case QMRMECChoiceModePlace:
            return low >= 8 && low != QMRMECChoiceBuilding;
        case QMRMECChoiceModeMoveTarget:
            return low == QMRMECChoicePlaceHere || low == QMRMECChoiceStoreHere;
        default:
            (void)doc;
            return false;
    }
}

std::string ChoiceText(const QMRMECDocument& doc, uint32_t entry) {
    const uint32_t low = entry & 0xFFFF, high = entry >> 16;
    switch (low) {
        case QMRMECChoicePlaceHere: return "ここに配置";
        case QMRMECChoiceLoadHere: return "ここに搭載";
        case QMRMECChoiceStoreHere: return "ここに収納";
        case QMRMECChoiceHeading: return "　 移動目標を選択してください";
        case QMRMECChoiceCell:
        case QMRMECChoiceBuilding: {
            const ScenarioCellRecord* cell = doc.CellA(high & 0xFF, high >> 8);
            const LandRecord* land = cell ? doc.Land(cell->land) : nullptr;
            return land ? Trimmed(land->name, sizeof land->name) : std::string();
        }
        default:
            break;
    }
    const TroopRecord* t = doc.Troop(static_cast<int>(low), static_cast<int>(high));
    if (!t) return std::string();
    const WeaponRecord* w = doc.Weapon(t->weaponId);
    char members[8];
    std::snprintf(members, sizeof members, "%2d", t->CountMembers());
    std::string text = Trimmed(t->name, sizeof t->name);
    if (text.empty() && w) text = Trimmed(w->name, sizeof w->name);
    return text + "  " + members;
}

int64_t RunPlacementChoice(HWND owner, const QMRMECDocument& doc, const std::vector<uint32_t>& entries, int mode,
                           POINT at) {
    if (entries.empty()) return -1;
    PlacementChoiceDialog dialog(owner, doc, entries, mode, at);
    dialog.ShowModal();
    return dialog.result == 1 ? dialog.Chosen() : -1;
}
