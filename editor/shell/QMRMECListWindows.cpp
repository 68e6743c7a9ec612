#include "editor/shell/QMRMECListWindows.h"

#include "editor/document/QMRMECDocument.h"
#include "editor/lists/QMRMECBattleComparisonDialog.h"
#include "editor/lists/QMRMECTroopDetails.h"
#include "game/info/QMRCDetailWindows.h"
#include "game/info/QMRCWeaponListWindow.h"
#include "game/info/QMRCLandListWindow.h"
#include "game/info/QMRCLandTableWindow.h"
#include "game/uikit/QMRCMessageIds.h"
#include "editor/lists/QMRMECTroopListWindow.h"
#include "editor/mapview/QMRMECMapWindow.h"
#include "editor/mapview/QMRMECMapWindowFactory.h"
#include "editor/shell/QMRMECFloatingWindows.h"
#include "editor/shell/QMRMECMainWindow.h"
#include "framework/swSettings.h"
#include "resource.h"

namespace {
// The editor's commands of the terrain windows, and the tables' numbers (0 movement, 1
// evasion, 2 transport).
struct TerrainCommand {
    int id;
    int table;  // -1: the terrain list
    UINT closeRequest;
    const char* shownKey;  // the settings key that records it shown or hidden (none: null)
};
const TerrainCommand kTerrainCommands[] = {
    {IDM_ED_LAND_LIST, -1, QMRCMainMsg::CloseLandList, "ShowLandList"},
    {IDM_ED_LAND_MOVE_LIST, 0, QMRCMainMsg::CloseLandMoveList, "ShowLandMoveList"},
    {IDM_ED_LAND_AVOID_LIST, 1, QMRCMainMsg::CloseLandAvoidList, nullptr},
    {IDM_ED_LAND_TRANSPORT_LIST, 2, QMRCMainMsg::CloseLandTransportList, "ShowLandTransportList"},
};
const TerrainCommand* FindTerrainCommand(int id) {
    for (const TerrainCommand& c : kTerrainCommands)
        if (c.id == id) return &c;
    return nullptr;
}

// Each list the tool window has a button for: its menu command, the frame messages that
// open and close it, the button, and the message that makes the tool window re-read it.
struct ToolListEntry {
    int command;
    UINT show, hide;
    int button;
    UINT mirror;
};
const ToolListEntry kToolLists[] = {
    {IDM_ED_LAND_LIST, 1130, 1131, 1010, 1130},
    {IDM_ED_LAND_MOVE_LIST, 1132, 1133, 1015, 1132},
    {IDM_ED_LAND_TRANSPORT_LIST, 1152, 1153, 1017, 1147},
    {IDM_ED_LAND_AVOID_LIST, 1160, 1161, 1016, 1133},
    {IDM_ED_TROOP_LIST, 1150, 1151, 1006, 1146},
    {IDM_ED_LABEL_LIST, 1154, 1155, 1008, 1148},
    {IDM_ED_TROOP_LABEL_LIST, 1156, 1157, 1009, 1149},
    {IDM_ED_WEAPON_LIST, 1146, 1147, 1007, 1145},
};
// The weapon detail windows (at most two): open one for a weapon id, close one by its slot.
const UINT kOpenWeaponDetail = 1148, kCloseWeaponDetail = 1149;
// Tool window messages: which buttons are enabled; describe the shown hex again.
const UINT kToolEnabling = 1156, kToolDescribeHexAgain = 1154;
}  // namespace

QMRMECListWindows::QMRMECListWindows(QMRMECMainWindow& frame, QMRMECDocument& doc)
    : frame_(frame), doc_(doc), infoHost_(new QMRMECInfoHost(doc, &frame)), terrain_(new QMRCDetailWindows(*infoHost_)) {
    infoHost_->onPost = [this](UINT message, WPARAM wParam) { OnInfoRequest(message, wParam); };
}

QMRMECListWindows::~QMRMECListWindows() {
    // The frame's window is going: the windows it owns went before it, and the self-owned
    // objects of the terrain and weapon windows with them, so only handles are checked here.
    CloseOwnWindows();
    doc_.onAutoMoveTroopAdded = nullptr;
}

void QMRMECListWindows::CloseOwnWindows() {
    ShowTroopListOption(false);
    ShowTroopList(false);
    ShowAutoMoveWindow(false);
    ShowLabelList(QMRMECLabelListKind::Terrain, false);
    ShowLabelList(QMRMECLabelListKind::Troop, false);
    ShowWeaponList(false);
}

void QMRMECListWindows::CloseAll() {
    CloseOwnWindows();
    terrain_->DestroyAll();
}

bool QMRMECListWindows::Handles(int id) {
    return id == IDM_ED_TROOP_LIST || id == IDM_ED_BATTLE_COMPARE || id == IDM_ED_AUTO_MOVE || id == IDM_ED_LABEL_LIST ||
           id == IDM_ED_TROOP_LABEL_LIST || id == IDM_ED_WEAPON_LIST || FindTerrainCommand(id);
}

bool QMRMECListWindows::IsEnabled(int id, bool free) const {
    // The lists open whenever asked: without a map they are empty.
    if (id == IDM_ED_TROOP_LIST || id == IDM_ED_LABEL_LIST || id == IDM_ED_TROOP_LABEL_LIST) return true;
    if (FindTerrainCommand(id) || id == IDM_ED_WEAPON_LIST) return true;
    if (id == IDM_ED_AUTO_MOVE)
        return doc_.mapLoaded == 1 && (doc_.tool.placementMode == kPlaceTroop || doc_.tool.placementMode == kPlaceReinforcement);
    return free;
}

bool QMRMECListWindows::IsChecked(int id) const { return WindowOf(id) != nullptr; }

HWND QMRMECListWindows::WindowOf(int id) const {
    const swCWindow* window = nullptr;
    switch (id) {
    case IDM_ED_TROOP_LIST: window = TroopList(); break;
    case IDM_ED_AUTO_MOVE: window = AutoMoveWindow(); break;
    case IDM_ED_LABEL_LIST: window = LabelList(QMRMECLabelListKind::Terrain); break;
    case IDM_ED_TROOP_LABEL_LIST: window = LabelList(QMRMECLabelListKind::Troop); break;
    case IDM_ED_LAND_LIST: window = terrain_->LandList(); break;
    case IDM_ED_WEAPON_LIST: return weaponList_ && IsWindow(weaponList_) ? weaponList_ : nullptr;
    default:
        if (const TerrainCommand* c = FindTerrainCommand(id)) window = terrain_->LandTable(c->table);
        break;
    }
    return window && IsWindow(window->hwnd) ? window->hwnd : nullptr;
}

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
    case IDM_ED_AUTO_MOVE:
        ShowAutoMoveWindow(!AutoMoveWindow());
        break;
    case IDM_ED_LABEL_LIST:
        ShowLabelList(QMRMECLabelListKind::Terrain, !LabelList(QMRMECLabelListKind::Terrain));
        break;
    case IDM_ED_TROOP_LABEL_LIST:
        ShowLabelList(QMRMECLabelListKind::Troop, !LabelList(QMRMECLabelListKind::Troop));
        break;
    case IDM_ED_LAND_LIST:
        if (terrain_->LandList()) terrain_->CloseLandList();
        else terrain_->OpenLandList();
        RecordTerrainWindowShown(id);
        break;
    case IDM_ED_WEAPON_LIST:
        ShowWeaponList(!WindowOf(id));
        break;
    case IDM_ED_LAND_MOVE_LIST:
    case IDM_ED_LAND_AVOID_LIST:
    case IDM_ED_LAND_TRANSPORT_LIST: {
        const int table = FindTerrainCommand(id)->table;
        if (terrain_->LandTable(table)) terrain_->CloseLandTable(table);
        else terrain_->OpenLandTable(table);
        RecordTerrainWindowShown(id);
        break;
    }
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

void QMRMECListWindows::ShowWeaponList(bool show) {
    if (!show) {
        if (weaponList_ && IsWindow(weaponList_)) DestroyWindow(weaponList_);  // the object goes with it
        weaponList_ = nullptr;
        return;
    }
    if (WindowOf(IDM_ED_WEAPON_LIST)) return;
    auto* list = new QMRCWeaponListWindow(*infoHost_);  // self-owned
    if (!list->Create()) {
        if (list->hwnd) DestroyWindow(list->hwnd);
        else delete list;
        return;
    }
    weaponList_ = list->hwnd;
    ShowWindow(weaponList_, SW_SHOWNA);
    UpdateWindow(weaponList_);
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
    if (auto* map = dynamic_cast<QMRMECMapWindow*>(swCWindow::FromHandle(mapWindow))) {
        map->Listener().troopsChanged = [this] { DocumentReplaced(); };
        map->Listener().autoMoveChanged = [this] { RefreshAutoMove(); };
        map->Listener().labelsChanged = [this] { RefreshLabelLists(); };
        map->Listener().showTroopDetail = [this, map](int side, int slot) {
            RunEditorTroopDetail(map, doc_, side, slot, RememberedTroopSort());
        };
        map->Listener().changeArms = [this, map](int side, int slot) { return RunEditorArmChange(map, doc_, side, slot); };
    }
    doc_.onAutoMoveTroopAdded = [this] {
        if (QMRMECAutoMoveWindow* w = AutoMoveWindow()) PostMessageA(w->hwnd, QMRMECAutoMoveWindow::TroopAdded, 0, 0);
    };
}

void QMRMECListWindows::DocumentReplaced() {
    RefreshLabelLists();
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

void QMRMECListWindows::TroopsChanged() {
    frame_.UpdateTitle();
    if (QMRMECLabelListWindow* list = LabelList(QMRMECLabelListKind::Troop))
        PostMessageA(list->hwnd, QMRMECLabelListWindow::Refresh, 0, 0);
}

void QMRMECListWindows::RedrawTroopList() {
    if (QMRMECTroopListWindow* list = TroopList()) PostMessageA(list->hwnd, QMRMECTroopListWindow::RedrawList, 0, 0);
}

void QMRMECListWindows::CloseTroopList() {
    PostMessageA(frame_.hwnd, QMRMECMainMsg::CloseTroopList, 1, 0);
}

QMRCListSort& QMRMECListWindows::RememberedTroopSort() { return frame_.Remembered().troopList; }

void QMRMECListWindows::ToggleTroopListOption() {
    PostMessageA(frame_.hwnd, QMRMECMainMsg::ToggleTroopListOption, 0, 0);
}

// ---- Auto-move window --------------------------------------------------------------------------

QMRMECAutoMoveWindow* QMRMECListWindows::AutoMoveWindow() const {
    return autoMove_ && IsWindow(autoMove_) ? dynamic_cast<QMRMECAutoMoveWindow*>(swCWindow::FromHandle(autoMove_))
                                            : nullptr;
}

void QMRMECListWindows::ShowAutoMoveWindow(bool show) {
    if (!show) {
        // Closing the window ends the route setting first.
        if (doc_.IsAutoMoveEditing()) AutoMoveStep(QMRMECAutoMoveStep::Cancel);
        if (autoMove_ && IsWindow(autoMove_)) DestroyWindow(autoMove_);  // the object goes with it
        autoMove_ = nullptr;
        return;
    }
    if (AutoMoveWindow()) return;
    QMRMECAutoMoveWindow* window = new QMRMECAutoMoveWindow(*this, doc_);  // self-owned
    if (!window->Create()) {
        if (window->hwnd) DestroyWindow(window->hwnd);
        else delete window;
        return;
    }
    autoMove_ = window->hwnd;
}

void QMRMECListWindows::RefreshAutoMove() {
    if (QMRMECAutoMoveWindow* w = AutoMoveWindow()) PostMessageA(w->hwnd, QMRMECAutoMoveWindow::Refresh, 0, 0);
    // The tool window's mode buttons are held off while a route is being set.
    frame_.Floating().PostToTool(kToolEnabling);
    frame_.Floating().PostToTool(kToolDescribeHexAgain);
    DocumentReplaced();
}

void QMRMECListWindows::ShowForMode() {
    QMRMECAutoMoveWindow* w = AutoMoveWindow();
    if (!w) return;  // the mode alone never makes the window
    const int mode = doc_.tool.placementMode;
    ShowWindow(w->hwnd, mode == kPlaceTroop || mode == kPlaceReinforcement ? SW_SHOWNOACTIVATE : SW_HIDE);
    PostMessageA(w->hwnd, QMRMECAutoMoveWindow::Refresh, 0, 0);
}

void QMRMECListWindows::AutoMoveStep(QMRMECAutoMoveStep step) {
    const HWND map = frame_.MapWindow();
    switch (step) {
    case QMRMECAutoMoveStep::BeginSelection:
        doc_.BeginAutoMoveSelection();
        break;
    case QMRMECAutoMoveStep::StartRoute:
        doc_.BuildAutoMoveRange();
        RedrawMap();
        break;
    case QMRMECAutoMoveStep::ApplyRoute:
        // The map window writes the route (ending on its last waypoint) and redraws.
        if (map) SendMessageA(map, EdMapMsgAutoMoveApply, 0, 0);
        break;
    case QMRMECAutoMoveStep::Cancel:
        doc_.ClearAutoMoveSelection();
        RedrawMap();
        break;
    case QMRMECAutoMoveStep::Close:
        ShowAutoMoveWindow(false);
        return;
    }
    RefreshAutoMove();
    frame_.UpdateTitle();
}

// ---- Label lists -------------------------------------------------------------------------------

QMRMECLabelListWindow* QMRMECListWindows::LabelList(QMRMECLabelListKind kind) const {
    const HWND h = labelLists_[kind == QMRMECLabelListKind::Terrain ? 0 : 1];
    return h && IsWindow(h) ? dynamic_cast<QMRMECLabelListWindow*>(swCWindow::FromHandle(h)) : nullptr;
}

void QMRMECListWindows::ShowLabelList(QMRMECLabelListKind kind, bool show) {
    HWND& h = labelLists_[kind == QMRMECLabelListKind::Terrain ? 0 : 1];
    if (!show) {
        if (h && IsWindow(h)) DestroyWindow(h);  // the object goes with it
        h = nullptr;
        return;
    }
    if (LabelList(kind)) return;
    QMRMECLabelListWindow* list = kind == QMRMECLabelListKind::Terrain ? new QMRMECLabelListWindow(*this, doc_)
                                                                      : new QMRMECTroopLabelListWindow(*this, doc_);
    if (!list->Create()) {
        if (list->hwnd) DestroyWindow(list->hwnd);
        else delete list;
        return;
    }
    h = list->hwnd;
}

void QMRMECListWindows::ShowMapCell(int col, int row) {
    if (!frame_.MapWindow()) return;
    SendMessageA(frame_.MapWindow(), EdMapMsgScrollTo, MAKEWPARAM(col, row), 0);
    SendMessageA(frame_.MapWindow(), EdMapMsgFlashCell, col, row);
}

QMRCListSort& QMRMECListWindows::RememberedLabelSort(QMRMECLabelListKind kind) {
    QMRMECRememberedOptions& remembered = frame_.Remembered();
    return kind == QMRMECLabelListKind::Terrain ? remembered.terrainLabels : remembered.troopLabels;
}

void QMRMECListWindows::CloseLabelList(QMRMECLabelListKind kind) {
    // Through the frame's own command, so that its menu and buttons follow.
    PostMessageA(frame_.hwnd, WM_COMMAND, kind == QMRMECLabelListKind::Terrain ? IDM_ED_LABEL_LIST : IDM_ED_TROOP_LABEL_LIST, 0);
}

void QMRMECListWindows::RefreshLabelLists() {
    for (QMRMECLabelListKind kind : {QMRMECLabelListKind::Terrain, QMRMECLabelListKind::Troop})
        if (QMRMECLabelListWindow* list = LabelList(kind)) PostMessageA(list->hwnd, QMRMECLabelListWindow::Refresh, 0, 0);
}

// ---- Terrain list and tables -------------------------------------------------------------------

// The key is only written: the editor does not reopen these windows when it starts.
void QMRMECListWindows::RecordTerrainWindowShown(int id) {
    const TerrainCommand* c = FindTerrainCommand(id);
    if (!c || !c->shownKey) return;
    const bool shown = c->table < 0 ? terrain_->LandList() != nullptr : terrain_->LandTable(c->table) != nullptr;
    swCSettings(c->shownKey).WriteBool(shown);
}

void QMRMECListWindows::OnInfoRequest(UINT message, WPARAM wParam) {
    // A window asking to be closed goes through the frame's own command, as its menu does;
    // posted, so that the window is not destroyed inside its own message.
    for (const TerrainCommand& c : kTerrainCommands)
        if (c.closeRequest == message) {
            PostMessageA(frame_.hwnd, WM_COMMAND, c.id, 0);
            return;
        }
    if (message == QMRCMainMsg::CloseWeaponList) PostMessageA(frame_.hwnd, WM_COMMAND, IDM_ED_WEAPON_LIST, 0);
    if (message == QMRCMainMsg::OpenWeaponInfo) PostMessageA(frame_.hwnd, kOpenWeaponDetail, wParam, 0);
    if (message == QMRCMainMsg::ToggleLandListOption) terrain_->ToggleLandListOption();
    // A weapon detail window closing itself: posted as the frame's own message, so that the
    // window is not destroyed inside its own message.
    if (message == QMRCMainMsg::CloseWeaponInfo) PostMessageA(frame_.hwnd, kCloseWeaponDetail, wParam, 0);
}

// ---- The tool window's list buttons ------------------------------------------------------------

void QMRMECListWindows::SetOpen(int command, bool open) {
    if (IsChecked(command) == open) return;
    if (open && !IsEnabled(command, true)) return;  // as greyed in the menu
    Run(command);
}

bool QMRMECListWindows::OnFrameMessage(UINT message, WPARAM wParam) {
    if (message == kOpenWeaponDetail) {
        terrain_->OpenWeaponInfo(static_cast<int>(wParam));
        return true;
    }
    if (message == kCloseWeaponDetail) {
        terrain_->CloseWeaponInfo(static_cast<int>(wParam));
        return true;
    }
    for (const ToolListEntry& e : kToolLists) {
        if (message == e.show) {
            SetOpen(e.command, true);
            // Also when the list could not open: the button shows what is there.
            frame_.Floating().MirrorToolButton(e.mirror);
            return true;
        }
        if (message == e.hide) {
            SetOpen(e.command, false);
            if (wParam == 1) frame_.Floating().MirrorToolButton(e.mirror);  // the tool window did not ask
            return true;
        }
    }
    return false;
}

void QMRMECListWindows::MirrorCommand(int id) const {
    for (const ToolListEntry& e : kToolLists)
        if (e.command == id) frame_.Floating().MirrorToolButton(e.mirror);
}

bool QMRMECListWindows::IsOpenForToolButton(int button) const {
    for (const ToolListEntry& e : kToolLists)
        if (e.button == button) return IsChecked(e.command);
    return false;
}
