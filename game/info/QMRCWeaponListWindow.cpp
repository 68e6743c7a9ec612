#include "game/info/QMRCWeaponListWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/swControlTypes.h"
#include "framework/swError.h"
#include "framework/swStripButtonFamily.h"
#include "game/info/QMRCInfoWindowHost.h"
#include "game/info/QMRCWeaponComparators.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCMessageIds.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

const char* const QMRCWeaponListWindow::kClassName = "QMRC_WEAPONLISTWINDOW_CNAME";

namespace {

const int kFont12 = 6;
const int kListWidth = 408;
const int kTop = 48;
const int kRow = 18;
enum { kListId = 1000, kHeaderFirst = 1001, kTypesId = 1005 };

int ScrollBar() { return GetSystemMetrics(SM_CXVSCROLL); }

// The picture holds the headers' faces and, below them, the rows' background (y 48-66); a
// picture without the background leaves the rows plain white.
bool HasRowPicture(const swCBitmap* picture) {
    if (!picture || !picture->Handle()) return false;
    const SIZE size = picture->GetSize();
    return size.cx >= 472 && size.cy >= 66;
}

}  // namespace

QMRCWeaponListBox::QMRCWeaponListBox(swCWindow* parent, QMRCGameState& state, swCBitmap* picture)
    : swCControl("ListBox", parent, kListId,
                 WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_USETABSTOPS |
                     LBS_NOINTEGRALHEIGHT | LBS_DISABLENOSCROLL),
      state_(state),
      picture_(picture) {}

void QMRCWeaponListBox::DrawItem(DRAWITEMSTRUCT* item) {
    const std::vector<int>& list = state_.producibleWeapons;
    if (!item || static_cast<int>(item->itemID) < 0 || item->itemID >= list.size()) return;
    HDC dc = item->hDC;
    const int x = item->rcItem.left, y = item->rcItem.top;
    if (HasRowPicture(picture_)) {
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, picture_->Handle());
        BitBlt(dc, x, y, 472, kRow, source, 0, 48, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
    } else {
        FillRect(dc, &item->rcItem, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    const WeaponRecord* weapon = state_.FindWeapon(list[item->itemID]);
    if (weapon) {
        const swCBitmap* icons = QMRCGamePictures::Current()->sharedBitmaps[QMRCGamePictures::CategoryIcons].get();
        if (icons && icons->Handle()) {
            HDC source = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(source, icons->Handle());
            TransparentBlt(dc, x + 2, y + 1, 16, 16, source, 16 * weapon->GetClassIconIndex(state_), 0, 16, 16,
                           RGB(255, 0, 255));
            SelectObject(source, old);
            DeleteDC(source);
        }
        HGDIOBJ oldFont = QMRCGamePictures::Current()->SelectFont(dc, kFont12);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, PALETTERGB(0, 0, 0));
        auto text = [&](const char* s, int left, int right) {
            RECT r = {x + left, y + 3, x + right, y + 15};
            DrawTextA(dc, s, -1, &r, DT_LEFT | DT_NOPREFIX | DT_SINGLELINE);
        };
        const char* className = GetUnitClassName(weapon->unitClass);
        text(className ? className : "", 20, 116);
        char name[sizeof weapon->name + 1] = {};
        std::memcpy(name, weapon->name, sizeof weapon->name);
        text(name, 124, 316);
        char number[32];
        std::snprintf(number, sizeof number, "%2d", weapon->members);
        text(number, 334, 346);
        std::snprintf(number, sizeof number, "%6d",
                      static_cast<int32_t>(static_cast<uint32_t>(weapon->members) * static_cast<uint32_t>(weapon->price)));
        text(number, 366, 402);
        if (oldFont) SelectObject(dc, oldFont);
    }
    if (item->itemState & ODS_SELECTED) InvertRect(dc, &item->rcItem);
}

QMRCWeaponListWindow::QMRCWeaponListWindow(QMRCInfoWindowHost& host)
    : QMRCListWindow(kClassName, host.MainWindow()), host_(host) {
    std::string path;
    QMRCGameState::MakeDataPath(path, "list_weap.bmp", DataKindBitmap);
    try {
        std::unique_ptr<swCBitmap> picture(new swCBitmap);
        picture->LoadFile(path.c_str(), 0);
        picture_ = std::move(picture);
    } catch (const swCError&) {  // the list is drawn plain without its picture
    }
}

QMRCWeaponListWindow::~QMRCWeaponListWindow() {
    if (brush_) DeleteObject(brush_);
}

bool QMRCWeaponListWindow::Create() {
    QMRCGameState& state = host_.State();
    if (!CreateFrame("兵器一覧")) return false;
    const POINT topLeft = InfoWindowDefaultTopLeft(host_);
    PlaceRemembered({topLeft.x, topLeft.y, topLeft.x + kListWidth + ScrollBar() + frameWidth_,
                     topLeft.y + 408 + frameHeight_},
                    1);
    RECT client;
    GetClientRect(hwnd, &client);
    if (HasRowPicture(picture_.get())) {
        HDC screen = GetDC(nullptr);
        HDC source = CreateCompatibleDC(screen);
        HGDIOBJ old = SelectObject(source, picture_->Handle());
        brush_ = CreateSolidBrush(GetPixel(source, 2, 50));
        SelectObject(source, old);
        DeleteDC(source);
        ReleaseDC(nullptr, screen);
    }
    types_ = new swCComboBox(this, kTypesId, CBS_DROPDOWNLIST | WS_VSCROLL | WS_BORDER | WS_TABSTOP);
    types_->exStyle |= WS_EX_CLIENTEDGE;
    types_->CreateAt(0, 0, 112, 128);
    if (QMRCGamePictures::Current()->fonts[kFont12]) SendMessageA(types_->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(QMRCGamePictures::Current()->fonts[kFont12]), TRUE);
    FillProductionTypes(true);
    list_ = new QMRCWeaponListBox(this, state, picture_.get());
    list_->CreateAt(0, kTop, kListWidth + ScrollBar(), std::max<LONG>(client.bottom - kTop, 0));
    SendMessageA(list_->hwnd, LB_SETITEMHEIGHT, 0, kRow);
    const int xs[4] = {0, 120, 320, 360};
    for (int k = 0; k < 4; ++k) {
        headers_.Set(k, new swCWeaponListButton(this, k, kHeaderFirst + k, 0, 24));
        SetWindowPos(headers_.Button(k)->hwnd, nullptr, xs[k], 24, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    SetSortKey(state.producibleSortKey, true);
    return true;
}

void QMRCWeaponListWindow::FillProductionTypes(bool initial) {
    QMRCGameState& state = host_.State();
    HWND box = types_->hwnd;
    int wanted = state.producibleType;
    if (!initial) {
        const LRESULT at = SendMessageA(box, CB_GETCURSEL, 0, 0);
        wanted = at == CB_ERR ? -1 : static_cast<int>(SendMessageA(box, CB_GETITEMDATA, at, 0));
    }
    SendMessageA(box, CB_RESETCONTENT, 0, 0);
    auto add = [&](const char* text, int data) {
        const LRESULT at = SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        SendMessageA(box, CB_SETITEMDATA, at, data);
    };
    add("全兵器", 0);
    auto named = [](const ProductionTypeRecord& t, std::string& out) {
        out.assign(t.name, strnlen(t.name, sizeof t.name));
        return !out.empty();
    };
    std::string name;
    for (size_t i = 0; i < state.productionTypes.size(); ++i)
        if (named(state.productionTypes[i], name)) add(name.c_str(), static_cast<int>(i) + 1);
    for (size_t i = 0; i < state.userProductionTypes.size(); ++i)
        if (named(state.userProductionTypes[i], name)) add(name.c_str(), FirstUserProductionType + static_cast<int>(i));
    const int count = static_cast<int>(SendMessageA(box, CB_GETCOUNT, 0, 0));
    int select = 0;
    for (int i = 0; i < count; ++i)
        if (static_cast<int>(SendMessageA(box, CB_GETITEMDATA, i, 0)) == wanted) select = i;
    SendMessageA(box, CB_SETCURSEL, select, 0);
    if (!initial) state.BuildProducibleWeaponList(static_cast<int>(SendMessageA(box, CB_GETITEMDATA, select, 0)));
}

void QMRCWeaponListWindow::Sort(int key, bool reverse) {
    QMRCGameState& state = host_.State();
    state.producibleSortKey = key;
    SortWeaponList(state.producibleWeapons, [&state](int id) { return state.FindWeapon(id); }, key, reverse);
}

void QMRCWeaponListWindow::SetSortKey(int key, bool initial) {
    // A second click on the active header turns the list round.
    if (!initial && key >= 0 && key == headers_.Active()) {
        Sort(key, true);
        FillListBox();
        return;
    }
    headers_.Press(key);
    if (!initial) Sort(key, false);
    FillListBox();
}

void QMRCWeaponListWindow::FillListBox() {
    if (!list_ || !list_->hwnd) return;
    SendMessageA(list_->hwnd, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list_->hwnd, LB_RESETCONTENT, 0, 0);
    const int count = static_cast<int>(host_.State().producibleWeapons.size());
    for (int i = 0; i < count; ++i) SendMessageA(list_->hwnd, LB_ADDSTRING, 0, i);
    SendMessageA(list_->hwnd, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list_->hwnd, nullptr, TRUE);
    SetFocus(list_->hwnd);
}

void QMRCWeaponListWindow::RebuildFromSelection() {
    const LRESULT at = SendMessageA(types_->hwnd, CB_GETCURSEL, 0, 0);
    if (at == CB_ERR) return;
    QMRCGameState& state = host_.State();
    state.BuildProducibleWeaponList(static_cast<int>(SendMessageA(types_->hwnd, CB_GETITEMDATA, at, 0)));
    Sort(state.producibleSortKey, false);
    FillListBox();
}

int QMRCWeaponListWindow::OnCommand(swCMessage& message, int id, int code) {
    if (id == kListId) {
        if (code != LBN_DBLCLK) return 0;
        const int at = static_cast<int>(SendMessageA(list_->hwnd, LB_GETCURSEL, 0, 0));
        const std::vector<int>& list = host_.State().producibleWeapons;
        if (at >= 0 && at < static_cast<int>(list.size())) host_.PostMain(QMRCMainMsg::OpenWeaponInfo, list[at]);
        return 1;
    }
    if (id == IDOK || id == IDCANCEL) return 1;
    if (id >= kHeaderFirst && id < kHeaderFirst + 4) {
        SetSortKey(id - kHeaderFirst, false);
        return 1;
    }
    if (id == kTypesId) {
        if (code == CBN_SELCHANGE) RebuildFromSelection();
        return 1;
    }
    return swCWindow::OnCommand(message, id, code);
}

QMRCListFrameSize QMRCWeaponListWindow::FrameSize() const {
    QMRCListFrameSize size;
    size.width = kListWidth + ScrollBar() + frameWidth_;
    size.fixedHeight = frameHeight_ + kTop;
    size.rowHeight = kRow;
    return size;
}

void QMRCWeaponListWindow::CloseRequested() { host_.PostMain(QMRCMainMsg::CloseWeaponList); }

int QMRCWeaponListWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case WM_SIZE:
        if (list_ && list_->hwnd)
            MoveWindow(list_->hwnd, 0, kTop, kListWidth + ScrollBar(), std::max<int>(HIWORD(m.lParam) - kTop, 0), TRUE);
        return 0;
    case WM_CTLCOLORLISTBOX:  // the weapon list's own face; a drop-down list keeps the system's
        if (!brush_ || !list_ || reinterpret_cast<HWND>(m.lParam) != list_->hwnd) return 0;
        m.result = reinterpret_cast<LRESULT>(brush_);
        return 1;
    case WM_CTLCOLORBTN:
        m.result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        return 1;
    case RefillTypes:
        FillProductionTypes(false);
        Sort(host_.State().producibleSortKey, false);
        FillListBox();
        return 1;
    }
    if (m.msg >= RebuildFirst && m.msg <= RebuildLast) {
        RebuildFromSelection();
        return 1;
    }
    return QMRCListWindow::OnMessage(m);
}
