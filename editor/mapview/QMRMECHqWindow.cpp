#include "editor/mapview/QMRMECHqWindow.h"

#include <algorithm>

#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECMapMiniature.h"
#include "editor/mapview/QMRMECMapWindow.h"
#include "framework/swApplication.h"
#include "framework/swStripButtonFamily.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/LandRecord.h"
#include "gamedata/QMRCGameState.h"

namespace {
const int kMinimumWidth = 108;
}  // namespace

// ---- Geometry ------------------------------------------------------------------------------

QMRMECHqGeometry QMRMECHqGeometry::ForMap(int columns, int rows) {
    QMRMECHqGeometry g;
    g.columns = columns, g.rows = rows;
    g.scale = columns <= 64 && rows <= 64 ? 2 : 1;
    g.clientWidth = std::max(g.scale * columns + 8, kMinimumWidth);
    g.clientHeight = g.scale * rows + 32;
    g.originX = (g.clientWidth - g.scale * columns) / 2;
    g.originY = 4;
    return g;
}

POINT QMRMECHqGeometry::TopLeftFor(int x, int y, int visibleColumns, int visibleRows) const {
    int column = (x - originX) / scale - visibleColumns / 2;
    int row = (y - originY) / scale - visibleRows / 2;
    if (column < 0)
        column = 0;
    else if (column + visibleColumns > columns)
        column = columns - visibleColumns;
    if (row < 0)
        row = 0;
    else if (row + visibleRows > rows)
        row = rows - visibleRows;
    return POINT{column, row};
}

RECT QMRMECHqGeometry::Frame(int column, int row, int visibleColumns, int visibleRows) const {
    const int left = scale * column, top = scale * row;
    return RECT{left, top, std::min(scale * columns, left + scale * visibleColumns) - 1,
                std::min(scale * rows, top + scale * visibleRows) - 1};
}

bool QMRMECHqGeometry::Contains(int x, int y) const {
    return x >= originX && y >= originY && x < originX + scale * columns && y < originY + scale * rows;
}

// ---- Window --------------------------------------------------------------------------------

const char* const QMRMECHqWindow::kClassName = "QMRMEC_HQWINDOW_CNAME";

QMRMECHqWindow::QMRMECHqWindow(HWND frame, HWND mapWindow, QMRMECDocument& doc, int& style)
    : swCWindow(kClassName, nullptr, 0), doc_(doc), style_(style), frame_(frame), map_(mapWindow) {
    windowClass.hbrBackground = GetSysColorBrush(COLOR_MENU);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
    HWND created = CreateWindowExA(WS_EX_TOOLWINDOW, kClassName, "ＨＱマップ", 0x86C80000, 0, 0, 100, 100, frame,
                                   nullptr, theApp.instance, nullptr);
    if (!created) return;
    Attach(created);
    Layout(true);
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

void QMRMECHqWindow::Layout(bool first) {
    geometry_ = QMRMECHqGeometry::ForMap(doc_.Width(), doc_.Height());
    const QMRMECHqGeometry& g = geometry_;
    HDC screen = GetDC(hwnd);
    mapPicture_.CreateCompatible(screen, std::max(1, g.scale * g.columns), std::max(1, g.scale * g.rows));
    display_.CreateCompatible(screen, std::max(1, g.scale * g.columns), std::max(1, g.scale * g.rows));
    ReleaseDC(hwnd, screen);
    DrawMap();
    Compose();
    RECT frame = {0, 0, g.clientWidth, g.clientHeight};
    AdjustWindowRectEx(&frame, GetWindowLongA(hwnd, GWL_STYLE), FALSE, GetWindowLongA(hwnd, GWL_EXSTYLE));
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    const int buttonY = g.scale * g.rows + 8;
    int x = 0, y = 0;
    if (first) {
        POINT corner = {0, 0};
        if (frame_) ClientToScreen(frame_, &corner);
        SetWindowPos(hwnd, nullptr, corner.x, corner.y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        RestorePlacement(kClassName, false, false);
        // The two looks' strip buttons (cells 1 and 2 of the 48 x 20 strip), the current one held down.
        for (int i = 0; i < 2; ++i) {
            auto* button = new swCButton48x20(this, 1 + i, StyleTerrain + i, g.clientWidth / 2 + (i ? 2 : -50), buttonY);
            button->alwaysPushed = style_ == i;
        }
    } else {
        for (int i = 0; i < 2; ++i)
            SetWindowPos(GetDlgItem(hwnd, StyleTerrain + i), nullptr, g.clientWidth / 2 + (i ? 2 : -50), buttonY, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RECT placed;
    GetWindowRect(hwnd, &placed);
    x = placed.left, y = placed.top;
    MoveInWorkArea(x, y, width, height, TRUE, 1);
    InvalidateRect(hwnd, nullptr, TRUE);
}

void QMRMECHqWindow::DrawMap() {
    HDC target = CreateCompatibleDC(nullptr);
    HGDIOBJ oldTarget = SelectObject(target, mapPicture_.Handle());
    DrawMapMiniature(target, doc_, geometry_.scale, style_);
    SelectObject(target, oldTarget);
    DeleteDC(target);
}

void QMRMECHqWindow::RedrawCell(int column, int row) {
    if (!doc_.IsInside(column, row) || column >= geometry_.columns || row >= geometry_.rows) return;
    const bool large = geometry_.scale == 2;
    const swCBitmap* terrain = QMRCGamePictures::Current()->sharedBitmaps[large ? QMRCGamePictures::Overview2 : QMRCGamePictures::Overview1].get();
    const swCBitmap* owners =
        QMRCGamePictures::Current()->sharedBitmaps[large ? QMRCGamePictures::OverviewColours2 : QMRCGamePictures::OverviewColours1].get();
    if (!terrain || !owners || !terrain->Handle() || !owners->Handle()) return;
    QMRMECMiniatureStrips strips;
    HDC target = CreateCompatibleDC(nullptr);
    strips.terrain = CreateCompatibleDC(nullptr), strips.owners = CreateCompatibleDC(nullptr);
    HGDIOBJ a = SelectObject(target, mapPicture_.Handle()), b = SelectObject(strips.terrain, terrain->Handle()),
            c = SelectObject(strips.owners, owners->Handle());
    DrawMiniatureCell(target, strips, doc_, column, row, geometry_.scale, style_);
    SelectObject(target, a), SelectObject(strips.terrain, b), SelectObject(strips.owners, c);
    DeleteDC(target), DeleteDC(strips.terrain), DeleteDC(strips.owners);
    Compose();
    const int s = geometry_.scale;
    const RECT square = {geometry_.originX + s * column, geometry_.originY + s * row,
                         geometry_.originX + s * (column + 1), geometry_.originY + s * (row + 1)};
    InvalidateRect(hwnd, &square, FALSE);
}

void QMRMECHqWindow::ViewRect(int& column, int& row, int& columns, int& rows) const {
    column = row = 0;
    columns = geometry_.columns, rows = geometry_.rows;
    if (auto* map = dynamic_cast<QMRMECMapWindow*>(swCWindow::FromHandle(map_)))
        map->GetViewRect(column, row, columns, rows);
}

void QMRMECHqWindow::Compose() {
    int column, row, columns, rows;
    ViewRect(column, row, columns, rows);
    frameShown_ = columns < geometry_.columns || rows < geometry_.rows;
    const int width = geometry_.scale * geometry_.columns, height = geometry_.scale * geometry_.rows;
    display_.BlitFrom(0, 0, mapPicture_.Handle(), RECT{0, 0, width, height});
    if (!frameShown_) return;
    if (dragging_) column = dragColumn_, row = dragRow_;
    const RECT f = geometry_.Frame(column, row, columns, rows);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, display_.Handle());
    HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    const RECT outline = {f.left, f.top, f.right + 1, f.bottom + 1};
    FrameRect(dc, &outline, white);
    SelectObject(dc, old);
    DeleteDC(dc);
}

COLORREF QMRMECHqWindow::PixelOfCell(int column, int row) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, mapPicture_.Handle());
    const COLORREF colour = GetPixel(dc, geometry_.scale * column, geometry_.scale * row);
    SelectObject(dc, old);
    DeleteDC(dc);
    return colour;
}

swCStripButton* QMRMECHqWindow::StyleButton(int id) const {
    return dynamic_cast<swCStripButton*>(swCWindow::FromHandle(GetDlgItem(hwnd, id)));
}

void QMRMECHqWindow::SetStyle(int style) {
    if (style == style_) return;
    style_ = style;
    for (int i = 0; i < 2; ++i) {
        if (auto* button = StyleButton(StyleTerrain + i)) button->alwaysPushed = style_ == i;
        InvalidateRect(GetDlgItem(hwnd, StyleTerrain + i), nullptr, TRUE);
    }
    DrawMap();
    Compose();
    InvalidateRect(hwnd, nullptr, FALSE);
}

// ---- Mouse ---------------------------------------------------------------------------------

void QMRMECHqWindow::OnLeftButtonDown(int x, int y) {
    Compose();  // the frame follows the map window's view as it is now
    if (!frameShown_ || !geometry_.Contains(x, y)) return;
    SetCapture(hwnd);
    int column, row, columns, rows;
    ViewRect(column, row, columns, rows);
    const POINT cell = geometry_.TopLeftFor(x, y, columns, rows);
    dragColumn_ = cell.x, dragRow_ = cell.y;
    dragging_ = true;
    Compose();
    InvalidateRect(hwnd, nullptr, FALSE);
}

void QMRMECHqWindow::OnMouseMove(int x, int y) {
    if (!dragging_) return;
    int column, row, columns, rows;
    ViewRect(column, row, columns, rows);
    const POINT cell = geometry_.TopLeftFor(x, y, columns, rows);
    if (cell.x == dragColumn_ && cell.y == dragRow_) return;
    dragColumn_ = cell.x, dragRow_ = cell.y;
    Compose();
    InvalidateRect(hwnd, nullptr, FALSE);
}

void QMRMECHqWindow::OnLeftButtonUp() {
    if (!dragging_) return;
    dragging_ = false;
    if (map_)
        SendMessageA(map_, kMapScrollMessage,
                     (static_cast<WPARAM>(dragRow_ & 0xFFFF) << 16) | static_cast<WPARAM>(dragColumn_ & 0xFFFF), 0);
    if (GetCapture() == hwnd) ReleaseCapture();
    Compose();
    InvalidateRect(hwnd, nullptr, FALSE);
}

// ---- Messages ------------------------------------------------------------------------------

int QMRMECHqWindow::OnCommand(swCMessage& m, int id, int code) {
    if ((id == StyleTerrain || id == StyleMuted) && code == BN_CLICKED) {
        SetStyle(id - StyleTerrain);
        return 1;
    }
    return swCWindow::OnCommand(m, id, code);
}

int QMRMECHqWindow::OnMessage(swCMessage& m) {
    const int x = static_cast<short>(LOWORD(m.lParam)), y = static_cast<short>(HIWORD(m.lParam));
    switch (m.msg) {
        case WM_DESTROY:
            SavePlacement(kClassName);
            return 0;
        case WM_CLOSE:
            if (frame_) PostMessageA(frame_, kClosedMessage, 1, 0);
            return 1;
        case WM_MOVING:
            ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hwnd, &paint);
            HDC source = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(source, display_.Handle());
            BitBlt(dc, geometry_.originX, geometry_.originY, geometry_.scale * geometry_.columns,
                   geometry_.scale * geometry_.rows, source, 0, 0, SRCCOPY);
            SelectObject(source, old);
            DeleteDC(source);
            EndPaint(hwnd, &paint);
            return 1;
        }
        case WM_LBUTTONDOWN:
            OnLeftButtonDown(x, y);
            return 1;
        case WM_MOUSEMOVE:
            OnMouseMove(x, y);
            return 1;
        case WM_LBUTTONUP:
            OnLeftButtonUp();
            return 1;
        case WM_CAPTURECHANGED:
            if (dragging_ && reinterpret_cast<HWND>(m.lParam) != hwnd) {
                dragging_ = false;
                Compose();
                InvalidateRect(hwnd, nullptr, FALSE);
            }
            return 0;
        case HqMsgRedrawAll:
            DrawMap();
            Compose();
            InvalidateRect(hwnd, nullptr, FALSE);
            return 1;
        case HqMsgRedrawCell:
            RedrawCell(static_cast<int>(m.wParam), static_cast<int>(m.lParam));
            return 1;
        case HqMsgViewMoved:
            Compose();
            InvalidateRect(hwnd, nullptr, FALSE);
            return 1;
        case HqMsgNewMap:
            ShowWindow(hwnd, SW_HIDE);
            Layout(false);
            ShowWindow(hwnd, SW_SHOWNOACTIVATE);
            return 1;
        default:
            return 0;
    }
}
