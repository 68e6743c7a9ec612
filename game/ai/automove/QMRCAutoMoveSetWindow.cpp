#include "game/ai/automove/QMRCAutoMoveSetWindow.h"


#include "framework/swStripButtonFamily.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCMessageIds.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

const char* const QMRCAutoMoveSetWindow::kClassName = "QMRC_AUTOMOVESETWINDOW_CNAME";

namespace {

const int kFont12 = 6;  // the game's 12-pixel regular font
const RECT kWhole = {0, 0, QMRCAutoMoveSetWindow::kClientWidth, QMRCAutoMoveSetWindow::kClientHeight};

bool MayStartSelection(const QMRCAutoMoveFacts& f) { return f.actionPhase && f.waitingForUser && !f.mapBusy; }

}  // namespace

QMRCAutoMoveSetWindow::QMRCAutoMoveSetWindow(swCWindow* parent, QMRCGameState& state,
                                             const QMRCAutoMoveFactSource& facts)
    : swCWindow(kClassName, parent), state_(state), facts_(facts) {
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

QMRCAutoMoveSetWindow::~QMRCAutoMoveSetWindow() = default;

bool QMRCAutoMoveSetWindow::Create() {
    style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU;
    exStyle = WS_EX_TOOLWINDOW;
    text = "オート移動";
    x = state_.options.leftInfoPanel ? state_.GetInfoPanelWidth() : GetSystemMetrics(SM_CXVSCROLL);
    y = 0;
    width = kClientWidth;
    height = kClientHeight;
    if (!swCWindow::Create()) return false;
    RestorePlacement(kClassName, false, false);
    RECT window, client;
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    SetWindowPos(hwnd, nullptr, 0, 0, kClientWidth + (window.right - window.left) - client.right,
                 kClientHeight + (window.bottom - window.top) - client.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    const QMRCAutoMoveFacts facts = facts_.AutoMoveFacts();
    DrawNameAndCount(facts);
    for (swCStripButton* b : {
             static_cast<swCStripButton*>(new swCAutoMoveSubButton(this, 0, SelectButton, 12, 12)),
             static_cast<swCStripButton*>(new swCAutoMoveSubButton(this, 1, DestinationButton, 12, 38)),
             static_cast<swCStripButton*>(new swCAutoMoveSubButton(this, 2, ConfirmButton, 12, 64)),
             static_cast<swCStripButton*>(new swCAutoMoveSubButton(this, 3, RunButton, 96, 64)),
             static_cast<swCStripButton*>(new swCAutoMoveSubButton(this, 4, CancelButton, 196, 64))})
        b->latch = false;  // the held-down look follows the game's step
    SetRunButton(facts);
    SetButton(CancelButton, false, false);
    SetIdleButtons(facts);
    if (facts.selecting) RefreshByStep(facts);  // reopened during a selection
    ShowWindow(hwnd, SW_SHOWNA);
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    UpdateWindow(hwnd);
    return true;
}

swCStripButton* QMRCAutoMoveSetWindow::Button(int id) const {
    if (!hwnd) return nullptr;
    return dynamic_cast<swCStripButton*>(swCWindow::FromHandle(GetDlgItem(hwnd, id)));
}

void QMRCAutoMoveSetWindow::SetButton(int id, bool enabled, bool held) {
    swCStripButton* b = Button(id);
    if (!b) return;
    const bool changed = b->alwaysPushed != held || (IsWindowEnabled(b->hwnd) != FALSE) != enabled;
    b->alwaysPushed = held;
    EnableWindow(b->hwnd, enabled ? TRUE : FALSE);
    if (changed) {
        InvalidateRect(b->hwnd, nullptr, FALSE);
        UpdateWindow(b->hwnd);
    }
}

bool QMRCAutoMoveSetWindow::IsButtonEnabled(int id) const {
    swCStripButton* b = Button(id);
    return b && IsWindowEnabled(b->hwnd);
}

bool QMRCAutoMoveSetWindow::IsButtonHeld(int id) const {
    swCStripButton* b = Button(id);
    return b && b->alwaysPushed;
}

void QMRCAutoMoveSetWindow::SetIdleButtons(const QMRCAutoMoveFacts& facts) {
    SetButton(SelectButton, MayStartSelection(facts), false);
    SetButton(DestinationButton, false, false);
    SetButton(ConfirmButton, false, false);
}

void QMRCAutoMoveSetWindow::SetRunButton(const QMRCAutoMoveFacts& facts) {
    SetButton(RunButton, facts.actionPhase && facts.pending && !facts.mapBusy && !facts.selecting, false);
}

void QMRCAutoMoveSetWindow::RefreshByStep(const QMRCAutoMoveFacts& facts) {
    enum { None, Selecting = SelectButton, Choosing = DestinationButton, Confirming = ConfirmButton };
    int step = !facts.selecting ? Selecting : facts.step == 0 ? Choosing : Confirming;
    if (!facts.selecting) {
        SetButton(CancelButton, false, false);
        SetIdleButtons(facts);
        if (!IsButtonEnabled(SelectButton)) step = None;
    } else {
        SetButton(CancelButton, true, false);
    }
    if (step == None) return;
    SetButton(SelectButton, step == Selecting, step == Choosing);
    // Going on to the destination needs a troop: only the troop-added refresh enables it.
    SetButton(DestinationButton, false, step == Confirming);
    SetButton(ConfirmButton, step == Confirming, false);
}

void QMRCAutoMoveSetWindow::DrawNameAndCount(const QMRCAutoMoveFacts& facts) {
    shownCount_ = QMRCAutoMovePicture::CountText(facts.count);
    shownName_ = facts.count > 0 ? facts.firstName : std::string();
    picture_.Draw(shownName_, facts.count, QMRCGamePictures::Current()->fonts[kFont12], hwnd);
}

void QMRCAutoMoveSetWindow::PostToMain(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND main = GetParent(hwnd);
    if (main) PostMessageA(main, message, wParam, lParam);
}

int QMRCAutoMoveSetWindow::OnCommand(swCMessage&, int id, int code) {
    if (code != BN_CLICKED) return 0;
    const QMRCAutoMoveFacts facts = facts_.AutoMoveFacts();
    switch (id) {
    case SelectButton:
        // The user's wait may have ended between the refresh and the click.
        if (facts.actionPhase && facts.waitingForUser) PostToMain(QMRCMainMsg::AutoMoveSelect);
        return 1;
    case DestinationButton: PostToMain(QMRCMainMsg::AutoMoveDestination); return 1;
    case ConfirmButton: PostToMain(QMRCMainMsg::AutoMoveChosen, 0, 0); return 1;
    case RunButton:
        SetButton(RunButton, false, false);  // one run per press
        if (facts.actionPhase && facts.waitingForUser) PostToMain(QMRCMainMsg::RunAutoMoves);
        return 1;
    case CancelButton: PostToMain(QMRCMainMsg::AutoMoveClear); return 1;
    }
    return 0;
}

int QMRCAutoMoveSetWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case AutoMoveSetRefresh: {
        const QMRCAutoMoveFacts facts = facts_.AutoMoveFacts();
        RefreshByStep(facts);
        DrawNameAndCount(facts);
        SetRunButton(facts);
        UpdateWindow(hwnd);
        return 1;
    }
    case AutoMoveSetTroopAdded: {
        const QMRCAutoMoveFacts facts = facts_.AutoMoveFacts();
        if (facts.selecting && facts.step == 0) SetButton(DestinationButton, facts.count > 0, false);
        DrawNameAndCount(facts);
        UpdateWindow(hwnd);
        return 1;
    }
    case AutoMoveSetIdle: {
        const QMRCAutoMoveFacts facts = facts_.AutoMoveFacts();
        SetIdleButtons(facts);
        SetRunButton(facts);
        return 1;
    }
    case AutoMoveSetDisable:
        for (int id : {SelectButton, DestinationButton, RunButton, ConfirmButton, CancelButton})
            SetButton(id, false, false);
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        picture_.Blit(dc, kWhole);
        EndPaint(hwnd, &ps);
        return 1;
    }
    case WM_ERASEBKGND: {
        HDC dc = reinterpret_cast<HDC>(m.wParam);
        RECT r;
        GetClipBox(dc, &r);
        if (picture_.Blit(dc, r)) InvalidateRect(hwnd, &r, FALSE);
        m.result = 1;
        return 1;
    }
    case WM_CLOSE:
        PostToMain(QMRCMainMsg::ToggleAutoMoveWindow);  // the main window cancels a selection first
        m.result = 0;
        return 1;
    case WM_CTLCOLORBTN:
        m.result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        return 1;
    case WM_DESTROY:
        SavePlacement(kClassName);
        return 0;
    }
    return 0;
}
