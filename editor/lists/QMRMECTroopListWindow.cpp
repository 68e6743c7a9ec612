#include "editor/lists/QMRMECTroopListWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "editor/document/QMRMECDocument.h"
#include "editor/lists/QMRMECListHost.h"
#include "editor/lists/QMRMECReinforcementTurnDialogs.h"
#include "editor/lists/QMRMECTroopDetails.h"
#include "editor/lists/QMRMECTroopListModel.h"
#include "editor/mapview/QMRMECTroopPropertyDialog.h"
#include "framework/swBitmap.h"
#include "framework/swControlTypes.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "game/info/QMRCInfoWindowHost.h"
#include "game/info/QMRCTroopListBox.h"
#include "game/info/QMRCTroopListHeaders.h"
#include "game/info/QMRCTroopListWindow.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCMessageBox.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/TroopExperience.h"

namespace {

const int kScrollBar = 18;
const int kTopBars = 44;       // side row and header row
const int kChrome = 60;        // the client height that holds no rows
const int kFont12 = 6, kFont14 = 4, kFont10 = 8;
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kGrey = RGB(128, 128, 128);
const char* const kBottomWords[4] = {"解散", "詳細", "設定", "表示"};

void SetFont(HWND control, HFONT font) {
    if (control && font) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

swCControl* MakeButton(swCWindow* parent, int id, const char* word, int x, int y, int w, int h, HFONT font) {
    swCButton* button = new swCButton(parent, id, BS_PUSHBUTTON);
    button->CreateWithText(word, x, y, w, h);
    SetFont(button->hwnd, font);
    return button;
}

void Text(HDC dc, int left, int width, int top, const char* text, bool centred, COLORREF colour) {
    SetTextColor(dc, colour);
    RECT r = {left + (centred ? 0 : 2), top + 2, left + width, top + 16};
    DrawTextA(dc, text, -1, &r, DT_NOPREFIX | DT_SINGLELINE | (centred ? DT_CENTER : DT_LEFT));
}

}  // namespace

int EditorTroopListMask(const QMRMECDocument& doc) { return doc.troopListOption & 0x3FF; }

// ---- Rows --------------------------------------------------------------------------------------

QMRMECTroopListBox::QMRMECTroopListBox(QMRMECTroopListWindow& owner, QMRMECDocument& doc)
    : swCControl("ListBox", &owner, QMRMECTroopListWindow::ListBox,
                 WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                     LBS_OWNERDRAWFIXED | LBS_DISABLENOSCROLL),
      owner_(owner),
      doc_(doc) {}

void QMRMECTroopListBox::DrawItem(DRAWITEMSTRUCT* item) {
    if (!item || static_cast<int>(item->itemID) < 0) return;
    HDC dc = item->hDC;
    const RECT whole = item->rcItem;
    const int top = whole.top, width = whole.right;
    FillRect(dc, &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HGDIOBJ oldFont = QMRCGamePictures::Current()->SelectFont(dc, kFont14);
    SetBkMode(dc, TRANSPARENT);
    const int row = static_cast<int>(item->itemID);
    const std::vector<int>& entries = owner_.Entries();
    const int entry = row < static_cast<int>(entries.size()) ? entries[row] : -1;
    const TroopRecord* troop = entry >= 0 ? ResolveTroopListPair(doc_, entry) : nullptr;
    const int side = entry >= 0 ? TroopListEntrySide(entry) : 0;
    const int mask = EditorTroopListMask(doc_);
    const WeaponRecord* weapon = troop ? doc_.Weapon(troop->weaponId) : nullptr;
    char text[64];
    int left = 0;
    for (int c = 0; c < kTroopListColumnCount; ++c) {
        if (!(mask & (1 << c))) continue;
        const int w = kTroopListColumns[c].width;
        if (!troop) {
            static const char* const dashes[10] = {"---", "", "------", "", "--------------------------------",
                                                   "--------------------------------", "--", "--", "--", "---"};
            if (c == 3) {
                Text(dc, left, 21, top, "---", true, kBlack);
                Text(dc, left + 26, 22, top, "---", true, kBlack);
            } else {
                Text(dc, left, w, top, dashes[c], c != 4 && c != 5, kBlack);
            }
        } else {
            switch (c) {
            case 0:
                std::snprintf(text, sizeof text, "%3d", TroopListEntrySlot(entry) + 1);
                Text(dc, left, w, top, text, true, kBlack);
                break;
            case 1: {
                const swCBitmap* icons = QMRCGamePictures::Current()->sharedBitmaps[QMRCGamePictures::CategoryIcons].get();
                if (weapon && icons && icons->Handle()) {
                    const int iconRow = side >= QMRMECDocument::kCountries ? 0 : side + 1;
                    HDC source = CreateCompatibleDC(dc);
                    HGDIOBJ old = SelectObject(source, icons->Handle());
                    TransparentBlt(dc, left + 4, top + 1, 16, 16, source, 16 * weapon->GetClassIconIndex(doc_.Master()),
                                   16 * iconRow, 16, 16, RGB(255, 0, 255));
                    SelectObject(source, old);
                    DeleteDC(source);
                }
                break;
            }
            case 2: {
                EditorTroopStateText(*troop, text, sizeof text);
                // Greyed: what the current placement mode does not show on the map.
                const int state = troop->GetState();
                const bool reinforcementMode = doc_.tool.placementMode == kPlaceReinforcement;
                const bool grey = reinforcementMode ? state != doc_.tool.reinforcementTurn : state > TroopRecord::kOnMap;
                Text(dc, left, w, top, text, true, grey ? kGrey : kBlack);
                break;
            }
            case 3: {
                std::snprintf(text, sizeof text, "%3d", troop->column);
                Text(dc, left, 21, top, text, true, kBlack);
                SetPixel(dc, left + 24, top + 13, kBlack);
                std::snprintf(text, sizeof text, "%3d", troop->row);
                Text(dc, left + 26, 22, top, text, true, kBlack);
                break;
            }
            case 4: {
                char name[sizeof troop->name + 1] = {};
                std::memcpy(name, troop->name, sizeof troop->name);
                Text(dc, left, w, top, name, false, kBlack);
                break;
            }
            case 5: {
                char name[sizeof weapon->name + 1] = {};
                if (weapon) std::memcpy(name, weapon->name, sizeof weapon->name);
                Text(dc, left, w, top, name, false, kBlack);
                break;
            }
            case 6:
                std::snprintf(text, sizeof text, "%2d", troop->CountMembers());
                Text(dc, left, w, top, text, true, kBlack);
                break;
            case 7:
                Text(dc, left, w, top, GetExperienceMark(GetExperienceRank(troop->experience)), true, kBlack);
                break;
            case 8:
                std::snprintf(text, sizeof text, "%2d", troop->fatigue);
                Text(dc, left, w, top, text, true, kBlack);
                break;
            case 9:
                std::snprintf(text, sizeof text, "%3d", troop->fuel);
                Text(dc, left, w, top, text, true, kBlack);
                break;
            }
        }
        left += w;
        const int edge = left - 1;
        if (edge < width - 8) {
            HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
            MoveToEx(dc, edge, top, nullptr);
            LineTo(dc, edge, top + kTroopListRowHeight);
            SelectObject(dc, oldPen);
        }
    }
    if (troop && (item->itemState & ODS_SELECTED)) InvertRect(dc, &whole);
    if (oldFont) SelectObject(dc, oldFont);
}

// ---- Window ------------------------------------------------------------------------------------

// Owned by the frame, the list stays above it.
QMRMECTroopListWindow::QMRMECTroopListWindow(QMRMECListHost& host, QMRMECDocument& doc)
    : QMRCListWindow(QMRCTroopListWindow::kClassName, swCWindow::FromHandle(host.FrameWindow())),
      host_(host),
      doc_(doc),
      headers_(kTroopListColumnCount) {
    transparentStatics_ = true;
}

bool QMRMECTroopListWindow::Descending() const { return host_.RememberedTroopSort().descending; }

int QMRMECTroopListWindow::ColumnsWidth() const {
    return std::max(TroopListColumnsWidth(EditorTroopListMask(doc_)), +kMinColumnsWidth);
}

bool QMRMECTroopListWindow::Create() {
    if (!CreateFrame("部隊表")) return false;
    POINT origin = {0, 0};
    if (host_.FrameWindow()) ClientToScreen(host_.FrameWindow(), &origin);
    PlaceRemembered({origin.x, origin.y, origin.x + frameWidth_ + 742,
                     origin.y + frameHeight_ + 2 * GetSystemMetrics(SM_CYBORDER) + 384},
                    0);
    RECT client;
    GetClientRect(hwnd, &client);

    const HFONT font12 = QMRCGamePictures::Current()->fonts[kFont12];
    const int W = ColumnsWidth();
    swCComboBox* sides = new swCComboBox(this, SideCombo, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP);
    sides->CreateAt(0, 0, 128, 160);
    SetFont(sides->hwnd, font12);
    for (int s = 0; s < QMRMECDocument::kSides; ++s) {
        const int at = static_cast<int>(SendMessageA(sides->hwnd, CB_ADDSTRING, 0,
            reinterpret_cast<LPARAM>(s < QMRMECDocument::kCountries ? GetSideColorName(s) : "民間人")));
        SendMessageA(sides->hwnd, CB_SETITEMDATA, at, s);
    }
    SendMessageA(sides->hwnd, CB_SETCURSEL, 0, 0);
    MakeButton(this, DeleteAllButton, "全部隊削除", W - 98, 0, 96, 24, font12);
    MakeButton(this, DeleteTurnButton, "ﾀｰﾝ別削除", W - 202, 0, 96, 24, font12);
    MakeButton(this, ChangeTurnButton, "増援ﾀｰﾝ変更", W - 306, 0, 96, 24, font12);
    if (doc_.Master().IsSimpleMode()) {
        ShowWindow(GetDlgItem(hwnd, DeleteTurnButton), SW_HIDE);
        ShowWindow(GetDlgItem(hwnd, ChangeTurnButton), SW_HIDE);
    }
    MakeButton(this, OptionButton, ">>", W + 2, 0, 16, 16, font12);
    MakeTroopListHeaders(this, headers_, HeaderFirst, 24, font12, QMRCGamePictures::Current()->fonts[kFont10]);
    list_ = new QMRMECTroopListBox(*this, doc_);
    list_->CreateAt(0, kTopBars, W + kScrollBar, std::max<int>(client.bottom - kChrome, 0));
    SendMessageA(list_->hwnd, LB_SETITEMHEIGHT, 0, kTroopListRowHeight);
    const int bottom = client.bottom - 16;
    const int ids[4] = {DisbandButton, DetailButton, PropertyButton, ShowButton};
    const int xs[4] = {W - 174, W - 126, W - 78, W - 30};
    for (int i = 0; i < 4; ++i) MakeButton(this, ids[i], kBottomWords[i], xs[i], bottom, 48, 16, font12);
    EnableWindow(GetDlgItem(hwnd, DisbandButton), FALSE);
    EnableWindow(GetDlgItem(hwnd, PropertyButton), FALSE);
    swCStatic* count = new swCStatic(this, CountLine, SS_LEFT);
    count->CreateWithText("部隊数", 0, bottom, 102, 16);
    SetFont(count->hwnd, QMRCGamePictures::Current()->fonts[kFont14]);

    SelectSide(0);
    SortByColumn(host_.RememberedTroopSort().column, true);
    LayoutColumns();
    UpdateButtons();
    ShowWindow(hwnd, SW_SHOWNA);
    UpdateWindow(hwnd);
    return true;
}

void QMRMECTroopListWindow::Rebuild(bool keepSelection) {
    const int row = keepSelection && list_ ? static_cast<int>(SendMessageA(list_->hwnd, LB_GETCURSEL, 0, 0)) : -1;
    BuildSideTroopList(doc_, side_, host_.RememberedTroopSort().column, Descending(), entries_);
    if (!list_ || !list_->hwnd) return;
    SendMessageA(list_->hwnd, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list_->hwnd, LB_RESETCONTENT, 0, 0);
    for (size_t i = 0; i < entries_.size(); ++i) SendMessageA(list_->hwnd, LB_ADDSTRING, 0, static_cast<LPARAM>(i));
    if (row >= 0 && row < static_cast<int>(entries_.size())) SendMessageA(list_->hwnd, LB_SETCURSEL, row, 0);
    SendMessageA(list_->hwnd, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list_->hwnd, nullptr, TRUE);
}

void QMRMECTroopListWindow::SelectSide(int side) {
    side_ = side >= 0 && side < QMRMECDocument::kSides ? side : -1;
    UpdateCountLine();
    Rebuild(false);
}

void QMRMECTroopListWindow::SortByColumn(int key, bool keepDirection) {
    if (key < 0 || key >= kTroopListColumnCount) return;
    QMRCListSort& order = host_.RememberedTroopSort();
    order.column = key;
    if (side_ < 0) return;
    order = headers_.Click(key, order, keepDirection);
    Rebuild(false);
    if (list_ && list_->hwnd) SetFocus(list_->hwnd);
}

void QMRMECTroopListWindow::UpdateCountLine() {
    char line[64] = "部隊数";
    if (side_ >= 0)
        std::snprintf(line, sizeof line, "部隊数 %3d/%3d", CountSideTroops(doc_, side_), doc_.GetTroopLimit(side_));
    if (hwnd) SetDlgItemTextA(hwnd, CountLine, line);
}

int QMRMECTroopListWindow::SelectedEntry() const {
    if (!list_ || !list_->hwnd || side_ < 0) return -1;
    const int row = static_cast<int>(SendMessageA(list_->hwnd, LB_GETCURSEL, 0, 0));
    if (row < 0 || row >= static_cast<int>(entries_.size())) return -1;
    return ResolveTroopListPair(doc_, entries_[row]) ? entries_[row] : -1;
}

void QMRMECTroopListWindow::SelectRow(int row) {
    if (!list_ || !list_->hwnd) return;
    SendMessageA(list_->hwnd, LB_SETCURSEL, row, 0);
    SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(ListBox, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list_->hwnd));
}

void QMRMECTroopListWindow::UpdateButtons() {
    if (!hwnd) return;
    // The map is moving a troop or an auto-move route is being marked: the list leaves the
    // troops alone until it is done.
    const bool busy = doc_.tool.troopPicked != 0 || doc_.IsAutoMoveEditing();
    const bool troops = side_ >= 0 && CountSideTroops(doc_, side_) > 0;
    const bool turns = side_ >= 0 && doc_.GetLastReinforcementTurn(side_) > 1;
    const bool selected = SelectedEntry() >= 0;
    EnableWindow(GetDlgItem(hwnd, DeleteAllButton), troops && !busy);
    EnableWindow(GetDlgItem(hwnd, ChangeTurnButton), turns && !busy);
    EnableWindow(GetDlgItem(hwnd, DeleteTurnButton), turns && !busy);
    EnableWindow(GetDlgItem(hwnd, DetailButton), selected);
    EnableWindow(GetDlgItem(hwnd, PropertyButton), selected && !busy);
    EnableWindow(GetDlgItem(hwnd, ShowButton), selected);
    EnableWindow(GetDlgItem(hwnd, DisbandButton), selected && !busy);
}

void QMRMECTroopListWindow::LayoutColumns() {
    if (!hwnd) return;
    LayoutTroopListHeaders(headers_, EditorTroopListMask(doc_), 24);
    SetWidthKeepingRightEdge(ColumnsWidth() + kScrollBar + frameWidth_);
    if (list_ && list_->hwnd) InvalidateRect(list_->hwnd, nullptr, TRUE);
}

QMRCListFrameSize QMRMECTroopListWindow::FrameSize() const {
    QMRCListFrameSize size;
    size.width = ColumnsWidth() + kScrollBar + frameWidth_;
    size.fixedHeight = frameHeight_ + 2 * GetSystemMetrics(SM_CYBORDER) + kChrome;
    size.rowHeight = kTroopListRowHeight;
    // Before a side is listed (while the window is made) any height is allowed.
    const int limit = side_ >= 0 ? doc_.GetTroopLimit(side_) : QMRMECDocument::kTroopSlots;
    size.maxRows = std::max(limit, 0);
    return size;
}

void QMRMECTroopListWindow::CloseRequested() { host_.CloseTroopList(); }

void QMRMECTroopListWindow::Layout(int width, int height) {
    auto place = [&](int id, int x, int y) {
        if (HWND c = GetDlgItem(hwnd, id)) SetWindowPos(c, nullptr, x, y, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
    };
    if (list_ && list_->hwnd)
        SetWindowPos(list_->hwnd, nullptr, 0, kTopBars, width, std::max(height - kChrome, 0), SWP_NOZORDER);
    place(ChangeTurnButton, width - 324, 0);
    place(DeleteTurnButton, width - 220, 0);
    place(DeleteAllButton, width - 116, 0);
    place(OptionButton, width - 16, 0);
    place(DisbandButton, width - 192, height - 16);
    place(DetailButton, width - 144, height - 16);
    place(PropertyButton, width - 96, height - 16);
    place(ShowButton, width - 48, height - 16);
    place(CountLine, 0, height - 16);
}

void QMRMECTroopListWindow::AfterTroopsChanged() {
    doc_.UpdateTransportTargetMarks();
    host_.RedrawMap();
    Rebuild(true);
    UpdateCountLine();
    UpdateButtons();
    host_.TroopsChanged();
}

// ---- Commands ----------------------------------------------------------------------------------

void QMRMECTroopListWindow::Disband() {
    const int entry = SelectedEntry();
    if (entry < 0) return;
    if (ShowMessageBox(hwnd, "部隊を解散します。\nよろしいですか？", "解散確認", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    EnableWindow(GetDlgItem(hwnd, DisbandButton), FALSE);
    EnableWindow(GetDlgItem(hwnd, PropertyButton), FALSE);
    doc_.DeleteTroop(TroopListEntrySide(entry), TroopListEntrySlot(entry), true, false);
    AfterTroopsChanged();
}

void QMRMECTroopListWindow::DeleteAll() {
    if (side_ < 0 || CountSideTroops(doc_, side_) == 0) return;
    if (ShowMessageBox(hwnd, "現在の陣営の部隊をすべて削除しますか？", "確認", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Each troop leaves its cell first, so that no cell keeps a reference to an empty slot.
    for (int slot = 0; slot < doc_.troopCounts[side_]; ++slot) doc_.DeleteTroop(side_, slot, false, false);
    doc_.DeleteSideTroops(side_);
    doc_.MarkChangedWithoutUndo();
    AfterTroopsChanged();
}

void QMRMECTroopListWindow::ChangeReinforcementTurn() {
    if (side_ < 0) return;
    QMRMECReinforcementTurnChangeDialog dialog(hwnd, doc_, side_);
    dialog.ShowModal();
    const int s = dialog.SourceTurn(), t = dialog.TargetTurn();
    if (dialog.result != 1 || s <= 1 || t <= 1) return;  // turns are set only when confirmed
    const int overlaps = doc_.CountReinforcementOverlaps(s, t, side_);
    if (overlaps > 0) {
        char text[160];
        std::snprintf(text, sizeof text, "%dターンの増援部隊と、座標が重なっています。(%d部隊存在)", t, overlaps);
        ShowMessageBox(hwnd, text, "注意", MB_OK | MB_ICONWARNING);
        return;
    }
    doc_.ChangeReinforcementTurn(s, t, side_);
    AfterTroopsChanged();
}

void QMRMECTroopListWindow::DeleteReinforcementTurn() {
    if (side_ < 0) return;
    QMRMECReinforcementTurnDeleteDialog dialog(hwnd, doc_, side_);
    dialog.ShowModal();
    if (dialog.result != 1 || dialog.Turn() <= 1) return;
    doc_.DeleteReinforcementsOfTurn(dialog.Turn(), side_);
    AfterTroopsChanged();
}

void QMRMECTroopListWindow::OpenProperties() {
    const int entry = SelectedEntry();
    if (entry < 0) return;
    const int side = TroopListEntrySide(entry), slot = TroopListEntrySlot(entry);
    auto target = [&](const TroopRecord& t) {
        return (t.condition & TroopRecord::kConditionTransport) ? t.goalColumn << 8 | t.goalRow : -1;
    };
    const int before = target(*doc_.Troop(side, slot));
    POINT at;
    GetCursorPos(&at);
    if (!RunTroopPropertyDialog(hwnd, doc_, side, slot, at)) return;
    const TroopRecord* t = doc_.Troop(side, slot);
    if (list_) InvalidateRect(list_->hwnd, nullptr, FALSE);
    if (t && target(*t) == before) {
        host_.RedrawMapRow(t->row);
    } else {
        doc_.UpdateTransportTargetMarks();
        host_.RedrawMap();
    }
    host_.TroopsChanged();
}

void QMRMECTroopListWindow::ShowOnMap() {
    const int entry = SelectedEntry();
    if (entry >= 0) host_.ShowMapTroop(TroopListEntrySide(entry), TroopListEntrySlot(entry));
}

int QMRMECTroopListWindow::OnCommand(swCMessage& message, int id, int code) {
    if (id >= HeaderFirst && id < HeaderFirst + kTroopListColumnCount) {
        SortByColumn(id - HeaderFirst, false);
        return 1;
    }
    switch (id) {
    case ListBox:
        if (code == LBN_SELCHANGE) {
            const int entry = SelectedEntry();
            const TroopRecord* t = entry >= 0 ? ResolveTroopListPair(doc_, entry) : nullptr;
            if (t && doc_.tool.placementMode == kPlaceReinforcement && t->GetState() > TroopRecord::kOnMap) {
                doc_.SetReinforcementTurn(t->GetState(), QMRMECDocument::kTurnFromTroopList);
                InvalidateRect(list_->hwnd, nullptr, FALSE);
            }
            UpdateButtons();
        } else if (code == LBN_DBLCLK) {
            ShowOnMap();
        }
        return 1;
    case SideCombo:
        if (code == CBN_SELCHANGE) {
            HWND combo = GetDlgItem(hwnd, SideCombo);
            const int at = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
            if (at >= 0) SelectSide(static_cast<int>(SendMessageA(combo, CB_GETITEMDATA, at, 0)));
            UpdateButtons();
        }
        return 1;
    case DetailButton:
        if (SelectedEntry() >= 0)
            RunEditorTroopDetail(this, doc_, TroopListEntrySide(SelectedEntry()), TroopListEntrySlot(SelectedEntry()),
                                 host_.RememberedTroopSort());
        return 1;
    case PropertyButton: OpenProperties(); return 1;
    case ShowButton: ShowOnMap(); return 1;
    case DisbandButton: Disband(); return 1;
    case DeleteAllButton: DeleteAll(); return 1;
    case ChangeTurnButton: ChangeReinforcementTurn(); return 1;
    case DeleteTurnButton: DeleteReinforcementTurn(); return 1;
    case OptionButton:
        SetFocus(GetDlgItem(hwnd, ShowButton));
        host_.ToggleTroopListOption();
        return 1;
    default:
        return swCWindow::OnCommand(message, id, code);
    }
}

int QMRMECTroopListWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case Refresh:
        UpdateCountLine();
        if (list_) InvalidateRect(list_->hwnd, nullptr, FALSE);
        if (list_) SetFocus(list_->hwnd);
        UpdateButtons();
        return 1;
    case ShowFirstSide:
        SendDlgItemMessageA(hwnd, SideCombo, CB_SETCURSEL, 0, 0);
        SelectSide(0);
        UpdateButtons();
        return 1;
    case ShowSide:
        SelectSide(static_cast<int>(m.wParam));
        UpdateButtons();
        return 1;
    case RedrawList:
        if (list_) InvalidateRect(list_->hwnd, nullptr, FALSE);
        return 1;
    case RebuildMsg:
        Rebuild(true);
        UpdateCountLine();
        return 1;
    case UpdateButtonsMsg:
        UpdateButtons();
        return 1;
    case ColumnsChanged:
        LayoutColumns();
        return 1;
    case WM_SIZE:
        Layout(LOWORD(m.lParam), HIWORD(m.lParam));
        return 0;
    }
    return QMRCListWindow::OnMessage(m);
}

// ---- Option window -----------------------------------------------------------------------------

namespace {

// A fixed client area, docked where it stands in the z-order; a click leaves the list alone.
QMRCDisplayItemsLayout EditorTroopListOptionLayout() {
    QMRCDisplayItemsLayout layout;
    layout.captionId = QMRMECTroopListOptionWindow::Label;
    layout.boxWidth = 66;
    layout.clientWidth = 74;
    layout.clientHeight = 190;
    layout.behindList = false;
    layout.raise = QMRCListRaise::None;
    layout.changedMessage = QMRMECTroopListWindow::ColumnsChanged;
    return layout;
}

}  // namespace

QMRMECTroopListOptionWindow::QMRMECTroopListOptionWindow(QMRMECTroopListWindow& list)
    : QMRCDisplayItemsWindow("QMRC_TROOPLISTOPTIONWINDOW_CNAME", list.parent, list, EditorTroopListOptionLayout()),
      doc_(list.Document()) {}

bool QMRMECTroopListOptionWindow::Create() {
    if (!QMRCDisplayItemsWindow::Create()) return false;
    ShowWindow(hwnd, SW_SHOWNA);
    return true;
}

std::vector<QMRCDisplayItem> QMRMECTroopListOptionWindow::OfferedItems() const {
    std::vector<QMRCDisplayItem> items;
    for (int c = 0; c < kTroopListColumnCount; ++c) items.push_back({CheckFirst + c, kTroopListColumns[c].heading, 1u << c});
    return items;
}

HFONT QMRMECTroopListOptionWindow::Font() const { return DialogFont(12); }

unsigned QMRMECTroopListOptionWindow::Remembered() const { return static_cast<unsigned>(EditorTroopListMask(doc_)); }

void QMRMECTroopListOptionWindow::Remember(unsigned option) { doc_.troopListOption = static_cast<int>(option & 0x3FF); }
