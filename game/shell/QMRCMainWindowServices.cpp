#include "game/shell/QMRCMainWindowServices.h"

#include <cstring>

#include "framework/swThread.h"
#include "game/presentation/QMRCEventPopups.h"
#include "game/presentation/QMRCPhaseDialogs.h"
#include "game/rules/services/QMRCThreadRequests.h"
#include "game/rules/turn/QMRCPhaseWindows.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/shell/QMRCMainPanels.h"
#include "game/shell/QMRCMainPhaseWindows.h"
#include "game/shell/QMRCMainSound.h"
#include "game/panels/QMRCInfoPanelWindow.h"
#include "game/panels/QMRCToolWindow.h"
#include "game/shell/QMRCMainWindow.h"
#include "game/uikit/QMRCMessageIds.h"
#include "gamedata/QMRCGameState.h"

namespace {

bool PostTo(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return window && IsWindow(window) && PostMessageA(window, message, wParam, lParam);
}

}  // namespace

bool QMRCMainWindowServices::IsMainWindowShown() const { return main_.GameWindows().IsMainWindowShown(); }

void QMRCMainWindowServices::BringMainWindowToFront() {
    if (main_.hwnd) SetForegroundWindow(main_.hwnd);
}

void QMRCMainWindowServices::MarkGameChanged() { main_.MarkGameChanged(); }

void QMRCMainWindowServices::PostCommandRefreshes(bool gameOver, bool battleResults) {
    // A command changed the game; the map view, the panel and the lists redraw in this
    // order.
    main_.MarkGameChanged();
    QMRCGameWindows& windows = main_.GameWindows();
    PostTo(windows.infoPanel, WM_USER + 105);
    PostTo(windows.mapWindow, MapRefresh);
    main_.InfoLists().Refresh(false);  // the troop list and history windows
    main_.DetailWindows().Refresh(false);
    RefreshPanelReadouts();
    // The gauge shows the acting troop's terrain; a game that is over has none to show.
    if (!gameOver) PostTo(windows.infoPanel, PanelTerrainEffect, 1);
    if (battleResults) main_.InfoLists().RedrawBattleResults();
}

void QMRCMainWindowServices::PostGaugeAndBattleResults(bool gauge, bool battleResults) {
    if (gauge) PostTo(main_.GameWindows().infoPanel, PanelTerrainEffect, 1);
    if (battleResults) main_.InfoLists().RedrawBattleResults();
}

void QMRCMainWindowServices::RefreshAfterAction(bool gauge, bool battleResults, const std::atomic<bool>* stop) {
    // The panel and the map view first: the thread waits for the map's redraw, then the
    // panel's sections, the lists and the information windows follow.
    main_.MarkGameChanged();
    QMRCGameWindows& windows = main_.GameWindows();
    PostTo(windows.infoPanel, WM_USER + 105);
    PostMapRefresh(windows, stop);
    RefreshPanelReadouts();
    if (gauge) PostTo(windows.infoPanel, PanelTerrainEffect, 1);
    main_.InfoLists().Refresh(false);  // the troop list and history windows
    main_.DetailWindows().Refresh(false);
    if (battleResults) main_.InfoLists().RedrawBattleResults();
}

void QMRCMainWindowServices::Refresh(QMRCRefresh what) {
    // The palettes follow the turn: its end buttons and the auto-move buttons are set anew
    // when a phase begins or the thread starts waiting for the user, and all go off when the
    // user's phase has ended.
    if (what == RefreshTurnDisplays) {
        PostToToolWindow(main_, ToolPhaseButtons);
        main_.AutoMoveSet().PostIdle();
    } else if (what == RefreshSelectionDisplays) {
        PostToToolWindow(main_, ToolDisableAll);
        main_.AutoMoveSet().PostDisable();
    }
    PostTo(main_.GameWindows().mapWindow, MapRefresh);
    RefreshPanelReadouts();
    // The troop list and history windows: a new turn or game refreshes them fully and shows
    // the side in view; a phase renews only the troop list's buttons.
    if (what == RefreshTurnDisplays)
        main_.InfoLists().RefreshPhase();
    else
        main_.InfoLists().Refresh(what == RefreshAllDisplays);
    main_.DetailWindows().Refresh(what == RefreshTurnDisplays || what == RefreshAllDisplays);
}

// Info panel: the status and the shown troop and hex drawn again from the changed game.
void QMRCMainWindowServices::RefreshPanelReadouts() {
    const HWND panel = main_.GameWindows().infoPanel;
    PostTo(panel, PanelDrawStatus);
    PostTo(panel, PanelRedrawTroop);
    PostTo(panel, PanelRedrawHex);
    PostTo(panel, PanelRedrawOverview);
}

void QMRCMainWindowServices::RunDeferredInterrupt() { main_.TakeDeferredInterrupt(); }

void QMRCMainWindowServices::RepostCloseRequest() { PostTo(main_.hwnd, QMRCMainMsg::CloseRequest); }

void QMRCMainWindowServices::RefreshAfterSurrender() {
    // The whole board may have changed hands: every display the command touched, and the
    // battle results.
    PostCommandRefreshes(false, true);
}

void QMRCMainWindowServices::ReportError(const std::string& text) {
    // Shown by the window thread, with the main window as owner; the thread goes on.
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    if (!PostTo(main_.hwnd, QMRCMainMsg::ShowError, 0, reinterpret_cast<LPARAM>(copy))) delete[] copy;
}

void QMRCMainWindowServices::ReportGhostTroops(const std::string& text) {
    // As an error, under the report's own caption (wParam 1).
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    if (!PostTo(main_.hwnd, QMRCMainMsg::ShowError, 1, reinterpret_cast<LPARAM>(copy))) delete[] copy;
}

void QMRCMainWindowServices::ShowWarning(QMRCUserWarning warning) {
    // On the thread that gives the command, which waits for the OK: the warning's own box.
    ShowWarningOnDesktop(warning);
}

// ---- The game thread's steps: posted to the main, map and panel windows ----
void QMRCMainWindowServices::RestartDisplays(const std::atomic<bool>& stop) {
    PostRestartDisplays(main_.GameWindows(), stop);
}
void QMRCMainWindowServices::AnnounceGameStarted() { main_.GameWindows().PostMain(MainGameStarted); }
void QMRCMainWindowServices::ReportNextMapFailed() { main_.GameWindows().PostMain(MainStopGameWhenEnded2); }
void QMRCMainWindowServices::ReportGameThreadEnded() { main_.GameWindows().PostMain(MainGameThreadEnded); }
void QMRCMainWindowServices::StopMusic() { main_.GameWindows().PostMain(MainStopMusic); }
void QMRCMainWindowServices::ShowPhaseAnnouncement(const std::atomic<bool>& stop) {
    PostPhaseAnnouncement(main_.GameWindows(), stop);
}
void QMRCMainWindowServices::ShowIncomeWindow(int income, const std::atomic<bool>& stop) {
    PostIncomeWindow(main_.GameWindows(), income, stop);
}
void QMRCMainWindowServices::ShowGameEnd(const std::atomic<bool>& stop) { PostGameEnd(main_.GameWindows(), stop); }
bool QMRCMainWindowServices::OpenCampaignDeployment() { return main_.GameWindows().PostMain(MainOpenDeployment); }
QMRCProductionAnswer QMRCMainWindowServices::AskProductionByUser(const std::atomic<bool>& stop) {
    return PostProductionQuestion(main_.GameWindows(), stop);
}
void QMRCMainWindowServices::CentreMapOn(HexPos hex, const std::atomic<bool>& stop) {
    PostCentreMap(main_.GameWindows(), hex, stop);
}
void QMRCMainWindowServices::ShowHexOnMap(HexPos hex, const std::atomic<bool>& stop) {
    PostShowHex(main_.GameWindows(), hex, stop);
}
// The supply and fill windows asked from the game thread: posted, answered modally here.
bool QMRCMainWindowServices::AskSupplyWindow(SupplyRequest& request, const std::atomic<bool>& stop) {
    return ::AskSupplyWindow(main_.GameWindows(), request, stop);
}
bool QMRCMainWindowServices::AskFillWindow(QMRCFillRequest& request, const std::atomic<bool>& stop) {
    return ::AskFillWindow(main_.GameWindows(), request, stop);
}
// The computer's progress window, opened and fed by the main window's requests.
void QMRCMainWindowServices::OpenThinkProgress() { PostThinkOpen(main_.GameWindows()); }
void QMRCMainWindowServices::PostThinkProgress(int percent, bool wait, const std::atomic<bool>& stop) {
    PostThinkStep(main_.GameWindows(), percent, wait, stop);
}
void QMRCMainWindowServices::CloseThinkProgress(bool wait, const std::atomic<bool>& stop) {
    PostThinkClose(main_.GameWindows(), wait, stop);
}

void QMRCMainWindowServices::RequestBgm(int track, bool loop) { main_.RequestBgm(track, loop); }

void QMRCMainWindowServices::PlayChime() { main_.PlayChime(); }

bool QMRCMainWindowServices::IsChimePlaying() { return main_.IsChimePlaying(); }

void QMRCMainWindowServices::PlaySoundEffect(int slot) { main_.PlaySoundEffect(slot); }

// Before the map window exists there is no view to keep the place of.
HexPos QMRCMainWindowServices::MapViewOrigin() const { return HexPos{0, 0}; }

void QMRCMainWindowServices::RequestMapRefresh() { PostTo(main_.GameWindows().mapWindow, MapRefresh); }

// Before the map window exists there is no view to draw; its refresh is asked for instead.
void QMRCMainWindowServices::RedrawMapView() { RequestMapRefresh(); }

void QMRCMainWindowServices::RedrawHex(int column, int row) {
    QMRCGameState* state = QMRCGameState::Current();
    if (state && state->redrawGrid && column >= 0) state->redrawGrid->Set(column, row);
    PostTo(main_.GameWindows().mapWindow, MapRefresh);
}

// Supply and fill windows on the window thread (a user's own command): shown at once. The
// user just gave the supply order on the troop, so its hex is not flashed first as for the
// game thread's request; a fill is always the fill step's, and is shown as it shows it.
bool QMRCMainWindowServices::RunSupplyWindow(SupplyRequest& request) {
    ::RunSupplyWindow(&main_, request);
    return true;
}
bool QMRCMainWindowServices::RunFillWindow(QMRCFillRequest& request) {
    ShowFillWindow(main_, &request);
    return true;
}
// The popups run on the thread that raises them, over the main window, and return when
// they have closed; the rules hold the game meanwhile.
void QMRCMainWindowServices::ShowEventNotice(int kind, int value1, int value2) {
    RunEventMessage(&main_, kind, value1, value2);
}
void QMRCMainWindowServices::ShowBuildingNotice(int historyKind, int landType, int after, int before, int ownerBefore) {
    RunBuildingNotice(&main_, historyKind, landType, after, before, ownerBefore,
                      main_.Starter().Host().Turn().currentCountry);
}
void QMRCMainWindowServices::ShowGameEndNotice(int country, int reason) {
    QMRCMainWindow& main = main_;
    RunGameEndNotice(&main_, country, reason, [&main]() { return main.IsSoundEffectPlaying(SlotJingle); });
}
void QMRCMainWindowServices::ShowEventPopup(int kind, int side, int troop) { RunEventMessage(&main_, kind, side, troop); }
// The map's effects are the map window's (QMRCMapWindowServices answers them once it
// exists); before there is a map window there is no map to draw them on.
void QMRCMainWindowServices::ShowStrengthChange(int, int, int, int, const std::atomic<bool>*) {}
void QMRCMainWindowServices::ShowPanelTroop(int country, int index) {
    PostTo(main_.GameWindows().infoPanel, PanelShowTroop, static_cast<WPARAM>(country), static_cast<LPARAM>(index));
}
void QMRCMainWindowServices::RefreshAutoMoveWindow() { main_.AutoMoveSet().PostTroopAdded(); }
void QMRCMainWindowServices::AnimateMove(const std::vector<HexPos>&, int, uint16_t, bool) {}

void QMRCMainWindowServices::RefreshPanelTroop() {
    const HWND panel = main_.GameWindows().infoPanel;
    PostTo(panel, WM_USER + 105);
    PostTo(panel, PanelRedrawTroop);
}
void QMRCMainWindowServices::PlayLineEffect(int, int, int, int) {}
void QMRCMainWindowServices::PlayAreaExplosion(int, int) {}
void QMRCMainWindowServices::PlayExplosion(int, int, int, int) {}
void QMRCMainWindowServices::PlayBombardment(int, int) {}

// The next campaign map's briefing is shown by the window thread, as the first map's is; the
// game thread waits for it, or for a stop.
void QMRCMainWindowServices::ShowNextMapBriefing() {
    QMRCGameState& state = main_.State();
    if (main_.hwnd && GetWindowThreadProcessId(main_.hwnd, nullptr) == GetCurrentThreadId()) {
        AnswerNextMapBriefing(main_, nullptr);
        return;
    }
    static const std::atomic<bool> kNeverStopped{false};
    const std::atomic<bool>& stop = state.gameThread ? state.gameThread->stopRequested : kNeverStopped;
    PublishPostAndWait(nextMapBriefing_, [this] {
        return PostTo(main_.hwnd, QMRCMainMsg::NextMapBriefing, reinterpret_cast<WPARAM>(&nextMapBriefing_));
    }, stop);
}
