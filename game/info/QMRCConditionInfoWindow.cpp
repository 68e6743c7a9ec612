#include "game/info/QMRCConditionInfoWindow.h"

#include <commctrl.h>

#include <cstdio>

#include "framework/swStripButtonFamily.h"
#include "game/info/QMRCInfoWindowHost.h"
#include "game/info/QMRCStatusGraph.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCMessageIds.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCGameState.h"

const char* const QMRCConditionInfoWindow::kClassName = "QMRC_CONDITIONINFOWINDOW_CNAME";

namespace {

const int kClientWidth = 590, kClientHeight = 470;
const int kFont14 = 4, kFont12 = 6;

void DrawText(HDC dc, const char* text, RECT r, UINT align) {
    DrawTextA(dc, text, -1, &r, align | DT_NOPREFIX | DT_SINGLELINE);
}

void Line(HDC dc, int x0, int y0, int x1, int y1) {
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
}

}  // namespace

// The page under the tabs: shows the graph and hands its buttons' clicks to the window.
class QMRCConditionInfoPageWindow : public swCWindow {
public:
    QMRCConditionInfoPageWindow(swCWindow* owner, const swCBitmap* graph)
        : swCWindow("QMRC_CONDITIONINFOPAGEWINDOW_CNAME", owner), graph_(graph) {
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    }
    int OnMessage(swCMessage& m) override {
        switch (m.msg) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hwnd, &paint);
            Blit(dc, RECT{0, 0, kStatusGraphWidth, kStatusGraphHeight});
            EndPaint(hwnd, &paint);
            return 1;
        }
        case WM_ERASEBKGND: {
            RECT update;
            if (!GetUpdateRect(hwnd, &update, FALSE)) GetClientRect(hwnd, &update);
            Blit(reinterpret_cast<HDC>(m.wParam), update);
            m.result = 1;
            return 1;
        }
        }
        return 0;
    }
    int OnCommand(swCMessage& m, int, int) override {
        if (parent && parent->hwnd) SendMessageA(parent->hwnd, QMRCConditionInfoWindow::PageCommand, m.wParam, m.lParam);
        return 1;
    }

private:
    void Blit(HDC dc, const RECT& r) {
        if (!graph_ || !graph_->Handle()) return;
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(source, graph_->Handle());
        BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, source, r.left, r.top, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
    }
    const swCBitmap* graph_;
};

QMRCConditionInfoWindow::QMRCConditionInfoWindow(QMRCInfoWindowHost& host)
    : swCWindow(kClassName, host.MainWindow()), host_(host) {
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
}

bool QMRCConditionInfoWindow::Create() {
    style = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU;
    exStyle = WS_EX_TOOLWINDOW;
    text = "状況表";
    x = y = 0;
    width = height = 40;
    if (!swCWindow::Create()) return false;
    RECT want = {0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&want, style, FALSE, exStyle);
    const POINT topLeft = InfoWindowDefaultTopLeft(host_);
    const RECT placed = ReadInfoWindowPlacement(kClassName, {topLeft.x, topLeft.y, 0, 0});
    MoveInWorkArea(placed.left, placed.top, want.right - want.left, want.bottom - want.top, TRUE, 0);

    HDC screen = GetDC(hwnd);
    graph_.reset(new swCBitmap);
    graph_->CreateCompatible(screen, kStatusGraphWidth, kStatusGraphHeight);
    ReleaseDC(hwnd, screen);

    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    QMRCGameState& state = host_.State();
    tabs_ = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TCS_FOCUSNEVER, 0, 0,
                            kClientWidth, kClientHeight, hwnd, reinterpret_cast<HMENU>(TabControl), nullptr, nullptr);
    if (tabs_) {
        if (QMRCGamePictures::Current()->fonts[kFont14]) SendMessageA(tabs_, WM_SETFONT, reinterpret_cast<WPARAM>(QMRCGamePictures::Current()->fonts[kFont14]), 0);
        for (int t = 0; t < kStatusTabCount; ++t) {
            TCITEMA item = {};
            item.mask = TCIF_TEXT;
            item.pszText = const_cast<char*>(kStatusTabTexts[t]);
            SendMessageA(tabs_, TCM_INSERTITEMA, t, reinterpret_cast<LPARAM>(&item));
        }
        int& remembered = host_.Remembered().conditionInfoTab;
        if (remembered < 0 || remembered >= kStatusTabCount) remembered = 0;
        SendMessageA(tabs_, TCM_SETCURSEL, remembered, 0);
    }
    page_ = new QMRCConditionInfoPageWindow(this, graph_.get());
    page_->style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    page_->x = 4;
    page_->y = 24;
    page_->width = kStatusGraphWidth;
    page_->height = kStatusGraphHeight;
    if (!page_->Create()) page_ = nullptr;
    if (page_) {
        SetWindowPos(page_->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        int placedButtons = 0;
        for (int c = 0; c < CountryCount; ++c) {
            if (state.GetCountry(c).player == PlayerNone) continue;  // takes no part
            new swCMarkButton18x14(page_, c, FirstCountryButton + c, 8 + 18 * placedButtons++, 424);
        }
    }
    RenewVisibility();
    DrawGraph();
    // On top but not active: the main window keeps the keys, and a click on its map needs
    // no activation, which on a bare display would stack the main window over the graph.
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ShowWindow(hwnd, SW_SHOWNA);
    UpdateWindow(hwnd);
    return true;
}

void QMRCConditionInfoWindow::RenewVisibility() {
    QMRCGameState& state = host_.State();
    const bool disclosed = state.GetRuleOption(RuleSwitchId::OpenCountryInfo) != 0;
    const int viewer = host_.Board().GetViewingCountry();
    visible_ = 0;
    for (int c = 0; c < CountryCount; ++c) {
        if (state.GetCountry(c).player == PlayerNone) continue;
        const bool ally = viewer >= 0 && viewer < CountryCount && (c == viewer || state.IsAllied(viewer, c));
        if (disclosed || ally) visible_ |= 1u << c;
        HWND button = page_ ? GetDlgItem(page_->hwnd, FirstCountryButton + c) : nullptr;
        if (!button) continue;
        ShowWindow(button, (visible_ >> c & 1) ? SW_SHOWNA : SW_HIDE);
        if (auto* strip = dynamic_cast<swCStripButton*>(swCWindow::FromHandle(button))) {
            strip->alwaysPushed = (visible_ & selected_) >> c & 1;
            InvalidateRect(button, nullptr, FALSE);
        }
    }
}

void QMRCConditionInfoWindow::DrawGraph() {
    if (!graph_ || !graph_->Handle()) return;
    QMRCGameState& state = host_.State();
    const std::vector<TurnStatsRecord> records = host_.TurnStatistics();
    const int tab = host_.Remembered().conditionInfoTab;
    const QMRCStatusValueScale scale = ChooseStatusValueScale(StatusDataMaximum(records, tab));
    const int turnScale = ChooseStatusTurnScale(host_.Board().GetTurn());

    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldBitmap = SelectObject(dc, graph_->Handle());
    HBRUSH margin = GetSysColorBrush(COLOR_MENU);
    RECT left = {0, 0, kStatusPlotLeft, kStatusGraphHeight};
    RECT bottom = {kStatusPlotLeft, 400, kStatusGraphWidth, kStatusGraphHeight};
    RECT plot = {kStatusPlotLeft, 0, kStatusGraphWidth, kStatusPlotBottom};
    FillRect(dc, &left, margin);
    FillRect(dc, &bottom, margin);
    FillRect(dc, &plot, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));

    HGDIOBJ oldFont = QMRCGamePictures::Current()->SelectFont(dc, kFont12);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, PALETTERGB(0, 0, 0));
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    char text[24];
    for (const QMRCStatusTick& t : StatusTurnAxisTicks(turnScale)) {
        Line(dc, t.x0, t.y0, t.x1, t.y1);
        if (!t.figure) continue;
        std::snprintf(text, sizeof text, "%u", t.figure);
        DrawText(dc, text, RECT{t.x0 - 12, 412, t.x0 + 12, 424}, DT_CENTER);
    }
    for (const QMRCStatusTick& t : StatusValueAxisTicks(scale)) {
        Line(dc, t.x0, t.y0, t.x1, t.y1);
        if (!t.figure) continue;
        std::snprintf(text, sizeof text, "%u", t.figure);
        DrawText(dc, text, RECT{0, t.y0 - 6, 60, t.y0 + 6}, DT_RIGHT);
    }
    // The lines of the countries switched on and allowed.
    HPEN pens[CountryCount] = {};
    for (const QMRCStatusSegment& s : StatusGraphLines(records, tab, selected_ & visible_, scale, turnScale)) {
        if (!pens[s.country]) pens[s.country] = CreatePen(PS_SOLID, 1, GetSideColor(s.country + 1));
        SelectObject(dc, pens[s.country]);
        Line(dc, s.x0, s.y0, s.x1, s.y1);
    }
    SelectObject(dc, oldPen);
    for (HPEN pen : pens)
        if (pen) DeleteObject(pen);
    if (oldFont) SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
}

void QMRCConditionInfoWindow::RepaintAll() {
    InvalidateRect(hwnd, nullptr, FALSE);
    if (page_) {
        InvalidateRect(page_->hwnd, nullptr, FALSE);
        UpdateWindow(page_->hwnd);
    }
}

int QMRCConditionInfoWindow::OnCommand(swCMessage&, int id, int) {
    if (id < FirstCountryButton || id >= FirstCountryButton + CountryCount) return 0;
    const int c = id - FirstCountryButton;
    selected_ ^= 1u << c;
    if (HWND button = page_ ? GetDlgItem(page_->hwnd, id) : nullptr) {
        if (auto* strip = dynamic_cast<swCStripButton*>(swCWindow::FromHandle(button))) {
            strip->alwaysPushed = selected_ >> c & 1;
            InvalidateRect(button, nullptr, FALSE);
        }
    }
    DrawGraph();
    RepaintAll();
    return 1;
}

int QMRCConditionInfoWindow::OnNotify(swCMessage&, int id, NMHDR* header) {
    if (id != TabControl || !header || header->code != TCN_SELCHANGE) return 0;
    const int tab = static_cast<int>(SendMessageA(tabs_, TCM_GETCURSEL, 0, 0));
    int& remembered = host_.Remembered().conditionInfoTab;
    if (tab >= 0 && tab < kStatusTabCount && tab != remembered) {
        remembered = tab;
        RenewVisibility();
        DrawGraph();
        RepaintAll();
    }
    return 1;
}

int QMRCConditionInfoWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case Renew:
        RenewVisibility();
        DrawGraph();
        RepaintAll();
        return 1;
    case Redraw:
        DrawGraph();
        RepaintAll();
        return 1;
    case RepaintPage:
        if (page_) InvalidateRect(page_->hwnd, nullptr, FALSE);
        return 1;
    case PageCommand:
        return OnCommand(m, LOWORD(m.wParam), HIWORD(m.wParam));
    case WM_ERASEBKGND:
        PostMessageA(hwnd, RepaintPage, 0, 0);
        return 0;
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
        // A window that lay over the graph may leave its pixels there when the stacking changes.
        if (page_ && !(reinterpret_cast<const WINDOWPOS*>(m.lParam)->flags & SWP_NOZORDER))
            InvalidateRect(page_->hwnd, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN:
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return 1;
    case WM_PARENTNOTIFY:
        if (LOWORD(m.wParam) != WM_RBUTTONDOWN) return 0;
        // fall through: a right click on a child closes like one on the window
    case WM_CLOSE:
    case WM_RBUTTONDOWN:
        host_.PostMain(QMRCMainMsg::CloseConditionInfo);
        return 1;
    case WM_MOVING:
        ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
        return 0;
    case WM_DESTROY:
        SavePlacement(kClassName);
        return 0;
    }
    return 0;
}
