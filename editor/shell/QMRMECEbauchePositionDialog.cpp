#include "editor/shell/QMRMECEbauchePositionDialog.h"

#include <algorithm>

#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECMapMiniature.h"
#include "editor/scenario_dialogs/QMRMECScenarioSmallDialogs.h"
#include "game/dialogs/QMRCDialogKit.h"

// ---- Layout ------------------------------------------------------------------------------------

QMRMECEbaucheLayout QMRMECEbaucheLayout::For(int columns, int rows, int pictureWidth, int pictureHeight) {
    QMRMECEbaucheLayout l;
    l.columns = columns, l.rows = rows;
    l.scale = columns <= 64 && rows <= 64 ? 2 : 1;
    l.mapWidth = columns * 32 + 16;
    l.mapHeight = rows * 24 + 8;
    l.pictureWidth = pictureWidth, l.pictureHeight = pictureHeight;
    return l;
}

POINT QMRMECEbaucheLayout::CellAt(int x, int y) const {
    const int spanColumns = (pictureWidth + 31) / 32, spanRows = (pictureHeight + 23) / 24;
    int column = x / scale - (pictureWidth + 31) / 64;
    int row = y / scale - (pictureHeight + 23) / 48;
    if (column < 0)
        column = 0;
    else if (column + spanColumns > columns)
        column = std::max(0, columns - spanColumns);
    if (row < 0)
        row = 0;
    else if (row + spanRows > rows)
        row = std::max(0, rows - spanRows);
    return POINT{column, row};
}

RECT QMRMECEbaucheLayout::Frame(int column, int row, bool wholeMap) const {
    const int w = scale * columns, h = scale * rows;
    if (wholeMap) return RECT{0, 0, w - 1, h - 1};
    const int left = column * scale, top = row * scale;
    return RECT{left, top, left + w * pictureWidth / mapWidth - 1, top + h * pictureHeight / mapHeight - 1};
}

// ---- Dialog ------------------------------------------------------------------------------------

QMRMECEbauchePositionDialog::QMRMECEbauchePositionDialog(swCWindow* owner, const QMRMECDocument& doc,
                                                         int pictureWidth, int pictureHeight, int column, int row,
                                                         bool wholeMap)
    : swCDialog(kTemplate, owner),
      doc_(doc),
      layout_(QMRMECEbaucheLayout::For(doc.Width(), doc.Height(), pictureWidth, pictureHeight)),
      column_(column),
      row_(row),
      wholeMap_(wholeMap) {}

int QMRMECEbauchePositionDialog::OnInitDialog() {
    const int w = layout_.scale * layout_.columns, h = layout_.scale * layout_.rows;
    const int clientWidth = std::max(w + 8, 132), clientHeight = h + 54;
    OffsetDialog(hwnd, clientWidth, clientHeight);
    miniature_ = RECT{(clientWidth - w) / 2, 4, (clientWidth - w) / 2 + w, 4 + h};
    const int k = layout_.columns == 256 ? 60 : 0;
    const struct { int id, x, y, w, h; } places[] = {
        {WholeMapCheck, 4, miniature_.bottom + 4, 117, 14},
        {IDOK, k + 4, miniature_.bottom + 26, 60, 20},
        {IDCANCEL, clientWidth - k - 64, miniature_.bottom + 26, 60, 20},
    };
    for (const auto& p : places) {
        HWND item = GetDlgItem(hwnd, p.id);
        if (!item) continue;
        MoveWindow(item, p.x, p.y, p.w, p.h, FALSE);
        SendMessageA(item, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont(12)), FALSE);
    }
    HDC screen = GetDC(nullptr);
    map_.CreateCompatible(screen, std::max(w, 1), std::max(h, 1));
    shown_.CreateCompatible(screen, std::max(w, 1), std::max(h, 1));
    ReleaseDC(nullptr, screen);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, map_.Handle());
    DrawLandMiniature(dc, doc_, layout_.scale);
    SelectObject(dc, old);
    DeleteDC(dc);
    if (layout_.PictureCoversMap()) {
        wholeMap_ = true;
        EnableWindow(GetDlgItem(hwnd, WholeMapCheck), FALSE);
    }
    CheckDlgButton(hwnd, WholeMapCheck, wholeMap_ ? BST_CHECKED : BST_UNCHECKED);
    DrawFrame();
    return 1;
}

void QMRMECEbauchePositionDialog::DrawFrame() {
    const int w = layout_.scale * layout_.columns, h = layout_.scale * layout_.rows;
    shown_.BlitFrom(0, 0, map_.Handle(), RECT{0, 0, w, h});
    const RECT f = layout_.Frame(column_, row_, wholeMap_);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, shown_.Handle());
    const RECT sides[] = {
        {f.left, f.top, f.right + 1, f.top + 1}, {f.left, f.bottom, f.right + 1, f.bottom + 1},
        {f.left, f.top, f.left + 1, f.bottom + 1}, {f.right, f.top, f.right + 1, f.bottom + 1},
    };
    for (const RECT& side : sides) FillRect(dc, &side, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SelectObject(dc, old);
    DeleteDC(dc);
    if (hwnd) InvalidateRect(hwnd, &miniature_, FALSE);
}

COLORREF QMRMECEbauchePositionDialog::PixelOfCell(int column, int row) const {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, map_.Handle());
    const COLORREF colour = GetPixel(dc, layout_.scale * column, layout_.scale * row);
    SelectObject(dc, old);
    DeleteDC(dc);
    return colour;
}

void QMRMECEbauchePositionDialog::MoveTo(int x, int y) {
    const POINT cell = layout_.CellAt(x - miniature_.left, y - miniature_.top);
    column_ = cell.x, row_ = cell.y;
}

void QMRMECEbauchePositionDialog::OnLeftButtonDown(int x, int y) {
    const POINT p = {x, y};
    if (!PtInRect(&miniature_, p)) return;
    SetCapture(hwnd);
    MoveTo(x, y);
    dragging_ = true;
    DrawFrame();
}

void QMRMECEbauchePositionDialog::OnMouseMove(int x, int y) {
    if (!dragging_) return;
    MoveTo(x, y);
    DrawFrame();
}

void QMRMECEbauchePositionDialog::OnLeftButtonUp() {
    if (!dragging_) return;
    dragging_ = false;
    if (GetCapture() == hwnd) ReleaseCapture();
}

int QMRMECEbauchePositionDialog::OnMessage(swCMessage& m) {
    const int x = static_cast<short>(LOWORD(m.lParam)), y = static_cast<short>(HIWORD(m.lParam));
    switch (m.msg) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC target = BeginPaint(hwnd, &paint);
            HDC source = CreateCompatibleDC(target);
            HGDIOBJ old = SelectObject(source, shown_.Handle());
            BitBlt(target, miniature_.left, miniature_.top, miniature_.right - miniature_.left,
                   miniature_.bottom - miniature_.top, source, 0, 0, SRCCOPY);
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
            if (reinterpret_cast<HWND>(m.lParam) != hwnd) dragging_ = false;
            return 0;
        default:
            return swCDialog::OnMessage(m);
    }
}

int QMRMECEbauchePositionDialog::OnCommand(swCMessage& m, int id, int code) {
    switch (id) {
        case WholeMapCheck:
            wholeMap_ = IsDlgButtonChecked(hwnd, WholeMapCheck) == BST_CHECKED;
            DrawFrame();
            return 1;
        case IDOK:
            if (wholeMap_) column_ = row_ = 0;
            result = 1;
            EndModal();
            return 1;
        case IDCANCEL:
            result = 0;
            EndModal();
            return 1;
        default:
            return swCDialog::OnCommand(m, id, code);
    }
}
