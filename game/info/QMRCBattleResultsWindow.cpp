#include "game/info/QMRCBattleResultsWindow.h"

#include <cstdio>

#include "framework/swError.h"
#include "game/info/QMRCInfoWindowHost.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/uikit/QMRCMessageIds.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

const char* const QMRCBattleResultsWindow::kClassName = "QMRC_SENKAINFOWINDOW_CNAME";

namespace {

const int kFont16 = 2;

// The tops of the twelve number rows; the captions beside them are part of the picture.
const int kRowTops[12] = {32, 52, 72, 124, 144, 164, 216, 236, 256, 308, 328, 348};
}  // namespace

BattleResultTurns BattleResultTurnRow(int turnLimit, int turn) {
    return {turnLimit, turn, static_cast<int64_t>(turnLimit) - turn};
}

std::string FormatBattleResultNumber(int64_t value) {
    if (value < 0) return "--------";
    if (value > 999999999) value = 999999999;
    char text[16];
    std::snprintf(text, sizeof text, "%9d", static_cast<int>(value));
    return text;
}

QMRCBattleResultsWindow::QMRCBattleResultsWindow(QMRCInfoWindowHost& host)
    : swCWindow(kClassName, host.MainWindow()), host_(host) {
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    std::string path;
    QMRCGameState::MakeDataPath(path, "senka.bmp", DataKindBitmap);
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return;
    try {
        std::unique_ptr<swCBitmap> picture(new swCBitmap);
        picture->LoadFile(path.c_str(), 0);
        picture_ = std::move(picture);
    } catch (const swCError&) {  // the window stays empty: the numbers belong on the picture
    }
}

bool QMRCBattleResultsWindow::Create() {
    style = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU;
    exStyle = WS_EX_TOOLWINDOW;
    text = "戦果表";
    x = y = 0;
    width = height = 40;
    if (!swCWindow::Create()) return false;
    if (picture_ && picture_->Handle()) {
        HDC screen = GetDC(hwnd);
        back_.reset(new swCBitmap);
        back_->CreateCompatible(screen, kWidth, kHeight);
        ReleaseDC(hwnd, screen);
    }
    RECT want = {0, 0, kWidth, kHeight};
    AdjustWindowRectEx(&want, style, FALSE, exStyle);
    const POINT topLeft = InfoWindowDefaultTopLeft(host_);
    const RECT placed = ReadInfoWindowPlacement(kClassName, {topLeft.x, topLeft.y, 0, 0});
    MoveInWorkArea(placed.left, placed.top, want.right - want.left, want.bottom - want.top, TRUE, 0);
    DrawNumbers();
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ShowWindow(hwnd, SW_SHOWNA);
    UpdateWindow(hwnd);
    return true;
}

void QMRCBattleResultsWindow::DrawNumbers() {
    if (!back_ || !back_->Handle() || !picture_ || !picture_->Handle()) return;
    QMRCGameState& state = host_.State();
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ oldBitmap = SelectObject(dc, back_->Handle());
    HDC source = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(source, picture_->Handle());
    BitBlt(dc, 0, 0, kWidth, kHeight, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
    const int viewer = host_.Board().GetViewingCountry();
    if (viewer >= 0 && viewer < CountryCount) {
        const CountryRecord& country = state.GetCountry(viewer);
        int64_t buildings = 0, foreign = 0;
        for (const BuildingRecord& b : state.mapContents.buildings) {
            ++buildings;
            const int owner = b.owner - 1;
            if (owner < 0 || owner >= CountryCount || !state.IsAllied(viewer, owner)) ++foreign;
        }
        const BattleResultTurns turns = BattleResultTurnRow(host_.TurnLimit(), host_.Board().GetTurn());
        const int64_t values[12] = {
            turns.limit, turns.turn, turns.left,
            country.incomeTotal, country.spendingTotal, country.incomeTotal - country.spendingTotal,
            country.membersFielded, country.membersLost,
            static_cast<int64_t>(country.membersFielded) - country.membersLost,
            buildings, foreign, buildings - foreign,
        };
        HGDIOBJ oldFont = QMRCGamePictures::Current()->SelectFont(dc, kFont16);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, PALETTERGB(0, 0, 0));
        for (int i = 0; i < 12; ++i) {
            const std::string text = FormatBattleResultNumber(values[i]);
            // "%9d" pads to the right edge in the fixed-pitch font.
            RECT r = {133, kRowTops[i], 205, kRowTops[i] + 16};
            DrawTextA(dc, text.c_str(), -1, &r, DT_NOPREFIX);
        }
        if (oldFont) SelectObject(dc, oldFont);
    }
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
}

int QMRCBattleResultsWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case Redraw:
    case Refresh:
        DrawNumbers();
        InvalidateRect(hwnd, nullptr, FALSE);
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        if (back_ && back_->Handle()) {
            HDC source = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(source, back_->Handle());
            BitBlt(dc, 0, 0, kWidth, kHeight, source, 0, 0, SRCCOPY);
            SelectObject(source, old);
            DeleteDC(source);
        }
        EndPaint(hwnd, &paint);
        return 1;
    }
    case WM_ERASEBKGND:
        if (!back_ || !back_->Handle()) return 0;  // the window's own grey, without the picture
        m.result = 1;
        return 1;
    case WM_CLOSE:
    case WM_RBUTTONDOWN:
        host_.PostMain(QMRCMainMsg::CloseBattleResults);
        return 1;
    case WM_LBUTTONDOWN:
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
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
