// The editor's map window: creation, geometry, scrolling, drawing and its messages.
#include "editor/mapview/QMRMECMapWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

#include "editor/document/QMRMECDocument.h"
#include "framework/swApplication.h"
#include "framework/swBitmap.h"
#include "framework/swColorFilter.h"
#include "framework/swError.h"
#include "game/mapview/QMRCMapScrollBars.h"
#include "gamedata/QMRCCustomColorTable.h"
#include "gamedata/LandRecord.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {
const char* const kMapWindowClass = "QMRMEC_MAPWINDOW_CNAME";
const int kPanCursor = 1000;
const DWORD kPopupClickGuard = 200;  // milliseconds after a popup menu closed
const int kFlashBit = 0x0008;

// Effect sheet cells the editor's own layers use.
const int kFlashColumn = 4;        // the game's flash, under the range tint over a placement area
const int kReachColumn = 0;        // the game's movement-range tint: a quarter of the pixels white
// The editor's own sheet: territory tint rows 0-7 for the sides, 8 neutral, in column 0; the
// hex marks (markhex_*.bmp) from column 1 of row 0; the mine marks from the row below the tints.
const int kTerritoryRows = 9, kMineMarksTop = 9, kMineMarkSheetWidth = 9;
const int kHexMarksLeft = 1, kHexMarkColumns = 4;
// The hex-mark cells: a stroke's preview, the frame of a labelled hex, a hex beyond the map's
// edge, a picked or flashed troop.
const int kPreviewMark = 0, kLabelFrameMark = 1, kOffMapMark = 2, kPickedMark = 3;
const uint16_t kPreviewBit = 0x0001, kPickedBit = 0x0002;
}  // namespace

QMRMECMapWindow::QMRMECMapWindow(HWND parent, const RECT& area, QMRMECDocument& document)
    : swCWindow(kMapWindowClass, nullptr, 0),
      doc_(document),
      master_(document.Master()),
      board_(document),
      image_(document, document.Master()),
      view_(document.Master(), board_) {
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    windowClass.lpszClassName = kMapWindowClass;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    RegisterClassA(&windowClass);  // fails harmlessly once the class exists
    HWND created = CreateWindowExA(0, kMapWindowClass, "",
                                   WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL, area.left,
                                   area.top, area.right - area.left, area.bottom - area.top, parent, nullptr,
                                   theApp.instance, nullptr);
    if (created) Attach(created);
    view_.SetOverlay(this);
    view_.Settings().zoom = doc_.zoom;
    image_.hexTaken = [this](int col, int row) { takenCells_.push_back(POINT{col, row}); };
}

QMRMECMapWindow::~QMRMECMapWindow() { view_.SetOverlay(nullptr); }

// The editor's own sheet, made from its pictures for the zoom: the territory tints of
// border-line mode (ecmcc*.bmp turned to each side's hue, greyed for neutral) one hex a row
// in column 0, the editor's hex marks (markhex_*.bmp, untinted) beside the first of them, and
// below the tints the marks of the sides that know of a mine (minecntry.bmp, one side a
// 5-pixel row). A picture that cannot be read raises the framework's bitmap error, as a
// missing tile of the map does, once the sheet is made of what could be read.
void QMRMECMapWindow::LoadOwnSheet() {
    const int c = view_.Cell();
    const int width = std::max((kHexMarksLeft + kHexMarkColumns) * c, kMineMarkSheetWidth);
    const int height = kMineMarksTop * c + 5 * QMRMECDocument::kCountries;
    HDC screen = GetDC(nullptr);
    swCBitmap sheet(screen, width, height);
    ReleaseDC(nullptr, screen);
    {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, sheet.Handle());
        RECT whole = {0, 0, width, height};
        HBRUSH magenta = CreateSolidBrush(RGB(255, 0, 255));
        FillRect(dc, &whole, magenta);
        DeleteObject(magenta);
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    const QMRCCustomColorTable* colours = master_.GetCustomColors();
    const int kUntinted = -2;
    std::exception_ptr failure;
    auto load = [&](const char* name, int side, const RECT& part, int x, int y) {
        std::string path;
        QMRCGameState::MakeDataPath(path, name, DataKindBitmap);
        try {
            const bool greyed = side == -1;
            const int hue = side >= 0 && colours ? colours->GetEntry(side + 4)[0] : 0;  // 0 turns nothing
            swCColorFilter picture(hue, 0, 0, greyed ? swCColorFilter::Desaturate : swCColorFilter::RotateHueKeyed);
            picture.LoadFile(path.c_str(), 0);
            sheet.BlitFrom(x, y, picture.Handle(), part);
        } catch (const swCError&) {  // named by its caption, the picture's path
            if (!failure) failure = std::make_exception_ptr(swCBitmapError(0, path.c_str()));
        }
    };
    char tint[16];
    std::snprintf(tint, sizeof tint, "ecmcc%d.bmp", c);
    for (int row = 0; row < kTerritoryRows; ++row)
        load(tint, row < QMRMECDocument::kCountries ? row : -1, RECT{0, 0, c, c}, 0, row * c);
    char marks[20];
    std::snprintf(marks, sizeof marks, "markhex_%d.bmp", c);
    load(marks, kUntinted, RECT{0, 0, kHexMarkColumns * c, c}, kHexMarksLeft * c, 0);
    for (int side = 0; side < QMRMECDocument::kCountries; ++side)
        load("minecntry.bmp", side, RECT{0, 0, kMineMarkSheetWidth, 5}, 0, kMineMarksTop * c + 5 * side);
    view_.SetProgramSheet(sheet.Handle(), width, height);
    if (failure) std::rethrow_exception(failure);
}

void QMRMECMapWindow::CreateSurface(int width, int height) {
    view_.Settings().zoom = doc_.zoom;
    view_.Settings().labelShadow = RGB(32, 16, 32);
    SetLabelFont();
    view_.CreateDevice(this, width, height, QMRMECDocument::ReadViewSettings());
    view_.LoadTileSets(false, true);
    hasSurface_ = true;
    RECT client;
    GetClientRect(hwnd, &client);
    view_.SetClientSize(client.right, client.bottom);
    POINT corner = {0, 0};
    ClientToScreen(hwnd, &corner);
    view_.SetScreenPosition(corner.x, corner.y);
    LoadOwnSheet();
}

// Labels are written in the document's font of the zoom, whatever the game's label sizes.
void QMRMECMapWindow::SetLabelFont() {
    view_.Settings().labelFont = doc_.GetZoomFont();
    view_.Settings().labelHeight = doc_.GetUnitIconHeight();
}

void QMRMECMapWindow::MoveTo(const RECT& area) {
    MoveWindow(hwnd, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
    Resize(area.right - area.left, area.bottom - area.top);
}

void QMRMECMapWindow::UpdateSurfaceOrigin() {
    if (!hasSurface_) return;
    POINT corner = {0, 0};
    ClientToScreen(hwnd, &corner);
    QMRCMapDrawLock::Hold hold(view_.Lock());
    view_.SetScreenPosition(corner.x, corner.y);
}

void QMRMECMapWindow::Resize(int width, int height) {
    SetWindowPos(hwnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client;
    GetClientRect(hwnd, &client);
    POINT corner = {0, 0};
    ClientToScreen(hwnd, &corner);
    {
        QMRCMapDrawLock::Hold hold(view_.Lock());
        view_.SetScreenPosition(corner.x, corner.y);
        view_.SetClientSize(client.right, client.bottom);
    }
    if (doc_.mapLoaded && hasSurface_) {
        UpdateScrollBars();
        view_.MarkAllStale();
        RedrawDirtyCells();
    }
}

// ---- Geometry ----------------------------------------------------------------------------------

POINT QMRMECMapWindow::CellToClient(int col, int row) const { return view_.Geometry().HexToPoint(col, row); }

bool QMRMECMapWindow::ClientToCell(int x, int y, int& col, int& row) const {
    view_.Geometry().PointToHex(x, y, col, row);
    return doc_.IsInside(col, row);
}

void QMRMECMapWindow::GetVisibleCellCount(int& columns, int& rows) const {
    view_.Geometry().GetVisibleCount(columns, rows);
}

void QMRMECMapWindow::GetViewRect(int& col, int& row, int& columns, int& rows) const {
    col = view_.Geometry().originColumn;
    row = view_.Geometry().originRow;
    GetVisibleCellCount(columns, rows);
}

// ---- Scrolling -----------------------------------------------------------------------------------

void QMRMECMapWindow::UpdateScrollBars() {
    static bool updating = false;  // setting a bar may resize the client area and come back here
    if (updating) return;
    updating = true;
    {
        QMRCMapDrawLock::Hold hold(view_.Lock());
        view_.ClampOrigin();
    }
    SetMapScrollBars(hwnd, view_.Geometry(), doc_.Width(), doc_.Height());
    updating = false;
}

void QMRMECMapWindow::OnScroll(bool horizontal, int request) {
    if (!doc_.mapLoaded || !hasSurface_) return;
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(hwnd, horizontal ? SB_HORZ : SB_VERT, &info);
    const int position = ScrollRequestPosition(info, request);
    if (position == info.nPos) return;
    QMRCMapViewGeometry& g = view_.Geometry();
    if (horizontal)
        ScrollTo(position, g.originRow);
    else
        ScrollTo(g.originColumn, position);
}

void QMRMECMapWindow::ScrollTo(int col, int row) {
    {
        QMRCMapDrawLock::Hold hold(view_.Lock());
        view_.SetOrigin(col, row);
    }
    UpdateScrollBars();
    RedrawDirtyCells();
    if (listener_.viewMoved) listener_.viewMoved();
}

void QMRMECMapWindow::CentreOnCell(int col, int row) {
    int columns, rows;
    GetVisibleCellCount(columns, rows);
    ScrollTo(col - columns / 2, row - rows / 2);
}

void QMRMECMapWindow::PanStep(int x, int y) {
    const int c = CellSize();
    const QMRCMapViewGeometry& g = view_.Geometry();
    const int oldCol = g.originColumn, oldRow = g.originRow;
    int columns, rows;
    GetVisibleCellCount(columns, rows);
    auto clamp = [](int v, int extent, int visible) {
        return extent <= visible ? v : std::max(0, std::min(v, extent - visible));
    };
    const int col = doc_.Width() <= columns ? oldCol : clamp(panCol_ - (x - panX_) / c, doc_.Width(), columns);
    const int row = doc_.Height() <= rows ? oldRow : clamp(panRow_ - (y - panY_) / g.RowPitch(), doc_.Height(), rows);
    if (col != oldCol || row != oldRow) ScrollTo(col, row);
}

void QMRMECMapWindow::EndPan() {
    if (!panActive_) return;
    panActive_ = false;
    if (GetCapture() == hwnd) ReleaseCapture();
    theApp.cursor = panSavedCursor_;
    SetCursor(panSavedCursor_ ? panSavedCursor_ : LoadCursorA(nullptr, IDC_ARROW));
}

// ---- Drawing -------------------------------------------------------------------------------------

void QMRMECMapWindow::NewMap() {
    // A carried copy block and a picked troop belonged to the map that went: they are let go
    // without touching the new one (its cells and troop numbers mean something else).
    const bool heldSomething = copyCarry_ || pickedCol_ >= 0 || doc_.tool.copyHeld || doc_.tool.troopPicked;
    copyCarry_ = false;
    doc_.tool.copyHeld = 0;
    floatCol_ = floatRow_ = -1;
    doc_.tool.troopPicked = 0;
    pickedCol_ = pickedRow_ = -1;
    if (heldSomething && listener_.toolStateChanged) listener_.toolStateChanged();
    dragActive_ = false;
    anchorCol_ = -1;
    {
        QMRCMapDrawLock::Hold hold(view_.Lock());
        image_.Reset();
        if (hasSurface_) view_.LoadUnitImages();
        view_.SetOrigin(0, 0);
        view_.MarkAllStale();
    }
    UpdateScrollBars();
    RedrawDirtyCells();
}

void QMRMECMapWindow::ReloadSets() {
    if (!hasSurface_) return;
    {
        QMRCMapDrawLock::Hold hold(view_.Lock());
        // The view picks its troop pictures by the style and the sides shown when it loads.
        doc_.Master().options.showUnitIcon = doc_.showUnitIcon != 0;
        image_.UpdateShownCountries();
        view_.ReloadForZoom(doc_.zoom);
        SetLabelFont();
        view_.LoadTileSets(false, true);
    }
    std::exception_ptr failure;
    try {
        QMRCMapDrawLock::Hold hold(view_.Lock());
        LoadOwnSheet();
    } catch (const swCError&) {  // told once the map is drawn with the pictures that exist
        failure = std::current_exception();
    }
    UpdateScrollBars();
    RedrawAll();
    if (failure) std::rethrow_exception(failure);
}

void QMRMECMapWindow::RedrawAll() {
    if (doc_.Width() != image_.Width() || doc_.Height() != image_.Height()) {
        NewMap();  // another map: the origin and the scroll bars start afresh
        return;
    }
    {
        QMRCMapDrawLock::Hold hold(view_.Lock());
        view_.Settings().hexFrame = doc_.showHexFrame != 0;  // the hex frame switch
        if (image_.UpdateShownCountries() && hasSurface_) view_.LoadUnitImages();
        image_.CopyTroopsAndLabels();
        image_.Update(true);
        view_.MarkAllStale();
    }
    if (listener_.allCellsDrawn) listener_.allCellsDrawn();
    RedrawDirtyCells();
}

void QMRMECMapWindow::RedrawDirtyCells() {
    if (!doc_.mapLoaded) return;
    bool everyCell = false;
    {
        QMRCMapDrawLock::Hold hold(view_.Lock());
        if (doc_.troopsChanged) {
            everyCell = true;
            doc_.troopsChanged = 0;
            if (image_.UpdateShownCountries() && hasSurface_) view_.LoadUnitImages();
            doc_.UpdateTransportTargetMarks();
            image_.CopyTroopsAndLabels();
            image_.Update(true);
        } else {
            image_.Update(false);
        }
        if (hasSurface_) view_.DrawAll();
    }
    TellCellsDrawn(everyCell);
    Present();
}

void QMRMECMapWindow::RedrawRow(int row) {
    ListRow(row);
    RedrawDirtyCells();
}

void QMRMECMapWindow::Present() {
    if (!hasSurface_) return;
    if (ShowsUnderlay())
        PresentWithUnderlay();
    else
        view_.Present();
}

void QMRMECMapWindow::FlashCell(int col, int row) {
    if (!doc_.IsInside(col, row)) return;
    if (!view_.Geometry().IsHexInView(col, row)) CentreOnCell(col, row);
    uint16_t& marks = doc_.cellMarks[doc_.CellIndex(col, row)];
    for (int round = 0; round < 2; ++round) {
        if (round) Sleep(100);
        marks |= kFlashBit;
        List(col, row);
        RedrawDirtyCells();
        Sleep(100);
        marks &= ~kFlashBit;
        List(col, row);
        RedrawDirtyCells();
    }
}

void QMRMECMapWindow::List(int col, int row) {
    if (doc_.redrawGrid && doc_.IsInside(col, row)) doc_.redrawGrid->Set(col, row);
}

void QMRMECMapWindow::ListRow(int row) {
    for (int col = 0; col < doc_.Width(); ++col) List(col, row);
}

void QMRMECMapWindow::ListNeighbours(int col, int row, bool borderLinks) {
    for (int d = 0; d < kHexDirections; ++d) {
        HexPos n;
        if (!doc_.Neighbor(col, row, d, n)) continue;
        if (borderLinks) doc_.UpdateBorderLinks(n.column, n.row);
        List(n.column, n.row);
    }
}

// The editor's own marks above the shared layers: label frames and campaign placement areas.
// Above the mines: how often a mine may still go off and which sides know of it, then the
// frame of a hex whose label or troop is shown.
void QMRMECMapWindow::DrawBelowTroops(QMRCMapView& view, int column, int row, int x, int y) {
    const ScenarioCellRecord* cell = doc_.CellA(column, row);
    if (!cell || landOnly_) return;
    const int c = view.Cell();
    if (doc_.showMines && (cell->mineKind == 1 || cell->mineKind == 2) && c >= 32) {
        const bool large = c == 48;
        if (cell->mineCount > 0) {
            const int n = std::min<int>(cell->mineCount, 10);
            const int top = large ? 10 : 0, height = large ? 12 : 10;
            view.BlitClipped(x + (large ? 19 : 12), y + 2, kSlotDigits, RECT{10 * n - 10, top, 10 * n, top + height});
        }
        const int w = large ? 5 : 4, left = large ? 4 : 0;
        const int marksTop = kMineMarksTop * c;
        for (int side = 0; side < QMRMECDocument::kCountries; ++side) {
            if (!((cell->mineKnownBy >> side) & 1)) continue;
            const RECT mark = {left, marksTop + 5 * side, left + w, marksTop + 5 * side + w};
            view.BlitClipped(x + 2 + (side / 4) * w, y + (c - 4 * w) / 2 + (side % 4) * w, kSlotProgramSheet, mark);
        }
    }
    bool framed = false;
    const int labelSlot = doc_.GetCellLabel(column, row);
    if (labelSlot > 0 && labelSlot <= static_cast<int>(doc_.labels.size())) {
        const bool objective = doc_.labels[labelSlot - 1].objective != 0;
        framed = objective ? doc_.showVictoryLabels : doc_.showTerrainLabels;
    }
    if (framed || ShowsEvacuationTarget(column, row) || ShowsConditionTroop(column, row))
        view.DrawSheetCell(x, y, kSlotProgramSheet, kHexMarksLeft + kLabelFrameMark, 0);
}

// Above the troops: the editor's hex marks of a stroke's preview and of a picked or flashed
// troop, the reach of an auto-move route being laid (tinted as the game tints a troop's
// reach), then in border-line mode whose territory the hex is.
void QMRMECMapWindow::DrawBelowBorders(QMRCMapView& view, int column, int row, int x, int y) {
    const ScenarioCellRecord* cell = doc_.CellA(column, row);
    if (!cell || landOnly_) return;
    const uint16_t marks = doc_.cellMarks[doc_.CellIndex(column, row)];
    if (marks & kPreviewBit) view.DrawSheetCell(x, y, kSlotProgramSheet, kHexMarksLeft + kPreviewMark, 0);
    if (marks & (kPickedBit | kFlashBit))
        view.DrawSheetCell(x, y, kSlotProgramSheet, kHexMarksLeft + kPickedMark, 0);
    if (marks & QMRMECDocument::kMarkAutoMoveRange)
        view.DrawSheetCell(x, y, kSlotEffects, kReachColumn, 0);
    if (doc_.borderLineMode && doc_.showBorderLines && cell->borderOwner >= 1 && cell->borderOwner <= 9)
        view.DrawSheetCell(x, y, kSlotProgramSheet, 0, cell->borderOwner - 1);
}

// On top of everything: the placement area of placement-area mode.
void QMRMECMapWindow::DrawAbove(QMRCMapView& view, int column, int row, int x, int y) {
    const ScenarioCellRecord* cell = doc_.CellA(column, row);
    if (!cell || landOnly_) return;
    if (doc_.placementAreaMode && cell->placementArea == 1) {
        view.DrawSheetCell(x, y, kSlotEffects, kFlashColumn, 0);
        view.DrawSheetCell(x, y, kSlotEffects, kReachColumn, 0);
    }
}

// Beyond the map's edge: the editor's own off-map hex mark and nothing else.
bool QMRMECMapWindow::DrawOffMap(QMRCMapView& view, int x, int y) {
    view.DrawSheetCell(x, y, kSlotProgramSheet, kHexMarksLeft + kOffMapMark, 0);
    return true;
}

bool QMRMECMapWindow::ShowsEvacuationTarget(int column, int row) const {
    if (!doc_.showVictoryLabels || doc_.GetUsedTroopCount(QMRMECDocument::kCivilians) <= 0) return false;
    const CivilianRecord& c = doc_.civilians;
    for (int i = 0; i < 2; ++i)
        if (c.evacuationEnabled[i] && c.evacuationCol[i] == column && c.evacuationRow[i] == row) return true;
    return false;
}

bool QMRMECMapWindow::ShowsConditionTroop(int column, int row) const {
    if (!doc_.showVictoryLabels) return false;
    const int kConditionBits = 0x07;
    for (const TroopRef& t : doc_.CollectCellTroops(column, row)) {
        const TroopRecord* troop = doc_.Troop(t.code, t.index);
        if (troop && (troop->condition & kConditionBits)) return true;
    }
    return false;
}

const char* QMRMECMapWindow::LabelTextAt(int column, int row) const {
    return !landOnly_ && ShowsEvacuationTarget(column, row) ? "避" : nullptr;
}

// ---- Messages ------------------------------------------------------------------------------------

int QMRMECMapWindow::OnMessage(swCMessage& m) {
    const int x = static_cast<short>(LOWORD(m.lParam)), y = static_cast<short>(HIWORD(m.lParam));
    switch (m.msg) {
        case WM_DESTROY:
        case WM_WINDOWPOSCHANGED:
            SavePlacement(kMapWindowClass);
            if (m.msg == WM_WINDOWPOSCHANGED) UpdateSurfaceOrigin();
            return 0;
        case WM_SIZE:  // also when a scroll bar comes or goes: the view covers the client area
            if (hasSurface_) {
                QMRCMapDrawLock::Hold hold(view_.Lock());
                view_.SetClientSize(LOWORD(m.lParam), HIWORD(m.lParam));
            }
            return 0;
        case WM_WINDOWPOSCHANGING:  // the map stays beneath the frame's other children
            reinterpret_cast<WINDOWPOS*>(m.lParam)->hwndInsertAfter = HWND_BOTTOM;
            return 0;
        case WM_ERASEBKGND:
            m.result = 1;
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            BeginPaint(hwnd, &paint);
            EndPaint(hwnd, &paint);
            if (hasSurface_) {
                try {
                    Present();
                } catch (const swCError&) {  // a lost frame: the next paint presents again
                }
            }
            return 1;
        }
        case WM_HSCROLL:
        case WM_VSCROLL:
            OnScroll(m.msg == WM_HSCROLL, static_cast<int>(m.wParam));
            return 1;
        case WM_MOUSEMOVE:
            OnMouseMove(x, y, m.wParam);
            return 1;
        case WM_LBUTTONDOWN:
            if (GetTickCount() - popupClosedAt_ <= kPopupClickGuard && popupClosedAt_ != 0) return 1;
            OnLeftButtonDown(x, y);
            return 1;
        case WM_LBUTTONUP:
            OnLeftButtonUp();
            return 1;
        case WM_RBUTTONDOWN:
            OnRightButtonDown(x, y, m.wParam);
            return 1;
        case WM_RBUTTONUP:
            OnRightButtonUp();
            return 1;
        case WM_CAPTURECHANGED:
            if (panActive_ && reinterpret_cast<HWND>(m.lParam) != hwnd) EndPan();
            return 0;
        case WM_EXITMENULOOP:
            popupClosedAt_ = GetTickCount();
            Present();
            return 0;
        case EdMapMsgRefreshAll:
            if (doc_.mapLoaded) {
                UpdateScrollBars();
                RedrawAll();
            }
            return 1;
        case EdMapMsgAutoMoveApply:
            FinishAutoMoveRoute(m.wParam != 0, LOWORD(m.lParam), HIWORD(m.lParam));
            return 1;
        case EdMapMsgScrollTo:
            ScrollTo(LOWORD(m.wParam), HIWORD(m.wParam));
            return 1;
        case EdMapMsgNewMap:  // another map took the document's place: the underlay traced the old one
            underlay_ = QMRMECUnderlayPicture();
            underlayPlacement_ = QMRMECUnderlayPlacement();
            NewMap();
            return 1;
        case EdMapMsgFlashTroop:
            if (const TroopRecord* t = doc_.Troop(static_cast<int>(m.wParam), static_cast<int>(m.lParam)))
                FlashCell(t->column, t->row);
            return 1;
        case EdMapMsgFlashCell:
            FlashCell(static_cast<int>(m.wParam), static_cast<int>(m.lParam));
            return 1;
        case EdMapMsgCancelPick:
            if (pickedCol_ >= 0 && !((doc_.tool.placementMode == kPlaceTroop ||
                                      doc_.tool.placementMode == kPlaceReinforcement) &&
                                     doc_.tool.troopTool == 1))
                CancelTroopPick();
            return 1;
        case EdMapMsgRedraw:
            RedrawAll();
            return 1;
        case EdMapMsgReloadSets:  // posted too: nothing may leave for the message loop
            try {
                ReloadSets();
            } catch (const swCError& error) {  // a missing picture: the map goes on with the others
                error.Show(GetParent(hwnd), nullptr);
            }
            return 1;
        case EdMapMsgRedrawRow:
            RedrawRow(static_cast<int>(m.wParam));
            return 1;
        case EdMapMsgClearUnderlay:
            ClearUnderlay();
            return 1;
        default:
            return 0;
    }
}

// ---- Whole-map picture -------------------------------------------------------------------------

bool QMRMECMapWindow::RenderWholeMap(HDC target) {
    if (!hasSurface_ || !doc_.mapLoaded) return false;
    const int b = CellSize(), pitch = view_.Geometry().RowPitch();
    const int savedColumn = view_.Geometry().originColumn, savedRow = view_.Geometry().originRow;
    int columns, rows;
    GetVisibleCellCount(columns, rows);
    columns = std::max(1, columns), rows = std::max(1, rows);
    const RECT client = {0, 0, view_.Geometry().clientWidth, view_.Geometry().clientHeight};
    // The picture is the land alone: troops, labels, border lines, mines, hex frames and the
    // editor's own marks are switched off while it is drawn, and back on afterwards.
    uint8_t* shown[] = {&doc_.showTroops, &doc_.showTerrainLabels, &doc_.showVictoryLabels, &doc_.showBorderLines,
                        &doc_.showMines, &doc_.showHexFrame};
    uint8_t saved[sizeof shown / sizeof shown[0]];
    for (size_t i = 0; i < sizeof shown / sizeof shown[0]; ++i) saved[i] = *shown[i], *shown[i] = 0;
    landOnly_ = true;
    {
        QMRCMapDrawLock::Hold hold(view_.Lock());
        view_.Settings().hexFrame = false;
        view_.Settings().landAsBuilt = true;
        image_.drawingExport = true;
        image_.CopyTroopsAndLabels();
        image_.Update(true);
    }
    // View by view; each view draws the cells cut by its edges too, and the next view's copy
    // puts whole cells over the cut ones.
    for (int row = 0; row < doc_.Height(); row += rows)
        for (int column = 0; column < doc_.Width(); column += columns) {
            view_.SetOrigin(column, row);  // the last views are held inside the map
            view_.MarkAllStale();
            view_.DrawAll();
            const QMRCMapViewGeometry& g = view_.Geometry();
            view_.CopyPictureTo(target, b * g.originColumn, pitch * g.originRow, client);
        }
    for (size_t i = 0; i < sizeof shown / sizeof shown[0]; ++i) *shown[i] = saved[i];
    landOnly_ = false;
    {
        QMRCMapDrawLock::Hold hold(view_.Lock());
        view_.Settings().hexFrame = doc_.showHexFrame != 0;
        view_.Settings().landAsBuilt = false;
        image_.drawingExport = false;
        image_.CopyTroopsAndLabels();
        image_.Update(true);
    }
    view_.SetOrigin(savedColumn, savedRow);
    view_.MarkAllStale();
    view_.DrawAll();
    Present();
    return true;
}

size_t QMRMECMapWindow::ManyCellsThreshold() const {
    return static_cast<size_t>(std::min(doc_.Width() * doc_.Height() / 3, 200));
}

// The windows that follow the map hear of each changed cell, or once of all of them when an
// edit changed many (a notice per cell would flood their message queues). In terrain mode the
// label list follows a change of labelled cells; otherwise the tool window shows the cell under
// the cursor again, as it now is.
void QMRMECMapWindow::TellCellsDrawn(bool everyCell) {
    const bool many = everyCell || takenCells_.size() > ManyCellsThreshold();
    bool labelsTouched = everyCell;
    for (const POINT& p : takenCells_)
        if (doc_.GetCellLabel(p.x, p.y) > 0) labelsTouched = true;
    if (many) {
        if (listener_.allCellsDrawn) listener_.allCellsDrawn();
    } else if (listener_.cellDrawn) {
        for (const POINT& p : takenCells_) listener_.cellDrawn(p.x, p.y);
    }
    takenCells_.clear();
    if (doc_.tool.placementMode != kPlaceTerrain) return;
    if (labelsTouched) {
        if (listener_.labelsChanged) listener_.labelsChanged();
    } else if (cursorCol_ >= 0 && listener_.cursorCell) {
        listener_.cursorCell(cursorCol_, cursorRow_);
    }
}
