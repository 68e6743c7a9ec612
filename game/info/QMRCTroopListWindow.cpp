// The troop list window and its option window.
#include "game/info/QMRCTroopListWindow.h"

#include <algorithm>
#include <cstdio>

#include "framework/swControlTypes.h"
#include "framework/swStripButtonFamily.h"
#include "game/info/QMRCInfoWindowHost.h"
#include "game/info/QMRCTroopDetailDialog.h"
#include "game/info/QMRCTroopListBox.h"
#include "game/info/QMRCTroopListDisband.h"
#include "game/info/QMRCTroopListHeaders.h"
#include "game/info/QMRCTroopNameDialog.h"
#include "game/info/QMRCTroopSorting.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/rules/commands/QMRCProductionSlots.h"
#include "game/uikit/QMRCMessageBox.h"
#include "game/uikit/QMRCMessageIds.h"
#include "gamedata/QMRCGameState.h"

const char* const kTroopListHeaderWords[10] = {"番号", "型", "状態", "座標", "部隊名", "兵器名", "機数", "ﾚﾍﾞﾙ", "疲労", "燃料"};

const char* const QMRCTroopListWindow::kClassName = "QMRC_TROOPLISTWINDOW_CNAME";
const char* const QMRCTroopListOptionWindow::kClassName = "QMRC_TROOPLISTOPTIONWINDOW_CNAME";

namespace {

const int kMinWidth = 294;
const int kScrollBar = 18;
const int kBottomBar = 36;  // header row and button row
const int kFont12 = 6;
const int kFont14 = 4;
const int kPhaseAction = 5;
enum { kHeaderFirst = 1001, kDetails = 1011, kRename = 1012, kShow = 1013, kDisband = 1014, kCount = 1015,
       kOptionButton = 1021, kCheckFirst = 1022 };

void SetFont(swCWindow* control, HFONT font) {
    if (control && control->hwnd && font) SendMessageA(control->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

}  // namespace

std::vector<int> SerialChoices(const std::vector<int>& freeSerials, int own, int& selected) {
    std::vector<int> choices = freeSerials;
    auto at = std::upper_bound(choices.begin(), choices.end(), own);
    selected = static_cast<int>(at - choices.begin());
    choices.insert(at, own);
    return choices;
}

QMRCTroopListWindow::QMRCTroopListWindow(QMRCInfoWindowHost& host)
    : QMRCListWindow(kClassName, host.MainWindow()), host_(host), headers_(kTroopListColumnCount) {}

bool QMRCTroopListWindow::Descending() const { return host_.Remembered().troopList.descending; }

int QMRCTroopListWindow::ColumnsWidth() const {
    return std::max(TroopListColumnsWidth(TroopListDisplayMask(host_.State())), kMinWidth);
}

bool QMRCTroopListWindow::Create() {
    QMRCGameState& state = host_.State();
    if (!CreateFrame("部隊表")) return false;
    const POINT topLeft = InfoWindowDefaultTopLeft(host_);
    PlaceRemembered({topLeft.x, topLeft.y, topLeft.x + frameWidth_ + 742,
                     topLeft.y + frameHeight_ + 2 * GetSystemMetrics(SM_CYBORDER) + 360},
                    0);
    RECT client;
    GetClientRect(hwnd, &client);

    listBox_ = new QMRCTroopListBox(this, state);
    listBox_->CreateAt(0, 20, ColumnsWidth() + kScrollBar, std::max<int>(client.bottom - kBottomBar, 0));
    listBox_->SetList(nullptr, QMRCTroopListBox::SideMode, 40);
    MakeTroopListStripHeaders(this, &headers_, nullptr, kHeaderFirst, 0);
    optionButton_ = new swCButton(this, kOptionButton, BS_PUSHBUTTON);
    optionButton_->CreateWithText(">>", client.right - 16, 0, 16, 16);
    SetFont(optionButton_, QMRCGamePictures::Current()->fonts[kFont12]);
    const int bottom = client.bottom - 16;
    // The strip's cells carry the words: details, rename, show, disband.
    const struct {
        int id, cell;
    } commands[4] = {{kDisband, 3}, {kDetails, 0}, {kRename, 1}, {kShow, 2}};
    for (int i = 0; i < 4; ++i)
        buttons_[i] = new swCButton48x16(this, commands[i].cell, commands[i].id, client.right - 192 + 48 * i, bottom);
    EnableWindow(buttons_[0]->hwnd, FALSE);
    EnableWindow(buttons_[2]->hwnd, FALSE);
    countLine_ = new swCStatic(this, kCount, SS_LEFT);
    countLine_->exStyle |= WS_EX_STATICEDGE;
    countLine_->CreateWithText("部隊数", 0, bottom, 102, 16);
    SetFont(countLine_, QMRCGamePictures::Current()->fonts[kFont14]);
    LayoutHeaders();

    side_ = TroopListSideOf(host_);
    UpdateCount();
    SortBy(host_.Remembered().troopList.column, true);
    RefreshButtons();
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ShowWindow(hwnd, SW_SHOWNA);
    UpdateWindow(hwnd);

    chooser_ = new swCComboBox(listBox_, QMRCTroopListBox::kSerialChooserId,
                               CBS_DROPDOWNLIST | WS_VSCROLL | WS_BORDER | WS_TABSTOP);
    chooser_->style &= ~WS_VISIBLE;
    chooser_->exStyle |= WS_EX_TOPMOST;
    chooser_->CreateAt(0, 0, kTroopListColumns[0].width + kScrollBar, 256);
    SetFont(chooser_, QMRCGamePictures::Current()->fonts[kFont12]);
    return true;
}

void QMRCTroopListWindow::RebuildList() {
    QMRCGameState& state = host_.State();
    if (side_ < 0) {
        list_.clear();
        return;
    }
    BuildSortedSideTroopList(state.mapContents.troops, [&state](int id) { return state.FindWeapon(id); }, side_,
                             host_.Remembered().troopList.column, Descending(), list_);
}

void QMRCTroopListWindow::SortBy(int column, bool atCreation) {
    QMRCListSort& order = host_.Remembered().troopList;
    order.column = column;
    if (side_ < 0) return;
    order = headers_.Click(column, order, atCreation);
    HoldSortedHeader(headers_);
    RebuildList();
    listBox_->SetList(&list_, QMRCTroopListBox::SideMode, host_.State().GetTroopLimit(side_));
    SetFocus(listBox_->hwnd);
}

void QMRCTroopListWindow::ShowSideList(int side) {
    side_ = side >= 0 && side < CountryCount ? side : -1;
    UpdateCount();
    CloseSerialChooser(false);
    if (side_ < 0) {
        list_.clear();
        listBox_->SetList(nullptr, QMRCTroopListBox::SideMode, 0);
    } else {
        RebuildList();
        listBox_->SetList(&list_, QMRCTroopListBox::SideMode, host_.State().GetTroopLimit(side_));
    }
    RECT r;
    GetWindowRect(hwnd, &r);
    SetWindowPos(hwnd, nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void QMRCTroopListWindow::UpdateCount() {
    if (!countLine_ || !countLine_->hwnd) return;
    char line[64] = "部隊数";
    if (side_ >= 0) {
        const QMRCGameState& state = host_.State();
        std::snprintf(line, sizeof line, "部隊数 %3d/%3d", state.mapContents.troops.CountTroopsOnMap(side_),
                      state.GetTroopLimit(side_));
    }
    SetWindowTextA(countLine_->hwnd, line);
}

int QMRCTroopListWindow::SelectedTroop() const {
    if (side_ < 0 || !listBox_) return -1;
    const int id = listBox_->SelectedId();
    if (id < 0) return -1;
    const int index = (id >> 16) & 0xFFFF;
    const TroopRecord* t = host_.State().mapContents.troops.GetTroop(side_, index);
    return t && t->IsOnMap() && (id & 0xFFFF) == side_ ? index : -1;
}

void QMRCTroopListWindow::RefreshButtons() {
    const QMRCGameState& state = host_.State();
    const bool inPlay = SelectedTroop() >= 0;
    EnableWindow(buttons_[1]->hwnd, inPlay);
    EnableWindow(buttons_[3]->hwnd, inPlay);
    EnableWindow(buttons_[2]->hwnd, inPlay && state.waitingForUser);
    EnableWindow(buttons_[0]->hwnd, MayDisband(SelectedTroop()));
    for (swCControl* b : buttons_) InvalidateRect(b->hwnd, nullptr, FALSE);
}

void QMRCTroopListWindow::LayoutHeaders() {
    LayoutTroopListHeaders(headers_, TroopListDisplayMask(host_.State()), 0);
    SetWidthKeepingRightEdge(ColumnsWidth() + frameWidth_ + kScrollBar);
}

QMRCListFrameSize QMRCTroopListWindow::FrameSize() const {
    QMRCListFrameSize size;
    size.width = ColumnsWidth() + frameWidth_ + kScrollBar;
    size.fixedHeight = frameHeight_ + 2 * GetSystemMetrics(SM_CYBORDER) + kBottomBar;
    size.rowHeight = kTroopListRowHeight;
    size.maxRows = std::max(host_.State().GetTroopLimit(side_), 0);
    return size;
}

void QMRCTroopListWindow::CloseRequested() { host_.PostMain(QMRCMainMsg::CloseTroopList); }

void QMRCTroopListWindow::Layout(int w, int h) {
    if (listBox_ && listBox_->hwnd) MoveWindow(listBox_->hwnd, 0, 20, w, std::max(h - kBottomBar, 0), TRUE);
    if (optionButton_ && optionButton_->hwnd) MoveWindow(optionButton_->hwnd, w - 16, 0, 16, 16, TRUE);
    const int xs[4] = {w - 192, w - 144, w - 96, w - 48};
    for (int i = 0; i < 4; ++i)
        if (buttons_[i] && buttons_[i]->hwnd)
            SetWindowPos(buttons_[i]->hwnd, nullptr, xs[i], h - 16, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    if (countLine_ && countLine_->hwnd) SetWindowPos(countLine_->hwnd, nullptr, 0, h - 16, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void QMRCTroopListWindow::PlaceOptionWindow() { DockBeside(optionWindow_, true); }

void QMRCTroopListWindow::SetOptionButtonText(bool optionVisible) {
    if (optionButton_ && optionButton_->hwnd) SetWindowTextA(optionButton_->hwnd, optionVisible ? "<<" : ">>");
}

void QMRCTroopListWindow::OpenSerialChooser(int troop) {
    TroopRecord* t = host_.State().mapContents.troops.GetTroop(side_, troop);
    if (!t || !chooser_ || !chooser_->hwnd) return;
    chooserTroop_ = troop;
    HWND box = chooser_->hwnd;
    SendMessageA(box, CB_RESETCONTENT, 0, 0);
    int selected = 0;
    std::vector<int> freeSerials;
    const QMRCGameState& state = host_.State();
    AssignFreeSerials(state.mapContents.troops, side_, state.GetTroopLimit(side_), freeSerials);
    const std::vector<int> choices = SerialChoices(freeSerials, t->serial, selected);
    for (int serial : choices) {
        char text[16];
        std::snprintf(text, sizeof text, "%3d", serial);
        const LRESULT at = SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        SendMessageA(box, CB_SETITEMDATA, at, serial);
    }
    SendMessageA(box, CB_SETCURSEL, selected, 0);
    const int row = static_cast<int>(SendMessageA(listBox_->hwnd, LB_GETCURSEL, 0, 0));
    const int top = static_cast<int>(SendMessageA(listBox_->hwnd, LB_GETTOPINDEX, 0, 0));
    SetWindowPos(box, HWND_TOP, 0, kTroopListRowHeight * (row - top), 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    InvalidateRect(box, nullptr, TRUE);
    SetFocus(box);
}

void QMRCTroopListWindow::CloseSerialChooser(bool apply) {
    if (!chooser_ || !chooser_->hwnd) return;
    if (apply && chooserTroop_ >= 0 && side_ >= 0) {
        const LRESULT at = SendMessageA(chooser_->hwnd, CB_GETCURSEL, 0, 0);
        TroopRecord* t = host_.State().mapContents.troops.GetTroop(side_, chooserTroop_);
        if (at != CB_ERR && t && t->IsOnMap()) {
            t->serial = static_cast<uint16_t>(SendMessageA(chooser_->hwnd, CB_GETITEMDATA, at, 0));
            InvalidateRect(listBox_->hwnd, nullptr, FALSE);
        }
    }
    chooserTroop_ = -1;
    ShowWindow(chooser_->hwnd, SW_HIDE);
}

bool QMRCTroopListWindow::MayDisband(int troop) const {
    const QMRCGameState& state = host_.State();
    if (troop < 0 || !state.waitingForUser || host_.Board().GetPhase() != kPhaseAction) return false;
    const TroopRecord* t = state.mapContents.troops.GetTroop(side_, troop);
    return t && !t->HasFlag(TroopRecord::kProducing) && host_.CanDisband(side_, troop);
}

int QMRCTroopListWindow::TroopsInPlay() const {
    const QMRCTroopTables& troops = host_.State().mapContents.troops;
    int count = 0;
    for (int i = 0; i < troops.GetUsedCount(side_); ++i) {
        const TroopRecord* t = troops.GetTroop(side_, i);
        if (t && t->IsOnMap()) ++count;
    }
    return count;
}

void QMRCTroopListWindow::Disband() {
    const int troop = SelectedTroop();
    if (!MayDisband(troop)) return;
    int actingSide = -1, actingIndex = -1;
    const bool busy = host_.MapCommandBusy(actingSide, actingIndex);
    const TroopRecord* t = host_.State().mapContents.troops.GetTroop(side_, troop);
    const QMRCDisbandPrompt prompt =
        DisbandPromptFor(busy, actingSide == side_ && actingIndex == troop, TroopsInPlay(), t->condition);
    const int answer = ShowMessageBox(hwnd, prompt.text, prompt.caption, prompt.style);
    if (!prompt.confirms || answer != IDYES) return;
    host_.DisbandTroop(side_, troop);
    RefreshButtons();
}

void QMRCTroopListWindow::Rename() {
    QMRCGameState& state = host_.State();
    const int troop = SelectedTroop();
    if (!state.waitingForUser || troop < 0) return;
    TroopRecord* t = state.mapContents.troops.GetTroop(side_, troop);
    if (!t) return;
    if (RunTroopNameDialog(this, state, *t)) {
        InvalidateRect(listBox_->hwnd, nullptr, FALSE);
        SetFocus(listBox_->hwnd);
        host_.TroopRenamed(side_, troop);
    }
}

int QMRCTroopListWindow::OnCommand(swCMessage& message, int id, int code) {
    if (id == QMRCTroopListBox::kControlId) {
        if (code == LBN_SELCHANGE && side_ >= 0) {
            RefreshButtons();
            POINT cursor;
            GetCursorPos(&cursor);
            ScreenToClient(hwnd, &cursor);
            const int troop = SelectedTroop();
            if (host_.State().waitingForUser && (TroopListDisplayMask(host_.State()) & 1) && cursor.x >= 0 &&
                cursor.x < kTroopListColumns[0].width && troop >= 0)
                OpenSerialChooser(troop);
        } else if (code == LBN_DBLCLK) {
            const int troop = SelectedTroop();
            if (troop >= 0) host_.ShowTroop(side_, troop);
        }
        return 1;
    }
    if (id >= kHeaderFirst && id < kHeaderFirst + kTroopListColumnCount) {
        SortBy(id - kHeaderFirst);
        return 1;
    }
    switch (id) {
    case kShow: {
        const int troop = SelectedTroop();
        if (troop >= 0) host_.ShowTroop(side_, troop);
        return 1;
    }
    case kRename:
        Rename();
        return 1;
    case kDisband:
        Disband();
        return 1;
    case kDetails: {
        const int troop = SelectedTroop();
        if (troop >= 0) RunTroopDetailDialog(host_, this, side_, troop);
        return 1;
    }
    case kOptionButton:
        if (buttons_[3]) SetFocus(buttons_[3]->hwnd);
        host_.PostMain(QMRCMainMsg::ToggleTroopListOption);
        return 1;
    }
    return swCWindow::OnCommand(message, id, code);
}

int QMRCTroopListWindow::OnMessage(swCMessage& m) {
    switch (m.msg) {
    case ListChanged:
        CloseSerialChooser(false);
        UpdateCount();
        InvalidateRect(listBox_->hwnd, nullptr, FALSE);
        SetFocus(listBox_->hwnd);
        RefreshButtons();
        return 1;
    case ShowCurrentSide: {
        const QMRCGameState& state = host_.State();
        const int current = state.currentSide;
        ShowSideList(current >= 0 && current < CountryCount && state.IsHumanSide(current) ? current : -1);
        RefreshButtons();
        return 1;
    }
    case ShowSide:
        ShowSideList(static_cast<int>(m.wParam));
        RefreshButtons();
        return 1;
    case ColumnsChanged:
        LayoutHeaders();
        InvalidateRect(listBox_->hwnd, nullptr, TRUE);
        return 1;
    case SerialChosen:
        CloseSerialChooser(true);
        return 1;
    case UpdateButtons:
        RefreshButtons();
        return 1;
    case WM_SIZE:
        Layout(LOWORD(m.lParam), HIWORD(m.lParam));
        PlaceOptionWindow();
        return 0;
    case WM_MOVE:
        PlaceOptionWindow();
        return 0;
    case WM_WINDOWPOSCHANGED: {
        const WINDOWPOS* pos = reinterpret_cast<const WINDOWPOS*>(m.lParam);
        if (!(pos->flags & SWP_NOZORDER) && pos->hwndInsertAfter == nullptr)
            PlaceOptionWindow();
        return 0;
    }
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
        m.result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        return 1;
    }
    return QMRCListWindow::OnMessage(m);
}

namespace {

QMRCDisplayItemsLayout TroopListOptionLayout() {
    QMRCDisplayItemsLayout layout;
    layout.frame = WS_BORDER;
    layout.captionId = 1021;
    layout.boxWidth = 66;
    layout.clientWidth = 74;
    layout.changedMessage = QMRCTroopListWindow::ColumnsChanged;
    return layout;
}

}  // namespace

QMRCTroopListOptionWindow::QMRCTroopListOptionWindow(QMRCInfoWindowHost& host, QMRCTroopListWindow& list)
    : QMRCDisplayItemsWindow(kClassName, host.MainWindow(), list, TroopListOptionLayout()), host_(host), owner_(list) {}

bool QMRCTroopListOptionWindow::Create() {
    if (!QMRCDisplayItemsWindow::Create()) return false;
    owner_.SetOptionWindow(this);
    return true;
}

std::vector<QMRCDisplayItem> QMRCTroopListOptionWindow::OfferedItems() const {
    const QMRCGameState& state = host_.State();
    std::vector<QMRCDisplayItem> items;
    for (int c = 0; c < kTroopListColumnCount; ++c) {
        // The level and fatigue columns only while their rules are on.
        if ((c == 7 && !state.GetRuleOption(RuleSwitchId::Experience)) ||
            (c == 8 && !state.GetRuleOption(RuleSwitchId::Fatigue)))
            continue;
        items.push_back({kCheckFirst + c, kTroopListColumns[c].heading, 1u << c});
    }
    return items;
}

HFONT QMRCTroopListOptionWindow::Font() const { return QMRCGamePictures::Current()->fonts[kFont12]; }

unsigned QMRCTroopListOptionWindow::Remembered() const {
    return static_cast<unsigned>(host_.State().options.troopListOption);
}

void QMRCTroopListOptionWindow::Remember(unsigned option) {
    host_.State().options.troopListOption = static_cast<int>(option);
}
