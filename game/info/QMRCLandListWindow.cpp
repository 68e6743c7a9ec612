#include "game/info/QMRCLandListWindow.h"

#include <algorithm>
#include <vector>

#include "game/info/QMRCDetailPicture.h"
#include "game/info/QMRCInfoWindowHost.h"
#include "game/info/QMRCLandColumns.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCMessageIds.h"
#include "gamedata/QMRCGameState.h"

const char* const QMRCLandListWindow::kClassName = "QMRC_LANDLISTWINDOW_CNAME";
const char* const QMRCLandListOptionWindow::kClassName = "QMRC_LANDLISTOPTIONWINDOW_CNAME";

namespace {

const int kFontText = 6;
const int kFullWidth = 820;
const int kHeaderHeight = 20;

std::vector<int> LandOrder(const QMRCGameState& state) {
    std::vector<int> order;
    for (int t = 0; t < state.GetLandCount(); ++t)
        if (state.FindLand(t)) order.push_back(t);
    std::stable_sort(order.begin(), order.end(),
                     [&state](int a, int b) { return state.FindLand(a)->order < state.FindLand(b)->order; });
    return order;
}

void Blit(HDC dc, int x, int y, int w, int h, HBITMAP source, int sx, int sy) {
    HDC from = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(from, source);
    BitBlt(dc, x, y, w, h, from, sx, sy, SRCCOPY);
    SelectObject(from, old);
    DeleteDC(from);
}

void CentredText(HDC dc, const std::string& text, int left, int top, int right, int bottom) {
    RECT r = {left, top, right, bottom};
    DrawTextA(dc, text.c_str(), -1, &r, DT_CENTER | DT_NOPREFIX | DT_SINGLELINE);
}

}  // namespace

// ---- List box -------------------------------------------------------------------------------

QMRCLandListBox::QMRCLandListBox(swCWindow* parent, QMRCInfoWindowHost& host, swCBitmap* rowBackground)
    : swCListBox(parent, kControlId,
                 WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWFIXED |
                     LBS_DISABLENOSCROLL),
      host_(host), rowBackground_(rowBackground) {}

void QMRCLandListBox::DrawItem(DRAWITEMSTRUCT* item) {
    QMRCGameState& state = host_.State();
    const int landType = static_cast<int>(item->itemData);
    if (item->itemID == static_cast<UINT>(-1) || landType < 0 || landType >= state.GetLandCount()) return;
    HDC dc = item->hDC;
    const int x = item->rcItem.left, y = item->rcItem.top;
    if (rowBackground_ && rowBackground_->Handle()) {
        Blit(dc, x, y, kFullWidth, kRowHeight, rowBackground_->Handle(), 0, kHeaderHeight);
    } else {
        RECT row = {x, y, item->rcItem.right, y + kRowHeight};
        FillRect(dc, &row, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    QMRCGamePictures::Current()->DrawLandIcon(dc, x + 2, y + 1, landType, 0, false, 16);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, PALETTERGB(0, 0, 0));
    HGDIOBJ oldFont = QMRCGamePictures::Current()->SelectFont(dc, kFontText);
    const LandRecord* land = state.FindLand(landType);
    CentredText(dc, std::string(land->name, strnlen(land->name, sizeof land->name)), x + 20, y + 3, x + 92, y + 15);
    const int mask = GetLandListColumnMask(state, state.options.landListOption, host_.BuildingIncomeOn(), host_.Build());
    int left = x + kLandListNameWidth;
    for (int c = 0; c < kLandColumnCount; ++c) {
        if (!(mask >> c & 1)) continue;
        const QMRCLandColumn& column = GetLandColumn(c);
        CentredText(dc, GetLandListCell(state, landType, c, host_.Build()), left + column.gap, y + 3,
                    left + column.gap + column.textWidth, y + 15);
        left += column.width;
    }
    if (oldFont) SelectObject(dc, oldFont);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
}

// ---- Window ---------------------------------------------------------------------------------

QMRCLandListWindow::QMRCLandListWindow(QMRCInfoWindowHost& host)
    : QMRCListWindow(kClassName, host.MainWindow()), host_(host) {
    header_ = LoadBitmapFolderPicture("list_land.bmp");
    canvas_ = LoadBitmapFolderPicture("list_land.bmp");
}

int QMRCLandListWindow::ColumnMask() const {
    return GetLandListColumnMask(host_.State(), host_.State().options.landListOption, host_.BuildingIncomeOn(),
                                 host_.Build());
}

int QMRCLandListWindow::ListWidth() const { return GetLandListWidth(ColumnMask()); }

int QMRCLandListWindow::RowCount() const {
    return list_ && list_->hwnd ? static_cast<int>(SendMessageA(list_->hwnd, LB_GETCOUNT, 0, 0)) : 0;
}

int QMRCLandListWindow::RowLandType(int row) const {
    return list_ && list_->hwnd ? static_cast<int>(SendMessageA(list_->hwnd, LB_GETITEMDATA, row, 0)) : -1;
}

bool QMRCLandListWindow::Create() {
    if (!CreateFrame("地形情報")) return false;
    if (!header_) {
        // Reported once; the header and rows are drawn plain.
        MakeDetailCanvas(parent && parent->hwnd ? parent->hwnd : hwnd, "list_land.bmp", 1, 1);
    }
    const int scroll = GetSystemMetrics(SM_CXVSCROLL);
    const int listWidth = ListWidth();
    const POINT topLeft = InfoWindowDefaultTopLeft(host_);
    PlaceRemembered({topLeft.x, topLeft.y, topLeft.x + listWidth + scroll + frameWidth_, topLeft.y + frameHeight_ + 380},
                    1);
    RECT client;
    GetClientRect(hwnd, &client);
    QMRCGameState& state = host_.State();
    optionButton_ = new swCButton(this, kOptionButton, BS_PUSHBUTTON | WS_TABSTOP);
    optionButton_->CreateWithText(">>", listWidth + scroll - 16, 0, 16, 16);
    SendMessageA(optionButton_->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(QMRCGamePictures::Current()->fonts[kFontText]), FALSE);
    list_ = new QMRCLandListBox(this, host_, canvas_.get());
    list_->CreateAt(0, kHeaderHeight, listWidth + scroll, std::max<int>(0, client.bottom - kHeaderHeight));
    SendMessageA(list_->hwnd, LB_SETITEMHEIGHT, 0, QMRCLandListBox::kRowHeight);
    for (int t : LandOrder(state)) {
        const LRESULT at = SendMessageA(list_->hwnd, LB_ADDSTRING, 0, static_cast<LPARAM>(t));
        SendMessageA(list_->hwnd, LB_SETITEMDATA, at, static_cast<LPARAM>(t));
    }
    ComposeHeader();
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ShowWindow(hwnd, SW_SHOWNA);
    UpdateWindow(hwnd);
    return true;
}

void QMRCLandListWindow::ComposeHeader() {
    if (!header_ || !canvas_) return;
    QMRCCanvasDC dc(*canvas_);
    Blit(dc.Handle(), 0, 0, kLandListNameWidth, kHeaderHeight, header_->Handle(), 0, 0);
    const int mask = ColumnMask();
    int to = kLandListNameWidth, from = kLandListNameWidth;
    for (int c = 0; c < kLandColumnCount; ++c) {
        const int w = GetLandColumn(c).width;
        if (mask >> c & 1) {
            Blit(dc.Handle(), to, 0, w, kHeaderHeight, header_->Handle(), from, 0);
            to += w;
        }
        from += w;
    }
    Blit(dc.Handle(), to, 0, 1, kHeaderHeight, header_->Handle(), kFullWidth - 1, 0);
}

void QMRCLandListWindow::OnColumnsChanged() {
    ComposeHeader();
    SetWidthKeepingRightEdge(frameWidth_ + ListWidth() + GetSystemMetrics(SM_CXVSCROLL));
    InvalidateRect(hwnd, nullptr, TRUE);
    if (list_) InvalidateRect(list_->hwnd, nullptr, TRUE);
}

void QMRCLandListWindow::SetOptionButtonText(bool optionShown) {
    if (optionButton_ && optionButton_->hwnd) SetWindowTextA(optionButton_->hwnd, optionShown ? "<<" : ">>");
}

int QMRCLandListWindow::OnCommand(swCMessage& message, int id, int code) {
    switch (id) {
    case kOptionButton:
        if (list_) SetFocus(list_->hwnd);
        host_.PostMain(QMRCMainMsg::ToggleLandListOption);
        return 1;
    case IDOK:
    case IDCANCEL:
    case QMRCLandListBox::kControlId:
        return 1;
    }
    return swCWindow::OnCommand(message, id, code);
}

QMRCListFrameSize QMRCLandListWindow::FrameSize() const {
    QMRCListFrameSize size;
    size.width = ListWidth() + GetSystemMetrics(SM_CXVSCROLL) + frameWidth_;
    size.fixedHeight = frameHeight_ + kHeaderHeight;
    size.rowHeight = QMRCLandListBox::kRowHeight;
    size.maxRows = host_.State().GetLandCount();
    return size;
}

void QMRCLandListWindow::CloseRequested() { host_.PostMain(QMRCMainMsg::CloseLandList); }

int QMRCLandListWindow::OnMessage(swCMessage& m) {
    const int scroll = GetSystemMetrics(SM_CXVSCROLL);
    switch (m.msg) {
    case WM_SIZE:
        if (list_ && list_->hwnd)
            SetWindowPos(list_->hwnd, nullptr, 0, 0, ListWidth() + scroll, std::max(0, HIWORD(m.lParam) - kHeaderHeight),
                         SWP_NOMOVE | SWP_NOZORDER);
        if (optionButton_ && optionButton_->hwnd)
            SetWindowPos(optionButton_->hwnd, nullptr, LOWORD(m.lParam) - 16, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        if (option_) option_->Dock();
        return 0;
    case WM_MOVE:
        if (option_) option_->Dock();
        return 0;
    case WM_WINDOWPOSCHANGED: {
        const WINDOWPOS* pos = reinterpret_cast<const WINDOWPOS*>(m.lParam);
        if (option_ && !(pos->flags & SWP_NOZORDER) && !pos->hwndInsertAfter) option_->Dock();
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        if (canvas_ && header_) {
            Blit(dc, 0, 0, ListWidth(), kHeaderHeight, canvas_->Handle(), 0, 0);
        } else {
            // Without the picture: the captions of the shown columns on the window's face.
            SetBkMode(dc, TRANSPARENT);
            HGDIOBJ old = SelectObject(dc, QMRCGamePictures::Current()->fonts[kFontText]);
            CentredText(dc, "地形", 0, 4, kLandListNameWidth, 16);
            int left = kLandListNameWidth;
            const int mask = ColumnMask();
            for (int c = 0; c < kLandColumnCount; ++c)
                if (mask >> c & 1) {
                    CentredText(dc, GetLandColumn(c).caption, left, 4, left + GetLandColumn(c).width, 16);
                    left += GetLandColumn(c).width;
                }
            SelectObject(dc, old);
        }
        EndPaint(hwnd, &paint);
        return 1;
    }
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
        m.result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        return 1;
    case Redraw:
    case Refresh: {
        ComposeHeader();
        RECT r;
        GetWindowRect(hwnd, &r);
        SetWindowPos(hwnd, nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(hwnd, nullptr, TRUE);
        if (list_) InvalidateRect(list_->hwnd, nullptr, TRUE);
        UpdateWindow(hwnd);
        return 1;
    }
    case ColumnsChanged:
        OnColumnsChanged();
        return 1;
    }
    return QMRCListWindow::OnMessage(m);
}

// ---- Option window --------------------------------------------------------------------------

namespace {

QMRCDisplayItemsLayout LandListOptionLayout() {
    QMRCDisplayItemsLayout layout;
    layout.captionId = 1020;
    layout.boxWidth = 78;
    layout.clientWidth = 86;
    layout.raise = QMRCListRaise::RaiseInactive;
    layout.changedMessage = QMRCLandListWindow::ColumnsChanged;
    layout.openInWorkArea = true;  // beside a list at the screen's edge, still within reach
    return layout;
}

}  // namespace

QMRCLandListOptionWindow::QMRCLandListOptionWindow(QMRCInfoWindowHost& host, QMRCLandListWindow& owner)
    : QMRCDisplayItemsWindow(kClassName, host.MainWindow(), owner, LandListOptionLayout()), host_(host) {}

std::vector<QMRCDisplayItem> QMRCLandListOptionWindow::OfferedItems() const {
    const QMRCGameState& state = host_.State();
    std::vector<QMRCDisplayItem> items;
    for (int c = 0; c < kLandColumnCount; ++c)
        if (IsLandColumnOffered(state, c, host_.BuildingIncomeOn(), host_.Build()))
            items.push_back({kFirstBox + c, GetLandColumn(c).caption, 1u << c});
    return items;
}

HFONT QMRCLandListOptionWindow::Font() const { return QMRCGamePictures::Current()->fonts[kFontText]; }

unsigned QMRCLandListOptionWindow::Remembered() const { return static_cast<unsigned>(host_.State().options.landListOption); }

void QMRCLandListOptionWindow::Remember(unsigned option) { host_.State().options.landListOption = static_cast<int>(option); }
