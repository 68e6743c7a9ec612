// The main window's frame: creation, the title and game screens, layout, the ordinary
// window messages, the close request and destruction.
#include "game/ai/QMRCThinkPlayer.h"
#include "game/shell/QMRCMainWindow.h"
#include "game/shell/QMRCMapWindow.h"
#include "game/rules/commands/QMRCGameCommands.h"

#include <algorithm>
#include <cstring>

#include "framework/swApplication.h"
#include "framework/swError.h"
#include "framework/swOwnedWindowStack.h"
#include "game/dialogs/QMRCSetupSounds.h"
#include "game/panels/QMRCInfoPanelWindow.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/shell/QMRCDebugSwitch.h"
#include "game/shell/QMRCMainPanels.h"
#include "game/shell/QMRCMainPhaseWindows.h"
#include "game/shell/QMRCMainSetupSounds.h"
#include "game/shell/QMRCMapWindowFactory.h"
#include "game/presentation/QMRCTitleScreen.h"
#include "game/battle/QMRCBattleEngine.h"
#include "game/uikit/QMRCMessageBox.h"
#include "game/uikit/QMRCMessageIds.h"
#include "game/uikit/QMRCTitleText.h"
#include "game/uikit/QMRCWorkArea.h"
#include "game/rules/gamestate/QMRCPlayState.h"
#include "resource.h"

namespace {

std::atomic<QMRCMainWindow*> g_mainWindow{nullptr};

const UINT_PTR kGameEndTimer = 1;

}  // namespace

const char* const QMRCMainWindow::ClassName = "VH2004_MAINWINDOW_CNAME";

QMRCMainWindow::QMRCMainWindow(QMRCPlayState& state)
    : swCFrameWindow(ClassName), state_(state), starter_(new QMRCGameStarter(state, windows_)) {
    starter_->SetWindowServices(&services_);
    // Every computer-controlled country (and the civilian side) is played by the doctrine player.
    starter_->SetComputerPlayerMaker([this](QMRCGameStateThreadHost& host) {
        QMRCThinkPlayer* player = new QMRCThinkPlayer(host, &services_);
        player->SetDebugSwitch(&IsDebugModeEnabled);
        return std::unique_ptr<QMRCComputerPlayer>(player);
    });
    g_mainWindow = this;
    setupSounds_ = MakeMainSetupSounds(*this);
    SetSetupSounds(setupSounds_.get());
}

QMRCMainWindow::~QMRCMainWindow() {
    // A window destroyed from outside (not through the close request) still stops the game.
    state_.ResetHandshake();
    starter_.reset();
    DestroyPopups();
    if (SetupSounds() == setupSounds_.get()) SetSetupSounds(nullptr);
    sound_.Close();
    QMRCMainWindow* self = this;
    g_mainWindow.compare_exchange_strong(self, nullptr);
    // The message loop offers its messages to the main window's accelerators until it ends.
    if (theApp.mainWindow == this) theApp.mainWindow = nullptr;
}

QMRCMainWindow* QMRCMainWindow::Current() { return g_mainWindow.load(); }

bool QMRCMainWindow::Create(bool restart) {
    try {
        if (!CreateFrame()) return false;
        if (restart) {
            LoadSounds();
            EnterGameScreen();
        } else {
            title_ = CreateTitleScreen(hwnd, QMRCMainMsg::EnterGameScreen);  // Title screen
            LoadSounds();
            ShowWindow(hwnd, SW_SHOW);
            if (title_) {
                RequestBgm(TrackOpening, false);
                WatchTitleMusic(title_, [this] { return IsBgmPlaying(); });
            } else {
                EnterGameScreen();  // no title to show
            }
        }
        UpdateWindow(hwnd);
    } catch (const swCError& error) {
        error.Show(hwnd, nullptr);
    }
    return hwnd != nullptr;
}

bool QMRCMainWindow::CreateFrame() {
    char title[128] = {};
    LoadStringA(theApp.instance, IDS_PROGRAM_TITLE, title, sizeof title);
    productTitle_ = title[0] ? title : "Hexfront";
    caption_ = productTitle_;
    text = caption_.c_str();
    style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    windowClass.hIcon = LoadIconA(theApp.instance, MAKEINTRESOURCEA(IDI_GAME));
    menuOrId = LoadMenuA(theApp.instance, MAKEINTRESOURCEA(state_.IsSimpleMode() ? IDR_MENU_SIMPLE : IDR_MENU_NORMAL));
    x = 0;
    y = 0;
    width = 20;
    height = 40;
    if (!swCWindow::Create()) return false;
    windows_.mainWindow = hwnd;
    // The title is what the user sees meanwhile; the frame waits at the work area's centre.
    RECT work = GetWorkArea();
    MoveWindow(hwnd, (work.left + work.right) / 2, (work.top + work.bottom) / 2, 0, 0, FALSE);
    return true;
}

void QMRCMainWindow::EnterGameScreen() {
    if (inGameScreen_) return;
    inGameScreen_ = true;
    RECT work = GetWorkArea();
    LONG windowStyle = GetWindowLongA(hwnd, GWL_STYLE);
    windowStyle |= WS_MAXIMIZEBOX | WS_MINIMIZEBOX | WS_THICKFRAME | WS_SYSMENU | WS_CLIPCHILDREN;
    SetWindowLongA(hwnd, GWL_STYLE, windowStyle);
    SetWindowPos(hwnd, nullptr, work.left, work.top, work.right - work.left, work.bottom - work.top,
                 SWP_NOZORDER | SWP_FRAMECHANGED);
    // Info panel: made before the map window, which is placed beside it.
    infoPanel = CreateInfoPanel(*this);
    windows_.infoPanel = infoPanel ? infoPanel->hwnd : nullptr;
    try {
        mapWindow = CreateMapWindow(*this);
    } catch (const swCError& error) {
        error.Show(hwnd, nullptr);
        mapWindow = nullptr;
    }
    windows_.mapWindow = mapWindow ? mapWindow->hwnd : nullptr;
    RECT client;
    GetClientRect(hwnd, &client);
    OnSize(client.right, client.bottom);
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    if (title_) {
        HWND title = title_;
        title_ = nullptr;
        DestroyWindow(title);
    }
    SetForegroundWindow(hwnd);
    BattleAnimationInit(theApp.instance, hwnd);  // without it battles show no animation
    RequestBgm(TrackStart, true);
}

void QMRCMainWindow::UpdateCaption() {
    caption_ = productTitle_;
    if (state_.gameRunning || state_.gameThread) {
        const MapHeaderRecord& header = state_.loadedGame.mapHeader;
        caption_ += " [" + TrimTitleBlanks(header.mapName, sizeof header.mapName) + "]-";
        const std::string& file = state_.loadedGame.lastSavePath;
        if (file.empty()) {
            caption_ += "新規ゲーム";
        } else {
            size_t slash = file.find_last_of("\\/");
            caption_ += slash == std::string::npos ? file : file.substr(slash + 1);
        }
    }
    if (hwnd) SetWindowTextA(hwnd, caption_.c_str());
}

int QMRCMainWindow::RequestBgm(int track, bool loop) {
    if (!sound_.HasPlayer()) return 0;
    bgmRequestPending_ = true;
    return PostMessageA(hwnd, QMRCMainMsg::PlayBgm, static_cast<WPARAM>(track), loop ? 1 : 0);
}

void QMRCMainWindow::OnSize(int clientWidth, int clientHeight) {
    if (clientWidth == 0 && clientHeight == 0) return;
    if (infoPanel && infoPanel->hwnd) infoPanel->Resize(clientHeight);
    // The map window takes the rest: a fixed info panel keeps its column beside it.
    if (mapWindow && mapWindow->hwnd) static_cast<QMRCMapWindow*>(mapWindow)->Resize(clientWidth, clientHeight);
    windows_.PostPanel(PanelComposeOverview);
}

void QMRCMainWindow::RedrawMap() {
    if (state_.redrawGrid) state_.redrawGrid->SetAll();
    if (mapWindow && mapWindow->hwnd) InvalidateRect(mapWindow->hwnd, nullptr, FALSE);
}

int QMRCMainWindow::OnMessage(swCMessage& message) {
    if (message.msg >= QMRCMainMsg::First && message.msg <= QMRCMainMsg::Last)
        return OnPrivateMessage(message);
    switch (message.msg) {
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_SIZE:
        OnSize(LOWORD(message.lParam), HIWORD(message.lParam));
        return 1;
    case WM_MOVE:
        // The map window does not move within the main window: it learns its new place on
        // the screen here, where its picture is presented.
        if (mapWindow && mapWindow->hwnd) static_cast<QMRCMapWindow*>(mapWindow)->FollowScreenPosition();
        return 1;
    case WM_CLOSE:
        OnCloseBox();
        return 1;
    case WM_GETMINMAXINFO: {
        auto* info = reinterpret_cast<MINMAXINFO*>(message.lParam);
        info->ptMinTrackSize.x = 400;
        info->ptMinTrackSize.y = 300;
        return 1;
    }
    case WM_DISPLAYCHANGE:
        if (mapWindow && mapWindow->hwnd) {
            // A back buffer of the new screen's size, with every picture loaded again.
            static_cast<QMRCMapWindow*>(mapWindow)->CreateSurfaces(LOWORD(message.lParam), HIWORD(message.lParam));
            if (state_.gameRunning) RedrawMap();
            RECT client;
            GetClientRect(hwnd, &client);
            OnSize(client.right, client.bottom);
        }
        return 0;
    case WM_SYSCOMMAND: {
        const WPARAM command = message.wParam & 0xFFF0;
        if (command == SC_CLOSE && battleDoneFlag.load()) return 1;
        if (command == SC_RESTORE) {
            // A progress window opened while the main window was minimised shows now; a
            // battle cut short by the minimising stays gone.
            if (QMRCThinkProgressWindow* progress = thinkProgress_.Window())
                if (!IsWindowVisible(progress->hwnd)) ShowWindow(progress->hwnd, SW_SHOWNA);
            HideBattlePanes();
        }
        if (command == SC_MINIMIZE) {
            if (std::atomic<int>* flag = battleDoneFlag.exchange(nullptr)) {
                // The battle's panes stand above every window: they go with the main window.
                if (QMRCBattleEngine* engine = BattleAnimationEngine()) engine->Stop();
                HideBattlePanes();
                *flag = 1;
                EnableMenuItem(GetSystemMenu(hwnd, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_ENABLED);
            }
        }
        return 0;
    }
    case WM_TIMER:
        if (message.wParam == kGameEndTimer) {
            KillTimer(hwnd, kGameEndTimer);
            ShowGameEnd();
            return 1;
        }
        return 0;
    case WM_INITMENUPOPUP:
        if (!HIWORD(message.lParam)) PrepareMenuPopup(reinterpret_cast<HMENU>(message.wParam), LOWORD(message.lParam));
        message.result = 0;
        return 1;
    case WM_ACTIVATE:
    case WM_ENABLE:
    case WM_ENTERMENULOOP:
    case kMainRestackOwnedWindows:
        // The information windows, lists and the tool window stay drawn above the main window.
        return swKeepOwnedWindowsAbove(hwnd, message.msg, message.wParam, kMainRestackOwnedWindows) ? 1 : 0;
    case WM_EXITMENULOOP:
        DestroyPopups();
        if (mapWindow && mapWindow->hwnd) {
            InvalidateRect(mapWindow->hwnd, nullptr, FALSE);
            UpdateWindow(mapWindow->hwnd);
        }
        return 1;
    case QMRCMainMsg::ShowError: {
        const char* text = reinterpret_cast<const char*>(message.lParam);
        // wParam 1: the computer turn's consistency report, under its own caption.
        if (text && message.wParam == 1)
            ShowMessageBox(hwnd, text, "幽霊部隊発生！", MB_OK);
        else if (text)
            ShowMessageBox(hwnd, text, "警告", MB_OK | MB_ICONWARNING);
        delete[] text;
        return 1;
    }
    case QMRCMainMsg::NextMapBriefing:
        AnswerNextMapBriefing(*this, reinterpret_cast<QMRCEventSlot*>(message.wParam));
        return 1;
    case kBattleAnimationFinished:
        BattleAnimationEnded();
        return 1;
    default:
        return 0;
    }
}

void QMRCMainWindow::OnCloseBox() {
    if (title_) {
        HWND title = title_;
        title_ = nullptr;
        DestroyWindow(title);
    }
    CloseRequest();
}

void QMRCMainWindow::CloseRequest() {
    if (AttackInProgress()) {
        // The attack runs to its end first, and nothing else happens now. During a computer
        // turn the rules interrupt it then and ask for the close again; the user's own attack
        // ends in a moment, and the user closes again once it has.
        if (!thinkProgress_.Window()) return;
        if (starter_->Host().Commands().State().attack.Defer(QMRCAttackRequests::kInterruptAndClose)) return;
        // The attack ended meanwhile: the close goes on now.
    }
    if (state_.gameRunning) {
        // A computer turn in progress is interrupted while the player is asked.
        const bool interrupted = thinkProgress_.Window() && !state_.pauseRequested;
        if (interrupted) {
            thinkProgress_.MarkInterrupt();
            state_.RequestPause();
        }
        if (!AskSaveBeforeLeaving()) {
            if (interrupted && state_.pauseRequested) {
                state_.ReleasePause(0);  // the computer turn goes on
                thinkProgress_.MarkResumed();
            }
            return;
        }
        state_.ResetHandshake();  // every wait of the thread released with its stop answer
    }
    if (state_.IsGameThreadDone()) {
        StopGameForGood();
        sound_.Close();
        DestroyWindow(hwnd);
        return;
    }
    // The thread is still on its way out: ask again; the window thread never waits for it.
    PostMessageA(hwnd, QMRCMainMsg::CloseRequest, 0, 0);
}

void QMRCMainWindow::OnDestroy() {
    KillTimer(hwnd, kGameEndTimer);
    if (std::atomic<int>* flag = battleDoneFlag.exchange(nullptr)) *flag = 1;
    BattleAnimationShutdown();  // its panes and draw thread go with the main window
    sound_.Close();
    DestroyPopups();
    if (title_) {
        HWND title = title_;
        title_ = nullptr;
        DestroyWindow(title);
    }
    windows_.mapWindow = nullptr;
    mapWindow = nullptr;  // a child: destroyed with this window
    windows_.infoPanel = nullptr;
    infoPanel = nullptr;
    toolWindow = nullptr;  // a child as well
    windows_.mainWindow = nullptr;
}
