// The private messages of the main window: the game progress thread's requests, and what
// the floating windows ask of it. Every request that carries an event has its event set,
// also when the window that would show it is closed (the progress window, the deployment
// window), so that the thread never waits for nobody.
#include <cstdint>

#include "framework/swThread.h"
#include "game/battle/QMRCBattleEngine.h"
#include "game/info/QMRCLandListWindow.h"
#include "game/panels/QMRCInfoPanelWindow.h"
#include "game/panels/QMRCToolWindow.h"
#include "game/shell/QMRCMainPanels.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/services/QMRCGameRequestIds.h"
#include "game/rules/supply/QMRCFillPhase.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/rules/turn/QMRCPhaseWindows.h"
#include "game/shell/QMRCMainPhaseWindows.h"
#include "game/shell/QMRCMainWindow.h"
#include "game/shell/QMRCShellDialogs.h"
#include "game/uikit/QMRCMessageBox.h"
#include "game/uikit/QMRCModalInputGuard.h"
#include "game/uikit/QMRCMessageIds.h"
#include "gamedata/QMRCGameState.h"
#include "resource.h"

int QMRCMainWindow::OnPrivateMessage(swCMessage& message) {
    namespace M = QMRCMainMsg;
    // A progress window opened now defers a click during an attack to the attack's end, and
    // tells a delegated turn from the running game's turn state.
    if (message.msg == MainThinkOpen) {
        thinkProgress_.SetCommandState(&starter_->Host().Commands().State());
        thinkProgress_.SetTurnState(&starter_->Host().Turn());
    }
    if (thinkProgress_.Handle(this, message.msg, message.wParam)) {
        // The progress window is closed now: a thread waiting for that goes on.
        if (message.msg == MainThinkClose) windows_.thinkClose.Answer();
        return 1;
    }
    switch (message.msg) {
    case M::CloseRequest:
        CloseRequest();
        break;
    case M::PlayBgm:
        bgmRequestPending_ = false;
        PlayBgm(static_cast<int>(message.wParam), message.lParam != 0);
        break;
    case M::IncomeWindow:
        // Income window: the income is already booked; the thread goes on once it closes.
        ShowIncomeWindow(*this);
        windows_.SetPendingUi();
        break;
    case M::ReopenWindows:
        // In this order: each opens above the ones before it. The destroyed-troop list is
        // opened only by the user: its setting is kept, not followed.
        infoLists_.ReopenTroopList();
        detailWindows_.Reopen();  // country information
        infoLists_.ReopenConditionInfo();
        infoLists_.ReopenBattleResults();
        ReopenRuleInfo();
        if (state_.options.showTool) OpenToolWindow(*this);
        infoLists_.ReopenHistory();
        ReopenWinInfo();
        if (!infoLists_.RenewWeaponList()) {
            // Made ready for the weapon list's next opening.
            state_.BuildProducibleWeaponList(state_.producibleType);
            state_.SortProducibleWeaponList(state_.producibleSortKey, false);
        }
        break;
    case M::OpenTool:
        OpenToolWindow(*this);
        break;
    case M::OpenRuleInfo:
        if (state_.gameRunning) OpenRuleInfo();
        break;
    case M::ToggleRuleInfo:
        if (ruleInfo_) CloseRuleInfo(false);
        else if (state_.gameRunning) OpenRuleInfo();
        break;
    case M::CloseRuleInfo:  // the window's own close request
        CloseRuleInfo(false);
        break;
    case M::OpenVictoryConditions:
        if (state_.gameRunning) OpenWinInfo();
        break;
    case M::CloseVictoryConditions:  // the window's own close request
        CloseWinInfo(false);
        break;
    case M::CloseTool:
        CloseToolWindow(*this);
        break;
    case M::MapScale:
        SetMapScale(static_cast<int>(message.wParam));
        break;
    case M::ToggleHexFrames:
        OnCommand(message, IDM_HEX_FRAMES, 0);
        break;
    case M::ToggleBorderLines:
        OnCommand(message, IDM_BORDER_LINES, 0);
        break;
    case M::ToggleSupplyLines:
        OnCommand(message, IDM_SUPPLY_LINES, 0);
        break;
    case M::ToggleMapLabels: {
        const bool on = state_.options.mapOnLabel || state_.options.mapOnWinLabel;
        state_.options.mapOnLabel = state_.options.mapOnWinLabel = !on;
        RedrawMap();
        break;
    }
    case M::EndActionPhase:
        EndActionPhase();
        PostToToolWindow(*this, ToolPhaseButtons);  // also when the user kept the phase
        autoMoveSet_.PostIdle();
        break;
    case M::EndTurn:
        EndTurn();
        PostToToolWindow(*this, ToolPhaseButtons);
        autoMoveSet_.PostIdle();
        break;
    case M::NextTroop:
        OnCommand(message, IDM_NEXT_TROOP, 0);
        break;
    case M::NextBuilding:
        OnCommand(message, IDM_NEXT_BUILDING, 0);
        break;
    case M::FillWindow:
    case M::SupplyWindow:
        // Fill and supply windows: the thread reads the choices once they are answered.
        AnswerPhaseWindowRequest(*this, message.msg);
        break;
    case M::RestartDisplays:
        break;
    case M::GameEnd:
        ShowGameEnd();
        break;
    case M::FinishGameEnd:
    case M::ThreadEnded:
        FinishGameEnd();
        break;
    case M::EnterGameScreen:
        EnterGameScreen();
        break;
    case M::FlipSearchLayer:
        display_.searchLayerMask ^= 1 << (message.wParam & 7);
        RedrawMap();
        windows_.PostPanel(PanelLatchSearch);  // the info panel's toggles show the new mask
        break;
    case M::FlipTroopLayer:
        display_.troopLayerMask ^= 1 << (message.wParam & 7);
        RedrawMap();
        windows_.PostPanel(PanelLatchTroopLayers);
        break;
    case M::FlipZocDisplay:
        display_.zocMask ^= 1 << (message.wParam & 3);
        RedrawMap();
        windows_.PostPanel(PanelLatchZoc);
        break;
    case M::FlipInterceptDisplay:
        display_.interceptMask ^= 1 << (message.wParam & 3);
        RedrawMap();
        windows_.PostPanel(PanelLatchIntercept);
        break;
    case M::ResumeThink:
        Resume(false);
        break;
    case M::EndDelegation:  // the progress window's button during a delegated turn
        EndDelegation();
        break;
    case M::BattleByMessage:
        PlayBattleByMessage(reinterpret_cast<const BattleAnimationSideRecord*>(message.wParam), message.lParam != 0);
        break;
    case M::StopGame:
        BattleAnimationEnd();  // a battle shown now ends with the game
        state_.ResetHandshake();
        StopGameForGood();
        ResetDisplays(true);
        break;
    case M::AutoMoveSelect:
    case M::AutoMoveDestination:
    case M::AutoMoveChosen:
    case M::AutoMoveClear:
    case M::ToggleAutoMoveWindow:
        autoMoveSet_.Handle(this, message.msg, message.wParam, message.lParam);
        break;
    case M::OpenDeployment: {
        // The deployment window answers through DeploymentDone; without one the
        // carried-over troops stay in the pool and the campaign goes on.
        if (!infoLists_.OpenDeployment()) {
            state_.campaignDeploy.Release(1);
            break;
        }
        // The player places around the HQ: the map goes there and draws the area the step
        // has just marked.
        if (!mapWindow || !mapWindow->hwnd) break;
        if (state_.redrawGrid) state_.redrawGrid->SetAll();
        int column = 0, row = 0;
        starter_->Host().GetCapitalHex(state_.loadedGame.gameHeader.campaignPlayer & 7, column, row);
        windows_.PostMap(MapCentreHex, static_cast<WPARAM>(column), static_cast<LPARAM>(row));
        break;
    }
    case M::DeploymentDone:
        infoLists_.CloseDeployment();
        state_.campaignDeploy.Release(message.wParam ? 1 : 0);
        break;
    case M::JingleStart:
        StartJingle();
        break;
    case M::JingleEnd:
        EndJingle();
        break;
    case M::ProductionQuestion:
        // A question the stopped game no longer waits for is not put.
        if (auto question = windows_.productionQuestion.Take()) {
            int answer = ShowMessageBox(hwnd, "部隊の生産指示を行いますか？", "確認", MB_YESNO | MB_ICONQUESTION);
            *question = answer == IDYES ? IDYES : IDNO;
        }
        break;
    case M::RunAutoMoves:
        OnCommand(message, IDM_RUN_AUTO_MOVES, 0);
        break;
    case M::MapLoaded:
        DetailWindows().RefreshLandWindows(QMRCLandListWindow::Redraw);
        DetailWindows().RefreshLandWindows(QMRCLandListWindow::Refresh);
        UpdateCaption();
        if (mapWindow && mapWindow->hwnd) InvalidateRect(mapWindow->hwnd, nullptr, FALSE);
        break;
    case M::GameThreadEnded:
        DetailWindows().RefreshLandWindows(QMRCLandListWindow::Refresh);
        UpdateCaption();
        if (mapWindow && mapWindow->hwnd) InvalidateRect(mapWindow->hwnd, nullptr, FALSE);
        break;
    case M::PhaseAnnouncement:
        if (auto request = windows_.phaseAnnouncement.Take()) {
            QMRCPhaseAnnounceDialog dialog(this, starter_->Host().Turn().phase);
            QMRCModalInputGuard modal;
            dialog.ShowModal();
        }
        break;
    case M::StopMusic:
        StopBgm();
        break;
    case WM_USER + 131:
        return 0;  // not one of the main window's messages
    default:
        // The troop list and history windows.
        if (infoLists_.OnRequest(message.msg, message.wParam)) {
            PostToToolWindow(*this, ToolTroopList);  // its toggle shows whether the list is open
            PostToToolWindow(*this, ToolWeaponList);
            PostToToolWindow(*this, ToolConditionTable);
            break;
        }
        // The weapon detail, country information and terrain windows.
        if (detailWindows_.OnRequest(message.msg, message.wParam)) {
            PostToToolWindow(*this, ToolLandList);  // the tool buttons show which are open
            PostToToolWindow(*this, ToolCountryInfo);
            break;
        }
        break;
    }
    message.result = 0;
    return 1;
}
