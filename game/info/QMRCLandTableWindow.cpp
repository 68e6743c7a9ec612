#include "game/info/QMRCLandTableWindow.h"

#include <algorithm>
#include <cstring>

#include "game/info/QMRCDetailPicture.h"
#include "game/info/QMRCInfoWindowHost.h"
#include "game/info/QMRCLandColumns.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCListSizing.h"
#include "game/uikit/QMRCMessageIds.h"
#include "gamedata/QMRCGameState.h"

namespace {

const int kFontText = 6;

const QMRCLandTableInfo kTables[3] = {
    {"QMRC_LANDMOVELISTWINDOW_CNAME", "地形移動表", "list_move.bmp", 616, 26, QMRCMainMsg::CloseLandMoveList},
    {"QMRC_LANDAVOIDLISTWINDOW_CNAME", "地形回避表", "list_avoid.bmp", 616, 26, QMRCMainMsg::CloseLandAvoidList},
    {"QMRC_LANDTRANSPORTLISTWINDOW_CNAME", "輸送可能地形（搭載及び発進が可能となる地形）", "list_carry.bmp", 316, 11,
     QMRCMainMsg::CloseLandTransportList},
};


void Blit(HDC dc, int x, int y, int w, int h, HBITMAP source, int sx, int sy) {
    HDC from = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(from, source);
    BitBlt(dc, x, y, w, h, from, sx, sy, SRCCOPY);
    SelectObject(from, old);
    DeleteDC(from);
}

std::unique_ptr<swCBitmap> LoadPart(const char* file, int right, int bottom) {
    std::unique_ptr<swCBitmap> whole = LoadBitmapFolderPicture(file);
    if (!whole) return nullptr;
    const SIZE size = whole->GetSize();
    if (size.cx < right || size.cy < bottom) return nullptr;
    return whole;
}

// The top of row r of a table (movement and evasion rows start at 100, transport rows at 98).
int RowTop(int kind, int row) { return kind == LandTableTransport ? 98 + 20 * row : 100 + 20 * row; }

}  // namespace

const QMRCLandTableInfo& GetLandTableInfo(int kind) { return kTables[std::max(0, std::min(kind, 2))]; }

std::string GetLandTableCell(const QMRCGameState& state, int kind, int landType, int row, QMRCDialogBuild build) {
    switch (kind) {
    case LandTableMove: return GetLandMoveCell(state, landType, row);
    case LandTableEvasion: return GetLandEvasionCell(state, landType, row);
    default: return GetLandTransportCell(state, landType, row + 1, build);
    }
}

void DrawVerticalText(HDC dc, int x, int y, const char* text) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; y += 12) {
        const bool lead = (*p >= 0x81 && *p <= 0x9F) || (*p >= 0xE0 && *p <= 0xFC);
        if (lead && p[1]) {
            if (p[0] == 0x81 && p[1] == 0x5B) TextOutA(dc, x + 4, y, "l", 1);  // "ー" stands upright
            else TextOutA(dc, x, y, reinterpret_cast<const char*>(p), 2);
            p += 2;
        } else {
            TextOutA(dc, x, y, reinterpret_cast<const char*>(p), 1);
            ++p;
        }
    }
}

// ---- Column list ----------------------------------------------------------------------------

QMRCLandTableList::QMRCLandTableList(swCWindow* parent, QMRCInfoWindowHost& host, int kind)
    : swCListBox(parent, kControlId, LBS_OWNERDRAWFIXED | LBS_MULTICOLUMN | WS_HSCROLL | LBS_DISABLENOSCROLL |
                                         LBS_NOINTEGRALHEIGHT | LBS_NOTIFY),
      host_(host), kind_(kind) {
    columns_ = LoadPart(GetLandTableInfo(kind).picture, 84, GetLandTableInfo(kind).height);
}

void QMRCLandTableList::DrawItem(DRAWITEMSTRUCT* item) {
    QMRCGameState& state = host_.State();
    const int t = static_cast<int>(item->itemData);
    if (item->itemID == static_cast<UINT>(-1) || t < 0 || t >= state.GetLandCount() || !state.FindLand(t)) return;
    const QMRCLandTableInfo& info = GetLandTableInfo(kind_);
    HDC dc = item->hDC;
    const int x = item->rcItem.left, y = item->rcItem.top;
    if (columns_) {
        Blit(dc, x, y, kColumnWidth, info.height, columns_->Handle(), 64, 0);
    } else {
        RECT r = {x, y, x + kColumnWidth, y + info.height};
        FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(160, 160, 160));
        HGDIOBJ old = SelectObject(dc, pen);
        MoveToEx(dc, x + kColumnWidth - 1, y, nullptr);
        LineTo(dc, x + kColumnWidth - 1, y + info.height);
        for (int r2 = 0; r2 <= info.rows; ++r2) {
            MoveToEx(dc, x, y + RowTop(kind_, r2) - 4, nullptr);
            LineTo(dc, x + kColumnWidth, y + RowTop(kind_, r2) - 4);
        }
        SelectObject(dc, old);
        DeleteObject(pen);
    }
    QMRCGamePictures::Current()->DrawLandIcon(dc, x + 2, y + 76, t, 0, false, 16);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, PALETTERGB(0, 0, 0));
    HGDIOBJ oldFont = QMRCGamePictures::Current()->SelectFont(dc, kFontText);
    const LandRecord* land = state.FindLand(t);
    const std::string name(land->name, strnlen(land->name, sizeof land->name));
    DrawVerticalText(dc, x + 4, y + 2, name.c_str());
    for (int r = 0; r < info.rows; ++r) {
        const std::string text = GetLandTableCell(state, kind_, t, r, host_.Build());
        if (kind_ == LandTableTransport) {
            RECT cell = {x + 2, y + RowTop(kind_, r + 1) - 20, x + 14, y + RowTop(kind_, r + 1) - 8};
            DrawTextA(dc, text.c_str(), -1, &cell, DT_LEFT | DT_NOPREFIX | DT_SINGLELINE);
        } else {
            RECT cell = {x + 3, y + RowTop(kind_, r), x + 15, y + RowTop(kind_, r) + 12};
            DrawTextA(dc, text.c_str(), -1, &cell, DT_CENTER | DT_NOPREFIX | DT_SINGLELINE);
        }
    }
    if (oldFont) SelectObject(dc, oldFont);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
}

// ---- Window ---------------------------------------------------------------------------------

QMRCLandTableWindow::QMRCLandTableWindow(QMRCInfoWindowHost& host, int kind)
    : QMRCListWindow(GetLandTableInfo(kind).className, host.MainWindow()), host_(host), kind_(kind) {
    captions_ = LoadPart(GetLandTableInfo(kind).picture, kCaptionWidth, GetLandTableInfo(kind).height);
}

int QMRCLandTableWindow::ColumnCount() const {
    return list_ && list_->hwnd ? static_cast<int>(SendMessageA(list_->hwnd, LB_GETCOUNT, 0, 0)) : 0;
}

bool QMRCLandTableWindow::Create() {
    const QMRCLandTableInfo& info = GetLandTableInfo(kind_);
    if (!CreateFrame(info.title)) return false;
    if (!captions_) MakeDetailCanvas(parent && parent->hwnd ? parent->hwnd : hwnd, info.picture, 1, 1);  // reported once
    const int hscroll = GetSystemMetrics(SM_CYHSCROLL);
    frameHeight_ += hscroll;  // the list's scroll bar is part of the fixed height
    const POINT topLeft = InfoWindowDefaultTopLeft(host_);
    const RECT placed = ReadInfoWindowPlacement(
        info.className, {topLeft.x, topLeft.y, topLeft.x + frameWidth_ + kDefaultClientWidth, 0});
    list_ = new QMRCLandTableList(this, host_, kind_);
    list_->CreateAt(kCaptionWidth, 0, std::max(0, static_cast<int>(placed.right - placed.left) - frameWidth_ - kCaptionWidth),
                    info.height + hscroll);
    SendMessageA(list_->hwnd, LB_SETCOLUMNWIDTH, QMRCLandTableList::kColumnWidth, 0);
    SendMessageA(list_->hwnd, LB_SETITEMHEIGHT, 0, info.height);
    swCStatic* corner = new swCStatic(this, 1002, 0);
    corner->CreateAt(0, info.height, kCaptionWidth, hscroll);
    QMRCGameState& state = host_.State();
    for (int t = 0; t < state.GetLandCount(); ++t) {
        const LRESULT at = SendMessageA(list_->hwnd, LB_ADDSTRING, 0, static_cast<LPARAM>(t));
        SendMessageA(list_->hwnd, LB_SETITEMDATA, at, static_cast<LPARAM>(t));
    }
    MoveInWorkArea(placed.left, placed.top, placed.right - placed.left, frameHeight_ + info.height, TRUE, 1);
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ShowWindow(hwnd, SW_SHOWNA);
    UpdateWindow(hwnd);
    return true;
}

int QMRCLandTableWindow::OnCommand(swCMessage& message, int id, int code) {
    if (id == IDOK || id == IDCANCEL || id == QMRCLandTableList::kControlId) return 1;
    return swCWindow::OnCommand(message, id, code);
}

int QMRCLandTableWindow::OnMessage(swCMessage& m) {
    const QMRCLandTableInfo& info = GetLandTableInfo(kind_);
    const int hscroll = GetSystemMetrics(SM_CYHSCROLL);
    switch (m.msg) {
    case WM_SIZE:
        if (list_ && list_->hwnd)
            SetWindowPos(list_->hwnd, nullptr, 0, 0, std::max(0, LOWORD(m.lParam) - kCaptionWidth), info.height + hscroll,
                         SWP_NOMOVE | SWP_NOZORDER);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        if (captions_) {
            Blit(dc, 0, 0, kCaptionWidth, info.height, captions_->Handle(), 0, 0);
        } else {
            RECT all = {0, 0, kCaptionWidth, info.height};
            FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        }
        EndPaint(hwnd, &paint);
        return 1;
    }
    case WM_ERASEBKGND:
        return 0;
    case WM_GETMINMAXINFO: {
        MINMAXINFO* mm = reinterpret_cast<MINMAXINFO*>(m.lParam);
        mm->ptMaxSize.y = mm->ptMinTrackSize.y = mm->ptMaxTrackSize.y = frameHeight_ + info.height;
        mm->ptMaxTrackSize.x = QMRCLandTableList::kColumnWidth * host_.State().GetLandCount() + frameWidth_ + kCaptionWidth;
        mm->ptMinTrackSize.x = frameWidth_ + kCaptionWidth;
        return 1;
    }
    case WM_MEASUREITEM: {
        MEASUREITEMSTRUCT* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(m.lParam);
        measure->itemWidth = QMRCLandTableList::kColumnWidth;
        measure->itemHeight = info.height;
        m.result = TRUE;
        return 1;
    }
    case WM_CTLCOLORLISTBOX:
        m.result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        return 1;
    case WM_SIZING: {
        SnapSizingToColumns(*reinterpret_cast<RECT*>(m.lParam), m.wParam, frameWidth_ + kCaptionWidth,
                            QMRCLandTableList::kColumnWidth);
        m.result = TRUE;
        return 1;
    }
    }
    return QMRCListWindow::OnMessage(m);
}

void QMRCLandTableWindow::CloseRequested() { host_.PostMain(GetLandTableInfo(kind_).closeRequest); }
