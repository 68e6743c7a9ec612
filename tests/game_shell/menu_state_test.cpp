// The enabled state of every menu item in each situation of play and in both modes, as the
// main window prepares its popups when they open.
#include <gtest/gtest.h>

#include <string>

#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "resource.h"
#include "shell_fixture.h"

namespace {

// Columns of the expectations: no game, the user's phase, a computer's phase, paused.
enum Situation { NoGame, UsersPhase, ComputersPhase, Paused };
const char* const kSituationNames[] = {"no game", "user's phase", "computer's phase", "paused"};

struct Item {
    int popup;
    UINT id;
    const char* normal;  // per situation: e enabled, g grey, - absent
    const char* simple;
};

const Item kItems[] = {
    {0, IDM_NEW_GAME, "eege", "eege"},
    {0, IDM_LOAD_GAME, "eege", "eege"},
    {0, IDM_END_GAME, "gege", "gege"},
    {0, IDM_SAVE_GAME, "gggg", "gggg"},  // no saved-game file yet
    {0, IDM_SAVE_GAME_AS, "gege", "gege"},
    {0, IDM_PRODUCT_TYPE_EDIT, "eeee", "----"},
    {0, IDM_RULE_LIST, "eggg", "----"},
    {0, IDM_ENVIRONMENT, "eeee", "eeee"},
    {0, IDM_MODE_SWITCH, "eggg", "eggg"},
    {0, IDM_EXIT, "eeee", "eeee"},
    {1, IDM_WEAPON_LIST, "eeee", "eeee"},
    {1, IDM_LAND_LIST, "eeee", "eeee"},
    {1, IDM_LAND_MOVE_LIST, "eeee", "eeee"},
    {1, IDM_LAND_AVOID_LIST, "eeee", "eeee"},
    {1, IDM_LAND_TRANSPORT_LIST, "eeee", "eeee"},
    {1, IDM_TROOP_LIST, "geee", "geee"},
    {1, IDM_DESTROYED_TROOP_LIST, "geee", "geee"},
    {1, IDM_COUNTRY_INFO, "geee", "geee"},
    {1, IDM_CONDITION_INFO, "geee", "geee"},
    {1, IDM_BATTLE_RESULTS, "geee", "geee"},
    {1, IDM_HISTORY, "geee", "geee"},
    {1, IDM_RULE_INFO, "geee", "geee"},
    {1, IDM_VICTORY_CONDITIONS, "geee", "----"},
    {1, IDM_ORDER_SHEET, "geee", "geee"},  // a scenario: it has orders
    {2, IDM_NEXT_TROOP, "gegg", "gegg"},
    {2, IDM_NEXT_BUILDING, "gegg", "gegg"},
    {3, IDM_TOOL_WINDOW, "geee", "geee"},
    {3, IDM_AUTO_MOVE_WINDOW, "geee", "geee"},
    {4, IDM_SCALE_16, "geee", "geee"},
    {4, IDM_SCALE_32, "geee", "geee"},
    {4, IDM_SCALE_48, "geee", "geee"},
    {4, IDM_HEX_FRAMES, "geee", "geee"},
    {4, IDM_BORDER_LINES, "geee", "geee"},
    {4, IDM_LAND_LABELS, "geee", "geee"},
    {4, IDM_WIN_LABELS, "geee", "geee"},
    {4, IDM_TROOPS_GROUND, "-eee", "-eee"},  // the troop-layer popup exists while a game runs
    {5, IDM_END_TURN, "g-g-", "g-g-"},       // the situations with a game are in the action phase
    {5, IDM_END_ACTION_PHASE, "-e-g", "-e-g"},
    {5, IDM_DELEGATE_TURN, "-e--", "-e--"},
    {5, IDM_CHANGE_PLAYER, "-e-e", "-e-e"},
    {5, IDM_SURRENDER, "-e-g", "-e-g"},
    {5, IDM_RESUME, "---e", "---e"},
    {5, IDM_STOP_THINK, "----", "----"},  // no progress window to stop
    {6, IDM_HELP, "eeee", "eeee"},
    {6, IDM_SCENARIO_HELP, "eeee", "eeee"},
    {6, IDM_WEB_PAGE, "eeee", "eeee"},
    {6, IDM_ABOUT, "eeee", "eeee"},
};

class MenuStateTest : public ShellTest, public testing::WithParamInterface<bool> {
protected:
    void Enter(Situation situation) {
        state->gameRunning = situation != NoGame;
        state->waitingForUser = situation == UsersPhase;
        state->pauseRequested = situation == Paused;
        state->currentSide = 0;
        QMRCTurnState& turn = main->Starter().Host().Turn();
        turn.phase = PhaseAction;
        turn.gameKind = 2;
    }

    HMENU Open(int position) {
        HMENU popup = GetSubMenu(GetMenu(mainHwnd), position);
        SendMessageA(mainHwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(position, FALSE));
        return popup;
    }

    static char StateOf(HMENU popup, UINT id) {
        UINT s = GetMenuState(popup, id, MF_BYCOMMAND);
        if (s == static_cast<UINT>(-1)) return '-';
        return (s & (MF_GRAYED | MF_DISABLED)) ? 'g' : 'e';
    }
};

TEST_P(MenuStateTest, EveryItemInEverySituation) {
    const bool simple = GetParam();
    state->simpleMode = simple ? 1 : 0;
    OpenMainWindow();
    LoadScenario();
    for (int s = NoGame; s <= Paused; ++s) {
        Enter(static_cast<Situation>(s));
        for (const Item& item : kItems) {
            HMENU popup = Open(item.popup);
            const char expected = (simple ? item.simple : item.normal)[s];
            EXPECT_EQ(expected, StateOf(popup, item.id))
                << "item " << item.id << ", " << kSituationNames[s] << (simple ? ", simple mode" : ", normal mode");
        }
        SendMessageA(mainHwnd, WM_EXITMENULOOP, 0, 0);
    }
    Enter(NoGame);
}

TEST_P(MenuStateTest, ModeSwitchNamesTheOtherModeAndTheGameMenuHasOneGreyItemWithoutAGame) {
    const bool simple = GetParam();
    state->simpleMode = simple ? 1 : 0;
    OpenMainWindow();
    char text[80] = {};
    GetMenuStringA(Open(0), IDM_MODE_SWITCH, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(simple ? "通常ﾓｰﾄﾞへの切り替え(&M)" : "ｼﾝﾌﾟﾙﾓｰﾄﾞへの切り替え(&M)", text);
    HMENU game = Open(5);
    EXPECT_EQ(1, GetMenuItemCount(game));
    // The production-type submenu of normal mode is by position.
    if (!simple) {
        EXPECT_EQ(0u, GetMenuState(Open(0), 7, MF_BYPOSITION) & MF_GRAYED);
    }
}

TEST_P(MenuStateTest, ScaleCommandsCheckTheirItemWhileAGameRuns) {
    state->simpleMode = GetParam() ? 1 : 0;
    OpenMainWindow();
    LoadScenario();
    Enter(UsersPhase);
    for (UINT id : {IDM_SCALE_16, IDM_SCALE_48, IDM_SCALE_32}) {
        SendMessageA(mainHwnd, WM_COMMAND, id, 0);
        HMENU view = Open(4);
        for (UINT other : {IDM_SCALE_16, IDM_SCALE_32, IDM_SCALE_48})
            EXPECT_EQ(other == id, (GetMenuState(view, other, MF_BYCOMMAND) & MF_CHECKED) != 0) << id << " " << other;
        SendMessageA(mainHwnd, WM_EXITMENULOOP, 0, 0);
    }
    Enter(NoGame);
}

// While the user picks the troops of an auto-move order, the game as a whole waits: new,
// load, end and save are grey, and F12 neither ends the phase nor the turn.
TEST_P(MenuStateTest, PickingTheTroopsOfAnAutoMoveHoldsTheGameAndItsPhase) {
    state->simpleMode = GetParam() ? 1 : 0;
    OpenMainWindow();
    LoadScenario();
    Enter(UsersPhase);
    QMRCCommandState& command = main->Starter().Host().Commands().State();
    command.autoMoveSelectionMode = 1;
    HMENU file = Open(0);
    for (UINT id : {IDM_NEW_GAME, IDM_LOAD_GAME, IDM_END_GAME, IDM_SAVE_GAME_AS})
        EXPECT_EQ('g', StateOf(file, id)) << id;
    SendMessageA(mainHwnd, WM_EXITMENULOOP, 0, 0);
    QMRCTurnState& turn = main->Starter().Host().Turn();
    const int phase = turn.phase;
    SendMessageA(mainHwnd, WM_COMMAND, IDM_END_PHASE_KEY, 0);
    SendMessageA(mainHwnd, WM_COMMAND, IDM_DELEGATE_TURN, 0);
    EXPECT_EQ(phase, turn.phase);
    EXPECT_FALSE(turn.delegated) << "the turn is not handed to the computer";
    EXPECT_TRUE(state->waitingForUser) << "the phase still waits for the user";
    EXPECT_EQ(0u, prompts.Pending());
    command.autoMoveSelectionMode = 0;
    file = Open(0);
    EXPECT_EQ('e', StateOf(file, IDM_NEW_GAME)) << "the order set, the game is the user's again";
    SendMessageA(mainHwnd, WM_EXITMENULOOP, 0, 0);
    Enter(NoGame);
}

// While an attack is carried out the game is not left from the menu: no save question, the
// game goes on; once the attack is over the command asks again.
TEST_P(MenuStateTest, TheGameIsNotEndedWhileAnAttackRuns) {
    state->simpleMode = GetParam() ? 1 : 0;
    OpenMainWindow();
    LoadScenario();
    Enter(UsersPhase);
    QMRCAttackRequests& attack = main->Starter().Host().Commands().State().attack;
    attack.Begin();
    const size_t asked = prompts.Prompts().size();
    SendMessageA(mainHwnd, WM_COMMAND, IDM_END_GAME, 0);
    EXPECT_EQ(asked, prompts.Prompts().size()) << "no question while the attack runs";
    EXPECT_TRUE(state->gameRunning);
    attack.End();
    prompts.Push(IDCANCEL);
    SendMessageA(mainHwnd, WM_COMMAND, IDM_END_GAME, 0);
    EXPECT_EQ(asked + 1, prompts.Prompts().size()) << "the attack over, leaving asks about saving";
    EXPECT_TRUE(state->gameRunning);
    Enter(NoGame);
}

INSTANTIATE_TEST_SUITE_P(Modes, MenuStateTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Simple" : "Normal"; });

}  // namespace
