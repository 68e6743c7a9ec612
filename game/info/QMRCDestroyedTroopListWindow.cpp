#include "game/info/QMRCDestroyedTroopListWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/swControlTypes.h"
#include "framework/swStripButtonFamily.h"
#include "game/info/QMRCDestroyedTroopSorting.h"
#include "game/info/QMRCInfoWindowHost.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCMessageIds.h"
#include "gamedata/QMRCGameState.h"

const char* const QMRCDestroyedTroopListWindow::kClassName = "QMRC_DESTROYTROOPLISTWINDOW_CNAME";

namespace {

const int kFont14 = 4, kFont12 = 6;
const int kDefaultListHeight = 400;
// The four sort headers: strip buttons whose pictures carry their captions (turn, serial,
// hex, name), each cut from the shared header strip of its width.
template <typename Strip, int Cell>
swCStripButton* Header(swCWindow* parent, int id, int x) { return new Strip(parent, Cell, id, x, 0); }
typedef swCStripButton* (*HeaderMaker)(swCWindow*, int, int);
const HeaderMaker kHeaders[4] = {Header<swCButton24x20, 2>, Header<swCButton24x20, 0>, Header<swCButton48x20, 5>,
                                 Header<swCButton228x20, 1>};
const int kHeaderLeft[4] = {0, 24, 48, 96};

std::string Number(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", value);
    return text;
}

void Centred(HDC dc, const std::string& text, int left, int top, int right, int bottom, UINT align = DT_CENTER) {
    RECT r = {left, top, right, bottom};
    DrawTextA(dc, text.c_str(), -1, &r, align | DT_NOPREFIX | DT_SINGLELINE);
}

}  // namespace

QMRCDestroyedRowTexts DestroyedRowTexts(const DestroyedTroopRecord* record, int shownCountry, int viewingCountry) {
    QMRCDestroyedRowTexts t{"---", "---", "---", "---", std::string(32, '-')};
    const bool known = record && !record->IsFree() && viewingCountry >= 0 && viewingCountry < CountryCount &&
                       (record->seenBy >> viewingCountry & 1);
    if (!known) return t;
    t.turn = Number(record->turn);
    if (viewingCountry == shownCountry) t.serial = Number(record->serial);
    t.column = Number(record->column);
    t.row = Number(record->row);
    t.name.assign(record->name, strnlen(record->name, sizeof record->name));
    return t;
}

// ---- The list box ---------------------------------------------------------------------------

QMRCDestroyedTroopListBox::QMRCDestroyedTroopListBox(swCWindow* owner, QMRCInfoWindowHost& host)
    : swCControl("ListBox", owner, QMRCDestroyedTroopListWindow::ListId,
                 WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_OWNERDRAWFIXED |
                     LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | LBS_DISABLENOSCROLL),
      host_(host) {}

void QMRCDestroyedTroopListBox::DrawItem(DRAWITEMSTRUCT* item) {
    if (!item || static_cast<int>(item->itemID) < 0 || country < 0 || country >= CountryCount) return;
    QMRCGameState& state = host_.State();
    const int index = static_cast<int>(item->itemData);
    if (index < 0 || index >= QMRCGameState::DestroyedTroopSlotCount) return;
    HDC dc = item->hDC;
    const RECT& r = item->rcItem;
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const QMRCGameState::DestroyedTroopRef ref = state.destroyedTroopList[country][index];
    const DestroyedTroopRecord* record = DestroyedLookupOf(state)(ref.country, ref.entry);
    const QMRCDestroyedRowTexts t = DestroyedRowTexts(record, country, host_.Board().GetViewingCountry());
    HGDIOBJ oldFont = QMRCGamePictures::Current()->SelectFont(dc, kFont14);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, PALETTERGB(0, 0, 0));
    const int x = r.left, y = r.top;
    Centred(dc, t.turn, x, y + 2, x + 24, y + 16);
    Centred(dc, t.serial, x + 24, y + 2, x + 48, y + 16);
    Centred(dc, t.column, x + 48, y + 2, x + 69, y + 16);
    SetPixel(dc, x + 72, y + 15, PALETTERGB(0, 0, 0));
    Centred(dc, t.row, x + 74, y + 2, x + 95, y + 16);
    Centred(dc, t.name, x + 98, y + 2, x + 324, y + 16, DT_LEFT);
    if (oldFont) SelectObject(dc, oldFont);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    for (int at : {23, 47, 95}) {
        MoveToEx(dc, x + at, y, nullptr);
        LineTo(dc, x + at, r.bottom);
    }
    SelectObject(dc, oldPen);
}

// ---- The window -----------------------------------------------------------------------------

QMRCDestroyedTroopListWindow::QMRCDestroyedTroopListWindow(QMRCInfoWindowHost& host)
    : QMRCListWindow(kClassName, host.MainWindow()), host_(host) {}

int QMRCDestroyedTroopListWindow::CurrentUserCountry() const {
    QMRCGameState& state = host_.State();
    const int current = state.currentSide;
    return current >= 0 && current < CountryCount && state.IsHumanSide(current) ? current : -1;
}

bool QMRCDestroyedTroopListWindow::Create() {
    if (!CreateFrame("全滅部隊表")) return false;
    const int w = frameWidth_ + kListWidth;
    const int h = frameHeight_ + 2 * GetSystemMetrics(SM_CYBORDER) + kDefaultListHeight;
    const POINT topLeft = InfoWindowDefaultTopLeft(host_);
    PlaceRemembered({topLeft.x, topLeft.y, topLeft.x + w, topLeft.y + h}, 1);

    RECT client;
    GetClientRect(hwnd, &client);
    list_ = new QMRCDestroyedTroopListBox(this, host_);
    list_->CreateAt(0, 20, kListWidth, std::max<int>(client.bottom - 20, 0));
    if (list_->hwnd) {
        SendMessageA(list_->hwnd, LB_SETITEMHEIGHT, 0, kRowHeight);
        for (int i = 0; i < QMRCGameState::DestroyedTroopSlotCount; ++i) SendMessageA(list_->hwnd, LB_ADDSTRING, 0, i);
    }
    for (int k = 0; k < 4; ++k) headers_.Set(k, kHeaders[k](this, FirstHeader + k, kHeaderLeft[k]));
    int shown = CurrentUserCountry();
    const int viewer = host_.Board().GetViewingCountry();
    if (shown < 0 && viewer >= 0 && viewer < CountryCount) shown = viewer;
    country_ = shown;
    if (list_) list_->country = shown;
    Resort();
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ShowWindow(hwnd, SW_SHOWNA);
    UpdateWindow(hwnd);
    return true;
}

void QMRCDestroyedTroopListWindow::ShowCountry(int country) {
    country_ = country >= 0 && country < CountryCount ? country : -1;
    if (list_) list_->country = country_;
    if (country_ >= 0) {
        QMRCGameState& state = host_.State();
        const QMRCListSort& order = host_.Remembered().destroyedTroopList;
        SortDestroyedTroopList(state.destroyedTroopList[country_], order.column, order.descending,
                               DestroyedLookupOf(state));
    }
    if (list_ && list_->hwnd) InvalidateRect(list_->hwnd, nullptr, TRUE);
}

void QMRCDestroyedTroopListWindow::Resort() {
    if (country_ < 0) return;
    const int active = host_.Remembered().destroyedTroopList.column;
    headers_.Press(active);
    // The active key's strip keeps its pushed picture while the list is sorted by it.
    for (int k = 0; k < headers_.Count(); ++k)
        if (auto* strip = dynamic_cast<swCStripButton*>(headers_.Button(k))) strip->alwaysPushed = k == active;
    ShowCountry(country_);
    if (list_ && list_->hwnd) SetFocus(list_->hwnd);
}

int QMRCDestroyedTroopListWindow::OnCommand(swCMessage&, int id, int) {
    if (id >= FirstHeader && id < FirstHeader + 4) {
        QMRCListSort& order = host_.Remembered().destroyedTroopList;
        order = headers_.Click(id - FirstHeader, order);
        Resort();
        return 1;
    }
    return id == IDOK || id == IDCANCEL ? 1 : 0;
}

QMRCListFrameSize QMRCDestroyedTroopListWindow::FrameSize() const {
    QMRCListFrameSize size;
    size.width = frameWidth_ + kListWidth;
    size.fixedHeight = frameHeight_ + 2 * GetSystemMetrics(SM_CYBORDER) + 20;
    size.rowHeight = kRowHeight;
    size.maxRows = std::max(country_ >= 0 ? host_.State().GetTroopLimit(country_) : 200, 1);
    return size;
}

void QMRCDestroyedTroopListWindow::CloseRequested() { host_.PostMain(QMRCMainMsg::CloseDestroyedTroopList); }

int QMRCDestroyedTroopListWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case WM_SIZE:
        if (list_ && list_->hwnd)
            MoveWindow(list_->hwnd, 0, 20, LOWORD(m.lParam), std::max(0, HIWORD(m.lParam) - 20), TRUE);
        return 0;
    case Redraw:
        if (list_ && list_->hwnd) {
            InvalidateRect(list_->hwnd, nullptr, TRUE);
            SetFocus(list_->hwnd);
        }
        return 1;
    case ShowCurrent:
        ShowCountry(CurrentUserCountry());
        return 1;
    case ShowGiven:
        ShowCountry(static_cast<int>(m.wParam));
        return 1;
    }
    return QMRCListWindow::OnMessage(m);
}
