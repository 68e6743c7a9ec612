// Which menu items are enabled, checked or present, worked out each time a popup opens.
#include "framework/swSettings.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/shell/QMRCDebugSwitch.h"
#include "game/shell/QMRCMainWindow.h"
#include "gamedata/QMRCGameState.h"
#include "resource.h"

namespace {

const int kCivilianSide = 8;

void Grey(HMENU menu, UINT id, bool grey) { EnableMenuItem(menu, id, MF_BYCOMMAND | (grey ? MF_GRAYED : MF_ENABLED)); }

void Check(HMENU menu, UINT id, bool on) { CheckMenuItem(menu, id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED)); }

void Add(HMENU menu, UINT id, const char* text, bool grey = false) {
    AppendMenuA(menu, MF_STRING | (grey ? MF_GRAYED : MF_ENABLED), id, text);
}

void AddSeparator(HMENU menu) { AppendMenuA(menu, MF_SEPARATOR, 0, nullptr); }

// The six altitude layers, top first, with the ids of one layer popup.
HMENU MakeLayerPopup(const UINT ids[6]) {
    static const char* const names[] = {"超高空(&V)", "高空(&H)", "低空(&L)", "地上(&A)", "海上(&S)", "海中(&U)"};
    HMENU popup = CreatePopupMenu();
    for (int i = 0; i < 6; ++i) Add(popup, ids[i], names[i]);
    return popup;
}

void CheckLayers(HMENU popup, const UINT ids[6], int mask) {
    for (int bit = 0; bit < 6; ++bit) Check(popup, ids[bit], (mask >> bit) & 1);
}

const UINT kSearchLayerIds[6] = {IDM_SEARCH_TOP, IDM_SEARCH_HIGH, IDM_SEARCH_LOW,
                                 IDM_SEARCH_GROUND, IDM_SEARCH_SEA, IDM_SEARCH_UNDERSEA};
const UINT kTroopLayerIds[6] = {IDM_TROOPS_TOP, IDM_TROOPS_HIGH, IDM_TROOPS_LOW,
                                IDM_TROOPS_GROUND, IDM_TROOPS_SEA, IDM_TROOPS_UNDERSEA};

HMENU MakeAnalysisPopup(int mode) {
    HMENU popup = CreatePopupMenu();
    Add(popup, 41000, "なし");
    auto layers = [](UINT first) {
        static const char* const names[] = {"超高空(&V)", "高空(&H)", "低空(&L)", "地上(&A)", "海上(&S)", "海中(&U)"};
        HMENU sub = CreatePopupMenu();
        for (UINT i = 0; i < 6; ++i) Add(sub, first + i, names[i]);
        return sub;
    };
    AppendMenuA(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(layers(41001)), "索敵率");
    Add(popup, 41007, "占領率");
    AppendMenuA(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(layers(41008)), "自陣営戦力");
    AppendMenuA(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(layers(41014)), "同盟陣営戦力");
    AppendMenuA(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(layers(41020)), "敵陣営戦力");
    Add(popup, 41026, "大陸マップ");
    Add(popup, 41027, "侵攻マップ-侵攻");
    Add(popup, 41028, "侵攻マップ-攻撃");
    if (mode >= 0 && mode < 26) CheckMenuItem(popup, 41000 + mode, MF_BYCOMMAND | MF_CHECKED);
    return popup;
}

}  // namespace

void QMRCMainWindow::DestroyPopups() {
    for (HMENU* popup : {&searchLayerPopup_, &troopLayerPopup_, &analysisPopup_}) {
        if (*popup) DestroyMenu(*popup);  // the analysis popup takes its submenus with it
        *popup = nullptr;
    }
}

void QMRCMainWindow::PrepareMenuPopup(HMENU popup, int position) {
    if (popup == searchLayerPopup_) return CheckLayers(popup, kSearchLayerIds, display_.searchLayerMask);
    if (popup == troopLayerPopup_) return CheckLayers(popup, kTroopLayerIds, display_.troopLayerMask);
    HMENU bar = GetMenu(hwnd);
    if (!bar || GetSubMenu(bar, position) != popup) return;  // a submenu: nothing to prepare

    const bool running = state_.gameRunning;
    const bool attack = AttackInProgress();
    const bool paused = running && state_.pauseRequested;
    const bool canAct = UserCanAct();
    const bool simple = state_.IsSimpleMode();
    const bool computerUnpaused = ComputerTurnUnpaused();

    switch (position) {
    case 0: {  // File
        Grey(popup, IDM_NEW_GAME, !(canAct && !attack));
        Grey(popup, IDM_LOAD_GAME, !(canAct && !attack));
        Grey(popup, IDM_END_GAME, !(running && canAct && !attack));
        const bool saveGrey = !running || attack || (paused && state_.currentSide == kCivilianSide) || !canAct ||
                              !GameThreadParked();
        Grey(popup, IDM_SAVE_GAME_AS, saveGrey);
        Grey(popup, IDM_SAVE_GAME, saveGrey || state_.loadedGame.lastSavePath.empty());
        if (!simple) {
            EnableMenuItem(popup, 7, MF_BYPOSITION | (running ? MF_GRAYED : MF_ENABLED));
            Grey(popup, IDM_RULE_LIST, running);
        }
        ModifyMenuA(popup, IDM_MODE_SWITCH, MF_BYCOMMAND | MF_STRING, IDM_MODE_SWITCH,
                    simple ? "通常ﾓｰﾄﾞへの切り替え(&M)" : "ｼﾝﾌﾟﾙﾓｰﾄﾞへの切り替え(&M)");
        Grey(popup, IDM_MODE_SWITCH, running);
        Grey(popup, IDM_EXIT, attack);
        break;
    }
    case 1: {  // Information
        for (UINT id : {IDM_WEAPON_LIST, IDM_LAND_LIST, IDM_LAND_MOVE_LIST, IDM_LAND_AVOID_LIST, IDM_LAND_TRANSPORT_LIST})
            Grey(popup, id, computerUnpaused);
        const bool gameGrey = !running || computerUnpaused;
        for (UINT id : {IDM_TROOP_LIST, IDM_DESTROYED_TROOP_LIST, IDM_COUNTRY_INFO, IDM_CONDITION_INFO, IDM_HISTORY,
                        IDM_BATTLE_RESULTS, IDM_RULE_INFO})
            Grey(popup, id, gameGrey);
        // Each item is checked while its window is open.
        Check(popup, IDM_TROOP_LIST, infoLists_.TroopList() != nullptr);
        Check(popup, IDM_DESTROYED_TROOP_LIST, infoLists_.DestroyedTroopList() != nullptr);
        Check(popup, IDM_CONDITION_INFO, infoLists_.ConditionInfo() != nullptr);
        Check(popup, IDM_HISTORY, infoLists_.History() != nullptr);
        Check(popup, IDM_BATTLE_RESULTS, infoLists_.BattleResults() != nullptr);
        Check(popup, IDM_WEAPON_LIST, infoLists_.WeaponList() != nullptr);
        Check(popup, IDM_RULE_INFO, ruleInfo_ != nullptr);
        if (!simple) Grey(popup, IDM_VICTORY_CONDITIONS, gameGrey);
        if (!simple) Check(popup, IDM_VICTORY_CONDITIONS, winInfo_ != nullptr);
        // The detail windows that are open.
        Check(popup, IDM_COUNTRY_INFO, detailWindows_.CountryInfo() != nullptr);
        Check(popup, IDM_LAND_LIST, detailWindows_.LandList() != nullptr);
        Check(popup, IDM_LAND_MOVE_LIST, detailWindows_.LandTable(0) != nullptr);
        Check(popup, IDM_LAND_AVOID_LIST, detailWindows_.LandTable(1) != nullptr);
        Check(popup, IDM_LAND_TRANSPORT_LIST, detailWindows_.LandTable(2) != nullptr);
        const bool mapGame = starter_->Host().Turn().gameKind == 0;
        Grey(popup, IDM_ORDER_SHEET, gameGrey || (running && mapGame));
        break;
    }
    case 2:  // Search
        Grey(popup, IDM_NEXT_TROOP, !(running && state_.waitingForUser));
        Grey(popup, IDM_NEXT_BUILDING, !(running && state_.waitingForUser));
        break;
    case 3:  // Window
        Grey(popup, IDM_TOOL_WINDOW, !running);
        Grey(popup, IDM_AUTO_MOVE_WINDOW, !running);
        Check(popup, IDM_TOOL_WINDOW, toolWindow != nullptr);
        Check(popup, IDM_AUTO_MOVE_WINDOW, autoMoveSet_.IsOpen());
        break;
    case 4:
        PrepareViewMenu(popup);
        break;
    case 5:
        PrepareGameMenu(popup);
        break;
    default:
        break;
    }
}

void QMRCMainWindow::PrepareViewMenu(HMENU menu) {
    const bool running = state_.gameRunning;
    for (UINT id : {IDM_SCALE_48, IDM_SCALE_32, IDM_SCALE_16}) Grey(menu, id, !running);
    static const UINT scaleIds[] = {IDM_SCALE_16, IDM_SCALE_32, IDM_SCALE_48};
    for (int i = 0; i < 3; ++i) Check(menu, scaleIds[i], running && display_.scaleIndex == i);

    // Removed, not deleted: the layer popups of an earlier opening go with DestroyPopups.
    while (GetMenuItemCount(menu) > 3) RemoveMenu(menu, 3, MF_BYPOSITION);
    DestroyPopups();
    if (!running) {
        Add(menu, IDM_GREY_PLACEHOLDER, "索敵(&V)", true);
    } else if (state_.GetRuleOption(RuleSwitchId::Search) && state_.GetRuleOption(RuleSwitchId::LayeredSearch)) {
        searchLayerPopup_ = MakeLayerPopup(kSearchLayerIds);
        AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(searchLayerPopup_), "索敵(&V)");
    }
    if (running) {
        troopLayerPopup_ = MakeLayerPopup(kTroopLayerIds);
        AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(troopLayerPopup_), "部隊(&T)");
    } else {
        Add(menu, IDM_GREY_PLACEHOLDER, "部隊(&T)", true);
    }
    AddSeparator(menu);
    Add(menu, IDM_HEX_FRAMES, "ﾍｯｸｽ枠(&F)", !running);
    if (!state_.IsSimpleMode())
        Add(menu, IDM_SUPPLY_LINES, "補給線(&H)", !(running && state_.GetRuleOption(RuleSwitchId::SupplyLine)));
    Add(menu, IDM_BORDER_LINES, "国境線表示(&B)", !running);
    AddSeparator(menu);
    Add(menu, IDM_LAND_LABELS, "地形ﾗﾍﾞﾙ(&P)", !running);
    Add(menu, IDM_WIN_LABELS, "勝敗条件ﾗﾍﾞﾙ(&W)", !running);
    if (running) {
        Check(menu, IDM_HEX_FRAMES, display_.hexFrames);
        Check(menu, IDM_SUPPLY_LINES, state_.GetRuleOption(RuleSwitchId::SupplyLine) && state_.options.supplyLine);
        Check(menu, IDM_LAND_LABELS, state_.options.mapOnLabel);
        Check(menu, IDM_WIN_LABELS, state_.options.mapOnWinLabel);
        Check(menu, IDM_BORDER_LINES, display_.borderLines);
        if (IsDebugModeEnabled()) {
            analysisPopup_ = MakeAnalysisPopup(display_.analysisMode);
            AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(analysisPopup_), "分析マップ");
        }
    }
}

void QMRCMainWindow::PrepareGameMenu(HMENU menu) {
    while (GetMenuItemCount(menu) > 0) RemoveMenu(menu, 0, MF_BYPOSITION);
    const bool running = state_.gameRunning;
    const bool waiting = state_.waitingForUser;
    const bool busy = state_.mapClickBusy || state_.mapDragBusy;
    const bool selecting = autoMoveSet_.AutoMoveFacts().selecting;
    const bool paused = running && state_.pauseRequested;
    const QMRCTurnState& turn = starter_->Host().Turn();
    const bool action = turn.phase == PhaseAction;
    const bool supplyPhaseOff = !state_.GetRuleOption(RuleSwitchId::SupplyPhase);
    const bool autoMovePending =
        running && state_.Rules().Ask([](QMRCGameStateThreadHost& rules) { return rules.Services().HasPendingAutoMove(); });
    const char* const endTurn = "ﾀｰﾝ終了(&E)\tF12";

    if (!running) {
        Add(menu, IDM_END_TURN, endTurn, true);
    } else if (waiting) {
        bool leading = false;
        if (supplyPhaseOff) {
            Add(menu, IDM_SUPPLY_ALL, "全補給(&A)", busy || !action);
            leading = true;
        }
        if (autoMovePending) {
            Add(menu, IDM_RUN_AUTO_MOVES, "ｵｰﾄ移動実行(&M)", busy || selecting || !action);
            leading = true;
        }
        const bool grey = busy || selecting;
        if (action) {
            Add(menu, IDM_DELEGATE_TURN, "ﾀｰﾝ委任(&P)\tF4", grey);
            AddSeparator(menu);
            Add(menu, IDM_END_ACTION_PHASE,
                state_.GetRuleOption(RuleSwitchId::Production) ? "行動ﾌｪｲｽﾞ終了(&E)\tF12" : endTurn, grey);
        } else {
            if (leading) AddSeparator(menu);
            Add(menu, IDM_END_TURN, endTurn, grey);
        }
        AddSeparator(menu);
        Add(menu, IDM_CHANGE_PLAYER, "ﾌﾟﾚｲﾔｰ変更(&C)", grey);
        AddSeparator(menu);
        Add(menu, IDM_SURRENDER, "降伏(&S)", grey);
    } else if (paused) {
        if (supplyPhaseOff) Add(menu, IDM_SUPPLY_ALL, "全補給(&A)", true);
        if (autoMovePending) Add(menu, IDM_RUN_AUTO_MOVES, "ｵｰﾄ移動実行(&M)", true);
        if (action)
            Add(menu, IDM_END_ACTION_PHASE, "行動ﾌｪｲｽﾞ終了(&E)\tF12", true);
        else
            Add(menu, IDM_END_TURN, endTurn, true);
        AddSeparator(menu);
        Add(menu, IDM_RESUME, "再開(&R)");
        Add(menu, IDM_CHANGE_PLAYER, "ﾌﾟﾚｲﾔｰ変更(&C)");
        AddSeparator(menu);
        Add(menu, IDM_SURRENDER, "降伏(&S)", true);
    } else if (thinkProgress_.Window()) {
        // A computer turn runs: it can be stopped, or a delegated one handed back.
        if (turn.delegated)
            Add(menu, IDM_END_DELEGATION, "委任解除(&P)");
        else
            Add(menu, IDM_STOP_THINK, "停止(&P)");
    } else {
        Add(menu, IDM_END_TURN, endTurn, true);
    }
}
