#include "editor/shell/QMRMECListWindows.h"

#include "editor/document/QMRMECDocument.h"
#include "editor/lists/QMRMECBattleComparisonDialog.h"
#include "editor/lists/QMRMECTroopListWindow.h"
#include "editor/mapview/QMRMECMapWindow.h"
#include "editor/mapview/QMRMECMapWindowFactory.h"
#include "editor/shell/QMRMECMainWindow.h"
#include "resource.h"

QMRMECListWindows::QMRMECListWindows(QMRMECMainWindow& frame, QMRMECDocument& doc) : frame_(frame), doc_(doc) {}

QMRMECListWindows::~QMRMECListWindows() {
    ShowTroopListOption(false);
    ShowTroopList(false);
}

bool QMRMECListWindows::Handles(int id) { return id == IDM_ED_TROOP_LIST || id == IDM_ED_BATTLE_COMPARE; }

bool QMRMECListWindows::IsEnabled(int id, bool free) const {
    if (id == IDM_ED_TROOP_LIST) return doc_.mapLoaded == 1;
    return free;
}

bool QMRMECListWindows::IsChecked(int id) const { return id == IDM_ED_TROOP_LIST && TroopList(); }

QMRMECTroopListWindow* QMRMECListWindows::TroopList() const {
    return troopList_ && IsWindow(troopList_)
               ? dynamic_cast<QMRMECTroopListWindow*>(swCWindow::FromHandle(troopList_))
               : nullptr;
}

void QMRMECListWindows::Run(int id) {
    switch (id) {
    case IDM_ED_TROOP_LIST:
        ShowTroopList(!TroopList());
        break;
    case IDM_ED_BATTLE_COMPARE:
        RunBattleComparisonDialog(frame_.hwnd, doc_);
        break;
    default:
        break;
    }
}

void QMRMECListWindows::ShowTroopList(bool show) {
    if (!show) {
        ShowTroopListOption(false);
        if (troopList_ && IsWindow(troopList_)) DestroyWindow(troopList_);  // the object goes with it
        troopList_ = nullptr;
        return;
    }
    if (TroopList()) return;
    QMRMECTroopListWindow* list = new QMRMECTroopListWindow(*this, doc_);  // self-owned
    if (!list->Create()) {
        if (list->hwnd) DestroyWindow(list->hwnd);
        else delete list;
        return;
    }
    troopList_ = list->hwnd;
}

void QMRMECListWindows::ShowTroopListOption(bool show) {
    const bool shown = option_ && IsWindow(option_);
    if (!show) {
        if (shown) DestroyWindow(option_);
        option_ = nullptr;
        if (QMRMECTroopListWindow* list = TroopList())
            SetDlgItemTextA(list->hwnd, QMRMECTroopListWindow::OptionButton, ">>");
        return;
    }
    QMRMECTroopListWindow* list = TroopList();
    if (shown || !list) return;
    QMRMECTroopListOptionWindow* option = new QMRMECTroopListOptionWindow(*list);  // self-owned
    if (!option->Create()) {
        if (option->hwnd) DestroyWindow(option->hwnd);
        else delete option;
        return;
    }
    option_ = option->hwnd;
    SetDlgItemTextA(list->hwnd, QMRMECTroopListWindow::OptionButton, "<<");
}

void QMRMECListWindows::AttachMap(HWND mapWindow) {
    if (auto* map = dynamic_cast<QMRMECMapWindow*>(swCWindow::FromHandle(mapWindow)))
        map->Listener().troopsChanged = [this] { DocumentReplaced(); };
}

void QMRMECListWindows::DocumentReplaced() {
    if (QMRMECTroopListWindow* list = TroopList()) {
        PostMessageA(list->hwnd, QMRMECTroopListWindow::RebuildMsg, 0, 0);
        PostMessageA(list->hwnd, QMRMECTroopListWindow::UpdateButtonsMsg, 0, 0);
    }
}

HWND QMRMECListWindows::FrameWindow() const { return frame_.hwnd; }

void QMRMECListWindows::RedrawMap() {
    if (doc_.redrawGrid) doc_.redrawGrid->SetAll();
    RefreshEditorMapWindow(frame_.MapWindow());
}

void QMRMECListWindows::RedrawMapRow(int row) {
    if (frame_.MapWindow()) SendMessageA(frame_.MapWindow(), EdMapMsgRedrawRow, row, 0);
}

void QMRMECListWindows::ShowMapTroop(int side, int slot) {
    const TroopRecord* t = doc_.Troop(side, slot);
    if (!t || !frame_.MapWindow()) return;
    SendMessageA(frame_.MapWindow(), EdMapMsgScrollTo, MAKEWPARAM(t->column, t->row), 0);
    SendMessageA(frame_.MapWindow(), EdMapMsgFlashTroop, side, slot);
}

void QMRMECListWindows::TroopsChanged() { frame_.UpdateTitle(); }

void QMRMECListWindows::CloseTroopList() {
    PostMessageA(frame_.hwnd, QMRMECMainMsg::CloseTroopList, 1, 0);
}

void QMRMECListWindows::ToggleTroopListOption() {
    PostMessageA(frame_.hwnd, QMRMECMainMsg::ToggleTroopListOption, 0, 0);
}
