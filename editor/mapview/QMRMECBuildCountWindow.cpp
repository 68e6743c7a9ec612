#include "editor/mapview/QMRMECBuildCountWindow.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "editor/document/QMRMECDocument.h"
#include "framework/swApplication.h"
#include "framework/swError.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/LandRecord.h"
#include "gamedata/QMRCDataFiles.h"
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
const char* const QMRMECBuildCountWindow::kPictureName = "buildcnt.bmp";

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
    std::string path;
    QMRCGameState::MakeDataPath(path, kPictureName, DataKindBitmap);
    try {
        picture_.LoadFile(path.c_str(), 0);
        hasPicture_ = true;
    } catch (const swCError& error) {  // said once; the figures then stand on plain grey
        error.Show(hwnd, path.c_str());
    }
    if (!hasPicture_) {
        HDC screen = GetDC(hwnd);
        picture_.CreateCompatible(screen, kClientWidth, kClientHeight);
        ReleaseDC(hwnd, screen);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, picture_.Handle());
        RECT all = {0, 0, kClientWidth, kClientHeight};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    RestorePlacement(kClassName, false, false);
    RECT placed;
    GetWindowRect(hwnd, &placed);
    MoveInWorkArea(placed.left, placed.top, frame.right - frame.left, frame.bottom - frame.top, FALSE, 1);
    table_.Recount();
    DrawAllColumns();
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool QMRMECBuildCountWindow::HasIncomeLine(int row) { return row < kIncomeRows || row == QMRMECBuildCountTable::kAll; }

RECT QMRMECBuildCountWindow::FigureBox(int column, int row, bool income) {
    const int x = 58 + 59 * column + (column == QMRMECBuildCountTable::kTotal ? 1 : 0);
    const int y = RowTop(row) + (income ? 14 : 0);
    return RECT{x, y, x + 53, y + 12};
}

// Each figure into its black box of the picture, right-aligned; the boxes are repainted.
void QMRMECBuildCountWindow::DrawColumn(int c) {
    HFONT font = QMRCGamePictures::Current() && QMRCGamePictures::Current()->fonts[6]
                     ? QMRCGamePictures::Current()->fonts[6]
                     : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ oldBitmap = SelectObject(dc, picture_.Handle());
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    // A side that takes no part is written in grey; its buildings still count.
    const bool takesPart = c >= QMRMECBuildCountTable::kNeutral || doc_.sides[c].player != 0;
    auto figure = [&](RECT box, int value) {
        FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        COLORREF colour = value != 0 ? PALETTERGB(255, 255, 255) : PALETTERGB(200, 200, 200);
        if (!takesPart) colour = value <= 0 ? PALETTERGB(160, 160, 160) : PALETTERGB(200, 200, 200);
        SetTextColor(dc, colour);
        char text[16];
        std::snprintf(text, sizeof text, "%d", value);
        DrawTextA(dc, text, -1, &box, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
        if (hwnd) InvalidateRect(hwnd, &box, FALSE);
    };
    for (int r = 0; r < QMRMECBuildCountTable::kRows; ++r) {
        figure(FigureBox(c, r, false), table_.Count(c, r));
        if (HasIncomeLine(r)) figure(FigureBox(c, r, true), table_.Income(c, r));
    }
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
}

void QMRMECBuildCountWindow::DrawAllColumns() {
    for (int c = 0; c < QMRMECBuildCountTable::kColumns; ++c) DrawColumn(c);
}

int QMRMECBuildCountWindow::OnMessage(swCMessage& m) {
    auto drawPicture = [&](HDC target, const RECT& area) {
        HDC source = CreateCompatibleDC(target);
        HGDIOBJ old = SelectObject(source, picture_.Handle());
        BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, source, area.left,
               area.top, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
    };
    switch (m.msg) {
        case WM_DESTROY:
            SavePlacement(kClassName);
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hwnd, &paint);
            drawPicture(dc, RECT{0, 0, kClientWidth, kClientHeight});
            EndPaint(hwnd, &paint);
            return 1;
        }
        case WM_ERASEBKGND: {
            if (!hasPicture_) return 0;
            HDC target = reinterpret_cast<HDC>(m.wParam);
            RECT area;
            if (GetClipBox(target, &area) == ERROR) GetClientRect(hwnd, &area);
            drawPicture(target, area);
            m.result = 1;
            return 1;
        }
        case WM_CLOSE:
        case WM_RBUTTONDOWN:
            if (owner_) PostMessageA(owner_, kClosed, 1, 0);
            return 1;
        case WM_MOVING:
            ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
            return 0;
        case kRecount:
            table_.Recount();
            DrawAllColumns();
            return 1;
        case kRemoved:
        case kAdded: {
            const int column =
                table_.Change(static_cast<int>(m.wParam), static_cast<int>(m.lParam), m.msg == kAdded ? 1 : -1);
            if (column >= 0) {
                DrawColumn(column);
                DrawColumn(QMRMECBuildCountTable::kTotal);
            }
            return 1;
        }
        default:
            return 0;
    }
}
