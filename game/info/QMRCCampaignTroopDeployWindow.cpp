#include "game/info/QMRCCampaignTroopDeployWindow.h"

#include <algorithm>
#include <cstdio>

#include "framework/swControlTypes.h"
#include "game/info/QMRCInfoWindowHost.h"
#include "game/info/QMRCTroopListBox.h"
#include "game/info/QMRCTroopListHeaders.h"
#include "game/info/QMRCTroopSorting.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/rules/gamestate/QMRCGameStateDeploymentRules.h"
#include "game/uikit/QMRCMessageBox.h"
#include "game/uikit/QMRCMessageIds.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCCampaignDeployment.h"
#include "gamedata/QMRCGameState.h"

const char* const QMRCCampaignTroopDeployWindow::kClassName = "QMRC_CAMPAIGNTROOPDEPLOYWINDOW_CNAME";

namespace {

const int kFont14 = 4, kFont12 = 6;

bool IsPlaced(int state) { return state != TroopRecord::kEmpty && state != TroopRecord::kInCampaignPool; }

void SetFont(swCWindow* control, HFONT font) {
    if (control && control->hwnd && font) SendMessageA(control->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

}  // namespace

std::string QMRCDeployFigures::CountLine() const {
    char text[80];
    std::snprintf(text, sizeof text, "保有部隊数%4d  配置部隊数%4d/%d", held, placed, allowance);
    return text;
}

QMRCDeployFigures DeployFiguresOf(const QMRCCampaignDeployment& deployment, int poolCount) {
    QMRCDeployFigures f;
    for (int i = 0; i < poolCount; ++i) {
        const TroopRecord* t = deployment.PoolEntry(i);
        if (!t || t->GetState() == TroopRecord::kEmpty) continue;
        ++f.held;
        if (IsPlaced(t->GetState())) ++f.placed;
    }
    f.allowance = deployment.Allowance();
    return f;
}

QMRCCampaignTroopDeployWindow::QMRCCampaignTroopDeployWindow(QMRCInfoWindowHost& host)
    : swCWindow(kClassName, host.MainWindow()), host_(host) {
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    QMRCGameState& state = host.State();
    rules_.reset(new QMRCGameStateDeploymentRules(state));
    deployment_.reset(new QMRCCampaignDeployment(state, state.loadedGame, *rules_));
}

QMRCCampaignTroopDeployWindow::~QMRCCampaignTroopDeployWindow() = default;

bool QMRCCampaignTroopDeployWindow::Create() {
    // A tool window inside the main window's client area, without a close box; made hidden,
    // shown once it is filled.
    style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_THICKFRAME;
    exStyle = WS_EX_TOOLWINDOW;
    text = "部隊配置";
    x = y = 0;
    width = height = 40;
    if (!swCWindow::Create()) return false;
    RECT frame = {0, 0, 0, 0};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    frameWidth_ = frame.right - frame.left;
    frameHeight_ = frame.bottom - frame.top;
    const int border = 2 * GetSystemMetrics(SM_CYBORDER);
    // In the main window's client coordinates: its top-left corner unless it was moved.
    const POINT topLeft = {0, 0};
    const RECT placed = ReadInfoWindowPlacement(
        kClassName, {topLeft.x, topLeft.y, topLeft.x + frameWidth_ + kListWidth, topLeft.y + frameHeight_ + border + 446});
    MoveInWorkArea(placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top, TRUE, 0);

    QMRCGameState& state = host_.State();
    RECT client;
    GetClientRect(hwnd, &client);
    list_ = new QMRCTroopListBox(this, state);
    list_->SetDeployment(deployment_.get());
    list_->CreateAt(0, 20, kListWidth, std::max<int>(client.bottom - kBottomBar, 0));
    MakeTroopListStripHeaders(this, nullptr, headers_, FirstHeader, 0);
    const struct {
        int id;
        const char* word;
    } buttons[5] = {{PlaceByHand, "手動配置"}, {PlaceAutomatically, "自動配置"}, {CancelOne, "配置ｷｬﾝｾﾙ"},
                    {CancelAll, "全配置ｷｬﾝｾﾙ"}, {StartGame, "ｹﾞｰﾑ開始"}};
    for (int i = 0; i < 5; ++i) {
        auto* button = new swCButton(this, buttons[i].id, BS_PUSHBUTTON);
        button->CreateWithText(buttons[i].word, 0, 0, 80, 20);
        SetFont(button, QMRCGamePictures::Current()->fonts[kFont12]);
        buttons_[i] = button;
    }
    auto* countLine = new swCStatic(this, CountLine, SS_LEFT);
    countLine->exStyle |= WS_EX_STATICEDGE;
    countLine->CreateWithText("", 0, 0, 252, 18);
    countLine_ = countLine;
    SetFont(countLine_, QMRCGamePictures::Current()->fonts[kFont14]);
    Layout(client.right, client.bottom);
    SortBy(0);
    UpdateButtons();
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ShowWindow(hwnd, SW_SHOWNA);
    UpdateWindow(hwnd);
    return true;
}

void QMRCCampaignTroopDeployWindow::Layout(int w, int h) {
    if (list_ && list_->hwnd) MoveWindow(list_->hwnd, 0, 20, w, std::max(0, h - kBottomBar), TRUE);
    const struct {
        int index, x, fromBottom;
    } places[5] = {{0, 548, 68}, {1, 644, 68}, {2, 548, 44}, {3, 644, 44}, {4, 644, 20}};
    for (const auto& p : places)
        if (buttons_[p.index] && buttons_[p.index]->hwnd)
            MoveWindow(buttons_[p.index]->hwnd, p.x, h - p.fromBottom, 80, 20, TRUE);
    if (countLine_ && countLine_->hwnd) MoveWindow(countLine_->hwnd, 0, h - 68, 252, 18, TRUE);
}

void QMRCCampaignTroopDeployWindow::SortBy(int column) {
    if (column < 0 || column >= 10) return;
    if (column == sortColumn_ && !order_.empty()) {
        descending_ = !descending_;
    } else {
        descending_ = false;
    }
    sortColumn_ = column;
    HoldSortedHeader(headers_, 10, column);
    QMRCGameState& state = host_.State();
    const TroopRecord* pool = reinterpret_cast<const TroopRecord*>(state.campaignPool);
    QMRCWeaponLookup weapons = [&state](int id) { return state.FindWeapon(id); };
    BuildSortedPoolTroopList(pool, pool ? state.campaignPoolCount : 0, weapons, column, descending_, order_);
    if (list_) {
        list_->SetList(&order_, QMRCTroopListBox::PoolMode, static_cast<int>(order_.size()));
        if (list_->hwnd) SetFocus(list_->hwnd);
    }
}

int QMRCCampaignTroopDeployWindow::SelectedEntry() const { return list_ ? list_->SelectedId() : -1; }

void QMRCCampaignTroopDeployWindow::UpdateButtons() {
    const QMRCDeployFigures figures = DeployFiguresOf(*deployment_, host_.State().campaignPoolCount);
    const int entry = SelectedEntry();
    const TroopRecord* selected = deployment_->PoolEntry(entry);
    const int code = selected ? selected->GetState() : TroopRecord::kEmpty;
    const bool deployable = selected && deployment_->CanDeployPoolTroop(entry);
    // With none free the button stays on, and says why nothing more can be placed.
    const HandPlacement byHand = CheckHandPlacement(entry);
    EnableWindow(buttons_[0]->hwnd, byHand == HandPlacement::Allowed || byHand == HandPlacement::NoneFree);
    EnableWindow(buttons_[2]->hwnd, deployable && IsPlaced(code) && !selected->HasFlag(TroopRecord::kCarried));
    EnableWindow(buttons_[3]->hwnd, figures.placed > 0);
    if (countLine_ && countLine_->hwnd) SetWindowTextA(countLine_->hwnd, figures.CountLine().c_str());
}

void QMRCCampaignTroopDeployWindow::AfterChange() {
    host_.TroopsPlaced();
    if (list_ && list_->hwnd) InvalidateRect(list_->hwnd, nullptr, FALSE);
    UpdateButtons();
}

QMRCCampaignTroopDeployWindow::HandPlacement QMRCCampaignTroopDeployWindow::CheckHandPlacement(int entry) const {
    const TroopRecord* t = deployment_->PoolEntry(entry);
    if (!t || t->GetState() != TroopRecord::kInCampaignPool) return HandPlacement::NotWaiting;
    // A troop aboard another one comes and goes with its carrier.
    if (t->HasFlag(TroopRecord::kCarried)) return HandPlacement::Carried;
    if (!deployment_->CanDeployPoolTroop(entry)) return HandPlacement::NotDeployable;
    if (deployment_->RemainingAllowance() <= 0) return HandPlacement::NoneFree;
    return HandPlacement::Allowed;
}

void QMRCCampaignTroopDeployWindow::PlaceSelectedByHand() {
    const int entry = SelectedEntry();
    switch (CheckHandPlacement(entry)) {
    case HandPlacement::Allowed:
        break;
    case HandPlacement::NoneFree:
        ShowMessageBox(hwnd, "これ以上部隊を配置することはできません。", "注意", MB_OK);
        return;
    default:
        return;
    }
    // The window stays away while the user clicks on the map; the map brings it back. When
    // the map cannot take the troop the window stays, or the game thread would wait unseen.
    if (host_.RequestTroopPlacement(entry)) ShowWindow(hwnd, SW_HIDE);
}

int QMRCCampaignTroopDeployWindow::OnCommand(swCMessage&, int id, int code) {
    switch (id) {
    case PlaceByHand:
        PlaceSelectedByHand();
        return 1;
    case PlaceAutomatically:
        deployment_->AutoDeploy();
        AfterChange();
        return 1;
    case CancelOne: {
        const int entry = SelectedEntry();
        const TroopRecord* t = deployment_->PoolEntry(entry);
        if (t && IsPlaced(t->GetState()) && !t->HasFlag(TroopRecord::kCarried)) deployment_->UndeployPoolTroop(entry);
        AfterChange();
        return 1;
    }
    case CancelAll:
        deployment_->UndeployPlacedPoolTroops();
        AfterChange();
        return 1;
    case StartGame:
        host_.PostMain(QMRCMainMsg::DeploymentDone, 1);
        return 1;
    case ListId:
        if (code == LBN_SELCHANGE) UpdateButtons();
        else if (code == LBN_DBLCLK) PlaceSelectedByHand();
        return 1;
    default:
        if (id >= FirstHeader && id < FirstHeader + 10) {
            SortBy(id - FirstHeader);
            return 1;
        }
        return 0;
    }
}

int QMRCCampaignTroopDeployWindow::OnMessage(swCMessage& m) {
    const int border = 2 * GetSystemMetrics(SM_CYBORDER);
    switch (m.msg) {
    case Redraw:
        if (m.wParam) {
            if (list_ && list_->hwnd) InvalidateRect(list_->hwnd, nullptr, FALSE);
            UpdateButtons();
        }
        ShowWindow(hwnd, SW_SHOWNA);
        UpdateWindow(hwnd);
        return 1;
    case WM_CLOSE:
    case WM_RBUTTONDOWN:
        return 1;  // only starting the game ends the deployment
    case WM_PARENTNOTIFY:
        if (LOWORD(m.wParam) == WM_LBUTTONDOWN) SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return 1;
    case WM_LBUTTONDOWN:
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        return 1;
    case WM_SIZE:
        Layout(LOWORD(m.lParam), HIWORD(m.lParam));
        return 0;
    case WM_GETMINMAXINFO: {
        auto* info = reinterpret_cast<MINMAXINFO*>(m.lParam);
        info->ptMaxSize.x = info->ptMinTrackSize.x = info->ptMaxTrackSize.x = frameWidth_ + kListWidth;
        info->ptMinTrackSize.y = frameHeight_ + border + kBottomBar;
        info->ptMaxSize.y = info->ptMaxTrackSize.y =
            frameHeight_ + border + kBottomBar + kRowHeight * std::max(1, host_.State().campaignPoolCount);
        return 1;
    }
    case WM_SIZING: {
        RECT& r = *reinterpret_cast<RECT*>(m.lParam);
        const int n = std::max(0, (static_cast<int>(r.bottom - r.top) - border - frameHeight_ - kBottomBar) / kRowHeight);
        const int h = frameHeight_ + border + kBottomBar + kRowHeight * n;
        if (m.wParam == WMSZ_TOP || m.wParam == WMSZ_TOPLEFT || m.wParam == WMSZ_TOPRIGHT) r.top = r.bottom - h;
        else r.bottom = r.top + h;
        m.result = TRUE;
        return 1;
    }
    case WM_MOVING:
        ClampToWorkArea(*reinterpret_cast<RECT*>(m.lParam));
        return 0;
    case WM_DESTROY:
        SavePlacement(kClassName);
        return 0;
    }
    return 0;
}
