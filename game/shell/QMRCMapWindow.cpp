#include "game/shell/QMRCMapWindow.h"

#include <algorithm>

#include "framework/swApplication.h"
#include "framework/swPrompt.h"
#include "framework/swThread.h"
#include "game/mapview/QMRCMapScrollBars.h"
#include "game/panels/QMRCInfoPanelWindow.h"
#include "game/rules/movement/QMRCFogOfWar.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/rules/services/QMRCGameWindows.h"
#include "game/shell/QMRCMapWindowMessages.h"
#include "game/shell/QMRCMapWindowPeers.h"
#include "game/uikit/QMRCModalInputGuard.h"
#include "gamedata/QMRCGameState.h"
#include "resource.h"

namespace {

const char* const kMapWindowClass = "QMRC_MAPWINDOW_CNAME";

// The window whose thread's arrow keys scroll the map, and the hook that hears them.
QMRCMapWindow* hookedMapWindow = nullptr;
HHOOK keyboardHook = nullptr;

LRESULT CALLBACK MapKeyboardHook(int code, WPARAM key, LPARAM flags) {
    if (code == HC_ACTION && hookedMapWindow && hookedMapWindow->hwnd && !(flags & 0x80000000) &&
        (key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN))
        PostMessageA(hookedMapWindow->hwnd, MapMsgArrowKey, key, 0);
    return CallNextHookEx(keyboardHook, code, key, flags);
}

}  // namespace

// ---- What the viewer sees -------------------------------------------------------------------

const QMRCBoardQueries& QMRCGameMapBoard::Queries() const { return state_.Board(); }

bool QMRCGameMapBoard::IsTroopSeen(int code, int index, int column, int row) const {
    if (!state_.GetRuleOption(RuleSwitchId::Search)) return true;
    const int viewer = state_.Board().GetViewingCountry();
    if (viewer < 0 || viewer >= CountryCount) return false;
    if (!state_.sightingMap) return true;
    return QMRCFogOfWar::IsTroopSeenAt(starter_.Host().Context(), viewer, code, index, column, row);
}

bool QMRCGameMapBoard::IsHexHidden(int column, int row) const {
    const int viewer = state_.Board().GetViewingCountry();
    if (viewer < 0 || viewer >= CountryCount) return true;
    if (!state_.sightingMap) return false;
    return !state_.sightingMap->TestAlliedInLayers(static_cast<uint16_t>(state_.GetAllianceMask(viewer)), column, row,
                                                   0x3F);
}

bool QMRCGameMapBoard::GetActingUnit(int& code, int& index) const {
    const QMRCCommandState& command = starter_.Host().Commands().State();
    if (!command.actingUnitSet || command.actingCountry >= 100) return false;
    code = command.actingCountry;
    index = command.actingIndex;
    return true;
}

bool QMRCGameMapBoard::IsNight() const { return state_.IsNight(); }

// ---- The window -------------------------------------------------------------------------------

QMRCMapWindow::QMRCMapWindow(HWND parent, QMRCPlayState& state, QMRCGameStarter& starter, QMRCMapWindowPeers& peers)
    : swCWindow(kMapWindowClass, nullptr, 0),
      state_(state),
      starter_(starter),
      peers_(peers),
      board_(state, starter),
      view_(state, board_) {
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    windowClass.style = CS_DBLCLKS;
    uiThread_ = GetCurrentThreadId();
    windowClass.lpszClassName = kMapWindowClass;
    RegisterClassA(&windowClass);  // fails harmlessly once the class exists
    RECT client = {};
    GetClientRect(parent, &client);
    HWND created = CreateWindowExA(0, kMapWindowClass, "", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_HSCROLL |
                                                               WS_VSCROLL,
                                   0, 0, client.right, client.bottom, parent, nullptr, theApp.instance, nullptr);
    if (created) Attach(created);
    view_.Settings().zoom = 1;
}

QMRCMapWindow::~QMRCMapWindow() {
    if (hookedMapWindow == this) {
        if (keyboardHook) UnhookWindowsHookEx(keyboardHook);
        keyboardHook = nullptr;
        hookedMapWindow = nullptr;
    }
}

QMRCMapWindow* CreateMapWindow(HWND parent, QMRCPlayState& state, QMRCGameStarter& starter, QMRCMapWindowPeers& peers) {
    QMRCMapWindow* window = new QMRCMapWindow(parent, state, starter, peers);
    if (!window->hwnd) {
        delete window;
        return nullptr;
    }
    window->CreateSurfaces(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    window->ApplyPanelSide();  // the place beside the panel, and the size
    ShowWindow(window->hwnd, SW_SHOW);
    UpdateWindow(window->hwnd);
    hookedMapWindow = window;
    if (!keyboardHook) keyboardHook = SetWindowsHookExA(WH_KEYBOARD, MapKeyboardHook, nullptr, GetCurrentThreadId());
    return window;
}

void QMRCMapWindow::CreateSurfaces(int width, int height) {
    view_.CreateDevice(this, width, height);
    analysis_.ForgetSheet();  // a new device has none
    RECT client;
    GetClientRect(hwnd, &client);
    view_.SetClientSize(client.right, client.bottom);
}

void QMRCMapWindow::Resize(int width, int height) {
    // A fixed info panel takes its column beside the map, on its side.
    const int panel = state_.options.fixedInfoPanel ? QMRCInfoPanelWindow::Width : 0;
    const int left = state_.options.leftInfoPanel ? panel : 0;
    MoveWindow(hwnd, left, 0, std::max(0, width - panel), height, TRUE);
    RECT client;
    GetClientRect(hwnd, &client);
    POINT corner = {0, 0};
    ClientToScreen(hwnd, &corner);
    {
        QMRCMapDrawLock::Hold hold(view_.Lock());
        view_.SetScreenPosition(corner.x, corner.y);
        view_.SetClientSize(client.right, client.bottom);
    }
    if (viewReady_) {
        UpdateScrollBars();
        view_.MarkAllStale();
        view_.DrawAll();
    }
    DropQuickInfo();  // placed for the old size
    view_.Present();
}

void QMRCMapWindow::FollowScreenPosition() {
    POINT corner = {0, 0};
    ClientToScreen(hwnd, &corner);
    QMRCMapDrawLock::Hold hold(view_.Lock());  // the game thread may be presenting an effect
    view_.SetScreenPosition(corner.x, corner.y);
}

QMRCGameCommands& QMRCMapWindow::Commands() { return starter_.Host().Commands(); }
QMRCTurnState& QMRCMapWindow::Turn() { return starter_.Host().Turn(); }

bool QMRCMapWindow::IsUsersTurn() const {
    const QMRCTurnState& turn = starter_.Host().Turn();
    if (turn.currentCountry < 0 || turn.currentCountry >= CountryCount || turn.delegated) return false;
    return state_.IsHumanSide(turn.currentCountry);
}

bool QMRCMapWindow::IsWaitingForUser() const { return state_.waitingForUser; }

int QMRCMapWindow::Ask(const char* text, const char* caption, UINT style) {
    // Quick information and arrow keys stay quiet while the box is open.
    HideQuickInfo(false);
    const int answer = AskHoldingMapInput(state_, [&] { return swMessageBox(hwnd, text, caption, style); });
    return answer;
}

// ---- View -------------------------------------------------------------------------------------

void QMRCMapWindow::ResetView() {
    if (!view_.HasDevice()) return;
    dragging_ = false;
    HideQuickInfo(true);
    peers_.CloseCommandWindow();
    commandActive_ = false;
    commandMode_ = MapCommandMode{MapStage::None};
    placing_ = false;
    placementIndex_ = -1;
    {
        QMRCMapDrawLock::Hold hold(view_.Lock());
        view_.LoadTileSets(IsNightShown(), false);
        view_.LoadUnitImages();
        view_.SetOrigin(state_.loadedGame.viewColumn, state_.loadedGame.viewRow);
        view_.MarkAllStale();
    }
    barsShowMap_ = true;
    UpdateScrollBars();
    view_.DrawAll();
    view_.Present();
    viewReady_ = true;
    if (swCEvent* event = resetEvent_) {
        resetEvent_ = nullptr;
        SetEvent(event->handle);
    }
    if (gameWindows_) gameWindows_->SetMapReset();
}

HexPos QMRCMapWindow::ViewOrigin() {
    QMRCMapDrawLock::Hold hold(view_.Lock());
    const QMRCMapViewGeometry& g = view_.Geometry();
    return HexPos{g.originColumn, g.originRow};
}

void QMRCMapWindow::CloseView() {
    HideQuickInfo(true);
    peers_.CloseCommandWindow();
    view_.PaintBackground();
    UpdateScrollBars();
    view_.Present();
    viewReady_ = false;
}

void QMRCMapWindow::UpdateScrollBars() {
    {
        QMRCMapDrawLock::Hold hold(view_.Lock());
        view_.ClampOrigin();
    }
    if (GetCurrentThreadId() != uiThread_) {
        // Setting the bars from the game thread would wait for the window thread.
        PostMessageA(hwnd, MapMsgSyncScrollBars, 0, 0);
        return;
    }
    updatingScrollBars_ = true;
    if (barsShowMap_)
        SetMapScrollBars(hwnd, view_.Geometry(), state_.mapContents.planes.Width(), state_.mapContents.planes.Height());
    else
        ClearMapScrollBars(hwnd);
    updatingScrollBars_ = false;
    peers_.VisibleRangeMoved();  // the info panel's overview frame follows the view
}

bool QMRCMapWindow::ApplyDisplaySwitches() {
    const QMRCMapDisplaySwitches shown = peers_.DisplaySwitches();
    QMRCMapDrawLock::Hold hold(view_.Lock());
    if (shown.analysisMode) analysis_.PrepareSheet(view_);  // at the cell size of the moment
    const bool analysisChanged = shown.analysisMode != analysis_.Mode();
    if (analysisChanged) {
        analysis_.SetMode(shown.analysisMode);
        view_.SetOverlay(shown.analysisMode ? &analysis_ : nullptr);
        view_.MarkAllStale();
    }
    QMRCMapViewSettings& s = view_.Settings();
    if (s.hexFrame == shown.hexFrame && s.borderLines == shown.borderLines && s.troopLayerMask == shown.troopLayers &&
        s.zoneDisplayMask == shown.zoc && s.interceptDisplayMask == shown.intercept &&
        s.supplyLines == shown.supplyLines)
        return analysisChanged;
    s.supplyLines = shown.supplyLines;
    s.hexFrame = shown.hexFrame;
    s.borderLines = shown.borderLines;
    s.troopLayerMask = shown.troopLayers;
    s.zoneDisplayMask = shown.zoc;
    s.interceptDisplayMask = shown.intercept;
    view_.MarkAllStale();
    return true;
}

void QMRCMapWindow::RedrawView() {
    ApplyDisplaySwitches();
    UpdateScrollBars();
    view_.DrawAll();
    view_.Present();
}

void QMRCMapWindow::CentreOnHex(int column, int row) {
    if (GetCurrentThreadId() == uiThread_) DropQuickInfo();
    QMRCMapDrawLock::Hold hold(view_.Lock());
    int columns, rows;
    view_.Geometry().GetVisibleCount(columns, rows);
    view_.SetOrigin(column - columns / 2, row - rows / 2);
    UpdateScrollBars();
    view_.DrawAll();
    view_.Present();
}

void QMRCMapWindow::ScrollTo(int column, int row) {
    DropQuickInfo();
    QMRCMapDrawLock::Hold hold(view_.Lock());
    view_.SetOrigin(column, row);
    UpdateScrollBars();
    view_.DrawAll();
    view_.Present();
}

void QMRCMapWindow::ScrollByKey(int key) {
    // Not while a modal window is open, nor while an attack is carried out.
    if (!viewReady_ || !state_.inputAllowed || Commands().State().attack.Running()) return;
    DropQuickInfo();
    QMRCMapDrawLock::Hold hold(view_.Lock());
    const QMRCMapViewGeometry& g = view_.Geometry();
    const int column = g.originColumn + (key == VK_LEFT ? -1 : key == VK_RIGHT ? 1 : 0);
    const int row = g.originRow + (key == VK_UP ? -1 : key == VK_DOWN ? 1 : 0);
    const int oldColumn = g.originColumn, oldRow = g.originRow;
    view_.SetOrigin(column, row);
    if (g.originColumn == oldColumn && g.originRow == oldRow) return;
    UpdateScrollBars();
    view_.DrawAll();
    view_.Present();
}

bool QMRCMapWindow::IsNightShown() const { return state_.options.stageNight && state_.IsNight(); }

void QMRCMapWindow::SetDayNight(bool refresh) {
    QMRCMapDrawLock::Hold hold(view_.Lock());
    view_.LoadTileSets(IsNightShown(), false);
    if (!refresh) return;
    view_.MarkAllStale();
    RedrawView();
}

void QMRCMapWindow::RequestDayNightUpdate(bool refresh) {
    if (!hwnd || !view_.HasDevice() || IsNightShown() == view_.NightTiles()) return;
    PostMessageA(hwnd, MapMsgDayNight, refresh ? 1 : 0, 0);
}

void QMRCMapWindow::ApplyPanelSide() {
    HWND parent = GetParent(hwnd);
    if (!parent) return;
    const bool left = state_.options.leftInfoPanel;
    LONG exStyle = GetWindowLongA(hwnd, GWL_EXSTYLE);
    exStyle = left ? (exStyle & ~WS_EX_LEFTSCROLLBAR) : (exStyle | WS_EX_LEFTSCROLLBAR);
    SetWindowLongA(hwnd, GWL_EXSTYLE, exStyle);
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    RECT client = {};
    GetClientRect(parent, &client);
    Resize(client.right, client.bottom);
}

void QMRCMapWindow::OnScroll(bool horizontal, int request) {
    if (!viewReady_ || updatingScrollBars_) return;
    QMRCMapDrawLock::Hold hold(view_.Lock());
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(hwnd, horizontal ? SB_HORZ : SB_VERT, &info);
    const int position = ScrollRequestPosition(info, request);
    QMRCMapViewGeometry& g = view_.Geometry();
    int& origin = horizontal ? g.originColumn : g.originRow;
    if (position == origin) return;
    DropQuickInfo();
    origin = position;
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(hwnd, horizontal ? SB_HORZ : SB_VERT, &info, TRUE);
    view_.DrawAll();
    view_.Present();
}

void QMRCMapWindow::StartDrag(int x, int y) {
    DropQuickInfo();  // no quick information while dragging
    dragging_ = true;
    dragX_ = x, dragY_ = y;
    dragColumn_ = view_.Geometry().originColumn;
    dragRow_ = view_.Geometry().originRow;
    savedCursor_ = theApp.cursor;
    const HCURSOR hand = LoadCursorA(theApp.instance, MAKEINTRESOURCEA(IDC_MAP_DRAG));
    theApp.cursor = hand ? hand : LoadCursorA(nullptr, IDC_SIZEALL);
    SetCursor(theApp.cursor);
    SetCapture(hwnd);
}

void QMRCMapWindow::EndDrag() {
    if (!dragging_) return;
    dragging_ = false;
    ReleaseCapture();
    theApp.cursor = savedCursor_;
    SetCursor(savedCursor_ ? savedCursor_ : LoadCursorA(nullptr, IDC_ARROW));
}

void QMRCMapWindow::FloatInfoPanel(int x) {
    if (state_.options.fixedInfoPanel || !gameWindows_ || !gameWindows_->infoPanel) return;
    const HWND panel = gameWindows_->infoPanel;
    RECT client;
    GetClientRect(hwnd, &client);
    const int edge = view_.Cell() / 2;
    const bool atEdge = state_.options.leftInfoPanel ? x < edge : x >= client.right - edge;
    if (atEdge == (IsWindowVisible(panel) != FALSE)) return;
    ShowWindow(panel, atEdge ? SW_SHOWNA : SW_HIDE);
    if (atEdge) UpdateWindow(panel);
}

void QMRCMapWindow::OnMouseMove(int x, int y, WPARAM keys) {
    FloatInfoPanel(x);  // a floating info panel comes out at its edge of the map
    if (!viewReady_) return;
    if (!dragging_) {
        OnHover(x, y);
        return;
    }
    if (!(keys & MK_RBUTTON)) {
        EndDrag();
        return;
    }
    if (Commands().State().actingUnitSet) return;
    QMRCMapDrawLock::Hold hold(view_.Lock());
    const int c = view_.Cell();
    QMRCMapViewGeometry& g = view_.Geometry();
    const int oldColumn = g.originColumn, oldRow = g.originRow;
    view_.SetOrigin(dragColumn_ - (x - dragX_) / c, dragRow_ - (y - dragY_) / g.RowPitch());
    if (g.originColumn == oldColumn && g.originRow == oldRow) return;
    UpdateScrollBars();
    view_.DrawAll();
    view_.Present();
}

int QMRCMapWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
        case WM_MOUSEWHEEL:
            return 1;  // the map does not scroll by wheel
        case WM_DESTROY:
            DestroyQuickInfo();
            if (hookedMapWindow == this) {
                if (keyboardHook) UnhookWindowsHookEx(keyboardHook);
                keyboardHook = nullptr;
                hookedMapWindow = nullptr;
            }
            return 0;
        case WM_ERASEBKGND:
            m.result = 1;
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            BeginPaint(hwnd, &paint);
            EndPaint(hwnd, &paint);
            // A switch flipped in the View menu or the info panel shows at the next paint.
            if (view_.HasDevice() && viewReady_ && ApplyDisplaySwitches()) view_.DrawAll();
            if (view_.HasDevice() && view_.PresentAllowed()) view_.Present();
            return 1;
        }
        case WM_WINDOWPOSCHANGING:
            // The map lies under every other window of the main window: its panels and palettes.
            reinterpret_cast<WINDOWPOS*>(m.lParam)->hwndInsertAfter = HWND_BOTTOM;
            return 0;
        case WM_MOVE:
            FollowScreenPosition();
            return 0;
        case WM_HSCROLL:
        case WM_VSCROLL:
            OnScroll(m.msg == WM_HSCROLL, static_cast<int>(m.wParam));
            return 1;
        case WM_MOUSEMOVE:
            OnMouseMove(static_cast<short>(LOWORD(m.lParam)), static_cast<short>(HIWORD(m.lParam)), m.wParam);
            return 1;
        case WM_TIMER:
            if (m.wParam == MapTimerHover) OnHoverTimer();
            if (m.wParam == MapTimerCommandWindowBack) {
                KillTimer(hwnd, MapTimerCommandWindowBack);
                if (commandActive_) peers_.ShowCommandWindow();
            }
            return 1;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:  // the second of two quick clicks is a click like any other
            HideQuickInfo(false);
            if (!viewReady_) return 1;
            EndDrag();
            OnLeftClick(static_cast<short>(LOWORD(m.lParam)), static_cast<short>(HIWORD(m.lParam)));
            return 1;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            HideQuickInfo(false);
            if (!viewReady_) return 1;
            if ((m.wParam & MK_SHIFT) && MayOpenDebugPopup()) {
                OpenDebugPopup(static_cast<short>(LOWORD(m.lParam)), static_cast<short>(HIWORD(m.lParam)));
                return 1;
            }
            OnRightClick(static_cast<short>(LOWORD(m.lParam)), static_cast<short>(HIWORD(m.lParam)));
            return 1;
        case WM_RBUTTONUP:
            if (viewReady_) EndDrag();
            return 1;
        case WM_CAPTURECHANGED:
            if (dragging_ && reinterpret_cast<HWND>(m.lParam) != hwnd) {
                dragging_ = false;
                theApp.cursor = savedCursor_;
            }
            return 0;
        case MapMsgViewReset:
            ResetView();
            return 1;
        case MapMsgRefresh:
            RedrawView();
            if (m.lParam) SetEvent(reinterpret_cast<swCEvent*>(m.lParam)->handle);
            if (m.wParam == kMapRefreshAcknowledged) AckRequest();
            return 1;
        case MapMsgTroopCommand:
            OnTroopCommand(CommandKindFromNumber(static_cast<int>(m.wParam)));
            return 1;
        case MapMsgShowHex:
            FlashHex(LOWORD(m.wParam), HIWORD(m.wParam));
            AckRequest();
            return 1;
        case MapMsgScrollTo:
            ScrollTo(LOWORD(m.wParam), HIWORD(m.wParam));
            return 1;
        case MapMsgFlashTroop:
            if (const TroopRecord* troop = state_.GetTroop(static_cast<int>(m.wParam), static_cast<int>(m.lParam)))
                FlashHex(troop->column, troop->row);
            return 1;
        case MapMsgExplosion:
            PlayExplosion(LOWORD(m.wParam), HIWORD(m.wParam), LOWORD(m.lParam), HIWORD(m.lParam));
            AckRequest();
            return 1;
        case MapMsgBombardment:
            PlayBombardment(LOWORD(m.wParam), HIWORD(m.wParam), LOWORD(m.lParam) != 0, HIWORD(m.lParam) != 0);
            AckRequest();
            return 1;
        case MapMsgLineEffect:
            PlayLineEffect(LOWORD(m.wParam), HIWORD(m.wParam), LOWORD(m.lParam), HIWORD(m.lParam));
            AckRequest();
            return 1;
        case MapMsgAreaExplosion:
            PlayAreaExplosion(LOWORD(m.wParam), HIWORD(m.wParam));
            AckRequest();
            return 1;
        case MapMsgRedrawHex:
            view_.MarkStale(static_cast<int>(m.wParam), static_cast<int>(m.lParam));
            RedrawHex(static_cast<int>(m.wParam), static_cast<int>(m.lParam));
            AckRequest();
            return 1;
        case MapMsgViewClose:
            CloseView();
            return 1;
        case MapMsgLevelChange:
            // The game thread waits until the effect is drawn (released also when nothing is
            // drawn); a request it stopped waiting for is gone.
            if (gameWindows_)
                if (auto change = gameWindows_->levelChange.Take())
                    PlayLevelChange(change->rise != 0, change->side, change->index, change->column, change->row);
            return 1;
        case MapMsgEndAction:
            EndAction();
            return 1;
        case MapMsgCentreHex:
            CentreOnHex(static_cast<int>(m.wParam), static_cast<int>(m.lParam));
            AckRequest();
            return 1;
        case MapMsgStartTroopSelection:
            StartTroopSelection();
            return 1;
        case MapMsgFinishAutoMove:
            FinishAutoMoveSetting(m.wParam != 0, static_cast<int16_t>(m.lParam & 0xFFFF),
                                  static_cast<int>(static_cast<uint32_t>(m.lParam) >> 16));
            return 1;
        case MapMsgCancelAutoMove:
            CancelAutoMoveSetting();
            return 1;
        case MapMsgStartPlacement:
            StartPlacement(static_cast<int>(m.wParam));
            return 1;
        case MapMsgDayNight:
            SetDayNight(m.wParam != 0);
            return 1;
        case MapMsgPanelSide:
            ApplyPanelSide();
            return 1;
        case MapMsgReloadEffects: {
            QMRCMapDrawLock::Hold hold(view_.Lock());
            view_.LoadZoneMarks();
            view_.LoadEffectSets();
            return 1;
        }
        case MapMsgReloadTroops: {
            QMRCMapDrawLock::Hold hold(view_.Lock());
            view_.LoadUnitImages();
            return 1;
        }
        case MapMsgZoom:
            if (view_.HasDevice() && m.wParam <= 2) {
                DropQuickInfo();  // its place was worked out at the old cell size
                {
                    QMRCMapDrawLock::Hold hold(view_.Lock());
                    view_.ReloadForZoom(static_cast<int>(m.wParam));
                }
                if (viewReady_) RedrawView();
            }
            return 1;
        case MapMsgArrowKey:
            ScrollByKey(static_cast<int>(m.wParam));
            return 1;
        case MapMsgPresent:
            view_.Present();
            return 1;
        case MapMsgSyncScrollBars:
            UpdateScrollBars();
            return 1;
        default:
            return 0;
    }
}
