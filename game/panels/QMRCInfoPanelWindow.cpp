#include "game/panels/QMRCInfoPanelWindow.h"

#include <algorithm>
#include <string>

#include "framework/swDC.h"
#include "framework/swError.h"
#include "framework/swStripButtonFamily.h"
#include "game/mapview/QMRCMapViewBoard.h"
#include "game/panels/QMRCInfoPanelHost.h"
#include "game/panels/QMRCPanelCanvas.h"
#include "game/panels/QMRCPanelReadouts.h"
#include "game/panels/QMRCRuleDisplay.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/uikit/QMRCMessageIds.h"
#include "gamedata/QMRCBoardQueries.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

const char* const QMRCInfoPanelWindow::ClassName = "QMRC_INFOPANELWINDOW_CNAME";

namespace {

const int kFirstId = 1000;
const int kPageIds = 1000;      // 1000-1002
const int kSearchIds = 1004;    // 1004-1009
const int kLayerIds = 1010;     // 1010-1015
const int kZocIds = 1016;       // 1016-1018
const int kInterceptIds = 1019; // 1019-1021
const int kFontText = 6;        // the game's 12-pixel normal font
const COLORREF kFrameWhite = PALETTERGB(255, 255, 255);
const UINT_PTR kStatusTimer = 1;
const UINT kStatusTimerMs = 300;

// A memory DC with a bitmap selected for one piece of drawing.
class BitmapDC {
public:
    explicit BitmapDC(HBITMAP bitmap) : dc_(CreateCompatibleDC(nullptr)), old_(SelectObject(dc_, bitmap)) {}
    ~BitmapDC() {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
    }
    BitmapDC(const BitmapDC&) = delete;
    BitmapDC& operator=(const BitmapDC&) = delete;
    HDC Handle() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ old_;
};

std::string BitmapPath(const char* file) {
    std::string path;
    QMRCGameState::MakeDataPath(path, file, DataKindBitmap);
    return path;
}

// A bitmap of the screen's format.
std::unique_ptr<swCBitmap> NewBitmap(int width, int height) {
    HDC screen = GetDC(nullptr);
    std::unique_ptr<swCBitmap> bitmap(new swCBitmap(screen, std::max(1, width), std::max(1, height)));
    ReleaseDC(nullptr, screen);
    return bitmap;
}

}  // namespace

QMRCInfoPanelWindow::QMRCInfoPanelWindow(swCWindow* parentWindow, QMRCGameState& state, QMRCInfoPanelHost& host)
    : swCWindow(ClassName, parentWindow, 0), state_(state), host_(host) {
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

QMRCInfoPanelWindow::~QMRCInfoPanelWindow() = default;

bool QMRCInfoPanelWindow::Simple() const { return state_.IsSimpleMode(); }

bool QMRCInfoPanelWindow::Create() {
    RECT client{0, 0, 0, 0};
    if (parent && parent->hwnd) GetClientRect(parent->hwnd, &client);
    style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    x = 0;
    y = 0;
    width = Width;
    height = std::max<LONG>(1, client.bottom);
    if (!swCWindow::Create()) return false;
    BuildBackground(false);
    CreateButtons();
    PlaceAndShow();
    return true;
}

void QMRCInfoPanelWindow::CreateButtons() {
    for (int i = 0; i < 3; ++i) buttons_[i] = new swCPanelButton64x20(this, i, kPageIds + i, 144, 8 + 20 * i);
    for (int i = 0; i < 6; ++i) {
        buttons_[kSearchIds - kFirstId + i] = new swCPanelButton30x20(this, i, kSearchIds + i, 30 * (i + 1), 144);
        buttons_[kLayerIds - kFirstId + i] = new swCPanelButton30x20(this, i, kLayerIds + i, 30 * (i + 1), 168);
    }
    for (int i = 0; i < 3; ++i) {
        buttons_[kZocIds - kFirstId + i] = new swCPanelButton32x20(this, 2 * i, kZocIds + i, 144, 76 + 20 * i);
        buttons_[kInterceptIds - kFirstId + i] =
            new swCPanelButton32x20(this, 2 * i + 1, kInterceptIds + i, 176, 76 + 20 * i);
    }
    for (swCStripButton* button : buttons_) {
        if (!button || !button->hwnd) continue;
        button->latch = false;  // the panel shows the state; a click only asks for a change
        EnableWindow(button->hwnd, FALSE);
    }
    if (Simple())
        for (int i = 0; i < 6; ++i)
            if (swCStripButton* b = Button(kLayerIds + i)) ShowWindow(b->hwnd, SW_HIDE);
}

swCStripButton* QMRCInfoPanelWindow::Button(int id) const {
    const int slot = id - kFirstId;
    return slot >= 0 && slot < 22 ? buttons_[slot] : nullptr;
}

void QMRCInfoPanelWindow::SetLatched(int id, bool latched) {
    swCStripButton* button = Button(id);
    if (!button || !button->hwnd) return;
    if (button->alwaysPushed == latched) return;
    button->alwaysPushed = latched;
    InvalidateRect(button->hwnd, nullptr, FALSE);
}

void QMRCInfoPanelWindow::EnableButton(int id, bool enabled) {
    swCStripButton* button = Button(id);
    if (button && button->hwnd) EnableWindow(button->hwnd, enabled ? TRUE : FALSE);
}

// ---- Background and sections ----------------------------------------------------------------

void QMRCInfoPanelWindow::BuildBackground(bool keep) {
    if (!hwnd) return;
    RECT client;
    GetClientRect(hwnd, &client);
    swCBitmap background, filler;
    SIZE backgroundSize{Width, 680};
    bool haveBackground = false, haveFiller = false;
    try {
        background.LoadFile(BitmapPath(Simple() ? "panel_bg_e.bmp" : "panel_bg.bmp").c_str(), 0);
        backgroundSize = background.GetSize();
        haveBackground = true;
        filler.LoadFile(BitmapPath("panel_under.bmp").c_str(), 0);
        haveFiller = filler.GetSize().cy > 0;
    } catch (const swCError&) {  // without its pictures the panel stays black
    }
    const int height = std::max<int>(client.bottom, backgroundSize.cy);
    std::unique_ptr<swCBitmap> fresh = NewBitmap(Width, height);
    {
        BitmapDC dc(fresh->Handle());
        swCDC draw(dc.Handle());
        draw.FillRect(0, 0, Width - 1, height - 1, RGB(0, 0, 0));
        if (haveBackground) draw.DrawBitmap(0, 0, background.Handle(), RECT{0, 0, backgroundSize.cx, backgroundSize.cy});
        if (haveFiller) {
            const SIZE fillerSize = filler.GetSize();
            for (int y = backgroundSize.cy; y < client.bottom; y += fillerSize.cy)
                draw.DrawBitmap(0, y, filler.Handle(), RECT{0, 0, fillerSize.cx, fillerSize.cy});
        }
        if (keep && back_) {
            const SIZE old = back_->GetSize();
            BitmapDC from(back_->Handle());
            BitBlt(dc.Handle(), 0, 0, old.cx, std::min<int>(old.cy, height), from.Handle(), 0, 0, SRCCOPY);
        }
    }
    back_ = std::move(fresh);
    const QMRCPanelLayout layout(Simple());
    struct {
        std::unique_ptr<swCBitmap>* cache;
        int top, bottom;
    } sections[] = {{&statusCache_, layout.statusTop, layout.statusBottom},
                    {&troopCache_, layout.troopTop, layout.troopBottom},
                    {&hexCache_, layout.hexTop, layout.hexBottom}};
    for (auto& section : sections) {
        if (*section.cache) continue;
        *section.cache = NewBitmap(Width, section.bottom - section.top);
        BitmapDC to((*section.cache)->Handle());
        BitmapDC from(back_->Handle());
        BitBlt(to.Handle(), 0, 0, Width, section.bottom - section.top, from.Handle(), 0, section.top, SRCCOPY);
    }
}

void QMRCInfoPanelWindow::RestoreSection(int top, int bottom, swCBitmap* cache, int cacheTop) {
    BitmapDC to(back_->Handle());
    BitmapDC from(cache->Handle());
    BitBlt(to.Handle(), 0, top, Width, bottom - top, from.Handle(), 0, top - cacheTop, SRCCOPY);
}

void QMRCInfoPanelWindow::InvalidateBand(int top, int bottom) {
    RECT band{0, top, Width, bottom};
    InvalidateRect(hwnd, &band, FALSE);
}

void QMRCInfoPanelWindow::PlaceAndShow() {
    if (!hwnd) return;
    RECT client{0, 0, 0, 0};
    if (parent && parent->hwnd) GetClientRect(parent->hwnd, &client);
    const int left = state_.options.leftInfoPanel ? 0 : client.right - Width;
    SetWindowPos(hwnd, nullptr, left, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(hwnd, state_.options.fixedInfoPanel ? SW_SHOWNA : SW_HIDE);
    UpdateWindow(hwnd);
}

void QMRCInfoPanelWindow::Resize(int height) {
    if (!hwnd) return;
    SetWindowPos(hwnd, nullptr, 0, 0, Width, std::max(1, height), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PlaceAndShow();
}

// ---- Game and no game -----------------------------------------------------------------------

void QMRCInfoPanelWindow::RefreshForGame() {
    BuildBackground(false);
    const QMRCMapPlanes& planes = state_.mapContents.planes;
    overview_ = QMRCOverviewGeometry::ForMap(planes.Width(), planes.Height());
    overviewTerrain_ = NewBitmap(overview_.width, overview_.height);
    overviewComposite_ = NewBitmap(overview_.width, overview_.height);
    DrawOverviewTerrain();
    ComposeOverview();
    InvalidateBand(QMRCOverviewGeometry::BoxTop, QMRCOverviewGeometry::BoxTop + QMRCOverviewGeometry::BoxSize);
    for (int i = 0; i < 3; ++i) {
        SetLatched(kPageIds + i, i == page_);
        EnableButton(kPageIds + i, true);
    }
    for (int i = 0; i < 3; ++i) EnableButton(kZocIds + i, true);
    LatchZoc();
    LatchIntercept();
    LatchSearch();
    for (int i = 0; i < 6; ++i) EnableButton(kLayerIds + i, true);
    LatchTroopLayers();
    ShowTroop(-1, -1);
    ShowHex(-1, -1);
    DrawStatus();
    // The game thread moves through turns and phases without telling the panel each time:
    // the status is drawn again whenever what it shows has changed.
    statusKey_ = StatusKey();
    SetTimer(hwnd, kStatusTimer, kStatusTimerMs, nullptr);
    UpdateWindow(hwnd);
}

long long QMRCInfoPanelWindow::StatusKey() const {
    const QMRCBoardQueries& board = host_.Board().Queries();
    const int side = board.GetCurrentSide();
    const long long funds = side >= 0 && side < CountryCount ? state_.GetCountry(side).funds : 0;
    return ((static_cast<long long>(board.GetTurn()) * 16 + board.GetPhase()) * 16 + side) * 4294967296LL +
           (funds & 0xFFFFFFFF);
}

void QMRCInfoPanelWindow::ResetForNoGame() {
    KillTimer(hwnd, kStatusTimer);
    BuildBackground(false);
    overviewTerrain_.reset();
    overviewComposite_.reset();
    troopSide_ = troopIndex_ = -1;
    hexColumn_ = hexRow_ = -1;
    for (int id = kFirstId; id < kFirstId + 22; ++id) {
        SetLatched(id, false);
        EnableButton(id, false);
    }
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
}

void QMRCInfoPanelWindow::LatchSearch() {
    const bool search = state_.GetRuleOption(RuleSwitchId::Search) != 0;
    const bool layered = state_.GetRuleOption(RuleSwitchId::LayeredSearch) != 0;
    const int mask = host_.DisplayMasks().searchLayers;
    for (int i = 0; i < 6; ++i) {
        EnableButton(kSearchIds + i, search && layered);
        SetLatched(kSearchIds + i, search && (!layered || (mask & (1 << i))));
    }
}

void QMRCInfoPanelWindow::LatchTroopLayers() {
    const int mask = host_.DisplayMasks().troopLayers;
    for (int i = 0; i < 6; ++i) SetLatched(kLayerIds + i, (mask & (1 << i)) != 0);
}

void QMRCInfoPanelWindow::LatchZoc() {
    const int mask = host_.DisplayMasks().zoc;
    for (int i = 0; i < 3; ++i) SetLatched(kZocIds + i, (mask & (1 << i)) != 0);
}

void QMRCInfoPanelWindow::LatchIntercept() {
    const bool rule = state_.GetRuleOption(RuleSwitchId::Interception) != 0;
    const int mask = host_.DisplayMasks().intercept;
    for (int i = 0; i < 3; ++i) {
        EnableButton(kInterceptIds + i, rule);
        SetLatched(kInterceptIds + i, rule && (mask & (1 << i)) != 0);
    }
}

// ---- Overview -------------------------------------------------------------------------------

void QMRCInfoPanelWindow::DrawOverviewTerrain() {
    if (!overviewTerrain_) return;
    BitmapDC dc(overviewTerrain_->Handle());
    DrawOverviewPicture(dc.Handle(), state_, host_.Board(), overview_, page_);
}

void QMRCInfoPanelWindow::ComposeOverview() {
    if (!overviewTerrain_ || !overviewComposite_ || !back_) return;
    {
        BitmapDC to(overviewComposite_->Handle());
        BitmapDC from(overviewTerrain_->Handle());
        BitBlt(to.Handle(), 0, 0, overview_.width, overview_.height, from.Handle(), 0, 0, SRCCOPY);
        int column, row, columns, rows;
        if (host_.GetVisibleRange(column, row, columns, rows)) {
            if (dragging_) column = dragColumn_, row = dragRow_;
            RECT frame;
            if (overview_.ViewFrame(column, row, columns, rows, frame))
                swCDC(to.Handle()).FrameRect(frame.left, frame.top, frame.right, frame.bottom, kFrameWhite);
        }
    }
    BitmapDC to(back_->Handle());
    BitmapDC from(overviewComposite_->Handle());
    BitBlt(to.Handle(), overview_.left, overview_.top, overview_.width, overview_.height, from.Handle(), 0, 0, SRCCOPY);
    RECT box{overview_.left, overview_.top, overview_.left + overview_.width, overview_.top + overview_.height};
    InvalidateRect(hwnd, &box, FALSE);
}

void QMRCInfoPanelWindow::SelectPage(int page) {
    if (page == page_) {
        SetLatched(kPageIds + page, true);
        return;
    }
    page_ = page;
    for (int i = 0; i < 3; ++i) SetLatched(kPageIds + i, i == page_);
    DrawOverviewTerrain();
    ComposeOverview();
    UpdateWindow(hwnd);
}

// ---- Readouts -------------------------------------------------------------------------------

void QMRCInfoPanelWindow::DrawStatus() {
    const QMRCPanelLayout layout(Simple());
    if (!back_ || !statusCache_) return;
    RestoreSection(layout.statusTop, layout.statusBottom, statusCache_.get(), layout.statusTop);
    bool clear;
    {
        BitmapDC dc(back_->Handle());
        QMRCDCPanelCanvas canvas(dc.Handle(), state_, QMRCGamePictures::Current()->fonts[kFontText]);
        clear = QMRCPanelReadouts(state_, host_.Turn(), host_.Board()).DrawStatus(canvas);
    }
    InvalidateBand(layout.statusTop, layout.statusBottom);
    if (clear && state_.gameRunning) {
        if (hexColumn_ != -1) ShowHex(-1, -1);
        if (troopSide_ != -1) ShowTroop(-1, -1);
    }
}

void QMRCInfoPanelWindow::ShowTroop(int side, int index) {
    troopSide_ = side;
    troopIndex_ = index;
    const QMRCPanelLayout layout(Simple());
    if (!back_ || !troopCache_) return;
    RestoreSection(layout.troopTop, layout.troopBottom, troopCache_.get(), layout.troopTop);
    if (side != -1) {
        BitmapDC dc(back_->Handle());
        QMRCDCPanelCanvas canvas(dc.Handle(), state_, QMRCGamePictures::Current()->fonts[kFontText]);
        QMRCPanelReadouts(state_, host_.Turn(), host_.Board()).DrawTroop(canvas, side, index);
    }
    InvalidateBand(layout.troopTop, layout.troopBottom);
}

void QMRCInfoPanelWindow::ShowHex(int column, int row) {
    hexColumn_ = column;
    hexRow_ = row;
    const QMRCPanelLayout layout(Simple());
    if (!back_ || !hexCache_) return;
    RestoreSection(layout.hexTop, layout.hexBottom, hexCache_.get(), layout.hexTop);
    if (column != -1) {
        BitmapDC dc(back_->Handle());
        QMRCDCPanelCanvas canvas(dc.Handle(), state_, QMRCGamePictures::Current()->fonts[kFontText]);
        QMRCPanelReadouts(state_, host_.Turn(), host_.Board()).DrawHex(canvas, column, row);
    }
    InvalidateBand(layout.hexTop, layout.hexBottom);
}

void QMRCInfoPanelWindow::DrawTerrainEffect(bool onlyOnHex) {
    const QMRCPanelLayout layout(Simple());
    if (!back_ || !hexCache_) return;
    const RECT line{104, 592, 200, 604};
    {
        BitmapDC to(back_->Handle());
        BitmapDC from(hexCache_->Handle());
        BitBlt(to.Handle(), line.left, line.top, line.right - line.left, line.bottom - line.top, from.Handle(),
               line.left, line.top - layout.hexTop, SRCCOPY);
        QMRCDCPanelCanvas canvas(to.Handle(), state_, QMRCGamePictures::Current()->fonts[kFontText]);
        QMRCPanelReadouts(state_, host_.Turn(), host_.Board())
            .DrawTerrainEffect(canvas, troopSide_, troopIndex_, hexColumn_, hexRow_, onlyOnHex);
    }
    InvalidateRect(hwnd, &line, FALSE);
}

// ---- Messages -------------------------------------------------------------------------------

void QMRCInfoPanelWindow::OnMouse(UINT msg, int px, int py) {
    if (!state_.gameRunning) return;
    int column, row, columns, rows;
    const bool haveView = host_.GetVisibleRange(column, row, columns, rows);
    if (msg == WM_LBUTTONDOWN) {
        if (overviewTerrain_ && haveView && overview_.Contains(px, py)) {
            SetCapture(hwnd);
            const POINT origin = overview_.DragOrigin(px, py, columns, rows);
            dragColumn_ = origin.x;
            dragRow_ = origin.y;
            dragging_ = true;
            ComposeOverview();
            UpdateWindow(hwnd);
            return;
        }
        const QMRCPanelLayout layout(Simple());
        if (px >= layout.iconX && px < layout.iconX + 32 && py >= layout.iconY && py < layout.iconY + 32 &&
            troopSide_ >= 0 && troopSide_ <= CivilianSide) {
            const TroopRecord* troop = state_.mapContents.troops.GetTroop(troopSide_, troopIndex_);
            if (troop && troop->IsOnMap()) host_.OpenTroopDetail(troopSide_, troopIndex_);
        }
        return;
    }
    if (!dragging_) return;
    if (haveView) {
        const POINT origin = overview_.DragOrigin(px, py, columns, rows);
        dragColumn_ = origin.x;
        dragRow_ = origin.y;
    }
    if (msg == WM_MOUSEMOVE) {
        ComposeOverview();
        UpdateWindow(hwnd);
        return;
    }
    dragging_ = false;
    host_.ScrollMapTo(dragColumn_, dragRow_);
    ReleaseCapture();
}

int QMRCInfoPanelWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case WM_SIZE:
        BuildBackground(true);
        return 0;
    case WM_PAINT: {
        swCPaintDC paint(hwnd);
        if (back_) {
            BitmapDC from(back_->Handle());
            const SIZE size = back_->GetSize();
            BitBlt(paint.Handle(), 0, 0, size.cx, size.cy, from.Handle(), 0, 0, SRCCOPY);
        }
        m.result = 0;
        return 1;
    }
    case WM_ERASEBKGND: {
        RECT update;
        if (!back_ || !GetUpdateRect(hwnd, &update, FALSE)) return 0;
        BitmapDC from(back_->Handle());
        BitBlt(reinterpret_cast<HDC>(m.wParam), update.left, update.top, update.right - update.left,
               update.bottom - update.top, from.Handle(), update.left, update.top, SRCCOPY);
        InvalidateRect(hwnd, &update, FALSE);
        m.result = 1;
        return 1;
    }
    case WM_CTLCOLORBTN:
        m.result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        return 1;
    case WM_TIMER:
        if (m.wParam != kStatusTimer) return 0;
        if (StatusKey() != statusKey_) {
            statusKey_ = StatusKey();
            DrawStatus();
            UpdateWindow(hwnd);
        }
        return 1;
    case WM_DESTROY:
        KillTimer(hwnd, kStatusTimer);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        OnMouse(m.msg, static_cast<short>(LOWORD(m.lParam)), static_cast<short>(HIWORD(m.lParam)));
        return 0;
    // What the game changed is drawn as soon as it is asked for, so that the panel never lags
    // behind the map.
    case PanelRedrawOverview:
        DrawOverviewTerrain();
        ComposeOverview();
        UpdateWindow(hwnd);
        return 1;
    case PanelComposeOverview:
        ComposeOverview();
        UpdateWindow(hwnd);
        return 1;
    case PanelRefreshForGame:
        RefreshForGame();
        return 1;
    case PanelShowTroop:
        ShowTroop(static_cast<int>(m.wParam), static_cast<int>(m.lParam));
        UpdateWindow(hwnd);
        return 1;
    case PanelRedrawTroop:
        ShowTroop(troopSide_, troopIndex_);
        return 1;
    case PanelShowHex:
        ShowHex(static_cast<int>(m.wParam), static_cast<int>(m.lParam));
        UpdateWindow(hwnd);
        return 1;
    case PanelRedrawHex:
        ShowHex(hexColumn_, hexRow_);
        return 1;
    case PanelNoGame:
        ResetForNoGame();
        return 1;
    case PanelLatchSearch:
        LatchSearch();
        return 1;
    case PanelLatchTroopLayers:
        LatchTroopLayers();
        return 1;
    case PanelDrawStatus:
        DrawStatus();
        return 1;
    case PanelLatchZoc:
        LatchZoc();
        return 1;
    case PanelLatchIntercept:
        LatchIntercept();
        return 1;
    case PanelTerrainEffect:
        DrawTerrainEffect(m.wParam != 0);
        UpdateWindow(hwnd);
        return 1;
    case PanelPlace:
        PlaceAndShow();
        return 1;
    default:
        return 0;
    }
}

int QMRCInfoPanelWindow::OnCommand(swCMessage&, int id, int) {
    if (id >= kPageIds && id < kPageIds + 3) {
        SelectPage(id - kPageIds);
        return 1;
    }
    struct Toggle {
        int first, count;
        UINT message;
    } const toggles[] = {{kSearchIds, 6, QMRCMainMsg::FlipSearchLayer},
                         {kLayerIds, 6, QMRCMainMsg::FlipTroopLayer},
                         {kZocIds, 3, QMRCMainMsg::FlipZocDisplay},
                         {kInterceptIds, 3, QMRCMainMsg::FlipInterceptDisplay}};
    for (const Toggle& toggle : toggles) {
        if (id < toggle.first || id >= toggle.first + toggle.count) continue;
        SetLatched(id, true);
        host_.PostToggle(toggle.message, id - toggle.first);
        return 1;
    }
    return 0;
}
