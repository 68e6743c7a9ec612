#include "game/info/QMRCWeaponInfoWindow.h"

#include "framework/swStripButtonFamily.h"
#include "game/info/QMRCDetailPaging.h"
#include "game/info/QMRCDetailPicture.h"
#include "game/info/QMRCInfoWindowHost.h"
#include "game/panels/QMRCDetailPainters.h"
#include "game/panels/QMRCPanelCanvas.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCMessageIds.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCGameState.h"

namespace {

const char* const kPicture = "info_heiki.bmp";
const int kFontText = 6;  // the game's 12-pixel normal font

void ShowButton(swCStripButton* button, bool shown) {
    if (button && button->hwnd) ShowWindow(button->hwnd, shown ? SW_SHOWNA : SW_HIDE);
}

void Latch(swCStripButton* button, bool latched) {
    if (!button || !button->hwnd) return;
    button->alwaysPushed = latched;
    InvalidateRect(button->hwnd, nullptr, FALSE);
    UpdateWindow(button->hwnd);
}

int LinkedId(const WeaponRecord* weapon) { return weapon && weapon->transformTarget ? weapon->transformTarget - 1 : -1; }

}  // namespace

QMRCWeaponInfoWindow::QMRCWeaponInfoWindow(QMRCInfoWindowHost& host, QMRCWeaponInfoOwner& owner, int weaponId,
                                           int slot)
    : swCModelessDialog(kTemplate, host.MainWindow(), nullptr),
      host_(host), owner_(owner), slot_(slot), shown_(weaponId), base_(weaponId) {}

QMRCWeaponInfoWindow::~QMRCWeaponInfoWindow() = default;

const WeaponRecord* QMRCWeaponInfoWindow::Shown() const { return host_.State().FindWeapon(shown_); }

int QMRCWeaponInfoWindow::OnInitDialog() {
    canvas_ = MakeDetailCanvas(parent ? parent->hwnd : hwnd, kPicture, kWidth, kHeight);
    RECT want = {0, 0, kWidth, kHeight};
    AdjustWindowRectEx(&want, GetWindowLongA(hwnd, GWL_STYLE), FALSE, GetWindowLongA(hwnd, GWL_EXSTYLE));
    const int w = want.right - want.left, h = want.bottom - want.top;
    POINT origin = {0, 0};
    RECT client = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (parent && parent->hwnd) {
        GetClientRect(parent->hwnd, &client);
        ClientToScreen(parent->hwnd, &origin);
    }
    const WeaponRecord* weapon = Shown();
    mode_ = weapon && weapon->HasMode(weapon->defaultMode) ? weapon->defaultMode : 0;
    DrawAll();
    buttons_[kPrevious - 1000] = new swCInfoButton80x24(this, 0, kPrevious, 456, 8);
    buttons_[kNext - 1000] = new swCInfoButton80x24(this, 1, kNext, 544, 8);
    buttons_[kClose - 1000] = new swCInfoButton80x24(this, 2, kClose, 632, 8);
    buttons_[kLinked - 1000] = new swCInfoButton56x24(this, 0, kLinked, 378, 56);
    buttons_[kBadgeView - 1000] = new swCInfoButton72x24(this, 0, kBadgeView, 152, 322);
    buttons_[kMoveView - 1000] = new swCInfoButton72x24(this, 1, kMoveView, 224, 322);
    Latch(buttons_[kBadgeView - 1000], true);
    for (int i = 0; i < 4; ++i) buttons_[kModeFirst - 1000 + i] = new swCInfoButton48x16(this, i, kModeFirst + i, 460 + 64 * i, 432);
    UpdateControls();
    MoveInWorkArea(origin.x + (client.right - w) / 2, origin.y + (client.bottom - h) / 2, w, h, TRUE, 1);
    RestorePlacement("WeaponInfo", false, true);
    return 1;
}

void QMRCWeaponInfoWindow::DrawAll() {
    if (!canvas_) return;
    RestoreDetailCanvas(*canvas_, kPicture, RECT{0, 0, kWidth, kHeight});
    const WeaponRecord* weapon = Shown();
    if (!weapon) return;
    QMRCCanvasDC dc(*canvas_);
    QMRCGameState& state = host_.State();
    QMRCDCPanelCanvas canvas(dc.Handle(), state, QMRCGamePictures::Current()->fonts[kFontText]);
    QMRCDetailPainter painter(canvas, state);
    painter.DrawWeaponSpecPanel(*weapon, -1);
    if (view_ == 0) painter.DrawWeaponStats(*weapon);
    else DrawMoveTableTelling(painter, *weapon, hwnd);
    painter.DrawAmmunitionPanel(mode_, *weapon, nullptr);
    painter.DrawArmamentRows(mode_, *weapon, 0, 264, 0);
}

void QMRCWeaponInfoWindow::SelectMode(int mode) {
    if (mode == mode_) return;
    mode_ = mode;
    const WeaponRecord* weapon = Shown();
    if (!canvas_ || !weapon) return;
    const RECT ammunition = {456, 268, 698, 420}, rows = {8, 508, 712, 588}, moves = {12, 348, 436, 452};
    RestoreDetailCanvas(*canvas_, kPicture, ammunition);
    RestoreDetailCanvas(*canvas_, kPicture, rows);
    {
        QMRCCanvasDC dc(*canvas_);
        QMRCGameState& state = host_.State();
        QMRCDCPanelCanvas canvas(dc.Handle(), state, QMRCGamePictures::Current()->fonts[kFontText]);
        QMRCDetailPainter painter(canvas, state);
        if (view_ == 1) DrawMoveTableTelling(painter, *weapon, hwnd);
        painter.DrawAmmunitionPanel(mode_, *weapon, nullptr);
        painter.DrawArmamentRows(mode_, *weapon, 0, 264, 0);
    }
    for (const RECT& r : {moves, ammunition, rows}) InvalidateRect(hwnd, &r, FALSE);
    UpdateWindow(hwnd);
}

void QMRCWeaponInfoWindow::ShowLinkedWeapon() {
    const int linked = LinkedId(Shown());
    if (linked < 0 || !host_.State().FindWeapon(linked)) return;  // nothing to go to
    shown_ = linked;
    DrawAll();
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
}

void QMRCWeaponInfoWindow::UpdateControls() {
    const WeaponRecord* base = host_.State().FindWeapon(base_);
    const QMRCNeighbours n = FindWeaponNeighbours(host_.State().GetProducibleWeapons(), base_, LinkedId(base));
    previous_ = n.previous;
    next_ = n.next;
    ShowButton(buttons_[kPrevious - 1000], previous_ >= 0);
    ShowButton(buttons_[kNext - 1000], next_ >= 0);
    const WeaponRecord* weapon = Shown();
    ShowButton(buttons_[kLinked - 1000], LinkedId(weapon) >= 0);
    for (int i = 0; i < 4; ++i) {
        swCStripButton* b = buttons_[kModeFirst - 1000 + i];
        Latch(b, i == mode_);
        ShowButton(b, weapon && weapon->HasMode(i));
    }
}

void QMRCWeaponInfoWindow::Page(int weaponId) {
    if (weaponId < 0) return;
    const WeaponRecord* weapon = host_.State().FindWeapon(weaponId);
    if (!weapon) return;
    shown_ = base_ = weaponId;
    mode_ = weapon->HasMode(weapon->defaultMode) ? weapon->defaultMode : 0;
    DrawAll();
    UpdateControls();
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
    owner_.WeaponInfoPaged(slot_, weaponId);
}

void QMRCWeaponInfoWindow::SetView(int view) {
    Latch(buttons_[kBadgeView - 1000], view == 0);
    Latch(buttons_[kMoveView - 1000], view == 1);
    view_ = view;
    DrawAll();
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
}

int QMRCWeaponInfoWindow::OnCommand(swCMessage&, int id, int) {
    switch (id) {
    case kClose:
        host_.PostMain(QMRCMainMsg::CloseWeaponInfo, static_cast<WPARAM>(slot_));
        return 1;
    case kLinked:
        ShowLinkedWeapon();
        return 1;
    case kPrevious:
    case kNext: {
        const QMRCNeighbours n = FindWeaponNeighbours(host_.State().GetProducibleWeapons(), base_,
                                                      LinkedId(host_.State().FindWeapon(base_)));
        Page(id == kPrevious ? n.previous : n.next);
        return 1;
    }
    case kBadgeView:
    case kMoveView:
        SetView(id - kBadgeView);
        return 1;
    case IDOK:
    case IDCANCEL:
        return 1;
    }
    if (id >= kModeFirst && id < kModeFirst + 4) {
        for (int i = 0; i < 4; ++i) Latch(buttons_[kModeFirst - 1000 + i], kModeFirst + i == id);
        SelectMode(id - kModeFirst);
        return 1;
    }
    return 0;
}

int QMRCWeaponInfoWindow::OnMessage(swCMessage& m) {
    if (AnswerCanvasMessage(hwnd, m, canvas_.get())) return 1;
    switch (m.msg) {
    case WM_DESTROY:
        SavePlacement("WeaponInfo");
        return 0;
    case WM_CLOSE:
    case WM_RBUTTONDOWN:
        host_.PostMain(QMRCMainMsg::CloseWeaponInfo, static_cast<WPARAM>(slot_));
        return 1;
    case WM_CTLCOLORBTN:
        m.result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        return 1;
    case WM_MOVING:
        ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
        return 0;
    case Redraw:
    case Refresh:
        DrawAll();
        InvalidateRect(hwnd, nullptr, FALSE);
        UpdateWindow(hwnd);
        return 1;
    }
    return 0;
}
