// The main window's commands on the map view during play: the zoom commands change the map
// window's cell size, F1 brings the next troop that may act into view, and the tool window's troop list
// toggle follows the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "framework/swApplication.h"
#include "game/dialogs/QMRCRuleInfoWindow.h"
#include "game/info/QMRCConditionInfoWindow.h"
#include "game/info/QMRCCountryInfoWindow.h"
#include "game/info/QMRCDetailWindows.h"
#include "game/info/QMRCLandListWindow.h"
#include "game/info/QMRCTroopListWindow.h"
#include "game/info/QMRCWeaponListWindow.h"
#include "game/panels/QMRCInfoPanelWindow.h"
#include "game/panels/QMRCToolWindow.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/shell/QMRCMapWindow.h"
#include "game/shell/QMRCMapWindowMessages.h"
#include "game/uikit/QMRCMessageIds.h"
#include "resource.h"
#include "shell_fixture.h"
#include "game/rules/services/QMRCGameWindows.h"

namespace {

class MapViewCommandsTest : public ShellTest {
protected:
    // The bundled scenario in the user's action phase, in a main window large enough to
    // show part of the map.
    QMRCMapWindow* StartPlaying() {
        OpenMainWindow();
        MoveWindow(mainHwnd, 0, 0, 900, 700, TRUE);
        StartScenario();
        EXPECT_TRUE(PumpUntil([&] {
            return state->waitingForUser && main->Starter().Host().Turn().phase == PhaseAction;
        }));
        auto* map = dynamic_cast<QMRCMapWindow*>(main->mapWindow);
        EXPECT_NE(nullptr, map);
        if (map) map->View().Settings().framePause = 0;
        return map;
    }
    void Leave() {
        prompts.Push(IDNO);
        EXPECT_TRUE(CloseAndWait());
    }
};

TEST_F(MapViewCommandsTest, TheZoomCommandsChangeTheMapsCellSize) {
    QMRCMapWindow* map = StartPlaying();
    ASSERT_NE(nullptr, map);
    struct Case {
        int command, cell;
    };
    const Case cases[] = {{IDM_SCALE_16, 16}, {IDM_SCALE_48, 48}, {IDM_NEXT_SCALE, 16},
                          {IDM_NEXT_SCALE, 32}, {IDM_SCALE_32, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        SendMessageA(mainHwnd, WM_COMMAND, c.command, 0);
        PumpOnce();
        EXPECT_EQ(c.cell, map->View().Cell());
        EXPECT_EQ(c.cell / 16 - 1, main->MapDisplay().scaleIndex);
    }
    Leave();
}

// The tool window's end buttons follow the game thread's word: the thread tells the
// palettes when it starts waiting for the user, so they need no clock to notice it. Here
// no timer message is delivered at all.
TEST_F(MapViewCommandsTest, TheToolWindowsEndButtonComesOnWhenTheThreadWaitsForTheUser) {
    const int kEndPhase = 1015, kEndTurn = 1016;
    OpenMainWindow();
    MoveWindow(mainHwnd, 0, 0, 900, 700, TRUE);
    auto pumpUntil = [&](const std::function<bool()>& done, DWORD limitMs) {
        const DWORD start = GetTickCount();
        while (!done()) {
            if (GetTickCount() - start > limitMs) return false;
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (msg.message == WM_TIMER || msg.message == WM_QUIT) continue;
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            Sleep(5);
        }
        return true;
    };
    StartScenario();
    // Opened while the thread still sets the game up: its end buttons start off.
    if (!main->toolWindow) SendMessageA(mainHwnd, WM_COMMAND, IDM_TOOL_WINDOW, 0);
    ASSERT_NE(nullptr, main->toolWindow);
    ASSERT_FALSE(state->waitingForUser) << "the thread got to the user's phase first";
    EXPECT_FALSE(main->toolWindow->IsEnabled(kEndPhase) || main->toolWindow->IsEnabled(kEndTurn));
    ASSERT_TRUE(pumpUntil([&] { return state->waitingForUser && main->Starter().Host().Turn().phase == PhaseAction; },
                          15000));
    EXPECT_TRUE(pumpUntil([&] { return main->toolWindow->IsEnabled(kEndPhase) || main->toolWindow->IsEnabled(kEndTurn); },
                          3000))
        << "the end button of the user's phase";
    Leave();
}

// A new screen size gives the map a back buffer of that size, with its pictures: the map is
// drawn again whole and still shows the game.
TEST_F(MapViewCommandsTest, ADisplayChangeMakesTheMapsBackBufferTheNewScreensSize) {
    QMRCMapWindow* map = StartPlaying();
    ASSERT_NE(nullptr, map);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    ASSERT_EQ(screenWidth, map->View().BackBufferSize().cx);
    const int cell = map->View().Cell();
    const SIZE sizes[] = {{640, 480}, {screenWidth + 160, screenHeight + 120}};
    for (const SIZE& size : sizes) {
        SCOPED_TRACE(size.cx);
        SendMessageA(mainHwnd, WM_DISPLAYCHANGE, 32, MAKELPARAM(size.cx, size.cy));
        EXPECT_EQ(size.cx, map->View().BackBufferSize().cx);
        EXPECT_EQ(size.cy, map->View().BackBufferSize().cy);
        EXPECT_EQ(cell, map->View().Cell()) << "the zoom stays";
        // The client area fits in the new back buffer and the map is drawn into it.
        RECT client;
        GetClientRect(map->hwnd, &client);
        EXPECT_LE(map->View().Geometry().clientWidth, size.cx);
        EXPECT_EQ(std::min<int>(client.right, size.cx), map->View().Geometry().clientWidth);
    }
    Leave();
}

TEST_F(MapViewCommandsTest, TheMapIsPresentedWhereItStandsAfterTheMainWindowMoves) {
    QMRCMapWindow* map = StartPlaying();
    ASSERT_NE(nullptr, map);
    ASSERT_TRUE(map->View().HasDevice());
    // Dragged by its caption: the same size elsewhere on the screen, so only WM_MOVE comes.
    const POINT places[] = {{60, 40}, {0, 0}};
    for (const POINT& place : places) {
        SCOPED_TRACE(place.x);
        SetWindowPos(mainHwnd, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        POINT corner = {0, 0};
        ClientToScreen(map->hwnd, &corner);
        EXPECT_EQ(corner.x, map->View().ScreenPosition().x);
        EXPECT_EQ(corner.y, map->View().ScreenPosition().y);
    }
    Leave();
}

TEST_F(MapViewCommandsTest, F1BringsTheNextTroopIntoView) {
    QMRCMapWindow* map = StartPlaying();
    ASSERT_NE(nullptr, map);
    const int before = state->lastSelectedTroop;
    SendMessageA(mainHwnd, WM_COMMAND, IDM_NEXT_TROOP, 0);
    const int picked = state->lastSelectedTroop;
    const TroopRecord* troop = picked >= 0 ? state->GetTroop(main->Starter().Host().Turn().currentCountry, picked) : nullptr;
    ASSERT_NE(nullptr, troop) << "the user has a troop";
    const int column = troop->column, row = troop->row;
    // The view goes to the far side of the map, then F1 picks the same troop again.
    const int width = state->mapContents.planes.Width(), height = state->mapContents.planes.Height();
    SendMessageA(map->hwnd, MapMsgScrollTo, QMRCGameWindows::PackHex(column < width / 2 ? width - 1 : 0, row < height / 2 ? height - 1 : 0),
                 0);
    ASSERT_FALSE(map->View().Geometry().IsHexInView(column, row)) << "the map fits the view: nothing to bring in";
    state->lastSelectedTroop = before;
    HACCEL accelerators = LoadAcceleratorsA(theApp.instance, MAKEINTRESOURCEA(IDR_ACCELERATORS));
    ASSERT_NE(nullptr, accelerators);
    MSG key = {mainHwnd, WM_KEYDOWN, VK_F1, 0, 0, {0, 0}};
    ASSERT_TRUE(TranslateAcceleratorA(mainHwnd, accelerators, &key));
    PumpOnce();
    EXPECT_EQ(picked, state->lastSelectedTroop);
    EXPECT_TRUE(map->View().Geometry().IsHexInView(column, row));
    Leave();
}

// F2 picks the next own building: the map brings it into view, and the info panel shows its hex.
TEST_F(MapViewCommandsTest, F2BringsTheNextBuildingIntoViewAndShowsItsHex) {
    QMRCMapWindow* map = StartPlaying();
    ASSERT_NE(nullptr, map);
    const int before = state->lastSelectedBuilding;
    SendMessageA(mainHwnd, WM_COMMAND, IDM_NEXT_BUILDING, 0);
    const int picked = state->lastSelectedBuilding;
    const BuildingRecord* building = picked >= 0 ? state->mapContents.GetBuilding(picked) : nullptr;
    ASSERT_NE(nullptr, building) << "the user owns a building";
    const int column = building->column, row = building->row;
    const int width = state->mapContents.planes.Width(), height = state->mapContents.planes.Height();
    SendMessageA(map->hwnd, MapMsgScrollTo, QMRCGameWindows::PackHex(column < width / 2 ? width - 1 : 0, row < height / 2 ? height - 1 : 0),
                 0);
    ASSERT_FALSE(map->View().Geometry().IsHexInView(column, row)) << "the map fits the view: nothing to bring in";
    SendMessageA(main->infoPanel->hwnd, PanelShowHex, static_cast<WPARAM>(-1), 0);
    ASSERT_EQ(-1, main->infoPanel->ShownHexColumn());
    state->lastSelectedBuilding = before;
    HACCEL accelerators = LoadAcceleratorsA(theApp.instance, MAKEINTRESOURCEA(IDR_ACCELERATORS));
    ASSERT_NE(nullptr, accelerators);
    MSG key = {mainHwnd, WM_KEYDOWN, VK_F2, 0, 0, {0, 0}};
    ASSERT_TRUE(TranslateAcceleratorA(mainHwnd, accelerators, &key));
    PumpOnce();
    EXPECT_EQ(picked, state->lastSelectedBuilding);
    EXPECT_TRUE(map->View().Geometry().IsHexInView(column, row));
    EXPECT_EQ(column, main->infoPanel->ShownHexColumn());
    EXPECT_EQ(row, main->infoPanel->ShownHexRow());
    Leave();
}

TEST_F(MapViewCommandsTest, F1PassesOverTroopsThatHaveActed) {
    ASSERT_NE(nullptr, StartPlaying());
    const int side = main->Starter().Host().Turn().currentCountry;
    QMRCCommandAvailability& may = main->Starter().Host().Commands().Availability();
    std::vector<int> ready;
    for (int i = 0; i < state->mapContents.troops.GetUsedCount(side); ++i)
        if (may.CanTroopAct(side, i, false)) ready.push_back(i);
    ASSERT_GE(ready.size(), 2u) << "the scenario gives the user troops that may act";
    // All but the last ready troop have acted: F1 goes to it from anywhere, every time.
    for (size_t k = 0; k + 1 < ready.size(); ++k) state->GetTroop(side, ready[k])->flags |= TroopRecord::kActed;
    for (int round = 0; round < 2; ++round) {
        state->lastSelectedTroop = ready.front();
        SendMessageA(mainHwnd, WM_COMMAND, IDM_NEXT_TROOP, 0);
        EXPECT_EQ(ready.back(), state->lastSelectedTroop);
    }
    // When none may act any more, F1 picks nothing and keeps the last choice.
    state->GetTroop(side, ready.back())->flags |= TroopRecord::kActed;
    state->lastSelectedTroop = ready.front();
    SendMessageA(mainHwnd, WM_COMMAND, IDM_NEXT_TROOP, 0);
    EXPECT_EQ(ready.front(), state->lastSelectedTroop);
    for (int index : ready) state->GetTroop(side, index)->flags &= ~TroopRecord::kActed;
    Leave();
}

// The campaign's deployment window opens over the campaign player's HQ: the map brings that
// hex into view, where the troops carried over are placed.
TEST_F(MapViewCommandsTest, TheDeploymentWindowBringsThePlayersHqIntoView) {
    QMRCMapWindow* map = StartPlaying();
    ASSERT_NE(nullptr, map);
    const int player = main->Starter().Host().Turn().currentCountry;
    state->loadedGame.gameHeader.campaignPlayer = static_cast<uint8_t>(player);
    const int column = state->GetCountry(player).hqColumn, row = state->GetCountry(player).hqRow;
    ASSERT_TRUE(state->mapContents.planes.IsOnMap(column, row));
    const int width = state->mapContents.planes.Width(), height = state->mapContents.planes.Height();
    SendMessageA(map->hwnd, MapMsgScrollTo, QMRCGameWindows::PackHex(column < width / 2 ? width - 1 : 0, row < height / 2 ? height - 1 : 0),
                 0);
    ASSERT_FALSE(map->View().Geometry().IsHexInView(column, row)) << "the map fits the view: nothing to bring in";

    PostMessageA(mainHwnd, QMRCMainMsg::OpenDeployment, 0, 0);
    EXPECT_TRUE(PumpUntil([&] {
        return FindWindowExA(mainHwnd, nullptr, "QMRC_CAMPAIGNTROOPDEPLOYWINDOW_CNAME", nullptr) != nullptr;
    })) << "the deployment window opens";
    PumpOnce();
    EXPECT_TRUE(map->View().Geometry().IsHexInView(column, row));
    Leave();
}

TEST_F(MapViewCommandsTest, TheToolWindowsTroopListToggleFollowsTheList) {
    const int kTroopListButton = 1002;
    ASSERT_NE(nullptr, StartPlaying());
    if (!main->toolWindow) SendMessageA(mainHwnd, WM_COMMAND, IDM_TOOL_WINDOW, 0);
    ASSERT_NE(nullptr, main->toolWindow);
    for (bool open : {true, false, true}) {
        SCOPED_TRACE(open ? "opened" : "closed");
        SendMessageA(mainHwnd, WM_COMMAND, IDM_TROOP_LIST, 0);
        PumpOnce();
        ASSERT_EQ(open, main->InfoLists().TroopList() != nullptr);
        EXPECT_EQ(open, main->toolWindow->IsPressed(kTroopListButton));
    }
    Leave();
}

// Each information toggle of the tool window is held down exactly while its window is open,
// whether the menu, the button itself or the window's own close box, a right click on it or,
// for the rule information, Escape changed it.
TEST_F(MapViewCommandsTest, TheToolWindowsInformationTogglesFollowTheirWindows) {
    ASSERT_NE(nullptr, StartPlaying());
    if (!main->toolWindow) SendMessageA(mainHwnd, WM_COMMAND, IDM_TOOL_WINDOW, 0);
    ASSERT_NE(nullptr, main->toolWindow);
    struct Case {
        const char* name;
        int command, button;
        std::function<swCWindow*()> window;
        bool closesOnEscape;
    };
    const Case cases[] = {
        {"weapon list", IDM_WEAPON_LIST, 1009,
         [&] { return static_cast<swCWindow*>(main->InfoLists().WeaponList()); }, false},
        {"terrain list", IDM_LAND_LIST, 1010,
         [&] { return static_cast<swCWindow*>(main->DetailWindows().LandList()); }, false},
        {"country information", IDM_COUNTRY_INFO, 1003,
         [&] { return static_cast<swCWindow*>(main->DetailWindows().CountryInfo()); }, false},
        {"condition table", IDM_CONDITION_INFO, 1004,
         [&] { return static_cast<swCWindow*>(main->InfoLists().ConditionInfo()); }, false},
        {"troop list", IDM_TROOP_LIST, 1002,
         [&] { return static_cast<swCWindow*>(main->InfoLists().TroopList()); }, false},
        {"rule information", IDM_RULE_INFO, 1005,
         [&] { return static_cast<swCWindow*>(main->RuleInfo()); }, true},
    };
    // The ways a window closes from its own side: each asks the main window, which answers
    // the tool window after the window has gone.
    struct Closer {
        const char* name;
        UINT message;
        WPARAM wParam;
    };
    const Closer closers[] = {
        {"its close box", WM_CLOSE, 0},
        {"a right click on it", WM_RBUTTONDOWN, MK_RBUTTON},
        {"Escape", WM_COMMAND, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SendMessageA(mainHwnd, WM_COMMAND, c.command, 0);  // opened by the menu
        PumpOnce();
        ASSERT_NE(nullptr, c.window());
        EXPECT_TRUE(main->toolWindow->IsPressed(c.button));
        const HWND button = GetDlgItem(main->toolWindow->hwnd, c.button);
        SendMessageA(main->toolWindow->hwnd, WM_COMMAND, MAKEWPARAM(c.button, BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));  // closed by the button
        PumpOnce();
        EXPECT_EQ(nullptr, c.window());
        EXPECT_FALSE(main->toolWindow->IsPressed(c.button));
        for (const Closer& closer : closers) {
            SCOPED_TRACE(closer.name);
            SendMessageA(mainHwnd, WM_COMMAND, c.command, 0);
            PumpOnce();
            swCWindow* window = c.window();
            ASSERT_NE(nullptr, window);
            EXPECT_TRUE(main->toolWindow->IsPressed(c.button));
            SendMessageA(window->hwnd, closer.message, closer.wParam, 0);
            PumpOnce();
            PumpOnce();
            const bool closes = closer.message != WM_COMMAND || c.closesOnEscape;
            EXPECT_EQ(closes, c.window() == nullptr);
            EXPECT_EQ(!closes, main->toolWindow->IsPressed(c.button));
            if (c.window()) {  // still open: the menu closes it
                SendMessageA(mainHwnd, WM_COMMAND, c.command, 0);
                PumpOnce();
                EXPECT_EQ(nullptr, c.window());
                EXPECT_FALSE(main->toolWindow->IsPressed(c.button));
            }
        }
    }
    Leave();
}

// The status graph opens shown on top but leaves the main window active: the keys still go
// to the game, and a click on the map then needs no activation, which on a bare display
// stacks the main window over its floating windows and hid the still-open graph.
TEST_F(MapViewCommandsTest, TheConditionTableOpensWithoutTakingTheActivation) {
    ASSERT_NE(nullptr, StartPlaying());
    SetActiveWindow(mainHwnd);
    ASSERT_EQ(mainHwnd, GetActiveWindow());
    SendMessageA(mainHwnd, WM_COMMAND, IDM_CONDITION_INFO, 0);
    PumpOnce();
    swCWindow* graph = main->InfoLists().ConditionInfo();
    ASSERT_NE(nullptr, graph);
    EXPECT_TRUE(IsWindowVisible(graph->hwnd));
    EXPECT_EQ(mainHwnd, GetActiveWindow());
    RECT shown;
    GetWindowRect(graph->hwnd, &shown);
    const HWND atCentre = WindowFromPoint(POINT{(shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2});
    EXPECT_TRUE(atCentre == graph->hwnd || IsChild(graph->hwnd, atCentre)) << "the graph is on top";
    Leave();
}

// The weapon list paints its list box on the picture's face; the production-type drop-down's
// list keeps the system's face.
TEST_F(MapViewCommandsTest, TheWeaponListsFaceIsForItsListBoxOnly) {
    ASSERT_NE(nullptr, StartPlaying());
    SendMessageA(mainHwnd, WM_COMMAND, IDM_WEAPON_LIST, 0);
    PumpOnce();
    swCWindow* window = main->InfoLists().WeaponList();
    ASSERT_NE(nullptr, window);
    const HWND list = FindWindowExA(window->hwnd, nullptr, "LISTBOX", nullptr);
    const HWND combo = FindWindowExA(window->hwnd, nullptr, "COMBOBOX", nullptr);
    ASSERT_TRUE(list && combo);
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(combo, &info));
    ASSERT_TRUE(info.hwndList != nullptr);
    HDC dc = GetDC(list);
    const LRESULT listBrush = SendMessageA(window->hwnd, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc),
                                           reinterpret_cast<LPARAM>(list));
    const LRESULT dropBrush = SendMessageA(window->hwnd, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc),
                                           reinterpret_cast<LPARAM>(info.hwndList));
    ReleaseDC(list, dc);
    ASSERT_NE(0, listBrush);
    LOGBRUSH face = {};
    ASSERT_NE(0, GetObjectA(reinterpret_cast<HBRUSH>(listBrush), sizeof face, &face));
    EXPECT_NE(GetSysColor(COLOR_WINDOW), face.lbColor) << "the list box has the picture's face";
    EXPECT_NE(listBrush, dropBrush) << "the drop-down's list got the list box's face";
    Leave();
}

}  // namespace
