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
const int kFont12 = 6;

struct Row {
    int top;
    const char* caption;
};
const Row kRows[12] = {
    {32, "ターン制限"}, {52, "現在ターン"}, {72, "残りターン"},
    {124, "軍資金収入"}, {144, "軍資金支出"}, {164, "軍資金収支"},
    {216, "投入機数"}, {236, "損失機数"}, {256, "残存機数"},
    {308, "建物総数"}, {328, "敵・中立建物"}, {348, "自軍・同盟建物"},
};
const char* const kHeadings[4] = {"ターン", "軍資金", "兵力", "建物"};

// Without the picture: the four headings and each row's caption, drawn once.
void DrawCaptions(HDC dc, HFONT headingFont, HFONT captionFont) {
    RECT all = {0, 0, QMRCBattleResultsWindow::kWidth, QMRCBattleResultsWindow::kHeight};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, PALETTERGB(0, 0, 0));
    for (int g = 0; g < 4; ++g) {
        HGDIOBJ old = headingFont ? SelectObject(dc, headingFont) : nullptr;
        RECT r = {8, 8 + 92 * g, 208, 28 + 92 * g};
        DrawTextA(dc, kHeadings[g], -1, &r, DT_LEFT | DT_NOPREFIX | DT_SINGLELINE);
        if (old) SelectObject(dc, old);
        MoveToEx(dc, 8, 26 + 92 * g, nullptr);
        LineTo(dc, 208, 26 + 92 * g);
    }
    HGDIOBJ old = captionFont ? SelectObject(dc, captionFont) : nullptr;
    for (const Row& row : kRows) {
        RECT r = {16, row.top + 2, 130, row.top + 16};
        DrawTextA(dc, row.caption, -1, &r, DT_LEFT | DT_NOPREFIX | DT_SINGLELINE);
        RECT box = {131, row.top - 1, 207, row.top + 17};
        FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    }
    if (old) SelectObject(dc, old);
}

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
    } catch (const swCError&) {  // the window draws its own captions
    }
}

bool QMRCBattleResultsWindow::Create() {
    style = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU;
    exStyle = WS_EX_TOOLWINDOW;
    text = "戦果表";
    x = y = 0;
    width = height = 40;
    if (!swCWindow::Create()) return false;
    HDC screen = GetDC(hwnd);
    back_.reset(new swCBitmap);
    back_->CreateCompatible(screen, kWidth, kHeight);
    ReleaseDC(hwnd, screen);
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
    if (!back_ || !back_->Handle()) return;
    QMRCGameState& state = host_.State();
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ oldBitmap = SelectObject(dc, back_->Handle());
    if (picture_ && picture_->Handle()) {
        HDC source = CreateCompatibleDC(screen);
        HGDIOBJ old = SelectObject(source, picture_->Handle());
        BitBlt(dc, 0, 0, kWidth, kHeight, source, 0, 0, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
    } else {
        DrawCaptions(dc, QMRCGamePictures::Current()->fonts[kFont16], QMRCGamePictures::Current()->fonts[kFont12]);
    }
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
            RECT r = {133, kRows[i].top, 205, kRows[i].top + 16};
            DrawTextA(dc, text.c_str(), -1, &r, DT_NOPREFIX | DT_SINGLELINE | DT_RIGHT);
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
