#include "game/shell/QMRCAutoMoveSetWindow.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "framework/swError.h"
#include "framework/swStripButtonFamily.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/gamestate/QMRCGameStateServices.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/shell/QMRCMainWindow.h"
#include "game/uikit/QMRCMessageIds.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

const char* const QMRCAutoMoveSetWindow::kClassName = "QMRC_AUTOMOVESETWINDOW_CNAME";

namespace {
const int kFont12 = 6;  // the game's 12-pixel regular font
const RECT kNameBox = {88, 16, 282, 30};
const RECT kNameText = {89, 17, 281, 29};
const RECT kCountBox = {239, 38, 257, 50};

// A missing picture is no reason to refuse the window: it opens without one.
std::unique_ptr<swCBitmap> LoadPicture() {
    std::string path;
    QMRCGameState::MakeDataPath(path, "automove.bmp", DataKindBitmap);
    std::unique_ptr<swCBitmap> picture(new swCBitmap);
    try {
        picture->LoadFile(path.c_str(), 0);
    } catch (swCError* error) {
        delete error;
        return nullptr;
    }
    return picture;
}

class BitmapDc {
public:
    explicit BitmapDc(HBITMAP bitmap) : dc(CreateCompatibleDC(nullptr)), old_(SelectObject(dc, bitmap)) {}
    ~BitmapDc() {
        SelectObject(dc, old_);
        DeleteDC(dc);
    }
    HDC dc;

private:
    HGDIOBJ old_;
};
}  // namespace

QMRCAutoMoveSetWindow::QMRCAutoMoveSetWindow(QMRCMainWindow& main) : swCWindow(kClassName, &main), main_(main) {
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    picture_ = LoadPicture();
    if (picture_) clean_ = LoadPicture();
    if (!clean_) picture_.reset();  // drawing needs both
}

bool QMRCAutoMoveSetWindow::Create() {
    style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU;
    exStyle = WS_EX_TOOLWINDOW;
    text = "オート移動";
    x = main_.State().options.leftInfoPanel ? 216 : GetSystemMetrics(SM_CXVSCROLL);
    y = 0;
    width = kClientWidth;
    height = kClientHeight;
    if (!swCWindow::Create()) return false;
    RestorePlacement(kClassName, false, false);
    RECT frame, client;
    GetWindowRect(hwnd, &frame);
    GetClientRect(hwnd, &client);
    SetWindowPos(hwnd, nullptr, 0, 0, kClientWidth + (frame.right - frame.left) - client.right,
                 kClientHeight + (frame.bottom - frame.top) - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    DrawSelection();
    new swCAutoMoveSubButton(this, 0, SelectButton, 12, 12);
    new swCAutoMoveSubButton(this, 1, RouteButton, 12, 38);
    new swCAutoMoveSubButton(this, 2, ApplyButton, 12, 64);
    new swCAutoMoveSubButton(this, 3, RunButton, 96, 64);
    SetRunButton();
    new swCAutoMoveSubButton(this, 4, CancelButton, 196, 64);
    SetButton(CancelButton, false, false);
    SetIdleButtons();
    RefreshByStage();
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    UpdateWindow(hwnd);
    return true;
}

swCStripButton* QMRCAutoMoveSetWindow::Button(int id) const {
    return dynamic_cast<swCStripButton*>(swCWindow::FromHandle(GetDlgItem(hwnd, id)));
}

void QMRCAutoMoveSetWindow::SetButton(int id, bool enabled, bool held) {
    swCStripButton* b = Button(id);
    if (!b) return;
    b->alwaysPushed = held;
    EnableWindow(b->hwnd, enabled ? TRUE : FALSE);
    InvalidateRect(b->hwnd, nullptr, FALSE);
}

bool QMRCAutoMoveSetWindow::MayStartSelection() const {
    const QMRCGameState& state = main_.State();
    return state.gameRunning && state.waitingForUser && !state.mapClickBusy &&
           const_cast<QMRCMainWindow&>(main_).Starter().Host().Turn().phase == PhaseAction;
}

bool QMRCAutoMoveSetWindow::MayRunPending() const {
    QMRCMainWindow& main = const_cast<QMRCMainWindow&>(main_);
    const QMRCGameState& state = main.State();
    return state.gameRunning && main.Starter().Host().Turn().phase == PhaseAction && !state.mapClickBusy &&
           !main.Starter().Host().Commands().State().autoMoveSelectionMode &&
           main.Starter().Host().Services().HasPendingAutoMove();
}

void QMRCAutoMoveSetWindow::SetIdleButtons() {
    SetButton(SelectButton, MayStartSelection(), false);
    SetButton(RouteButton, false, false);
    SetButton(ApplyButton, false, false);
}

void QMRCAutoMoveSetWindow::SetRunButton() { SetButton(RunButton, MayRunPending(), false); }

// The stage decides which button is held down (the stage under way) and which is next.
void QMRCAutoMoveSetWindow::RefreshByStage() {
    const QMRCCommandState& command = main_.Starter().Host().Commands().State();
    if (!command.autoMoveSelectionMode) {
        SetButton(CancelButton, false, false);
        SetIdleButtons();
        return;
    }
    SetButton(CancelButton, true, false);
    const bool choosingTroops = command.autoMoveStep == 0;
    SetButton(SelectButton, false, choosingTroops);
    SetButton(RouteButton, choosingTroops && !command.selection.empty(), !choosingTroops);
    SetButton(ApplyButton, !choosingTroops, false);
}

void QMRCAutoMoveSetWindow::DrawSelection() {
    if (!picture_ || !clean_) return;
    QMRCGameState& state = main_.State();
    const QMRCCommandState& command = main_.Starter().Host().Commands().State();
    BitmapDc canvas(picture_->Handle());
    {
        BitmapDc clean(clean_->Handle());
        BitBlt(canvas.dc, 0, 0, kClientWidth, kClientHeight, clean.dc, 0, 0, SRCCOPY);
    }
    FillRect(canvas.dc, &kNameBox, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetBkMode(canvas.dc, TRANSPARENT);
    SetTextColor(canvas.dc, PALETTERGB(255, 255, 255));
    HGDIOBJ old = state.fonts[kFont12] ? SelectObject(canvas.dc, state.fonts[kFont12]) : nullptr;
    if (!command.selection.empty()) {
        const int country = main_.Starter().Host().Turn().currentCountry;
        if (const TroopRecord* t = state.GetTroop(country, command.selection.front())) {
            RECT r = kNameText;
            DrawTextA(canvas.dc, t->name, static_cast<int>(strnlen(t->name, sizeof t->name)), &r,
                      DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    }
    char number[16];
    std::snprintf(number, sizeof number, "%3d", static_cast<int>(command.selection.size()));
    RECT r = kCountBox;
    DrawTextA(canvas.dc, number, -1, &r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (old) SelectObject(canvas.dc, old);
    if (hwnd) {
        InvalidateRect(hwnd, &kNameBox, FALSE);
        InvalidateRect(hwnd, &kCountBox, FALSE);
    }
}

int QMRCAutoMoveSetWindow::OnCommand(swCMessage&, int id, int code) {
    if (code != BN_CLICKED) return 0;
    const HWND main = main_.hwnd;
    switch (id) {
    case SelectButton:
        if (MayStartSelection()) PostMessageA(main, QMRCMainMsg::AutoMoveSelect, 0, 0);
        return 1;
    case RouteButton:
        PostMessageA(main, QMRCMainMsg::AutoMoveDestination, 0, 0);
        return 1;
    case ApplyButton:
        PostMessageA(main, QMRCMainMsg::AutoMoveChosen, 0, 0);
        return 1;
    case RunButton:
        SetButton(RunButton, false, false);  // once: the main window answers with a refresh
        if (MayRunPending()) PostMessageA(main, QMRCMainMsg::RunAutoMoves, 0, 0);
        return 1;
    case CancelButton:
        PostMessageA(main, QMRCMainMsg::AutoMoveClear, 0, 0);
        return 1;
    }
    return 0;
}

int QMRCAutoMoveSetWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case Refresh:
        RefreshByStage();
        DrawSelection();
        SetRunButton();
        UpdateWindow(hwnd);
        return 1;
    case TroopAdded:
        SetButton(RouteButton, true, false);
        DrawSelection();
        UpdateWindow(hwnd);
        return 1;
    case IdleRefresh:
        if (!main_.Starter().Host().Commands().State().autoMoveSelectionMode) SetIdleButtons();
        SetRunButton();
        return 1;
    case DisableAll:
        for (int id : {SelectButton, RouteButton, ApplyButton, RunButton, CancelButton}) SetButton(id, false, false);
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (picture_) {
            BitmapDc source(picture_->Handle());
            BitBlt(dc, 0, 0, kClientWidth, kClientHeight, source.dc, 0, 0, SRCCOPY);
        }
        EndPaint(hwnd, &ps);
        return 1;
    }
    case WM_ERASEBKGND: {
        HDC dc = reinterpret_cast<HDC>(m.wParam);
        RECT r;
        GetClipBox(dc, &r);
        if (picture_) {
            BitmapDc source(picture_->Handle());
            BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, source.dc, r.left, r.top, SRCCOPY);
        }
        m.result = 1;
        return 1;
    }
    case WM_CTLCOLORBTN:
        m.result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        return 1;
    case WM_CLOSE:
        PostMessageA(main_.hwnd, QMRCMainMsg::ToggleAutoMoveWindow, 0, 0);
        return 1;
    case WM_DESTROY:
        SavePlacement(kClassName);
        return 0;
    }
    return 0;
}
