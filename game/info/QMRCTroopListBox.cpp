// Drawing of the troop list's rows.
#include "game/info/QMRCTroopListBox.h"

#include <cstdio>
#include <cstring>

#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/QMRCCampaignDeployment.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/TroopExperience.h"

const QMRCTroopListColumn kTroopListColumns[10] = {
    {"部隊番号", 24}, {"兵器ﾀｲﾌﾟ", 24}, {"状態", 48}, {"座標", 48}, {"部隊名", 228},
    {"兵器名", 228},  {"機数", 32},     {"レベル", 28}, {"疲労", 32}, {"燃料", 32},
};

namespace {

const int kFont14 = 4;
const int kRowBitmapWidth = 724;
const COLORREF kBlack = PALETTERGB(0, 0, 0);
const COLORREF kRed = PALETTERGB(255, 0, 0);
const COLORREF kOrange = PALETTERGB(255, 160, 64);
const COLORREF kGrey = PALETTERGB(128, 128, 128);
const COLORREF kLightGrey = PALETTERGB(200, 200, 200);
const char* const kExperienceMarks[6] = {"Ｅ", "Ｄ", "Ｃ", "Ｂ", "Ａ", "★"};

enum RowKind { BlankRow, TroopRow, WaitingRow };

COLORREF LevelColour(int level) { return level == 2 ? kRed : level == 1 ? kOrange : kBlack; }

// Draws the columns of one row; each cell callback gets its column and left edge.
class RowPainter {
public:
    RowPainter(HDC dc, int mask) : dc_(dc), mask_(mask) {}

    void Text(int left, int width, const char* text, bool centred, COLORREF colour) {
        SetTextColor(dc_, colour);
        RECT r = {left + (centred ? 0 : 2), 2, left + width - (centred ? 0 : 0), 16};
        DrawTextA(dc_, text, -1, &r, DT_NOPREFIX | DT_SINGLELINE | (centred ? DT_CENTER : DT_LEFT));
    }
    void Position(int left, const char* column, const char* row, COLORREF colour) {
        Text(left, 21, column, true, colour);
        SetPixel(dc_, left + 24, 13, kBlack);
        Text(left + 26, 21, row, true, colour);
    }
    template <typename Cell>
    void ForEachColumn(Cell cell) {
        int left = 0;
        for (int c = 0; c < kTroopListColumnCount; ++c) {
            if (!(mask_ & (1 << c))) continue;
            cell(c, left);
            left += kTroopListColumns[c].width;
        }
    }

private:
    HDC dc_;
    int mask_;
};

}  // namespace

int TroopListDisplayMask(const QMRCGameState& state) {
    int mask = state.options.troopListOption;
    if (!state.GetRuleOption(RuleSwitchId::Experience)) mask &= ~(1 << 7);
    if (!state.GetRuleOption(RuleSwitchId::Fatigue)) mask &= ~(1 << 8);
    return mask & 0x3FF;
}

int TroopListColumnsWidth(int mask) {
    int width = 0;
    for (int c = 0; c < kTroopListColumnCount; ++c)
        if (mask & (1 << c)) width += kTroopListColumns[c].width;
    return width;
}

const char* TroopListStateText(const TroopRecord& t, bool& red) {
    const bool done = t.HasFlag(TroopRecord::kActed);
    red = false;
    if (t.HasFlag(TroopRecord::kProducing)) return "生産中";
    red = done;
    if (t.HasFlag(TroopRecord::kCarried)) return "搭乗中";
    if (t.HasFlag(TroopRecord::kStored)) return "収納中";
    if (t.HasFlag(TroopRecord::kCarries)) return "搭載中";
    if (done) return "行動済";
    red = false;
    if (t.autoMove) return "オート";
    return "";
}

int TroopListLowLevel(int value, int full) {
    if (value <= full / 4) return 2;
    if (value <= full / 2) return 1;
    return 0;
}

int TroopListMembersLevel(const TroopRecord& troop) {
    return TroopListLowLevel(troop.CountMembers(), troop.GetMemberComplement());
}

QMRCTroopListBox::QMRCTroopListBox(swCWindow* owner, QMRCGameState& state)
    : swCControl("ListBox", owner, kControlId,
                 WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_USETABSTOPS |
                     LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED | LBS_DISABLENOSCROLL),
      state_(state),
      owner_(owner) {
    HDC screen = GetDC(nullptr);
    rowBitmap_.CreateCompatible(screen, kRowBitmapWidth, kTroopListRowHeight);
    ReleaseDC(nullptr, screen);
}

int QMRCTroopListBox::OnCommand(swCMessage& message, int id, int code) {
    if (id == kSerialChooserId && code == CBN_CLOSEUP) {
        if (owner_ && owner_->hwnd) PostMessageA(owner_->hwnd, WM_USER + 109, 0, 0);
        return 0;
    }
    return swCControl::OnCommand(message, id, code);
}

void QMRCTroopListBox::SetList(const std::vector<int>* list, Mode mode, int rows) {
    list_ = list;
    mode_ = mode;
    if (!hwnd) return;
    SendMessageA(hwnd, WM_SETREDRAW, FALSE, 0);
    SendMessageA(hwnd, LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < rows; ++i) SendMessageA(hwnd, LB_ADDSTRING, 0, i);
    SendMessageA(hwnd, LB_SETITEMHEIGHT, 0, kTroopListRowHeight);
    SendMessageA(hwnd, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd, nullptr, TRUE);
}

int QMRCTroopListBox::SelectedId() const {
    if (!hwnd || !list_) return -1;
    const int row = static_cast<int>(SendMessageA(hwnd, LB_GETCURSEL, 0, 0));
    return row >= 0 && row < static_cast<int>(list_->size()) ? (*list_)[row] : -1;
}

void QMRCTroopListBox::DrawItem(DRAWITEMSTRUCT* item) {
    if (!item || static_cast<int>(item->itemID) < 0) return;
    const int width = item->rcItem.right;
    const int count = static_cast<int>(SendMessageA(hwnd, LB_GETCOUNT, 0, 0));
    HDC memory = CreateCompatibleDC(item->hDC);
    HGDIOBJ oldBitmap = SelectObject(memory, rowBitmap_.Handle());
    HGDIOBJ oldFont = QMRCGamePictures::Current()->SelectFont(memory, kFont14);
    SetBkMode(memory, TRANSPARENT);
    DrawRow(memory, static_cast<int>(item->itemID), width, (item->itemState & ODS_SELECTED) != 0,
            static_cast<int>(item->itemID) == count - 1);
    BitBlt(item->hDC, item->rcItem.left, item->rcItem.top, width - item->rcItem.left, kTroopListRowHeight,
           memory, item->rcItem.left, 0, SRCCOPY);
    if (oldFont) SelectObject(memory, oldFont);
    SelectObject(memory, oldBitmap);
    DeleteDC(memory);
}

void QMRCTroopListBox::DrawRow(HDC dc, int row, int width, bool selected, bool last) {
    RECT whole = {0, 0, width, kTroopListRowHeight};
    FillRect(dc, &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const int mask = mode_ == PoolMode ? 0x3FF : TroopListDisplayMask(state_);

    RowKind kind = BlankRow;
    const TroopRecord* troop = nullptr;
    int side = 0;
    if (list_ && row < static_cast<int>(list_->size())) {
        const int id = (*list_)[row];
        if (mode_ == SideMode) {
            side = id & 0xFFFF;
            const int index = (id >> 16) & 0xFFFF;
            if (side < 9 && index < state_.mapContents.troops.GetUsedCount(side))
                troop = state_.mapContents.troops.GetTroop(side, index);
        } else {
            troop = state_.GetPoolTroop(id);
            side = deployment_ ? deployment_->Player() : 0;
        }
        if (troop) {
            const int s = troop->GetState();
            if (s == TroopRecord::kInCampaignPool) kind = WaitingRow;
            else if (mode_ == SideMode ? s == TroopRecord::kOnMap : s != TroopRecord::kEmpty) kind = TroopRow;
        }
    }

    RowPainter paint(dc, mask);
    char text[64];
    if (kind == BlankRow) {
        paint.ForEachColumn([&](int c, int left) {
            static const char* const dashes[10] = {"---", "", "------", nullptr, "--------------------------------",
                                                   "--------------------------------", "--", "--", "--", "---"};
            if (c == 3) paint.Position(left, "---", "---", kBlack);
            else paint.Text(left, kTroopListColumns[c].width, dashes[c], c != 4 && c != 5, kBlack);
        });
    } else {
        const WeaponRecord* weapon = state_.FindWeapon(troop->weaponId);
        COLORREF plain = kBlack;
        if (kind == WaitingRow) {
            plain = kGrey;
            if (mode_ == PoolMode && deployment_) {
                const int id = (*list_)[row];
                if (!deployment_->IsPoolTroopDeployable(id)) plain = kLightGrey;
                else if (deployment_->CanDeployPoolTroop(id)) plain = kBlack;
            }
        }
        const bool live = kind == TroopRow;
        paint.ForEachColumn([&](int c, int left) {
            const int w = kTroopListColumns[c].width;
            switch (c) {
            case 0:
                std::snprintf(text, sizeof text, "%3d", troop->serial);
                paint.Text(left, w, text, true, plain);
                break;
            case 1: {
                const swCBitmap* icons = QMRCGamePictures::Current()->sharedBitmaps[QMRCGamePictures::CategoryIcons].get();
                if (weapon && icons && icons->Handle() && side >= 0 && side < 9) {
                    const int icon = weapon->GetClassIconIndex(state_);
                    HDC source = CreateCompatibleDC(dc);
                    HGDIOBJ old = SelectObject(source, icons->Handle());
                    TransparentBlt(dc, left + 4, 1, 16, 16, source, 16 * icon, 16 * (side + 1), 16, 16,
                                   RGB(255, 0, 255));
                    SelectObject(source, old);
                    DeleteDC(source);
                }
                break;
            }
            case 2: {
                bool red = false;
                const char* word = live ? TroopListStateText(*troop, red) : "未登場";
                paint.Text(left, w, word, true, red ? kRed : plain);
                break;
            }
            case 3: {
                char column[8], rowText[8];
                if (live) {
                    std::snprintf(column, sizeof column, "%3d", troop->column);
                    std::snprintf(rowText, sizeof rowText, "%3d", troop->row);
                } else {
                    std::strcpy(column, "---");
                    std::strcpy(rowText, "---");
                }
                paint.Position(left, column, rowText, plain);
                break;
            }
            case 4: {
                char name[sizeof troop->name + 1] = {};
                std::memcpy(name, troop->name, sizeof troop->name);
                paint.Text(left, w, name, false, plain);
                break;
            }
            case 5: {
                char name[sizeof weapon->name + 1] = {};
                if (weapon) std::memcpy(name, weapon->name, sizeof weapon->name);
                paint.Text(left, w, name, false, plain);
                break;
            }
            case 6: {
                std::snprintf(text, sizeof text, "%2d", troop->CountMembers());
                paint.Text(left, w, text, true, live ? LevelColour(TroopListMembersLevel(*troop)) : plain);
                break;
            }
            case 7:
                paint.Text(left, w, kExperienceMarks[GetExperienceRank(troop->experience) % 6], true, plain);
                break;
            case 8: {
                std::snprintf(text, sizeof text, "%2d", troop->fatigue);
                const int level = troop->fatigue >= 37 ? 2 : troop->fatigue >= 25 ? 1 : 0;
                paint.Text(left, w, text, true, live ? LevelColour(level) : plain);
                break;
            }
            case 9: {
                std::snprintf(text, sizeof text, "%3d", troop->fuel);
                const int full = weapon ? weapon->modes[troop->weaponMode & 3].fuel : 0;
                paint.Text(left, w, text, true, live ? LevelColour(TroopListLowLevel(troop->fuel, full)) : plain);
                break;
            }
            }
        });
        if (selected && (live || mode_ == PoolMode)) {
            RECT r = {0, 0, width, kTroopListRowHeight};
            InvertRect(dc, &r);
        }
    }

    // Grid: a line at each shown column's right edge, and the last row's bottom line.
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    paint.ForEachColumn([&](int c, int left) {
        const int edge = left + kTroopListColumns[c].width - 1;
        if (edge < width - 8) {
            MoveToEx(dc, edge, 0, nullptr);
            LineTo(dc, edge, kTroopListRowHeight);
        }
    });
    if (last) {
        MoveToEx(dc, 0, kTroopListRowHeight - 1, nullptr);
        LineTo(dc, width, kTroopListRowHeight - 1);
    }
    SelectObject(dc, oldPen);
}
