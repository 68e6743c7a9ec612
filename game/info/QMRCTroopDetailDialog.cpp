#include "game/info/QMRCTroopDetailDialog.h"

#include "framework/swStripButtonFamily.h"
#include "game/info/QMRCDetailPaging.h"
#include "game/info/QMRCDetailPicture.h"
#include "game/info/QMRCInfoWindowHost.h"
#include "game/info/QMRCTroopDetailPanels.h"
#include "game/panels/QMRCDetailPainters.h"
#include "game/panels/QMRCPanelCanvas.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCModalInputGuard.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCGameState.h"

namespace {

const char* const kPicture = "info_butai.bmp";
const int kFontText = 6;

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

QMRCTroopDetailDialog::QMRCTroopDetailDialog(QMRCInfoWindowHost& host, swCWindow* opener, int side, int index,
                                             QMRCDialogBuild build)
    : swCDialog(build == QMRCDialogBuild::Editor ? kEditorTemplate : kTemplate, opener, nullptr),
      host_(host),
      build_(build),
      side_(side),
      index_(index) {
    const TroopRecord* troop = Shown();
    shown_ = troop ? troop->weaponId : -1;
}

QMRCTroopDetailDialog::~QMRCTroopDetailDialog() = default;

const TroopRecord* QMRCTroopDetailDialog::Shown() const {
    return host_.State().mapContents.troops.GetTroop(side_, index_);
}

int QMRCTroopDetailDialog::OnInitDialog() {
    RECT want = {0, 0, kWidth, kHeight};
    AdjustWindowRectEx(&want, GetWindowLongA(hwnd, GWL_STYLE), FALSE, GetWindowLongA(hwnd, GWL_EXSTYLE));
    const int w = want.right - want.left, h = want.bottom - want.top;
    POINT origin = {0, 0};
    RECT client = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (parent && parent->hwnd) {
        GetClientRect(parent->hwnd, &client);
        ClientToScreen(parent->hwnd, &origin);
    }
    canvas_ = MakeDetailCanvas(parent ? parent->hwnd : hwnd, kPicture, kWidth, kHeight);
    const TroopRecord* troop = Shown();
    mode_ = troop ? troop->weaponMode : 0;
    Redraw();
    buttons_[kPrevious - 1000] = new swCInfoButton80x24(this, 0, kPrevious, 456, 8);
    buttons_[kNext - 1000] = new swCInfoButton80x24(this, 1, kNext, 544, 8);
    buttons_[kClose - 1000] = new swCInfoButton80x24(this, 2, kClose, 632, 8);
    buttons_[kLinked - 1000] = new swCInfoButton56x24(this, 0, kLinked, 378, 54);
    buttons_[kBadgeView - 1000] = new swCInfoButton72x24(this, 0, kBadgeView, 152, 322);
    buttons_[kMoveView - 1000] = new swCInfoButton72x24(this, 1, kMoveView, 224, 322);
    buttons_[kAmmunitionView - 1000] = new swCInfoButton72x24(this, 2, kAmmunitionView, 508, 214);
    buttons_[kCargoView - 1000] = new swCInfoButton72x24(this, 3, kCargoView, 580, 214);
    Latch(buttons_[kBadgeView - 1000], true);
    Latch(buttons_[kAmmunitionView - 1000], true);
    for (int i = 0; i < 4; ++i) {
        buttons_[kModeFirst - 1000 + i] = new swCInfoButton48x16(this, i, kModeFirst + i, 460 + 64 * i, 432);
        EnableWindow(buttons_[kModeFirst - 1000 + i]->hwnd, FALSE);  // they only show the modes
    }
    UpdateControls();
    MoveInWorkArea(origin.x + (client.right - w) / 2, origin.y + (client.bottom - h) / 2, w, h, TRUE, 1);
    RestorePlacement("TroopInfo", false, true);
    return 1;
}

void QMRCTroopDetailDialog::Redraw() {
    if (!canvas_) return;
    RestoreDetailCanvas(*canvas_, kPicture, RECT{0, 0, kWidth, kHeight});
    const TroopRecord* troop = Shown();
    QMRCGameState& state = host_.State();
    const WeaponRecord* weapon = state.FindWeapon(shown_);
    if (!troop || !weapon) return;
    QMRCCanvasDC dc(*canvas_);
    QMRCDCPanelCanvas canvas(dc.Handle(), state, QMRCGamePictures::Current()->fonts[kFontText]);
    QMRCDetailPainter painter(canvas, state);
    painter.DrawWeaponSpecPanel(*weapon, side_);
    if (leftView_ == 1) DrawMoveTableTelling(painter, *weapon, hwnd);
    else painter.DrawWeaponStats(*weapon);
    if (rightView_ == 2) painter.DrawAmmunitionPanel(mode_, *weapon, troop);
    else DrawCargoPanel(canvas, state, side_, *troop, host_.Board().GetViewingCountry());
    painter.DrawArmamentRows(mode_, *weapon, 0, 264, 0);
    DrawTroopPanel(canvas, state, side_, *troop, *weapon);
}

void QMRCTroopDetailDialog::Repaint() {
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
}

QMRCNeighbours QMRCTroopDetailDialog::Neighbours() {
    std::vector<int> order;
    const bool hostsOrder = host_.SideTroopOrder(side_, order);
    return FindTroopNeighbours(host_.State(), side_, index_, host_.Board().GetViewingCountry(),
                               host_.Remembered().troopList, build_, hostsOrder ? &order : nullptr);
}

void QMRCTroopDetailDialog::UpdateControls() {
    const QMRCNeighbours n = Neighbours();
    previous_ = n.previous;
    next_ = n.next;
    ShowButton(buttons_[kPrevious - 1000], previous_ >= 0);
    ShowButton(buttons_[kNext - 1000], next_ >= 0);
    const WeaponRecord* weapon = host_.State().FindWeapon(shown_);
    ShowButton(buttons_[kLinked - 1000], LinkedId(weapon) >= 0);
    ShowButton(buttons_[kCargoView - 1000], weapon && weapon->CountCarrySlots() > 0);
    UpdateModeButtons();
}

void QMRCTroopDetailDialog::UpdateModeButtons() {
    const WeaponRecord* weapon = host_.State().FindWeapon(shown_);
    for (int i = 0; i < 4; ++i) {
        swCStripButton* b = buttons_[kModeFirst - 1000 + i];
        Latch(b, i == mode_);
        ShowButton(b, weapon && weapon->HasMode(i));
    }
}

void QMRCTroopDetailDialog::Page(int index) {
    if (index < 0) return;
    const TroopRecord* troop = host_.State().mapContents.troops.GetTroop(side_, index);
    if (!troop) return;
    index_ = index;
    mode_ = troop->weaponMode;
    shown_ = troop->weaponId;
    const WeaponRecord* weapon = host_.State().FindWeapon(shown_);
    if ((!weapon || weapon->CountCarrySlots() == 0) && rightView_ == 3) {
        rightView_ = 2;
        Latch(buttons_[kAmmunitionView - 1000], true);
        Latch(buttons_[kCargoView - 1000], false);
    }
    Redraw();
    UpdateControls();
    Repaint();
}

int QMRCTroopDetailDialog::OnCommand(swCMessage&, int id, int) {
    switch (id) {
    case kClose:
    case IDCANCEL:
        result = 0;
        EndModal();
        return 1;
    case IDOK:
        return 1;
    case kLinked: {
        const int linked = LinkedId(host_.State().FindWeapon(shown_));
        if (linked < 0 || !host_.State().FindWeapon(linked)) return 1;  // nothing to go to
        shown_ = linked;
        Redraw();
        Repaint();
        return 1;
    }
    case kPrevious:
    case kNext: {
        const QMRCNeighbours n = Neighbours();
        Page(id == kPrevious ? n.previous : n.next);
        return 1;
    }
    case kBadgeView:
    case kMoveView:
        Latch(buttons_[kBadgeView - 1000], id == kBadgeView);
        Latch(buttons_[kMoveView - 1000], id == kMoveView);
        leftView_ = id - kBadgeView;
        Redraw();
        Repaint();
        return 1;
    case kAmmunitionView:
    case kCargoView:
        Latch(buttons_[kAmmunitionView - 1000], id == kAmmunitionView);
        Latch(buttons_[kCargoView - 1000], id == kCargoView);
        rightView_ = id == kAmmunitionView ? 2 : 3;
        Redraw();
        Repaint();
        UpdateModeButtons();
        return 1;
    }
    return 0;
}

int QMRCTroopDetailDialog::OnMessage(swCMessage& m) {
    if (AnswerCanvasMessage(hwnd, m, canvas_.get())) return 1;
    switch (m.msg) {
    case WM_DESTROY:
        SavePlacement("TroopInfo");
        return 0;
    case WM_CLOSE:
    case WM_RBUTTONDOWN:
        result = 0;
        EndModal();
        return 1;
    case WM_CTLCOLORBTN:
        m.result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        return 1;
    case WM_MOVING:
        ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
        return 0;
    }
    return 0;
}

void RunTroopDetailDialog(QMRCInfoWindowHost& host, swCWindow* opener, int side, int index) {
    const TroopRecord* troop = host.State().mapContents.troops.GetTroop(side, index);
    if (!troop || !troop->IsOnMap()) return;
    QMRCModalInputGuard modal;
    QMRCTroopDetailDialog dialog(host, opener, side, index);
    dialog.ShowModal();
}
