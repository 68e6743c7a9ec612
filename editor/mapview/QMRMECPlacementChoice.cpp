#include "editor/mapview/QMRMECPlacementChoice.h"

#include <cstdio>
#include <cstring>

#include "editor/document/QMRMECDocument.h"
#include "framework/swBitmap.h"
#include "framework/swDialog.h"
#include "framework/swPopupRightClick.h"
#include "game/panels/QMRCProductionBar.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/LandRecord.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/WeaponRecord.h"

namespace {
const int kRowHeight = 18;
const int kEntryWidth = 260;
const int kFont12 = 6;  // the document's 12-pixel dialog font
const COLORREF kGrey = RGB(128, 128, 128), kGreen = RGB(0, 128, 0), kBlack = RGB(0, 0, 0);

std::string Trimmed(const char* text, size_t size) {
    std::string s(text, strnlen(text, size));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

uint32_t Low(uint32_t entry) { return entry & 0xFFFF; }
uint32_t High(uint32_t entry) { return entry >> 16; }
bool IsTroopEntry(uint32_t entry) { return Low(entry) < static_cast<uint32_t>(QMRMECDocument::kSides); }
uint32_t TroopEntry(int side, int slot) { return static_cast<uint32_t>(side) | static_cast<uint32_t>(slot) << 16; }

const TroopRecord* EntryTroop(const QMRMECDocument& doc, uint32_t entry) {
    if (!IsTroopEntry(entry)) return nullptr;
    const TroopRecord* t = doc.Troop(static_cast<int>(Low(entry)), static_cast<int>(High(entry)));
    return t && !t->IsEmpty() ? t : nullptr;
}

bool CarriesOthers(const QMRMECDocument& doc, uint32_t entry) {
    const TroopRecord* t = EntryTroop(doc, entry);
    if (!t || static_cast<int>(High(entry)) >= doc.GetUsedTroopCount(static_cast<int>(Low(entry)))) return false;
    for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
        int side = static_cast<int>(Low(entry));
        if (t->GetCargo(e, side) > 0) return true;
    }
    return false;
}

// A troop of the tool's side that can take the tool's weapon aboard.
bool TakesToolTroop(const QMRMECDocument& doc, uint32_t entry) {
    const TroopRecord* t = EntryTroop(doc, entry);
    return t && static_cast<int>(Low(entry)) == doc.tool.side && doc.CanCarryWeapon(*t, doc.tool.weaponId);
}

int ProductionColumnWidth(const QMRMECDocument& doc) { return doc.RuleOn(RuleSwitchId::ProductionCount) ? 67 : 25; }

const UINT kCloseMessage = WM_USER + 105;  // a right click anywhere: the popup ends

class PlacementChoicePopup : public swCDialog {
public:
    PlacementChoicePopup(swCWindow* owner, const QMRMECDocument& doc, const std::vector<uint32_t>& entries, int mode,
                         POINT at)
        : swCDialog(kPlacementChoiceTemplate, owner), doc_(doc), entries_(entries), mode_(mode), at_(at) {}
    ~PlacementChoicePopup() override { Unhook(); }

    int OnInitDialog() override {
        SetWindowTextA(hwnd, "配置先の選択");
        const int c = ProductionColumnWidth(doc_);
        const int rows = static_cast<int>(entries_.size());
        RECT frame = {0, 0, kEntryWidth + c, rows * kRowHeight};
        AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongA(hwnd, GWL_EXSTYLE)));
        MoveInWorkArea(at_.x, at_.y, frame.right - frame.left, frame.bottom - frame.top, TRUE, 1);
        Button(kChoiceFocusSink, -10, -10, 10, 10, BS_DEFPUSHBUTTON);
        for (int i = 0; i < rows; ++i) {
            HWND entry = Button(kChoiceFirstEntry + i, 0, kRowHeight * i, kEntryWidth, kRowHeight, BS_OWNERDRAW);
            EnableWindow(entry, IsChoiceEnabled(doc_, entries_[i], mode_));
            HWND expand = Button(kChoiceFirstExpand + i, kEntryWidth, kRowHeight * i, c, kRowHeight, BS_OWNERDRAW);
            EnableWindow(expand, IsChoiceExpandable(doc_, entries_[i], mode_));
        }
        SetFocus(GetDlgItem(hwnd, kChoiceFocusSink));
        Hook();
        return 0;
    }

    int OnMessage(swCMessage& m) override {
        switch (m.msg) {
            case WM_DRAWITEM: {
                auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(m.lParam);
                const int id = static_cast<int>(item->CtlID);
                const int n = static_cast<int>(entries_.size());
                if (id >= kChoiceFirstEntry && id < kChoiceFirstEntry + n)
                    DrawEntry(*item, entries_[id - kChoiceFirstEntry]);
                else if (id >= kChoiceFirstExpand && id < kChoiceFirstExpand + n)
                    DrawExpand(*item, entries_[id - kChoiceFirstExpand]);
                else
                    return 0;
                m.result = 1;
                return 1;
            }
            case WM_CLOSE:
            case kCloseMessage:
                result = 0;
                EndModal();
                return 1;
            case WM_DESTROY:
                Unhook();
                return 0;
            default:
                return 0;
        }
    }

    int OnCommand(swCMessage&, int id, int code) override {
        if (code != BN_CLICKED) return 1;
        HWND control = GetDlgItem(hwnd, id);
        if (!control || !IsWindowEnabled(control)) return 1;
        const int n = static_cast<int>(entries_.size());
        if (id >= kChoiceFirstEntry && id < kChoiceFirstEntry + n) Choose(entries_[id - kChoiceFirstEntry]);
        else if (id >= kChoiceFirstExpand && id < kChoiceFirstExpand + n) Expand(id);
        return 1;  // OK and Cancel mean nothing here: a click or a right click ends it
    }

    uint32_t Chosen() const { return chosen_; }

private:
    HWND Button(int id, int x, int y, int w, int h, DWORD style) {
        return CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, x, y, w, h, hwnd,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
    void Hook() { rightClick_.Serve(hwnd); }
    void Unhook() { rightClick_.Release(); }
    void Choose(uint32_t entry) {
        chosen_ = entry;
        result = 1;
        EndModal();
    }

    void Expand(int expandId) {
        const uint32_t entry = entries_[expandId - kChoiceFirstExpand];
        const std::vector<uint32_t> below = ExpandChoice(doc_, entry, mode_);
        if (below.empty()) return;
        RECT button;
        GetWindowRect(GetDlgItem(hwnd, expandId), &button);
        RECT work;
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
        const int c = ProductionColumnWidth(doc_);
        POINT at = {button.right, button.top};
        if (work.right < button.right + c + kEntryWidth)
            at.x = button.left - 2 * GetSystemMetrics(SM_CXDLGFRAME) - c - 2 * kEntryWidth;  // to the left
        Unhook();
        SetFocus(GetDlgItem(hwnd, kChoiceFocusSink));
        PlacementChoicePopup nested(this, doc_, below, mode_, at);
        nested.ShowModal();
        if (nested.result == 1) {
            Choose(nested.Chosen());
            return;
        }
        Hook();
    }

    void DrawEntry(const DRAWITEMSTRUCT& item, uint32_t entry) {
        HDC dc = item.hDC;
        const RECT& r = item.rcItem;
        FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        const int oldMode = SetBkMode(dc, TRANSPARENT);
        HFONT font = QMRCGamePictures::Current()->fonts[kFont12];
        HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
        if (const TroopRecord* t = EntryTroop(doc_, entry)) {
            const int side = static_cast<int>(Low(entry));
            const WeaponRecord* w = doc_.Weapon(t->weaponId);
            const swCBitmap* icons = QMRCGamePictures::Current()->sharedBitmaps[QMRCGamePictures::CategoryIcons].get();
            if (w && icons && icons->Handle()) {
                HDC source = CreateCompatibleDC(dc);
                HGDIOBJ old = SelectObject(source, icons->Handle());
                TransparentBlt(dc, r.left, r.top + 1, 16, 16, source, 16 * w->GetClassIconIndex(doc_.Master()),
                               16 * (side + 1), 16, 16, RGB(255, 0, 255));
                SelectObject(source, old);
                DeleteDC(source);
            }
            SetTextColor(dc, ChoiceNameColour(doc_, entry));
            RECT name = {r.left + 18, r.top + 2, r.left + 242, r.top + 16};
            const std::string text = ChoiceText(doc_, entry);
            DrawTextA(dc, text.c_str(), -1, &name, DT_SINGLELINE | DT_NOPREFIX);
            char members[8];
            std::snprintf(members, sizeof members, "%2d", t->CountMembers());
            RECT count = {r.left + 244, r.top + 2, r.left + 258, r.top + 16};
            DrawTextA(dc, members, -1, &count, DT_SINGLELINE | DT_RIGHT);
        } else {
            SetTextColor(dc, kBlack);
            RECT text = r;
            DrawTextA(dc, ChoiceText(doc_, entry).c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
        if (oldFont) SelectObject(dc, oldFont);
        SetBkMode(dc, oldMode);
        if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_DISABLED)) InvertRect(dc, &r);
    }

    void DrawExpand(const DRAWITEMSTRUCT& item, uint32_t entry) {
        HDC dc = item.hDC;
        const RECT& r = item.rcItem;
        FillRect(dc, &r, (item.itemState & ODS_SELECTED) ? GetSysColorBrush(COLOR_MENU)
                                                         : static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        const int oldMode = SetBkMode(dc, TRANSPARENT);
        const std::string production = ChoiceProductionText(doc_, entry);
        if (!production.empty()) {
            HFONT font = QMRCGamePictures::Current()->fonts[kFont12];
            HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
            SetTextColor(dc, kGrey);
            RECT text = {r.left + 2, r.top + 2, r.left + 58, r.top + 16};
            DrawTextA(dc, production.c_str(), -1, &text, DT_SINGLELINE | DT_NOPREFIX);
            if (oldFont) SelectObject(dc, oldFont);
        }
        // The arrow is the production bars' own, loaded once when the editor starts.
        if (!(item.itemState & ODS_DISABLED))
            QMRCProductionBar::DrawArrow(dc, r.left + (ProductionColumnWidth(doc_) == 67 ? 58 : 16), r.top);
        SetBkMode(dc, oldMode);
        if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_DISABLED)) InvertRect(dc, &r);
    }

    const QMRMECDocument& doc_;
    std::vector<uint32_t> entries_;
    int mode_;
    POINT at_;
    uint32_t chosen_ = 0;
    swCPopupRightClick rightClick_{kCloseMessage};
};
}  // namespace

bool IsChoiceEnabled(const QMRMECDocument& doc, uint32_t entry, int mode) {
    const uint32_t low = Low(entry);
    const bool troop = IsTroopEntry(entry);
    switch (mode) {
        case 3:
        case 5:
            return low < 32768;
        case QMRMECChoiceModeTroops:
            return troop;
        case QMRMECChoiceModeAutoMove:
            return troop && !doc.IsAutoMoveTroop(static_cast<int>(low), static_cast<int>(High(entry)));
        case QMRMECChoiceModeRouteTarget:
            return low == QMRMECChoiceCell ||
                   (troop && low < static_cast<uint32_t>(QMRMECDocument::kCountries) &&
                    !doc.IsAutoMoveTroop(static_cast<int>(low), static_cast<int>(High(entry))));
        case QMRMECChoiceModePlace:
            return low >= 8 && low != QMRMECChoiceBuilding;
        case QMRMECChoiceModeMoveTarget:
            return low == QMRMECChoicePlaceHere || low == QMRMECChoiceStoreHere;
        default:
            return false;
    }
}

bool IsChoiceExpandable(const QMRMECDocument& doc, uint32_t entry, int mode) {
    const bool building = Low(entry) == QMRMECChoiceBuilding;
    switch (mode) {
        case 3: return false;
        case QMRMECChoiceModeMoveTarget: return building;
        case QMRMECChoiceModePlace: return building || CarriesOthers(doc, entry) || TakesToolTroop(doc, entry);
        default: return building || CarriesOthers(doc, entry);
    }
}

std::vector<uint32_t> ExpandChoice(const QMRMECDocument& doc, uint32_t entry, int mode) {
    std::vector<uint32_t> below;
    if (Low(entry) == QMRMECChoiceBuilding) {
        const int col = static_cast<int>(High(entry) & 0xFF), row = static_cast<int>(High(entry) >> 8);
        for (const TroopRef& t : doc.CollectStoredTroops(col, row)) below.push_back(TroopEntry(t.code, t.index));
        const bool storeHere =
            mode == QMRMECChoiceModeMoveTarget ||
            (mode == QMRMECChoiceModePlace && doc.RuleOn(RuleSwitchId::Storage) &&
             doc.CanStoreTroop(col, row, doc.tool.side, doc.tool.weaponId, true));
        if (storeHere) below.push_back(QMRMECChoiceStoreHere | (entry & 0xFFFF0000u));
        return below;
    }
    if (const TroopRecord* t = EntryTroop(doc, entry)) {
        for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
            int side = static_cast<int>(Low(entry));
            const int index = t->GetCargo(e, side);
            if (index > 0) below.push_back(TroopEntry(side, index - 1));
        }
        if (mode == QMRMECChoiceModePlace && TakesToolTroop(doc, entry))
            below.push_back(QMRMECChoiceLoadHere | (High(entry) << 16));
    }
    return below;
}

std::string ChoiceProductionText(const QMRMECDocument& doc, uint32_t entry) {
    const TroopRecord* t = EntryTroop(doc, entry);
    if (!t || !t->HasFlag(TroopRecord::kProducing)) return std::string();
    char text[16];
    std::snprintf(text, sizeof text, "生産%3dt", t->productionCountdown);
    return text;
}

COLORREF ChoiceNameColour(const QMRMECDocument& doc, uint32_t entry) {
    const TroopRecord* t = EntryTroop(doc, entry);
    if (!t) return kBlack;
    if (t->HasFlag(TroopRecord::kProducing)) return kGrey;
    const int side = static_cast<int>(Low(entry)), slot = static_cast<int>(High(entry));
    if (t->autoMove || (doc.IsAutoMoveEditing() && doc.IsAutoMoveTroop(side, slot))) return kGreen;
    return kBlack;
}

std::string ChoiceText(const QMRMECDocument& doc, uint32_t entry) {
    const uint32_t low = Low(entry), high = High(entry);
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
    std::string text = Trimmed(t->name, sizeof t->name);
    if (text.empty() && w) text = Trimmed(w->name, sizeof w->name);
    return text;
}

int64_t RunPlacementChoice(HWND owner, const QMRMECDocument& doc, const std::vector<uint32_t>& entries, int mode,
                           POINT at) {
    if (entries.empty()) return -1;
    PlacementChoicePopup popup(swCWindow::FromHandle(owner), doc, entries, mode, at);
    if (!popup.ShowModal() || popup.result != 1) return -1;
    return popup.Chosen();
}
