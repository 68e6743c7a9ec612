#include "editor/mapview/QMRMECBuildCountWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "editor/document/QMRMECDocument.h"
#include "framework/swApplication.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/LandRecord.h"
#include "gamedata/QMRCGameState.h"

namespace {
const int kClientWidth = 646, kClientHeight = 376;
const UINT kClosed = 1137, kRecount = 1129, kRemoved = 1130, kAdded = 1131;
const int kIncomeRows = 4;

int RowTop(int row) { return row < kIncomeRows ? 26 + 28 * row : row < QMRMECBuildCountTable::kAll ? 82 + 14 * row : 349; }
}  // namespace

QMRMECBuildCountTable::QMRMECBuildCountTable(const QMRMECDocument& doc) : doc_(doc) {
    const QMRCGameState& master = doc.Master();
    int next = 0;
    rowOfLand_.assign(master.GetLandCount(), -1);
    for (int i = 0; i < master.GetLandCount(); ++i)
        if (master.lands[i].kind >= LandKindCapital && next < kAll) rowOfLand_[i] = next++;
}

int QMRMECBuildCountTable::RowOfLand(int land) const {
    return land >= 0 && land < static_cast<int>(rowOfLand_.size()) ? rowOfLand_[land] : -1;
}

int QMRMECBuildCountTable::LandOfRow(int row) const {
    for (size_t i = 0; i < rowOfLand_.size(); ++i)
        if (rowOfLand_[i] == row) return static_cast<int>(i);
    return -1;
}

int QMRMECBuildCountTable::Change(int land, int owner, int delta) {
    const int row = RowOfLand(land);
    if (row < 0) return -1;
    const int column = owner >= 1 && owner <= 8 ? owner - 1 : kNeutral;
    const LandRecord* record = doc_.Land(land);
    const int income = record ? record->income : 0;
    for (int c : {column, static_cast<int>(kTotal)})
        for (int r : {row, static_cast<int>(kAll)}) {
            counts_[c][r] += delta;
            sums_[c][r] += delta * income;
        }
    return column;
}

void QMRMECBuildCountTable::Recount() {
    std::memset(counts_, 0, sizeof counts_);
    std::memset(sums_, 0, sizeof sums_);
    for (int row = 0; row < doc_.Height(); ++row)
        for (int col = 0; col < doc_.Width(); ++col) {
            const ScenarioCellRecord* cell = doc_.CellA(col, row);
            Change(cell->land, cell->owner, 1);
        }
}

const char* const QMRMECBuildCountWindow::kClassName = "QMRMEC_BUILDCNTWINDOW_CNAME";

QMRMECBuildCountWindow::QMRMECBuildCountWindow(HWND owner, QMRMECDocument& doc)
    : swCWindow(kClassName, nullptr, 0), doc_(doc), owner_(owner), table_(doc) {
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    RECT frame = {0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_TOOLWINDOW);
    POINT corner = {0, 0};
    if (owner) ClientToScreen(owner, &corner);
    HWND created = CreateWindowExA(WS_EX_TOOLWINDOW, kClassName, "建物数情報", style, corner.x, corner.y,
                                   frame.right - frame.left, frame.bottom - frame.top, owner, nullptr,
                                   theApp.instance, nullptr);
    if (!created) return;
    Attach(created);
    RestorePlacement(kClassName, false, false);
    RECT placed;
    GetWindowRect(hwnd, &placed);
    MoveInWorkArea(placed.left, placed.top, frame.right - frame.left, frame.bottom - frame.top, FALSE, 1);
    table_.Recount();
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
}

RECT QMRMECBuildCountWindow::HeadingBox(int column) { return RECT{58 + 59 * column, 6, 58 + 59 * column + 53, 20}; }

RECT QMRMECBuildCountWindow::RowNameBox(int row) { return RECT{2, RowTop(row), 56, RowTop(row) + 12}; }

HFONT QMRMECBuildCountWindow::FittedFont(HDC dc, HFONT font, const std::string& text, int width) {
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size = {};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    if (size.cx <= width || size.cx <= 0) return font;
    LOGFONTA shape = {};
    if (!GetObjectA(font, sizeof shape, &shape)) return font;
    // Average width scaled by the share that fits, then narrowed further while rounding leaves it too wide.
    for (LONG w = std::max<LONG>(1, metrics.tmAveCharWidth * width / size.cx); w >= 1; --w) {
        shape.lfWidth = w;
        HFONT narrow = CreateFontIndirectA(&shape);
        if (!narrow) return font;
        old = SelectObject(dc, narrow);
        GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
        SelectObject(dc, old);
        if (size.cx <= width || w == 1) return narrow;
        DeleteObject(narrow);
    }
    return font;
}

namespace {
void DrawFitted(HDC dc, HFONT font, const std::string& text, RECT box, UINT align) {
    HFONT fitted = QMRMECBuildCountWindow::FittedFont(dc, font, text, box.right - box.left);
    HGDIOBJ old = SelectObject(dc, fitted);
    DrawTextA(dc, text.c_str(), -1, &box, align | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    if (fitted != font) DeleteObject(fitted);
}
}  // namespace

// The table drawn in code: headings, the grid of boxes and the figures.
void QMRMECBuildCountWindow::Paint(HDC dc) {
    HFONT font = QMRCGamePictures::Current()->fonts[6] ? QMRCGamePictures::Current()->fonts[6] : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    RECT all = {0, 0, kClientWidth, kClientHeight};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    SetTextColor(dc, RGB(255, 255, 255));
    for (int c = 0; c < QMRMECBuildCountTable::kColumns; ++c) {
        const char* head = c < 8 ? GetSideColorName(c) : c == 8 ? "中立" : "合計";
        RECT box = HeadingBox(c);
        DrawFitted(dc, font, head, box, DT_CENTER);
    }
    for (int r = 0; r < QMRMECBuildCountTable::kRows; ++r) {
        std::string name = "合計";
        if (r < QMRMECBuildCountTable::kAll) {
            const LandRecord* land = doc_.Land(table_.LandOfRow(r));
            if (!land) continue;
            name.assign(land->name, strnlen(land->name, sizeof land->name));
        }
        RECT label = RowNameBox(r);
        DrawFitted(dc, font, name, label, DT_LEFT);
        if (r < kIncomeRows || r == QMRMECBuildCountTable::kAll) {
            RECT income = {2, RowTop(r) + 14, 56, RowTop(r) + 26};
            DrawTextA(dc, "収入", -1, &income, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
        }
    }
    auto figure = [&](int c, int y, int value, bool takesPart) {
        const int x = 58 + 59 * c + (c == QMRMECBuildCountTable::kTotal ? 1 : 0);
        RECT box = {x, y, x + 53, y + 12};
        FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        COLORREF colour = value != 0 ? RGB(255, 255, 255) : RGB(200, 200, 200);
        if (!takesPart) colour = value <= 0 ? RGB(160, 160, 160) : RGB(200, 200, 200);
        SetTextColor(dc, colour);
        char text[16];
        std::snprintf(text, sizeof text, "%d", value);
        DrawTextA(dc, text, -1, &box, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
    };
    for (int c = 0; c < QMRMECBuildCountTable::kColumns; ++c) {
        const bool takesPart = c >= 8 || doc_.sides[c].player != 0;
        for (int r = 0; r < QMRMECBuildCountTable::kRows; ++r) {
            if (r < QMRMECBuildCountTable::kAll && table_.LandOfRow(r) < 0) continue;
            figure(c, RowTop(r), table_.Count(c, r), takesPart);
            if (r < kIncomeRows || r == QMRMECBuildCountTable::kAll) figure(c, RowTop(r) + 14, table_.Income(c, r), takesPart);
        }
    }
    SelectObject(dc, oldFont);
}

int QMRMECBuildCountWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
        case WM_DESTROY:
            SavePlacement(kClassName);
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hwnd, &paint);
            Paint(dc);
            EndPaint(hwnd, &paint);
            return 1;
        }
        case WM_ERASEBKGND:
            m.result = 1;
            return 1;
        case WM_CLOSE:
        case WM_RBUTTONDOWN:
            if (owner_) PostMessageA(owner_, kClosed, 1, 0);
            return 1;
        case WM_MOVING:
            ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
            return 0;
        case kRecount:
            table_.Recount();
            InvalidateRect(hwnd, nullptr, FALSE);
            return 1;
        case kRemoved:
        case kAdded:
            if (table_.Change(static_cast<int>(m.wParam), static_cast<int>(m.lParam), m.msg == kAdded ? 1 : -1) >= 0)
                InvalidateRect(hwnd, nullptr, FALSE);
            return 1;
        default:
            return 0;
    }
}
