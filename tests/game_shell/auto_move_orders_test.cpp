// Auto-move orders set through the main window: the "オート移動" window's buttons (opened by
// the Window menu) start picking troops, go on to their route on the map, store it or drop
// it; the main window keeps the command state, the map window and the buttons in step.
#include <gtest/gtest.h>

#include <vector>

#include "framework/swApplication.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/shell/QMRCAutoMoveSetWindow.h"
#include "game/shell/QMRCMainAutoMove.h"
#include "game/shell/QMRCMapWindow.h"
#include "game/shell/QMRCMapWindowMessages.h"
#include "game/uikit/QMRCMessageIds.h"
#include "resource.h"
#include "shell_fixture.h"

namespace {

using W = QMRCAutoMoveSetWindow;

class AutoMoveOrdersTest : public ShellTest {
protected:
    QMRCMapWindow* StartPlaying() {
        OpenMainWindow();
        MoveWindow(mainHwnd, 0, 0, 1000, 740, TRUE);
        StartScenario();
        EXPECT_TRUE(PumpUntil([&] {
            return state->waitingForUser && main->Starter().Host().Turn().phase == PhaseAction;
        }));
        map = dynamic_cast<QMRCMapWindow*>(main->mapWindow);
        if (map) map->View().Settings().framePause = 0;
        return map;
    }
    void Leave() {
        prompts.Push(IDNO);
        EXPECT_TRUE(CloseAndWait());
    }
    QMRCGameCommands& Commands() { return main->Starter().Host().Commands(); }
    const QMRCCommandState& Command() { return Commands().State(); }
    int Country() { return main->Starter().Host().Turn().currentCountry; }

    // Troops of the user that may act and stand alone on a hex outside any building, so
    // that a click picks them without a chooser.
    std::vector<int> LoneTroops() {
        std::vector<int> found;
        QMRCCommandAvailability& may = Commands().Availability();
        for (int i = 0; i < QMRCGameState::TroopSlotCount; ++i) {
            const TroopRecord* t = state->GetTroop(Country(), i);
            if (!t || !t->IsOnMap() || t->carrierRef != 0 || !may.CanTroopAct(Country(), i, false)) continue;
            if (state->mapContents.GetHexBuilding(t->column, t->row)) continue;
            std::vector<HexStackEntry> onHex;
            main->Starter().Host().Context().occupancy.ListHexTroops(t->column, t->row, onHex);
            int aboard = 0;
            state->mapContents.troops.ForEachAboard(Country(), i, [&](int, int, TroopRecord&) { ++aboard; });
            if (onHex.size() == 1 && aboard == 0) found.push_back(i);
        }
        return found;
    }
    void ClickHex(int column, int row) {
        map->View().SetOrigin(column - 3, row - 3);
        map->View().ClampOrigin();
        ASSERT_TRUE(map->View().Geometry().IsHexInView(column, row));
        const POINT p = map->View().Geometry().HexToPoint(column, row);
        const int half = map->View().Cell() / 2;
        SendMessageA(map->hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x + half, p.y + half));
        SendMessageA(map->hwnd, WM_LBUTTONUP, 0, MAKELPARAM(p.x + half, p.y + half));
    }
    void ClickTroop(int index) {
        const TroopRecord* t = state->GetTroop(Country(), index);
        ClickHex(t->column, t->row);
    }
    // Presses a button of the window as the user does, then lets the requests go round.
    void Press(int id) {
        const HWND window = AutoMoveWindow(*main);
        ASSERT_NE(nullptr, window);
        const HWND button = GetDlgItem(window, id);
        ASSERT_TRUE(IsWindowEnabled(button)) << "button " << id;
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        Settle();
    }
    void Settle() {
        for (int i = 0; i < 4; ++i) PumpOnce();
    }
    bool Enabled(int id) { return IsWindowEnabled(GetDlgItem(AutoMoveWindow(*main), id)) != FALSE; }
    // The buttons' enabled states in the order select, route, apply, cancel.
    std::vector<bool> Buttons() {
        return {Enabled(W::SelectButton), Enabled(W::RouteButton), Enabled(W::ApplyButton), Enabled(W::CancelButton)};
    }
    // A hex of the first troop's movement range next to it (after the route stage began).
    bool RangeHexBeside(int column, int row, int& toColumn, int& toRow) {
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const int c = column + dc, r = row + dr;
                if ((dc == 0 && dr == 0) || c < 0 || r < 0 || c >= state->mapContents.planes.Width() ||
                    r >= state->mapContents.planes.Height())
                    continue;
                if (Commands().Selection().HasHexMarkB(c, r) &&
                    !state->mapContents.GetHexBuilding(c, r)) {
                    std::vector<HexStackEntry> onHex;
                    main->Starter().Host().Context().occupancy.ListHexTroops(c, r, onHex);
                    if (!onHex.empty()) continue;
                    toColumn = c, toRow = r;
                    return true;
                }
            }
        return false;
    }

    QMRCMapWindow* map = nullptr;
};

TEST_F(AutoMoveOrdersTest, TheWindowsButtonsLayARouteForEveryPickedTroop) {
    ASSERT_NE(nullptr, StartPlaying());
    const std::vector<int> troops = LoneTroops();
    ASSERT_GE(troops.size(), 2u) << "the scenario gives the user troops to send";

    SendMessageA(mainHwnd, WM_COMMAND, IDM_AUTO_MOVE_WINDOW, 0);
    Settle();
    ASSERT_NE(nullptr, AutoMoveWindow(*main));
    EXPECT_EQ((std::vector<bool>{true, false, false, false}), Buttons()) << "idle: only a new order";

    Press(W::SelectButton);
    EXPECT_EQ(1, Command().autoMoveSelectionMode);
    EXPECT_EQ(0, Command().autoMoveStep);
    EXPECT_EQ((std::vector<bool>{false, false, false, true}), Buttons()) << "no troop yet: nothing to send";

    ClickTroop(troops[0]);
    ClickTroop(troops[1]);
    Settle();
    ASSERT_EQ((std::vector<int>{troops[0], troops[1]}), Command().selection);
    EXPECT_FALSE(map->IsCommandActive()) << "picking troops gives none of them a command";
    EXPECT_EQ((std::vector<bool>{false, true, false, true}), Buttons());

    Press(W::RouteButton);
    EXPECT_EQ(1, Command().autoMoveStep);
    ASSERT_TRUE(map->IsSettingAutoMoveRoute()) << "the map lays the route of the first troop";
    EXPECT_EQ(troops[0], Command().actingIndex);
    EXPECT_EQ((std::vector<bool>{false, false, true, true}), Buttons());

    const TroopRecord* first = state->GetTroop(Country(), troops[0]);
    int column = -1, row = -1;
    ASSERT_TRUE(RangeHexBeside(first->column, first->row, column, row)) << "the first troop can move";
    ClickHex(column, row);  // a via point
    Press(W::ApplyButton);

    for (int index : troops) {
        if (index != troops[0] && index != troops[1]) continue;
        const TroopRecord* t = state->GetTroop(Country(), index);
        EXPECT_EQ(1, t->autoMove) << index;
        EXPECT_EQ(column, t->autoTargetColumn) << index;
        EXPECT_EQ(row, t->autoTargetRow) << index;
    }
    EXPECT_FALSE(map->IsSettingAutoMoveRoute());
    EXPECT_FALSE(state->mapClickBusy);
    EXPECT_TRUE(Command().selection.empty());
    EXPECT_EQ(0, Command().autoMoveSelectionMode);
    EXPECT_EQ((std::vector<bool>{true, false, false, false}), Buttons()) << "idle again";
    Leave();
}

// Every way out of an order drops it: nothing is stored, the map and the buttons are idle.
TEST_F(AutoMoveOrdersTest, CancellingAnOrderDropsItWhereverItStands) {
    ASSERT_NE(nullptr, StartPlaying());
    const std::vector<int> troops = LoneTroops();
    ASSERT_FALSE(troops.empty());
    enum Way { CancelButton, CloseBox, WindowMenu, RightClickOnRoute };
    struct Case {
        const char* name;
        bool routeStage;
        Way way;
    };
    const Case cases[] = {
        {"cancel while picking", false, CancelButton},
        {"cancel on the route", true, CancelButton},
        {"close box while picking", false, CloseBox},
        {"menu while on the route", true, WindowMenu},
        {"right click on the route", true, RightClickOnRoute},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!AutoMoveWindow(*main)) SendMessageA(mainHwnd, WM_COMMAND, IDM_AUTO_MOVE_WINDOW, 0);
        Settle();
        Press(W::SelectButton);
        ClickTroop(troops[0]);
        Settle();
        if (c.routeStage) {
            Press(W::RouteButton);
            ASSERT_TRUE(map->IsSettingAutoMoveRoute());
        }
        switch (c.way) {
        case CancelButton: Press(W::CancelButton); break;
        case CloseBox: SendMessageA(AutoMoveWindow(*main), WM_CLOSE, 0, 0); break;
        case WindowMenu: SendMessageA(mainHwnd, WM_COMMAND, IDM_AUTO_MOVE_WINDOW, 0); break;
        case RightClickOnRoute:
            SendMessageA(map->hwnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
            SendMessageA(map->hwnd, WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
            break;
        }
        Settle();
        EXPECT_EQ(0, Command().autoMoveSelectionMode);
        EXPECT_EQ(0, Command().autoMoveStep);
        EXPECT_TRUE(Command().selection.empty());
        EXPECT_FALSE(map->IsSettingAutoMoveRoute());
        EXPECT_FALSE(map->IsCommandActive());
        EXPECT_FALSE(state->mapClickBusy);
        EXPECT_EQ(0, state->GetTroop(Country(), troops[0])->autoMove) << "nothing stored";
        const bool stillOpen = c.way == CancelButton || c.way == RightClickOnRoute;
        EXPECT_EQ(stillOpen, AutoMoveWindow(*main) != nullptr);
        if (stillOpen) EXPECT_EQ((std::vector<bool>{true, false, false, false}), Buttons());
    }
    Leave();
}

// Requests that arrive when they no longer apply change nothing.
TEST_F(AutoMoveOrdersTest, RequestsThatNoLongerApplyChangeNothing) {
    ASSERT_NE(nullptr, StartPlaying());
    const std::vector<int> troops = LoneTroops();
    ASSERT_FALSE(troops.empty());
    struct Case {
        const char* name;
        bool picking;   // an order's troops are being picked
        bool withTroop; // one has been picked
        bool busy;      // the map carries out a command
        UINT message;
        int modeAfter;
    };
    const Case cases[] = {
        {"new order while the map is busy", false, false, true, QMRCMainMsg::AutoMoveSelect, 0},
        {"destination without an order", false, false, false, QMRCMainMsg::AutoMoveDestination, 0},
        {"destination before any troop", true, false, false, QMRCMainMsg::AutoMoveDestination, 1},
        {"destination while the map is busy", true, true, true, QMRCMainMsg::AutoMoveDestination, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.picking) {
            SendMessageA(mainHwnd, QMRCMainMsg::AutoMoveSelect, 0, 0);
            Settle();
            if (c.withTroop) ClickTroop(troops[0]);
        }
        state->mapClickBusy = c.busy;
        SendMessageA(mainHwnd, c.message, 0, 0);
        Settle();
        state->mapClickBusy = false;
        EXPECT_EQ(c.modeAfter, Command().autoMoveSelectionMode);
        EXPECT_EQ(0, Command().autoMoveStep) << "never on to the destination";
        EXPECT_FALSE(map->IsSettingAutoMoveRoute());
        SendMessageA(mainHwnd, QMRCMainMsg::AutoMoveClear, 0, 0);
        Settle();
    }
    Leave();
}

}  // namespace
