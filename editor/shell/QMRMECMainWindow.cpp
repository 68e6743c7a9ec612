// The editor's frame: creation, the map window in its client area, the title, the ordinary
// window messages and destruction.
#include "editor/shell/QMRMECMainWindow.h"

#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECMapWindowFactory.h"
#include "editor/shell/QMRMECFloatingWindows.h"
#include "editor/shell/QMRMECListWindows.h"
#include "framework/swApplication.h"
#include "framework/swError.h"
#include "framework/swOwnedWindowStack.h"
#include "game/uikit/QMRCTitleText.h"
#include "game/uikit/QMRCWorkArea.h"
#include "gamedata/QMRCGameState.h"
#include "resource.h"

const char* const QMRMECMainWindow::ClassName = "VH2004ME_MAINWINDOW_CNAME";
const char* const QMRMECMainWindow::ProductTitle = "ヘックスフロント マップエディタ";

QMRMECMainWindow::QMRMECMainWindow(QMRMECDocument& document)
    : swCFrameWindow(ClassName), doc_(document), lists_(new QMRMECListWindows(*this, document)),
      floating_(new QMRMECFloatingWindows(*this, document)) {}

QMRMECMainWindow::~QMRMECMainWindow() {
    // The message loop offers its messages to the main window's accelerators until it ends.
    if (theApp.mainWindow == this) theApp.mainWindow = nullptr;
}

bool QMRMECMainWindow::Open() {
    try {
        RECT work = GetWorkArea();
        caption_ = ProductTitle;
        text = caption_.c_str();
        style = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_OVERLAPPEDWINDOW;
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
        windowClass.hIcon = LoadIconA(theApp.instance, MAKEINTRESOURCEA(IDI_EDITOR));
        menuOrId = LoadMenuA(theApp.instance, MAKEINTRESOURCEA(doc_.Master().IsSimpleMode() ? IDR_EDITOR_MENU_SIMPLE
                                                                                           : IDR_EDITOR_MENU_NORMAL));
        x = work.left;
        y = work.top;
        width = work.right - work.left;
        height = work.bottom - work.top;
        if (!swCWindow::Create()) return false;
        RECT client;
        GetClientRect(hwnd, &client);
        mapWindow_ = CreateEditorMapWindow(hwnd, client, doc_);
        lists_->AttachMap(mapWindow_);
        ShowWindow(hwnd, SW_SHOW);
        UpdateWindow(hwnd);
        floating_->AttachMap(mapWindow_);
        floating_->otherWindowOpen = [this](int button) { return lists_->IsOpenForToolButton(button); };
        floating_->OpenRemembered();
        PostMessageA(hwnd, QMRMECMainMsg::ShowPalettesForMode, 0, 0);  // the mode's palette is shown
    } catch (const swCError& error) {
        error.Show(hwnd, nullptr);
    }
    if (!hwnd) return false;
    NewMap();  // nothing loaded yet: it asks nothing
    return true;
}

std::string QMRMECMainWindow::MakeTitle() const {
    std::string title = ProductTitle;
    title += " [" + TrimTitleBlanks(doc_.mapHeader.mapName, sizeof doc_.mapHeader.mapName) + "] ";
    if (!doc_.fileName.empty()) title += " - " + doc_.fileName;
    return title;
}

void QMRMECMainWindow::UpdateTitle() {
    caption_ = MakeTitle();
    if (hwnd) SetWindowTextA(hwnd, caption_.c_str());
}

bool QMRMECMainWindow::IsLoaded() const { return doc_.mapLoaded == 1; }

bool QMRMECMainWindow::IsFree() const {
    // While an auto-move route is laid, or a troop is picked on the map, nothing else starts.
    return IsLoaded() && !doc_.tool.troopPicked && !doc_.IsAutoMoveEditing();
}

void QMRMECMainWindow::RedrawMap() {
    if (doc_.redrawGrid) doc_.redrawGrid->SetAll();
    RefreshEditorMapWindow(mapWindow_);
    lists_->DocumentReplaced();  // editor lists: the mode or the troops may have changed
    floating_->DocumentReplaced();
}

void QMRMECMainWindow::ShowWindowsForMode() {
    floating_->ShowPalettesForMode();
    lists_->ShowForMode();
}

void QMRMECMainWindow::RefreshAfterDocumentChange() {
    RedrawMap();
    UpdateTitle();
}

int QMRMECMainWindow::OnMessage(swCMessage& message) {
    switch (message.msg) {
    case WM_SIZE: {
        const int w = LOWORD(message.lParam), h = HIWORD(message.lParam);
        if (mapWindow_ && (w || h)) ResizeEditorMapWindow(mapWindow_, w, h);
        floating_->ViewMoved();
        return 1;
    }
    case WM_MOVE:
        UpdateEditorMapScreenOrigin(mapWindow_);
        return 0;
    case WM_DISPLAYCHANGE:
        if (mapWindow_) {
            RebuildEditorMapSurface(mapWindow_, LOWORD(message.lParam), HIWORD(message.lParam));
            if (IsLoaded()) RedrawMap();
            RECT client;
            GetClientRect(hwnd, &client);
            MoveWindow(mapWindow_, 0, 0, client.right, client.bottom, TRUE);
        }
        floating_->ViewMoved();  // the overview's frame of the view follows
        return 0;  // the default processing sees it too
    case WM_CLOSE:
        Exit();
        return 1;
    case WM_DESTROY:
        // The editor ends with its frame: the master data goes with the message loop.
        doc_.WriteSettings();
        return 0;
    case WM_INITMENUPOPUP:
        if (HIWORD(message.lParam)) return 0;  // the system menu keeps its own items
        OnInitMenuPopup(reinterpret_cast<HMENU>(message.wParam), LOWORD(message.lParam));
        message.result = 0;
        return 1;
    case QMRMECMainMsg::UpdateTitle:
        UpdateTitle();
        return 1;
    case QMRMECMainMsg::ToggleTroopListOption:
        lists_->ShowTroopListOption(!lists_->IsOptionShown());
        return 1;
    case WM_ACTIVATE:
    case WM_ENABLE:
    case WM_ENTERMENULOOP:
    case QMRMECMainMsg::RestackOwnedWindows:
        // The palettes, the tool window and the lists stay drawn above the frame.
        return swKeepOwnedWindowsAbove(hwnd, message.msg, message.wParam, QMRMECMainMsg::RestackOwnedWindows) ? 1 : 0;
    case QMRMECMainMsg::ShowPalettesForMode:
        ShowWindowsForMode();
        RedrawMap();
        return 1;
    case QMRMECMainMsg::TroopsEdited:  // the reinforcement turn shown changed: other troops shown
        RedrawMap();
        if (message.wParam != QMRMECDocument::kTurnFromPalette) floating_->ShowReinforcementTurn();
        if (message.wParam != QMRMECDocument::kTurnFromTroopList) lists_->RedrawTroopList();
        return 1;
    default:
        if (lists_->OnFrameMessage(message.msg, message.wParam)) return 1;  // editor lists
        return floating_->OnFrameMessage(message.msg, message.wParam) ? 1 : 0;
    }
}
