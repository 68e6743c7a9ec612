#include "editor/lists/QMRMECLabelListWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "editor/document/QMRMECDocument.h"
#include "framework/swBitmap.h"
#include "framework/swControlTypes.h"
#include "framework/swLabelHeaderButtons.h"
#include "framework/swStripButtonFamily.h"
#include "game/info/QMRCInfoWindowHost.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/LandRecord.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/WeaponRecord.h"

namespace {
const int kFont12 = 6, kFont14 = 4;
const COLORREF kBlack = RGB(0, 0, 0);
const char* const kVictoryWord = "勝敗条件";

// The header button of a column: a cell of the strip of the column's width.
typedef swCStripButton* (*HeaderMaker)(swCWindow* parent, int id, int x);
template <typename Strip, int Cell>
swCStripButton* Header(swCWindow* parent, int id, int x) { return new Strip(parent, Cell, id, x, 0); }

struct Column {
    int id, x, width;
    HeaderMaker header;
    const char* dashes;
};
// The label lists take the last cell of the shared 24, 32 and 228 wide header strips. An empty
// row shows the same five dash strings in both lists, one per column from the left.
const Column kTerrainColumns[] = {
    {kLabelColumnSlot, 0, 32, Header<swCButton32x20, 7>, "------------"},
    {kLabelColumnTerrain, 32, 90, Header<swCButton90x20, 0>, "--------------------------------"},
    {kLabelColumnText, 122, 230, Header<swCButton230x20, 0>, "-------"},
    {kLabelColumnOwner, 352, 55, Header<swCButton55x20, 0>, "-------"},
    {kLabelColumnPlace, 407, 55, Header<swCButton55x20, 2>, "---------"},
    {kLabelColumnVictory, 462, 70, Header<swCButton70x20, 0>, ""},
};
const Column kTroopColumns[] = {
    {kLabelColumnIcon, 0, 24, Header<swCButton24x20, 7>, "--"},
    {kLabelColumnName, 24, 228, Header<swCButton228x20, 3>, "--------------------------------"},
    {kLabelColumnOwner, 252, 55, Header<swCButton55x20, 1>, "-------"},
    {kLabelColumnPlace, 307, 55, Header<swCButton55x20, 2>, "-------"},
    {kLabelColumnVictory, 362, 70, Header<swCButton70x20, 1>, "---------"},
};

bool Simple(const QMRMECDocument& doc) { return doc.Master().IsSimpleMode(); }

int ColumnCount(QMRMECLabelListKind kind, bool simple) {
    if (kind == QMRMECLabelListKind::Troop) return 5;
    return simple ? 5 : 6;
}
const Column* Columns(QMRMECLabelListKind kind) {
    return kind == QMRMECLabelListKind::Terrain ? kTerrainColumns : kTroopColumns;
}

void Text(HDC dc, const Column& c, int top, const char* text, bool centred) {
    RECT r = {c.x + (centred ? 0 : 2), top + 2, c.x + c.width, top + 16};
    DrawTextA(dc, text, -1, &r, DT_NOPREFIX | DT_SINGLELINE | (centred ? DT_CENTER : DT_LEFT));
}

void SetFont(HWND control, HFONT font) {
    if (control && font) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}
}  // namespace

// ---- Rows --------------------------------------------------------------------------------------

QMRMECLabelListBox::QMRMECLabelListBox(QMRMECLabelListWindow& owner, QMRMECDocument& doc)
    : swCControl("ListBox", &owner, QMRMECLabelListWindow::ListBox,
                 WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                     LBS_OWNERDRAWFIXED | LBS_DISABLENOSCROLL),
      owner_(owner),
      doc_(doc) {}

void QMRMECLabelListBox::DrawItem(DRAWITEMSTRUCT* item) {
    if (!item || static_cast<int>(item->itemID) < 0) return;
    HDC dc = item->hDC;
    const RECT whole = item->rcItem;
    const int top = whole.top;
    FillRect(dc, &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HGDIOBJ oldFont = QMRCGamePictures::Current()->SelectFont(dc, kFont14);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kBlack);
    const QMRMECLabelListKind kind = owner_.Kind();
    const Column* columns = Columns(kind);
    const int count = ColumnCount(kind, Simple(doc_));
    const std::vector<int>& entries = owner_.Order().Entries();
    const int row = static_cast<int>(item->itemID);
    const int entry = row < static_cast<int>(entries.size()) ? entries[row] : -1;
    char text[64];
    bool used = false;
    if (kind == QMRMECLabelListKind::Terrain && entry >= 0 && IsLabelUsed(doc_, entry)) {
        used = true;
        const MapLabelRecord& label = doc_.labels[entry];
        const ScenarioCellRecord* cell = doc_.CellA(label.column, label.row);
        const LandRecord* land = cell ? doc_.Land(cell->land) : nullptr;
        std::snprintf(text, sizeof text, "%3d", entry + 1);
        Text(dc, columns[0], top, text, true);
        char name[sizeof land->name + 1] = {};
        if (land) std::memcpy(name, land->name, sizeof land->name);
        Text(dc, columns[1], top, name, false);
        char words[sizeof label.text + 1] = {};
        std::memcpy(words, label.text, sizeof label.text);
        Text(dc, columns[2], top, words, false);
        Text(dc, columns[3], top, cell && cell->owner ? GetSideColorName(cell->owner - 1) : "", true);
        std::snprintf(text, sizeof text, "%3d,%3d", label.column, label.row);
        Text(dc, columns[4], top, text, true);
        if (count > 5 && label.objective == 1) Text(dc, columns[5], top, kVictoryWord, true);
    } else if (kind == QMRMECLabelListKind::Troop && entry >= 0 && doc_.Troop(LabelTroopSide(entry), LabelTroopSlot(entry))) {
        used = true;
        const int side = LabelTroopSide(entry);
        const TroopRecord& t = *doc_.Troop(side, LabelTroopSlot(entry));
        const WeaponRecord* weapon = doc_.Weapon(t.weaponId);
        const swCBitmap* icons = QMRCGamePictures::Current()->sharedBitmaps[QMRCGamePictures::CategoryIcons].get();
        if (weapon && icons && icons->Handle()) {
            const int iconRow = side >= QMRMECDocument::kCountries ? 0 : side + 1;
            HDC source = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(source, icons->Handle());
            TransparentBlt(dc, columns[0].x + 4, top + 1, 16, 16, source, 16 * weapon->GetClassIconIndex(doc_.Master()), 16 * iconRow, 16,
                           16, RGB(255, 0, 255));
            SelectObject(source, old);
            DeleteDC(source);
        }
        char name[sizeof t.name + 1] = {};
        std::memcpy(name, t.name, sizeof t.name);
        Text(dc, columns[1], top, name, false);
        Text(dc, columns[2], top, side < QMRMECDocument::kCountries ? GetSideColorName(side) : "民間人", true);
        std::snprintf(text, sizeof text, "%3d,%3d", t.column, t.row);
        Text(dc, columns[3], top, text, true);
        if (t.condition & 0x05) {
            Text(dc, columns[4], top, kVictoryWord, true);
        } else if (t.condition & 0x02) {
            std::snprintf(text, sizeof text, "輸%3d,%3d", t.goalColumn, t.goalRow);
            Text(dc, columns[4], top, text, true);
        }
    } else {
        for (int c = 0; c < count; ++c) Text(dc, columns[c], top, columns[c].dashes, c != 2 || kind != QMRMECLabelListKind::Terrain);
    }
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    for (int c = 1; c < count; ++c) {
        MoveToEx(dc, columns[c].x - 1, top, nullptr);
        LineTo(dc, columns[c].x - 1, top + QMRMECLabelListWindow::kRowHeight);
    }
    SelectObject(dc, oldPen);
    if (item->itemState & ODS_SELECTED) InvertRect(dc, &whole);  // an empty row too: the selection shows
    if (oldFont) SelectObject(dc, oldFont);
}

// ---- Window ------------------------------------------------------------------------------------

QMRMECLabelListWindow::QMRMECLabelListWindow(QMRMECLabelListHost& host, QMRMECDocument& doc)
    : QMRMECLabelListWindow(host, doc, QMRMECLabelListKind::Terrain) {}

QMRMECLabelListWindow::QMRMECLabelListWindow(QMRMECLabelListHost& host, QMRMECDocument& doc, QMRMECLabelListKind kind)
    : QMRCListWindow(kind == QMRMECLabelListKind::Terrain ? "MVW2003ME_LABELLISTWINDOW_CNAME"
                                                          : "MVW2003ME_TROOPLABELLISTWINDOW_CNAME",
                     swCWindow::FromHandle(host.FrameWindow())),
      host_(host),
      doc_(doc),
      kind_(kind),
      order_(doc, kind) {
    transparentStatics_ = true;
}

int QMRMECLabelListWindow::ListWidth() const {
    if (kind_ == QMRMECLabelListKind::Troop) return 432;
    return Simple(doc_) ? 462 : 532;
}

bool QMRMECLabelListWindow::Create() {
    const bool terrain = kind_ == QMRMECLabelListKind::Terrain;
    if (!CreateFrame(terrain ? "ラベル一覧" : "部隊ラベル一覧")) return false;
    RECT client;
    const int scroll = GetSystemMetrics(SM_CXVSCROLL);
    POINT origin = {0, 0};
    if (host_.FrameWindow()) ClientToScreen(host_.FrameWindow(), &origin);
    const int w = frameWidth_ + ListWidth() + scroll;
    const RECT defaults = {origin.x, origin.y, origin.x + w, origin.y + frameHeight_ + (terrain ? 396 : 380)};
    RECT placed = ReadInfoWindowPlacement(className.c_str(), defaults);
    placed.right = placed.left + w;  // the width is fixed
    MoveInWorkArea(placed.left, placed.top, w, placed.bottom - placed.top, TRUE, 0);
    GetClientRect(hwnd, &client);

    const HFONT font12 = QMRCGamePictures::Current()->fonts[kFont12];
    list_ = new QMRMECLabelListBox(*this, doc_);
    list_->CreateAt(0, 20, ListWidth() + scroll, std::max<int>(client.bottom - ListChrome(), 0));
    SendMessageA(list_->hwnd, LB_SETITEMHEIGHT, 0, kRowHeight);
    const Column* columns = Columns(kind_);
    for (int c = 0; c < ColumnCount(kind_, Simple(doc_)); ++c) headers_[c] = columns[c].header(this, columns[c].id, columns[c].x);
    if (terrain) {
        swCStatic* count = new swCStatic(this, CountLine, SS_CENTER | SS_SUNKEN);
        count->CreateWithText("", 0, client.bottom - 16, 130, 16);
        SetFont(count->hwnd, font12);
    }
    const QMRCListSort& sort = host_.RememberedLabelSort(kind_);
    order_.Restore(sort.column, sort.descending);
    FitRows();
    PressHeaders();
    RefreshList();
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    return true;
}

void QMRMECLabelListWindow::FitRows() {
    if (!list_ || !list_->hwnd) return;
    int want = static_cast<int>(order_.Entries().size());
    if (kind_ == QMRMECLabelListKind::Troop) {
        RECT r;
        GetClientRect(list_->hwnd, &r);
        want = std::max(want, static_cast<int>(r.bottom / kRowHeight));
    }
    int have = static_cast<int>(SendMessageA(list_->hwnd, LB_GETCOUNT, 0, 0));
    SendMessageA(list_->hwnd, WM_SETREDRAW, FALSE, 0);
    for (; have < want; ++have) SendMessageA(list_->hwnd, LB_ADDSTRING, 0, 0);
    for (; have > want; --have) SendMessageA(list_->hwnd, LB_DELETESTRING, have - 1, 0);
    SendMessageA(list_->hwnd, WM_SETREDRAW, TRUE, 0);
}

void QMRMECLabelListWindow::PressHeaders() {
    const Column* columns = Columns(kind_);
    for (int c = 0; c < ColumnCount(kind_, Simple(doc_)); ++c) {
        if (!headers_[c]) continue;
        headers_[c]->alwaysPushed = columns[c].id == order_.Column();
        if (headers_[c]->hwnd) InvalidateRect(headers_[c]->hwnd, nullptr, FALSE);
    }
}

const swCStripButton* QMRMECLabelListWindow::HeaderButton(int column) const {
    const Column* columns = Columns(kind_);
    for (int c = 0; c < ColumnCount(kind_, Simple(doc_)); ++c)
        if (columns[c].id == column) return headers_[c];
    return nullptr;
}

void QMRMECLabelListWindow::RefreshList() {
    if (kind_ == QMRMECLabelListKind::Troop) {
        order_.Collect();
        order_.Restore(order_.Column(), order_.Reversed());
        FitRows();
    } else {
        char text[48];
        std::snprintf(text, sizeof text, "ラベル数 %4d/%4d", doc_.LabelCount(), QMRMECDocument::kLabelSlots);
        SetDlgItemTextA(hwnd, CountLine, text);
    }
    if (list_ && list_->hwnd) InvalidateRect(list_->hwnd, nullptr, TRUE);
}

void QMRMECLabelListWindow::SortBy(int column) {
    const bool again = column == order_.Column();
    order_.Sort(column, again);
    host_.RememberedLabelSort(kind_) = QMRCListSort{order_.Column(), order_.Reversed()};
    if (!again) PressHeaders();
    if (list_ && list_->hwnd) {
        InvalidateRect(list_->hwnd, nullptr, TRUE);
        SetFocus(list_->hwnd);
    }
}

bool QMRMECLabelListWindow::EntryCell(int row, int& col, int& cellRow) const {
    const std::vector<int>& entries = order_.Entries();
    if (row < 0 || row >= static_cast<int>(entries.size())) return false;
    const int entry = entries[row];
    if (kind_ == QMRMECLabelListKind::Terrain) {
        if (!IsLabelUsed(doc_, entry)) return false;
        col = doc_.labels[entry].column, cellRow = doc_.labels[entry].row;
        return true;
    }
    const TroopRecord* t = doc_.Troop(LabelTroopSide(entry), LabelTroopSlot(entry));
    if (!t || t->IsEmpty()) return false;
    col = t->column, cellRow = t->row;
    return true;
}

void QMRMECLabelListWindow::Layout(int clientHeight) {
    if (!list_ || !list_->hwnd) return;
    const int scroll = GetSystemMetrics(SM_CXVSCROLL);
    MoveWindow(list_->hwnd, 0, 20, ListWidth() + scroll, std::max(clientHeight - ListChrome(), 0), TRUE);
    if (kind_ == QMRMECLabelListKind::Terrain) {
        if (HWND count = GetDlgItem(hwnd, CountLine)) MoveWindow(count, 0, clientHeight - 16, 130, 16, TRUE);
    } else {
        FitRows();
    }
}

int QMRMECLabelListWindow::OnCommand(swCMessage&, int id, int code) {
    if (id == ListBox && code == LBN_DBLCLK) {
        const int row = static_cast<int>(SendMessageA(list_->hwnd, LB_GETCURSEL, 0, 0));
        int col, cellRow;
        if (EntryCell(row, col, cellRow)) host_.ShowMapCell(col, cellRow);
        return 1;
    }
    if (id >= kLabelColumnSlot && id <= kLabelColumnName && code == BN_CLICKED) {
        SortBy(id);
        return 1;
    }
    return 0;
}

int QMRMECLabelListWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case Refresh:
        RefreshList();
        if (list_ && list_->hwnd) SetFocus(list_->hwnd);
        return 1;
    case WM_SIZE:
        Layout(HIWORD(m.lParam));
        return 0;
    }
    return QMRCListWindow::OnMessage(m);
}

QMRCListFrameSize QMRMECLabelListWindow::FrameSize() const {
    QMRCListFrameSize size;
    size.width = frameWidth_ + ListWidth() + GetSystemMetrics(SM_CXVSCROLL);
    size.fixedHeight = frameHeight_ + ListChrome();
    size.rowHeight = kRowHeight;
    return size;
}

void QMRMECLabelListWindow::CloseRequested() { host_.CloseLabelList(kind_); }
