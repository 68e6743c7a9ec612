// The main window's menu and accelerator commands. They act on the game state directly
// while the game thread is parked waiting for the user; the phase and turn commands
// release that wait.
#include <cstdio>
#include <cstring>
#include <string>

#include "framework/swSettings.h"
#include "game/dialogs/QMRCProductionDesk.h"
#include "game/rules/combat/QMRCCombatValues.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/commands/QMRCTroopRemoval.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/rules/turn/QMRCPhaseWaits.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/shell/QMRCMainPhaseWindows.h"
#include "game/panels/QMRCInfoPanelWindow.h"
#include "game/panels/QMRCToolWindow.h"
#include "game/shell/QMRCDebugSwitch.h"
#include "game/shell/QMRCMainPanels.h"
#include "game/shell/QMRCMainWindow.h"
#include "game/shell/QMRCMapWindow.h"
#include "game/shell/QMRCMapWindowMessages.h"
#include "game/shell/QMRCShellDialogs.h"
#include "game/shell/QMRCWebPages.h"
#include "game/uikit/QMRCMessageBox.h"
#include "game/uikit/QMRCModalInputGuard.h"
#include "game/uikit/QMRCMessageIds.h"
#include "gamedata/QMRCGameState.h"
#include "resource.h"

namespace {

int StepDisplayMask(int mask) {
    if (mask == 7) return 0;
    if (mask & 4) return 3;
    if (mask & 3) return 7;
    return 4;
}

}  // namespace

int QMRCMainWindow::OnCommand(swCMessage& message, int id, int) {
    if (id >= IDM_ANALYSIS_FIRST && id <= IDM_ANALYSIS_LAST) {
        display_.analysisMode = id - IDM_ANALYSIS_FIRST;
        RedrawMap();
        return 1;
    }
    if (id < 40001 || id > 40112) return 0;
    const bool running = state_.gameRunning;
    const bool waiting = state_.waitingForUser;
    const bool busy = state_.mapClickBusy || state_.mapDragBusy;
    const bool selecting = SelectingAutoMove();  // the phase stays until the order is set
    const int phase = starter_->Host().Turn().phase;
    // The developer's way into the rules in force; the menu offers the item only while a
    // game runs and no computer turn plays on.
    if (id == IDM_RULE_INFO && IsDebugModeEnabled() && (GetKeyState(VK_SHIFT) & 0x8000)) {
        EditRunningRules();
        return 1;
    }
    switch (id) {
    case IDM_NEW_GAME:
        NewGame(0);
        break;
    case IDM_LOAD_GAME:
        LoadGame(0);
        break;
    case IDM_SAVE_GAME:
        SaveGame();
        break;
    case IDM_SAVE_GAME_AS:
        SaveGameAs();
        break;
    case IDM_EXIT:
        CloseRequest();
        break;
    case IDM_END_GAME:
        // Not while an attack is carried out: its battle and results are still to come.
        if (state_.CanUserActNow() && !AttackInProgress() && UserCanAct() && AskSaveBeforeLeaving()) {
            state_.ResetHandshake();
            StopGameForGood();
            ResetDisplays(true);
            UpdateCaption();
        }
        break;
    case IDM_SCALE_16:
        SetMapScale(16);
        break;
    case IDM_SCALE_32:
        SetMapScale(32);
        break;
    case IDM_SCALE_48:
        SetMapScale(48);
        break;
    case IDM_NEXT_SCALE:
        if (running) {
            static const int next[] = {32, 48, 16};
            SetMapScale(next[display_.scaleIndex % 3]);
        }
        break;
    case IDM_HEX_FRAMES:
        display_.hexFrames = !display_.hexFrames;
        RedrawMap();
        if (message.msg == WM_COMMAND) PostToToolWindow(*this, ToolFlipHexFrames);  // the tool flips its own clicks
        break;
    case IDM_ORDER_SHEET:
        // Order sheet: the operation order and the conditions of the running scenario.
        RunBriefing(*this, true);
        break;
    case IDM_BORDER_LINES:
        display_.borderLines = !display_.borderLines;
        RedrawMap();
        if (message.msg == WM_COMMAND) PostToToolWindow(*this, ToolFlipBorderLines);  // the tool flips its own clicks
        break;
    case IDM_SUPPLY_LINES:
        state_.options.supplyLine = !state_.options.supplyLine;
        RedrawMap();
        if (message.msg == WM_COMMAND) PostToToolWindow(*this, ToolFlipSupplyLines);  // the tool flips its own clicks
        break;
    case IDM_LAND_LABELS:
        state_.options.mapOnLabel = !state_.options.mapOnLabel;
        RedrawMap();
        PostToToolWindow(*this, ToolLabels);
        break;
    case IDM_WIN_LABELS:
        state_.options.mapOnWinLabel = !state_.options.mapOnWinLabel;
        RedrawMap();
        PostToToolWindow(*this, ToolLabels);
        break;
    case IDM_TOOL_WINDOW:
        if (toolWindow)
            CloseToolWindow(*this);
        else if (running)
            OpenToolWindow(*this);
        break;
    case IDM_SEARCH_TOP:
    case IDM_SEARCH_HIGH:
    case IDM_SEARCH_LOW:
    case IDM_SEARCH_GROUND:
    case IDM_SEARCH_SEA:
    case IDM_SEARCH_UNDERSEA:
        display_.searchLayerMask ^= 1 << (id == IDM_SEARCH_TOP ? 0 : id - IDM_SEARCH_HIGH + 1);
        RedrawMap();
        windows_.PostPanel(PanelLatchSearch);  // the info panel's toggles show the new mask
        break;
    case IDM_TROOPS_TOP:
    case IDM_TROOPS_HIGH:
    case IDM_TROOPS_LOW:
    case IDM_TROOPS_GROUND:
    case IDM_TROOPS_SEA:
    case IDM_TROOPS_UNDERSEA:
        display_.troopLayerMask ^= 1 << (id == IDM_TROOPS_TOP ? 0 : id - IDM_TROOPS_HIGH + 1);
        RedrawMap();
        windows_.PostPanel(PanelLatchTroopLayers);
        break;
    case IDM_ZOC_DISPLAY:
        if (running) {
            display_.zocMask = StepDisplayMask(display_.zocMask);
            RedrawMap();
            windows_.PostPanel(PanelLatchZoc);
        }
        break;
    case IDM_INTERCEPT_DISPLAY:
        if (running && state_.GetRuleOption(RuleSwitchId::Interception)) {
            display_.interceptMask = StepDisplayMask(display_.interceptMask);
            RedrawMap();
            windows_.PostPanel(PanelLatchIntercept);
        }
        break;
    case IDM_END_ACTION_PHASE:
        // The tool window's end buttons wait meanwhile; a declined question gives them back.
        if (running && waiting)
            PostToToolWindow(*this, state_.GetRuleOption(RuleSwitchId::Production) ? ToolDisableEndPhase : ToolDisableEndTurn);
        EndActionPhase();
        break;
    case IDM_END_TURN:
        if (running && waiting) PostToToolWindow(*this, ToolDisableEndTurn);
        EndTurn();
        break;
    case IDM_END_PHASE_KEY:
        if (running && waiting && !busy && !selecting) {
            if (phase == PhaseAction)
                EndActionPhase();
            else
                EndTurn();
        }
        break;
    case IDM_SUPPLY_ALL:
        if (running && waiting && !busy && phase == PhaseAction) {
            MarkGameChanged();
            starter_->Host().RunAutoSupply(state_.currentSide);
            RedrawMap();
            services_.Refresh(RefreshSelectionDisplays);  // the panel, the lists, the battle results
        }
        break;
    case IDM_RUN_AUTO_MOVES:
        if (running && waiting && !busy && phase == PhaseAction) {
            MarkGameChanged();
            state_.Rules().Do([](QMRCGameStateThreadHost& rules) { rules.Commands().RunAutoMoves(); });
            RedrawMap();
            services_.Refresh(RefreshSelectionDisplays);  // the panel, the lists, the history
        }
        autoMoveSet_.PostRefresh();
        break;
    case IDM_AUTO_MOVE_WINDOW:
        if (running || autoMoveSet_.IsOpen()) autoMoveSet_.Toggle(this);
        KeepThinkProgressOnTop();
        break;
    case IDM_NEXT_TROOP:
        if (running && waiting) {
            // Only troops that may still act this turn, as the command rules judge them.
            const QMRCRulesInPlay rules = state_.Rules();
            const int picked = state_.SelectNextTroop([&rules](int side, int index) {
                return rules.Ask([&](QMRCGameStateThreadHost& host) {
                    return host.Commands().Availability().CanTroopAct(side, index, false);
                });
            });
            RedrawMap();
            // Info panel: the picked troop and its hex.
            const int side = starter_->Host().Turn().currentCountry;
            if (const TroopRecord* troop = picked >= 0 ? state_.GetTroop(side, picked) : nullptr) {
                // The map brings the troop into the middle of the view and flashes its hex.
                if (mapWindow && mapWindow->hwnd)
                    SendMessageA(mapWindow->hwnd, MapMsgFlashTroop, static_cast<WPARAM>(side), picked);
                windows_.PostPanel(PanelShowTroop, static_cast<WPARAM>(side), picked);
                windows_.PostPanel(PanelShowHex, troop->column, troop->row);
                windows_.PostPanel(PanelTerrainEffect, 1);
            }
        }
        break;
    case IDM_NEXT_BUILDING:
        if (running && waiting) {
            // In the production phase only the buildings where a click would offer something.
            const int picked = state_.SelectNextBuilding([this](const BuildingRecord& building, int) {
                return QMRCProductionDesk(state_, building.column, building.row).CanProduceHere();
            });
            RedrawMap();
            // The map brings the building into view and flashes its hex; the panel shows the hex.
            if (const BuildingRecord* building = picked >= 0 ? state_.mapContents.GetBuilding(picked) : nullptr) {
                if (mapWindow && mapWindow->hwnd)
                    static_cast<QMRCMapWindow*>(mapWindow)->FlashHex(building->column, building->row);
                windows_.PostPanel(PanelShowHex, building->column, building->row);
            }
        }
        break;
    case IDM_RESUME:
        Resume(true);
        break;
    case IDM_SURRENDER:
        Surrender();
        break;
    case IDM_ABOUT: {
        QMRCAboutDialog dialog(this, IDD_ABOUT, IDI_GAME);
        QMRCModalInputGuard modal;
        dialog.ShowModal();
        break;
    }
    case IDM_STOP_THINK:
        StopComputerTurn();
        break;
    case IDM_HELP:
        OpenHelpPage("help\\index.html");
        break;
    case IDM_SCENARIO_HELP:
        OpenHelpPage("help\\scenario.html");
        break;
    case IDM_WEB_PAGE:
        OpenWebPage();
        break;
    case IDM_DELEGATE_TURN:
        DelegateTurn();
        break;
    case IDM_END_DELEGATION:
        if (!AttackInProgress()) EndDelegation();
        break;
    case IDM_MODE_SWITCH:
        SwitchMode();
        break;
    case IDM_ENVIRONMENT:
        OpenEnvironmentSettings();
        break;
    case IDM_RULE_LIST:
        OpenRuleList();
        break;
    case IDM_RULE_INFO:
        if (ruleInfo_) CloseRuleInfo(false);
        else if (state_.gameRunning) OpenRuleInfo();
        break;
    case IDM_VICTORY_CONDITIONS:
        if (winInfo_) CloseWinInfo(false);
        else if (state_.gameRunning && !state_.IsSimpleMode()) OpenWinInfo();
        break;
    case IDM_PRODUCT_TYPE_EDIT:
    case IDM_PRODUCT_TYPE_READ:
    case IDM_PRODUCT_TYPE_WRITE:
        OpenProductTypes(id);
        break;
    case IDM_TROOP_DETAIL:
        if (running && waiting && !busy && !selecting) OpenShownTroopDetail();
        break;
    case IDM_CHANGE_PLAYER:
        if (running) ChangePlayers();
        break;
    default:
        // The troop list and history windows.
        if (infoLists_.OnCommand(id)) {
            PostToToolWindow(*this, ToolTroopList);  // its toggle shows whether the list is open
            PostToToolWindow(*this, ToolWeaponList);
            PostToToolWindow(*this, ToolConditionTable);
            break;
        }
        // The weapon detail, country information and terrain windows.
        if (detailWindows_.OnCommand(id)) {
            PostToToolWindow(*this, ToolLandList);  // the tool buttons show which are open
            PostToToolWindow(*this, ToolCountryInfo);
            break;
        }
        break;
    }
    return 1;
}

void QMRCMainWindow::SetMapScale(int pixels) {
    int index = pixels == 16 ? 0 : pixels == 48 ? 2 : pixels == 32 ? 1 : -1;
    if (index < 0 || index == display_.scaleIndex) return;
    display_.scaleIndex = index;
    // The map window reloads its pictures at the new cell size and redraws itself.
    if (mapWindow && mapWindow->hwnd) SendMessageA(mapWindow->hwnd, MapMsgZoom, static_cast<WPARAM>(index), 0);
    RedrawMap();
    PostToToolWindow(*this, ToolZoomButtons);
}

void QMRCMainWindow::EndActionPhase() {
    if (!state_.gameRunning || !state_.waitingForUser) return;
    const bool production = state_.GetRuleOption(RuleSwitchId::Production) != 0;
    const unsigned declined = production ? ToolEnableEndPhase : ToolEnableEndTurn;
    if (!production && state_.options.showTurnEnd &&
        ShowMessageBox(hwnd, "ターンを終了します。よろしいですか？", "確認", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return PostToToolWindow(*this, declined);
    if (state_.Rules().Ask([](QMRCGameStateThreadHost& rules) { return rules.Services().HasPendingAutoMove(); })) {
        char text[160];
        std::snprintf(text, sizeof text, "オート移動が実行されていません。\n%sを終了してもよろしいですか？",
                      production ? "フェイズ" : "ターン");
        if (ShowMessageBox(hwnd, text, "確認", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return PostToToolWindow(*this, declined);
    }
    MarkGameChanged();
    SignalUser(starter_->Host().PhaseEndWait(), state_.waitingForUser, 1);
}

void QMRCMainWindow::EndTurn() {
    if (!state_.gameRunning || !state_.waitingForUser) return;
    MarkGameChanged();
    if (state_.options.showTurnEnd &&
        ShowMessageBox(hwnd, "ターンを終了します。よろしいですか？", "確認", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return PostToToolWindow(*this, ToolEnableEndTurn);
    state_.Rules().Do([&](QMRCGameStateThreadHost& rules) { SignalUser(rules.TurnEndWait(), state_.waitingForUser, 1); });
}

void QMRCMainWindow::Surrender() {
    if (!state_.gameRunning || !state_.waitingForUser) return;
    MarkGameChanged();
    if (ShowMessageBox(hwnd, "降伏します。よろしいですか？", "確認", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    state_.Rules().Do([&](QMRCGameStateThreadHost& rules) {
        QMRCGameCommands& commands = rules.Commands();
        QMRCTroopRemoval(commands.Values(), commands.State()).Surrender(state_.currentSide);
    });
    RedrawMap();
    if (starter_->Host().Turn().phase == PhaseAction)
        SignalUser(starter_->Host().PhaseEndWait(), state_.waitingForUser, 1);
    else
        state_.Rules().Do(
            [&](QMRCGameStateThreadHost& rules) { SignalUser(rules.TurnEndWait(), state_.waitingForUser, 1); });
}

void QMRCMainWindow::Resume(bool noticeToProgress) {
    MarkGameChanged();
    int answer = 0;
    const int current = state_.currentSide;
    if (current >= 0 && current < CountryCount && state_.IsHumanSide(current)) {
        starter_->Host().Turn().viewingCountry = current;
        RedrawMap();
        infoLists_.NotifyTroopLists(current);
        services_.Refresh(RefreshSelectionDisplays);  // battle results, history, country information
        answer = 4;
    }
    if (state_.pauseRequested) {
        state_.ReleasePause(answer);
        // From the menu: the progress window's button shows the interrupt withdrawn.
        if (noticeToProgress) thinkProgress_.MarkResumed();
    }
}

void QMRCMainWindow::KeepThinkProgressOnTop() {
    if (QMRCThinkProgressWindow* progress = thinkProgress_.Window())
        SetWindowPos(progress->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool QMRCMainWindow::SelectingAutoMove() const {
    return state_.gameRunning && starter_->Host().Commands().State().autoMoveSelectionMode != 0;
}

bool QMRCMainWindow::UserCanAct() const { return state_.CanUserAct() && !SelectingAutoMove(); }

void QMRCMainWindow::DelegateTurn() {
    if (!state_.gameRunning || !state_.waitingForUser || state_.mapClickBusy || state_.mapDragBusy ||
        SelectingAutoMove())
        return;
    if (starter_->Host().Turn().phase != PhaseAction) return;
    MarkGameChanged();
    starter_->Host().Turn().delegated = true;
    SignalUser(starter_->Host().PhaseEndWait(), state_.waitingForUser, 0);
}

void QMRCMainWindow::SwitchMode() {
    const char* text = state_.IsSimpleMode()
                           ? "通常ﾓｰﾄﾞへ切り替えを行います。\n切り替えには本ゲームの再起動が必要になります\nよろしいですか？"
                           : "ｼﾝﾌﾟﾙﾓｰﾄﾞへ切り替えを行います。\n切り替えには本ゲームの再起動が必要になります\nよろしいですか？";
    if (ShowMessageBox(hwnd, text, "確認", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    QMRCGameState::RequestModeSwitchRestart();
    CloseRequest();
}

void QMRCMainWindow::OpenHelpPage(const char* page) { OpenLocalHelpPage(hwnd, page); }

void QMRCMainWindow::OpenWebPage() { OpenProjectWebPage(hwnd); }
