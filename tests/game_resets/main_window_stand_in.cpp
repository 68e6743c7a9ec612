#include "main_window_stand_in.h"

#include <cstring>

#include "CvcGame.h"
#include "CvcScenario.h"
#include "framework/swApplication.h"
#include "game/ai/QMRCThinkPlayer.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "gamedata/QMRCCheckedSaveGame.h"
#include "gamedata/QMRCGameLoader.h"
#include "game/rules/gamestate/QMRCPlayState.h"
#include "game/uikit/QMRCMessageIds.h"
#include "gamedata/QMRCLoadedGame.h"

namespace {
const char* kStandInClass = "HexfrontResetStandIn";
const UINT kCloseRequest = QMRCMainMsg::CloseRequest;
const DWORD kCloseRetryMs = 200;  // the main window's retry while a battle is shown

bool EndsWith(const std::string& text, const char* end) {
    const size_t n = std::strlen(end);
    return text.size() >= n && text.compare(text.size() - n, n, end) == 0;
}
}  // namespace

MainWindowStandIn::MainWindowStandIn(QMRCPlayState& gameState) : state(gameState) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = &MainWindowStandIn::Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kStandInClass;
    RegisterClassA(&wc);  // fails harmlessly when already registered
    main_ = CreateWindowExA(0, kStandInClass, "main", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, this);
    map_ = CreateWindowExA(0, kStandInClass, "map", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, this);
    ShowWindow(main_, SW_SHOWNOACTIVATE);  // shown, as the battles the user watches are
    windows.mainWindow = main_;
    windows.mapWindow = map_;
    // The main window's answers to the rules after an attack: a computer turn is paused, and
    // a close asked for during the attack is asked again.
    services.onDeferredInterrupt = [this] { state.RequestPause(); };
    services.onRepostClose = [this] { PostMessageA(main_, kCloseRequest, 0, 0); };
}

MainWindowStandIn::~MainWindowStandIn() {
    Shut();
    windows.mainWindow = windows.mapWindow = nullptr;
    DestroyWindow(main_);
    DestroyWindow(map_);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {}
}

void MainWindowStandIn::Open() {
    starter.reset(new QMRCGameStarter(state, windows));
    starter->SetWindowServices(&services);
    starter->SetComputerPlayerMaker([this](QMRCGameStateThreadHost& host) {
        std::unique_ptr<QMRCThinkPlayer> player(new QMRCThinkPlayer(host, &services));
        if (computerPause) player->SetPause(computerPause);
        return std::unique_ptr<QMRCComputerPlayer>(player.release());
    });
}

void MainWindowStandIn::Shut() {
    if (!starter) return;
    state.ResetHandshake();  // as the main window's destructor
    starter.reset();
}

void MainWindowStandIn::PumpOnce(DWORD waitMs, HANDLE also) {
    MsgWaitForMultipleObjects(also ? 1 : 0, also ? &also : nullptr, FALSE, waitMs, QS_ALLINPUT);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// ---- The main window's steps ----------------------------------------------------------------

void MainWindowStandIn::StopGameForGood() {
    state.ResetHandshake();
    starter->ResetForNewGame();
    progressOpen_ = false;  // the stopped computer turn's progress window is closed
    windows.SetPendingUi();  // as the displays are reset
}

bool MainWindowStandIn::AttackInProgress() const {
    return state.attackRunning || starter->Host().Commands().State().attack.Running();
}

bool MainWindowStandIn::StartLoadedGame(int gameKind, std::string& error) {
    if (gameKind >= 0) state.loadedGame.SetTurnWord(TurnState::kGameKind, static_cast<int16_t>(gameKind));
    if (starter->StartGame()) return true;
    error = "the game did not start";
    return false;
}

bool MainWindowStandIn::NewGame(const std::string& path, unsigned seed, uint64_t& hash, std::string& error) {
    if (state.gameRunning || state.gameThread) StopGameForGood();
    if (afterStop) afterStop();
    state.ClearGameHeader();
    if (!state.LoadScenarioFile(path.c_str())) {
        error = "cannot load " + path;
        return false;
    }
    MakeAllCountriesComputer(state);  // the user's choice of players
    SeedRandom(seed);
    state.randomPool.Fill();
    hash = HashGameState(state);
    state.loadedGame.lastSavePath.clear();
    return StartLoadedGame(EndsWith(path, ".v2s") ? TurnState::kKindScenario : TurnState::kKindMap, error);
}

bool MainWindowStandIn::LoadGame(const std::string& path, uint64_t& hash, std::string& error) {
    const bool leaving = state.gameRunning || state.gameThread;
    // The running game stops only for a file that is read and found sound.
    QMRCCheckedSaveGame save;
    if (!QMRCGameLoader(state, state.loadedGame).CheckSaveGame(path.c_str(), save)) {
        error = "refused " + path;
        return false;
    }
    if (leaving) StopGameForGood();
    if (afterStop) afterStop();
    state.ClearGameHeader();
    if (!QMRCGameLoader(state, state.loadedGame).PutCheckedSaveGame(save)) {
        error = "cannot put " + path;
        return false;
    }
    hash = HashGameState(state);
    state.loadedGame.lastSavePath = path;
    return StartLoadedGame(-1, error);
}

void MainWindowStandIn::Close() {
    closeReposted_ = false;
    for (;;) {
        if (AttackInProgress()) {
            // The attack runs to its end first. During a computer turn the rules interrupt it
            // then and ask for the close again; otherwise the close is tried again shortly.
            if (progressOpen_) {
                QMRCAttackRequests& attack = starter->Host().Commands().State().attack;
                if (attack.Defer(QMRCAttackRequests::kInterruptAndClose)) {
                    ++deferredCloses_;
                    // The attack's end, or a later attack's, takes the close and asks again.
                    while (!closeReposted_) PumpOnce(50);
                    closeReposted_ = false;
                }
            } else {
                PumpOnce(kCloseRetryMs);
            }
            continue;
        }
        if (state.gameRunning) {
            // A computer turn in progress is interrupted while the player is asked; he
            // declines to save, and every wait of the thread gets its stop answer.
            if (progressOpen_ && !state.pauseRequested) state.RequestPause();
            state.ResetHandshake();
        }
        if (state.IsGameThreadDone()) {
            StopGameForGood();
            if (afterStop) afterStop();
            return;
        }
        // The thread is still on its way out: the close request is asked again.
        PumpOnce(10);
    }
}

// ---- The windows' answers to the game thread -------------------------------------------------

LRESULT CALLBACK MainWindowStandIn::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
    }
    auto* self = reinterpret_cast<MainWindowStandIn*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (self && message >= WM_USER) return self->Answer(hwnd, message, wParam, lParam);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT MainWindowStandIn::Answer(HWND hwnd, UINT message, WPARAM wParam, LPARAM) {
    if (hwnd == map_) {
        if (message == MapReset) windows.SetMapReset();
        if (message == MapCentreHex || message == MapShowHex) windows.AckMapViewRequest();
        if (message == MapRefresh && wParam == kMapRefreshAcknowledged) windows.AckMapViewRequest();
        return 0;
    }
    switch (message) {
    case kCloseRequest: closeReposted_ = true; break;
    case MainThinkOpen: progressOpen_ = true; break;
    case MainThinkProgress: windows.AckThinkProgress(); break;
    case MainThinkClose:
        progressOpen_ = false;
        windows.thinkClose.Answer();
        break;
    case MainIncomeWindow:
    case MainGameEnd: windows.SetPendingUi(); break;
    case MainPhaseAnnouncement: windows.phaseAnnouncement.Answer(); break;
    case MainProductionQuestion:
        if (auto question = windows.productionQuestion.Take()) *question = IDNO;
        break;
    case MainFillWindow: windows.fillRequest.Answer(); break;  // as the rules proposed
    case MainSupplyWindow: windows.supplyRequest.Answer(); break;
    default: break;
    }
    return 0;
}
