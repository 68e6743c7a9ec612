// The quick information: the mouse resting on a hex opens it after the hover time when the
// settings ask for what the hex holds, beside the hex; a question open, a turn the computer
// plays or a click keeps it away.
#include "map_window_fixture.h"

namespace {

class QuickInfoTest : public MapWindowTest {
protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        restoreOptions = true;
    }
    // The mouse comes to rest on the hex, and the hover time passes.
    void RestOn(int column, int row) {
        POINT p = map->View().Geometry().HexToPoint(column, row);
        const int half = map->View().Cell() / 2;
        p.x += half, p.y += half;
        POINT screen = p;
        ClientToScreen(map->hwnd, &screen);
        SetCursorPos(screen.x, screen.y);
        SendMessageA(map->hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
        SendMessageA(map->hwnd, WM_TIMER, 2, 0);
    }
    // A new hover for each case: the mouse rests elsewhere first, and a click drops what
    // that showed.
    void RestAfreshOn(int column, int row) {
        RestOn(10, 10);
        SendMessageA(map->hwnd, WM_LBUTTONDOWN, 0, 0);
        RestOn(column, row);
    }
};

TEST_F(QuickInfoTest, ItOpensBesideTheHexForWhatTheSettingsAsk) {
    struct Case {
        const char* what;
        bool troops, land;
        int column, row;
        bool inputReady;
        bool shown;
    };
    const Case cases[] = {
        {"troops: a seen troop", true, false, 4, 4, true, true},
        {"troops: an empty hex", true, false, 6, 6, true, false},
        {"land: an empty hex", false, true, 2, 7, true, true},
        {"both: the troop's hex", true, true, 4, 4, true, true},
        {"neither", false, false, 4, 4, true, false},
        {"a question is open", true, true, 4, 4, false, false},
    };
    AddTroop(0, kTank, 4, 4);
    ActionPhase();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state->options.showQuickTroop = c.troops;
        state->options.showQuickLand = c.land;
        state->inputAllowed = c.inputReady;
        RestAfreshOn(c.column, c.row);
        state->inputAllowed = true;
        EXPECT_EQ(c.shown, map->IsQuickInfoShown());
        if (!c.shown) continue;
        ASSERT_TRUE(IsWindowVisible(map->QuickInfoWindow()));
        RECT box;
        GetWindowRect(map->QuickInfoWindow(), &box);
        MapWindowPoints(nullptr, map->hwnd, reinterpret_cast<POINT*>(&box), 2);
        const POINT cell = map->View().Geometry().HexToPoint(c.column, c.row);
        EXPECT_EQ(cell.x + map->View().Cell() + 4, box.left) << "right of the hex";
        EXPECT_EQ(cell.y, box.top);
    }
}

TEST_F(QuickInfoTest, ItsMagentaCornersLetTheMapShowThrough) {
    struct Case {
        const char* what;
        bool troops, land;
    };
    const Case cases[] = {{"troops", true, false}, {"land", false, true}, {"both", true, true}};
    AddTroop(0, kTank, 4, 4);
    ActionPhase();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state->options.showQuickTroop = c.troops;
        state->options.showQuickLand = c.land;
        RestAfreshOn(4, 4);
        ASSERT_TRUE(map->IsQuickInfoShown());
        RECT box;
        GetClientRect(map->QuickInfoWindow(), &box);
        HRGN shape = CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(ERROR, GetWindowRgn(map->QuickInfoWindow(), shape)) << "the popup has a shape of its own";
        EXPECT_FALSE(PtInRegion(shape, 0, 0)) << "the top left corner";
        EXPECT_FALSE(PtInRegion(shape, box.right - 1, box.bottom - 1)) << "the bottom right corner";
        EXPECT_TRUE(PtInRegion(shape, box.right / 2, box.bottom / 2)) << "the middle";
        EXPECT_TRUE(PtInRegion(shape, box.right / 2, 2)) << "the top edge's middle";
        DeleteObject(shape);
    }
}

TEST_F(QuickInfoTest, AClickOrADelegatedTurnKeepsItAway) {
    state->options.showQuickTroop = true;
    state->options.showQuickLand = true;
    AddTroop(0, kTank, 4, 4);
    ActionPhase();
    RestOn(4, 4);
    ASSERT_TRUE(map->IsQuickInfoShown());
    Click(8, 8);
    EXPECT_FALSE(map->IsQuickInfoShown());
    EXPECT_FALSE(IsWindowVisible(map->QuickInfoWindow()));
    starter->Host().Turn().delegated = true;  // the computer plays the user's turn
    RestOn(5, 5);
    EXPECT_FALSE(map->IsQuickInfoShown());
}

// The map moving under the pointer by a scroll bar, an arrow key or a zoom closes the popup;
// the pointer leaving the map window does not: the popup stays until the pointer rests on
// another hex, a click, a scroll, a zoom or a question. The map is zoomed in first so that it
// can scroll.
TEST_F(QuickInfoTest, ItStaysWhenThePointerLeavesAndClosesWhenTheMapMovesUnderIt) {
    struct Case {
        const char* what;
        UINT msg;
        WPARAM wParam;
        bool stays;
    };
    const Case cases[] = {
        {"the pointer leaves the map window", WM_MOUSELEAVE, 0, true},
        {"a scroll bar moves the map", WM_HSCROLL, SB_LINERIGHT, false},
        {"an arrow key moves the map", MapMsgArrowKey, VK_LEFT, false},
        {"the zoom changes", MapMsgZoom, 2, false},
    };
    state->options.showQuickTroop = true;
    state->options.showQuickLand = true;
    AddTroop(0, kTank, 8, 4);
    ActionPhase();
    SendMessageA(map->hwnd, MapMsgZoom, 2, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestAfreshOn(8, 4);
        ASSERT_TRUE(map->IsQuickInfoShown());
        SendMessageA(map->hwnd, c.msg, c.wParam, 0);
        EXPECT_EQ(c.stays, map->IsQuickInfoShown());
        EXPECT_EQ(c.stays, IsWindowVisible(map->QuickInfoWindow()) != FALSE);
    }
}

// A window or a menu opening over the map leaves a shown popup as it is. The hover time only
// opens the popup while the window under the pointer is the map window: it shows nothing
// for a pointer resting on a window laid over the map.
QMRCMapWindow* menuMap = nullptr;
bool shownInMenu = false;
const UINT kLonger = 400;  // milliseconds: longer than any of the map's own timers

void PumpFor(UINT milliseconds) {
    const DWORD end = GetTickCount() + milliseconds;
    while (static_cast<int>(end - GetTickCount()) > 0) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        Sleep(10);
    }
}

void CALLBACK LookInMenu(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    shownInMenu = menuMap->IsQuickInfoShown() && IsWindowVisible(menuMap->QuickInfoWindow());
    EndMenu();
}

TEST_F(QuickInfoTest, AWindowOrAMenuOverTheMapLeavesItAndTheHoverTimeAsksForTheMapUnderThePointer) {
    state->options.showQuickTroop = true;
    state->options.showQuickLand = true;
    AddTroop(0, kTank, 4, 4);
    ActionPhase();
    enum Over { Nothing, Window, Menu };
    struct Case {
        const char* what;
        Over over;
    };
    const Case cases[] = {
        {"nothing over the map", Nothing},
        {"a window opens under the pointer", Window},
        {"a menu opens away from the pointer", Menu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestAfreshOn(4, 4);
        ASSERT_TRUE(map->IsQuickInfoShown());
        POINT cursor;
        GetCursorPos(&cursor);
        if (c.over == Window) {
            HWND over = CreateWindowExA(0, "BUTTON", "", WS_POPUP | WS_VISIBLE, cursor.x - 20, cursor.y - 20, 40, 40,
                                        parent->window.hwnd, nullptr, nullptr, nullptr);
            ASSERT_TRUE(over);
            PumpFor(kLonger);  // whatever timers the map has run meanwhile
            EXPECT_TRUE(map->IsQuickInfoShown()) << "the popup stays under the window";
            // The pointer rests on the window now: a hover timed on the map shows nothing.
            Click(10, 10);
            ASSERT_FALSE(map->IsQuickInfoShown());
            POINT p = map->View().Geometry().HexToPoint(4, 4);
            p.x += map->View().Cell() / 2, p.y += map->View().Cell() / 2;
            SendMessageA(map->hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
            SendMessageA(map->hwnd, WM_TIMER, MapTimerHover, 0);
            EXPECT_FALSE(map->IsQuickInfoShown()) << "the window, not the map, is under the pointer";
            DestroyWindow(over);
        } else if (c.over == Menu) {
            HMENU menu = CreatePopupMenu();
            AppendMenuA(menu, MF_STRING, 1, "item");
            menuMap = map;
            shownInMenu = false;
            // The timer looks while the menu has been open a while (the map's timers run in
            // the menu's loop), then closes it.
            ASSERT_TRUE(SetTimer(nullptr, 0, kLonger, LookInMenu));
            POINT corner = {0, 0};
            ClientToScreen(parent->window.hwnd, &corner);  // the menu stays clear of the pointer
            TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, corner.x, corner.y, 0, parent->window.hwnd, nullptr);
            DestroyMenu(menu);
            EXPECT_TRUE(shownInMenu) << "the popup stays while the menu is open";
            EXPECT_TRUE(map->IsQuickInfoShown());
        } else {
            EXPECT_TRUE(map->IsQuickInfoShown());
        }
    }
}

// The pointer that leaves the map before the hover time is up leaves nothing to show: the
// window under it is not the map window when the time ends. Resting on the map again, on
// another hex, it opens there.
TEST_F(QuickInfoTest, LeavingBeforeTheHoverTimeShowsNothingAndRestingAgainOpensIt) {
    state->options.showQuickTroop = true;
    state->options.showQuickLand = true;
    AddTroop(0, kTank, 4, 4);
    AddTroop(0, kTank, 6, 6);
    ActionPhase();
    RestOn(10, 10);
    POINT p = map->View().Geometry().HexToPoint(4, 4);
    p.x += map->View().Cell() / 2, p.y += map->View().Cell() / 2;
    POINT screen = p;
    ClientToScreen(map->hwnd, &screen);
    SetCursorPos(screen.x, screen.y);
    SendMessageA(map->hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
    // The pointer goes off the map onto a window beside it before the time is up.
    HWND beside = CreateWindowExA(0, "BUTTON", "", WS_POPUP | WS_VISIBLE, screen.x - 20, screen.y - 20, 40, 40,
                                  parent->window.hwnd, nullptr, nullptr, nullptr);
    ASSERT_TRUE(beside);
    SendMessageA(map->hwnd, WM_MOUSELEAVE, 0, 0);
    SendMessageA(map->hwnd, WM_TIMER, MapTimerHover, 0);  // a timer message already queued
    EXPECT_FALSE(map->IsQuickInfoShown());
    DestroyWindow(beside);
    RestOn(6, 6);
    EXPECT_TRUE(map->IsQuickInfoShown());
}

// The three landing marks: airborne drop, helicopter and VTOL landing, answered by the
// land's flags; on a building by whose it may be under the carrying rule.
TEST_F(QuickInfoTest, LandingMarksFollowTheLandAndTheBuildingRule) {
    const int kLandingFlags = kLandFlagAirborne | kLandFlagHelicopter | kLandFlagVtol;
    auto landWith = [&](int flags, bool building) {
        for (int t = 0; t < state->GetLandCount(); ++t) {
            LandTraits land;
            if (!state->GetLandTraits(t, land) || (land.kind >= 12) != building) continue;
            if ((land.flags & kLandingFlags) == flags) return t;
        }
        return -1;
    };
    const int bare = landWith(0, false);
    int airfield = landWith(kLandFlagHelicopter | kLandFlagVtol, true);
    if (airfield < 0) airfield = landWith(kLandingFlags, true);
    ASSERT_GE(bare, 0);
    ASSERT_GE(airfield, 0);
    AddBuilding(airfield, 1, 6, 6);
    struct Case {
        const char* name;
        int column, row;
        bool anyBuilding;
        const char* helicopter;
        const char* vtol;
    };
    const Case cases[] = {
        {"land nobody lands on", 3, 3, false, "×", "×"},
        {"an airfield, own or allied ones only", 6, 6, false, "味", "味"},
        {"an airfield, anyone's by the rule", 6, 6, true, "全", "全"},
    };
    state->mapContents.planes.Cell(3, 3)->landType = static_cast<uint8_t>(bare);
    ActionPhase();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state->activeRules.Set(RuleSwitchId::CarryAtAnyBuilding, c.anyBuilding ? 1 : 0);
        const QuickLandingMarks marks = map->QuickLandingMarksAt(c.column, c.row);
        if (c.column == 3) { EXPECT_STREQ("×", marks.text[0]) << "no airborne drops"; }
        EXPECT_STREQ(c.helicopter, marks.text[1]);
        EXPECT_STREQ(c.vtol, marks.text[2]);
    }
    const int drop = landWith(kLandFlagAirborne, false);
    if (drop >= 0) {
        state->mapContents.planes.Cell(3, 3)->landType = static_cast<uint8_t>(drop);
        const QuickLandingMarks marks = map->QuickLandingMarksAt(3, 3);
        EXPECT_STREQ("○", marks.text[0]);
        EXPECT_STREQ("×", marks.text[1]);
    }
}

}  // namespace

namespace {

// The troop's name is green for an own troop with an auto-move route, and, while the troops
// of an auto-move order are picked, for one picked so far; white otherwise.
TEST_F(QuickInfoTest, AnAutoMoveTroopsNameIsGreenAlsoWhileItIsPicked) {
    struct Case {
        const char* what;
        bool route, picking, picked;
        bool green;
    };
    const Case cases[] = {
        {"an own troop with an auto-move route", true, false, false, true},
        {"picked for an auto-move order", false, true, true, true},
        {"not picked while others are", false, true, false, false},
        {"no order and no route", false, false, false, false},
    };
    state->options.showQuickTroop = true;
    state->options.showQuickLand = false;
    const int tank = AddTroop(0, kTank, 4, 4);
    const int other = AddTroop(0, kTank, 8, 8);
    const int enemy = AddTroop(1, kTank, 12, 8);
    QMRCGameCommands& commands = ActionPhase();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state->GetTroop(0, tank)->autoMove = c.route ? 1 : 0;
        commands.State().selection.clear();
        commands.State().autoMoveSelectionMode = c.picking ? 1 : 0;
        if (c.picking) commands.Selection().AddTroopSelection(0, c.picked ? tank : other);
        RestAfreshOn(4, 4);
        ASSERT_TRUE(map->IsQuickInfoShown());
        EXPECT_EQ(c.green, map->IsQuickInfoNameMarked(0, tank));
        EXPECT_FALSE(map->IsQuickInfoNameMarked(1, enemy)) << "another country's troop";
    }
    state->GetTroop(0, tank)->autoMove = 0;
    commands.State().autoMoveSelectionMode = 0;
}

}  // namespace
