#include "editor/lists/QMRMECAutoMoveWindow.h"

#include <cstring>
#include <string>

#include "editor/document/QMRMECDocument.h"
#include "framework/swStripButtonFamily.h"
#include "game/info/QMRCInfoWindowHost.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCGameState.h"

const char* const QMRMECAutoMoveWindow::kClassName = "QMRC_AUTOMOVESETWINDOW_CNAME";

namespace {
const int kFont12 = 6;  // the document's 12-pixel font
const RECT kWhole = {0, 0, QMRMECAutoMoveWindow::kClientWidth, QMRMECAutoMoveWindow::kClientHeight};
}  // namespace

QMRMECAutoMoveWindow::QMRMECAutoMoveWindow(QMRMECAutoMoveHost& host, QMRMECDocument& doc)
    : swCWindow(kClassName, swCWindow::FromHandle(host.FrameWindow())), host_(host), doc_(doc) {
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

bool QMRMECAutoMoveWindow::Create() {
    style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    exStyle = WS_EX_TOOLWINDOW;
    text = "オート移動";
    x = y = 0;
    width = height = 40;
    if (!swCWindow::Create()) return false;
    picture_.reset(new QMRCAutoMovePicture(hwnd));
    RECT frame = {0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const int w = frame.right - frame.left, h = frame.bottom - frame.top;
    POINT origin = {32, 32};
    if (host_.FrameWindow()) ClientToScreen(host_.FrameWindow(), &origin);
    const RECT placed = ReadInfoWindowPlacement(kClassName, RECT{origin.x, origin.y, origin.x + w, origin.y + h});
    MoveInWorkArea(placed.left, placed.top, w, h, TRUE, 0);
    new swCAutoMoveSubButton(this, 0, SelectButton, 12, 12);
    new swCAutoMoveSubButton(this, 1, RouteButton, 12, 38);
    new swCAutoMoveSubButton(this, 2, ApplyButton, 12, 64);
    new swCAutoMoveSubButton(this, 4, CancelButton, 196, 64);
    for (int id : {SelectButton, RouteButton, ApplyButton, CancelButton})
        if (swCStripButton* b = Button(id)) b->latch = false;  // the window shows the stage
    DrawSelection();
    RefreshButtons();
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    return true;
}

swCStripButton* QMRMECAutoMoveWindow::Button(int id) const {
    return dynamic_cast<swCStripButton*>(swCWindow::FromHandle(GetDlgItem(hwnd, id)));
}

void QMRMECAutoMoveWindow::RefreshButtons() {
    const bool editing = doc_.IsAutoMoveEditing();
    const bool selecting = editing && doc_.AutoMoveStage() == 0;
    const bool laying = editing && doc_.AutoMoveStage() == 1;
    const int mode = doc_.tool.placementMode;
    const bool mayBegin = !editing && (mode == kPlaceTroop || mode == kPlaceReinforcement) && !doc_.tool.troopPicked &&
                          !doc_.tool.copyHeld;
    auto set = [&](int id, bool enabled, bool held) {
        swCStripButton* b = Button(id);
        if (!b) return;
        b->alwaysPushed = held;
        EnableWindow(b->hwnd, enabled ? TRUE : FALSE);
        InvalidateRect(b->hwnd, nullptr, FALSE);
    };
    set(CancelButton, editing, false);
    set(SelectButton, mayBegin, selecting);
    // Going on to the route needs a chosen troop (a refresh may follow the troop-added one).
    set(RouteButton, selecting && doc_.GetAutoMoveTroopCount() > 0, laying);
    set(ApplyButton, laying, false);
}

void QMRMECAutoMoveWindow::DrawSelection() {
    if (!picture_) return;
    const int count = doc_.GetAutoMoveTroopCount();
    std::string name;
    if (count > 0) {
        const TroopRef first = doc_.GetAutoMoveTroop(0);
        if (const TroopRecord* t = doc_.Troop(first.code, first.index)) name.assign(t->name, strnlen(t->name, sizeof t->name));
    }
    picture_->Draw(name, count, QMRCGamePictures::Current()->fonts[kFont12], hwnd);
}

int QMRMECAutoMoveWindow::OnCommand(swCMessage&, int id, int code) {
    if (code != BN_CLICKED) return 0;
    switch (id) {
    case SelectButton: host_.AutoMoveStep(QMRMECAutoMoveStep::BeginSelection); return 1;
    case RouteButton: host_.AutoMoveStep(QMRMECAutoMoveStep::StartRoute); return 1;
    case ApplyButton: host_.AutoMoveStep(QMRMECAutoMoveStep::ApplyRoute); return 1;
    case CancelButton: host_.AutoMoveStep(QMRMECAutoMoveStep::Cancel); return 1;
    }
    return 0;
}

int QMRMECAutoMoveWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case Refresh:
        RefreshButtons();
        DrawSelection();
        return 1;
    case TroopAdded:
        if (swCStripButton* b = Button(RouteButton)) {
            EnableWindow(b->hwnd, TRUE);
            InvalidateRect(b->hwnd, nullptr, FALSE);
        }
        DrawSelection();
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (!picture_ || !picture_->Blit(dc, kWhole)) FillRect(dc, &ps.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
        EndPaint(hwnd, &ps);
        return 1;
    }
    case WM_ERASEBKGND: {
        HDC dc = reinterpret_cast<HDC>(m.wParam);
        RECT r;
        GetClipBox(dc, &r);
        if (!picture_ || !picture_->Blit(dc, r)) FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
        m.result = 1;
        return 1;
    }
    case WM_CTLCOLORBTN:
        m.result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        return 1;
    case WM_CLOSE:
        host_.AutoMoveStep(QMRMECAutoMoveStep::Close);
        return 1;
    case WM_MOVING:
        ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
        m.result = TRUE;
        return 1;
    case WM_DESTROY:
        SavePlacement(kClassName);
        return 0;
    }
    return 0;
}
