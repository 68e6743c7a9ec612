// What the map shows as the game and the settings change, without a new view: the tile set
// follows day and night when a country's turn starts, a rank change shows its effect with
// its sound, and the map window moves beside the info panel on the side the user chose.
#include <gtest/gtest.h>

#include <atomic>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "framework/swThread.h"
#include "game/ai/QMRCThinkPlayer.h"
#include "game/panels/QMRCInfoPanelWindow.h"
#include "game/rules/services/QMRCHeadlessWindowServices.h"
#include "game/shell/QMRCMapWindowServices.h"
#include "map_window_fixture.h"

namespace {

void PumpMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

class MapTurnDisplayTest : public MapWindowTest {
protected:
    // Its cases move the info panel: what they set must not be written back for the next test.
    void SetUp() override {
        MapWindowTest::SetUp();
        restoreOptions = true;
    }
    void DayNightRule(int period) {
        state->GetActiveRules().Set(RuleSwitchId::DayNight, 1);
        state->dayNightPeriod = static_cast<uint16_t>(period);
        state->startsAtNight = 0;
    }
};

// A country's turn starting (the start phase's refresh of every display) brings the tiles
// of the turn's day or night, and only while the user shows night at all.
TEST_F(MapTurnDisplayTest, TheTilesFollowDayAndNightWhenACountrysTurnStarts) {
    struct Case {
        const char* name;
        int turn;
        bool stageNight;
        bool nightTiles;
    };
    const Case cases[] = {
        {"the first turn is day", 1, true, false},
        {"the second period is night", 3, true, true},
        {"night not shown", 3, false, false},
        {"day again", 5, true, false},
    };
    DayNightRule(2);
    ActionPhase();
    QMRCHeadlessWindowServices others;
    QMRCMapWindowServices services(others, *map);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state->options.stageNight = c.stageNight;
        starter->Host().Turn().turn = c.turn;
        services.Refresh(RefreshAllDisplays);
        PumpMessages();
        EXPECT_EQ(c.nightTiles, map->View().NightTiles());
    }
    EXPECT_EQ(static_cast<int>(std::size(cases)), others.CallCount("Refresh"));  // the other windows too
}

// Every change of a troop's experience reaches the map window; it shows the effect (and
// plays sound 19 or 20) only when the rank changed, "LevelEffect" is on, a country views
// the map and sees the troop.
TEST_F(MapTurnDisplayTest, ARankChangeShowsItsEffectWithItsSound) {
    const int own = AddTroop(0, kTank, 3, 3);
    const int enemy = AddTroop(1, kTank, 12, 9);
    ActionPhase();
    QMRCHeadlessWindowServices others;
    QMRCMapWindowServices services(others, *map);
    struct Case {
        const char* name;
        bool levelEffect;
        int viewer;
        int side, index, before, after;
        std::vector<int> sounds;
    };
    const Case cases[] = {
        {"rank up", true, 0, 0, own, 150, 250, {19}},
        {"rank down", true, 0, 0, own, 520, 480, {20}},
        {"two ranks up at once", true, 0, 0, own, 0, 1200, {19}},
        {"the same rank", true, 0, 0, own, 210, 480, {}},
        {"the setting off", false, 0, 0, own, 150, 250, {}},
        {"no country views the map", true, 8, 0, own, 150, 250, {}},
        {"an enemy without fog of war", true, 0, 1, enemy, 150, 250, {19}},
    };
    state->options.playSe = true;
    state->GetActiveRules().Set(RuleSwitchId::Search, 0);  // every troop in sight
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state->options.levelEffect = c.levelEffect;
        starter->Host().Turn().viewingCountry = c.viewer;
        peers.sounds.clear();
        services.ShowStrengthChange(c.side, c.index, c.before, c.after, nullptr);
        EXPECT_EQ(c.sounds, peers.Sounds());
    }
    EXPECT_EQ(0, others.CallCount("ShowStrengthChange"));  // answered by the map, not passed on
}

// The game thread leaves its rank change to the map window's thread, which draws it with its
// sound, and goes on only once it is drawn; a caller without the thread's stop flag (the
// window thread itself) draws it at once.
TEST_F(MapTurnDisplayTest, TheGameThreadsRankChangeIsDrawnByTheWindowThreadBeforeTheThreadGoesOn) {
    const int tank = AddTroop(0, kTank, 3, 3);
    ActionPhase();
    map->AttachGameWindows(&windows);
    state->options.playSe = true;
    state->options.levelEffect = true;
    QMRCHeadlessWindowServices others;
    QMRCMapWindowServices services(others, *map);
    std::atomic<bool> stop{false}, returned{false};
    std::vector<int> soundsWhenReturned;
    std::thread gameThread([&] {
        services.ShowStrengthChange(0, tank, 520, 480, &stop);
        soundsWhenReturned = peers.Sounds();
        returned = true;
    });
    const DWORD start = GetTickCount();
    while (!returned && GetTickCount() - start < 10000) {
        PumpMessages();
        Sleep(5);
    }
    stop = true;
    gameThread.join();
    EXPECT_EQ(std::vector<int>{20}, soundsWhenReturned) << "drawn before the thread went on";
    EXPECT_EQ(std::vector<DWORD>{GetCurrentThreadId()}, peers.SoundThreads()) << "by the window's thread";

    peers.sounds.clear();
    peers.soundThreads.clear();
    services.ShowStrengthChange(0, tank, 480, 520, nullptr);
    EXPECT_EQ(std::vector<int>{19}, peers.Sounds()) << "drawn at once, nothing posted";
}

// The map window takes the client area beside a fixed info panel, on the panel's other
// side, with its vertical scroll bar away from the panel; a floating panel leaves it all.
TEST_F(MapTurnDisplayTest, ThePanelSideMovesTheMapWindowAtOnce) {
    struct Case {
        const char* name;
        bool fixed, left;
        int x, width;
        bool leftScrollBar;
    };
    const int panel = QMRCInfoPanelWindow::Width;
    const Case cases[] = {
        {"fixed on the left", true, true, panel, kWidth - panel, false},
        {"fixed on the right", true, false, 0, kWidth - panel, true},
        {"floating on the left", false, true, 0, kWidth, false},
        {"floating on the right", false, false, 0, kWidth, true},
    };
    ActionPhase();
    RECT client;
    GetClientRect(parent->window.hwnd, &client);
    ASSERT_EQ(static_cast<LONG>(kWidth), client.right);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state->options.fixedInfoPanel = c.fixed;
        state->options.leftInfoPanel = c.left;
        SendMessageA(map->hwnd, MapMsgPanelSide, 0, 0);
        RECT placed;
        GetWindowRect(map->hwnd, &placed);
        MapWindowPoints(nullptr, parent->window.hwnd, reinterpret_cast<POINT*>(&placed), 2);
        EXPECT_EQ(c.x, placed.left);
        EXPECT_EQ(c.width, placed.right - placed.left);
        EXPECT_EQ(c.leftScrollBar, (GetWindowLongA(map->hwnd, GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR) != 0);
    }
}

// A game's end closes the view: the background is painted and the scroll bars are updated
// for the map, also after a bar update the game thread posted before the end, and after a
// new size; before the first game they show no map.
TEST_F(MapTurnDisplayTest, ClosingTheViewUpdatesTheScrollBarsForTheMap) {
    auto bars = [this] {
        std::vector<int> values;
        for (int which : {SB_HORZ, SB_VERT}) {
            SCROLLINFO info = {};
            info.cbSize = sizeof info;
            info.fMask = SIF_ALL;
            GetScrollInfo(map->hwnd, which, &info);
            values.insert(values.end(), {info.nMin, info.nMax, static_cast<int>(info.nPage), info.nPos});
        }
        return values;
    };
    const std::vector<int> atStartUp = bars();
    ASSERT_NO_FATAL_FAILURE(MakePlainMap(100, 80));  // larger than the window: both bars have thumbs
    state->loadedGame.viewColumn = 30, state->loadedGame.viewRow = 20;
    SendMessageA(map->hwnd, MapMsgViewReset, 0, 0);
    const std::vector<int> shown = bars();
    ASSERT_NE(atStartUp, shown);
    EXPECT_EQ(99, shown[1]);
    EXPECT_EQ(30, shown[3]);

    PostMessageA(map->hwnd, MapMsgSyncScrollBars, 0, 0);  // the game thread moved the view last
    SendMessageA(map->hwnd, MapMsgViewClose, 0, 0);
    EXPECT_EQ(shown, bars());
    PumpMessages();
    EXPECT_EQ(shown, bars());
    EXPECT_FALSE(map->IsViewReady());
    state->options.fixedInfoPanel = !state->options.fixedInfoPanel;  // a new size after the end
    SendMessageA(map->hwnd, MapMsgPanelSide, 0, 0);
    EXPECT_EQ(99, bars()[1]);
    EXPECT_EQ(79, bars()[5]);
}

// A country's turn start sees the map anew (the troops its viewer sees, the search areas):
// the refresh that follows draws the whole map, not only the hexes commands touched.
TEST_F(MapTurnDisplayTest, ACountrysTurnStartDrawsTheWholeMapAgain) {
    ActionPhase();
    map->View().DrawAll();
    ASSERT_FALSE(state->redrawGrid->Test(5, 5)) << "everything in view drawn";
    starter->Host().PrepareCountryTurn(1);
    for (const HexPos& hex : {HexPos{0, 0}, HexPos{5, 5}, HexPos{15, 11}})
        EXPECT_TRUE(state->redrawGrid->Test(hex.column, hex.row)) << hex.column << "," << hex.row;
}

// Without a fixed place the info panel comes out while the pointer is within half a cell of
// its edge of the map, and goes when the pointer moves on.
TEST_F(MapTurnDisplayTest, AFloatingInfoPanelShowsAtItsEdge) {
    ActionPhase();
    HWND panel = CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 20, 20, parent->window.hwnd, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, panel);
    windows.infoPanel = panel;
    map->AttachGameWindows(&windows);
    state->options.fixedInfoPanel = false;
    RECT client;
    GetClientRect(map->hwnd, &client);
    const int half = map->View().Cell() / 2;
    struct Case {
        const char* name;
        bool left;
        int x;
        bool shown;
    };
    const Case cases[] = {
        {"right edge", false, client.right - 1, true},
        {"away from the right edge", false, client.right - half - 1, false},
        {"right panel, left edge", false, 0, false},
        {"left edge", true, half - 1, true},
        {"away from the left edge", true, half, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state->options.leftInfoPanel = c.left;
        SendMessageA(map->hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(c.x, 40));
        EXPECT_EQ(c.shown, IsWindowVisible(panel) != FALSE);
    }
    windows.infoPanel = nullptr;
    DestroyWindow(panel);
}

// The developer's analysis map shades the hexes by the computer player's strategic map
// (here the hexes it may advance into, which the civilian side's map allows everywhere)
// and goes again when the mode is set back to none.
TEST_F(MapTurnDisplayTest, TheAnalysisMapShadesTheComputerPlayersMap) {
    starter->SetComputerPlayerMaker([](QMRCGameStateThreadHost& host) {
        return std::unique_ptr<QMRCComputerPlayer>(new QMRCThinkPlayer(host, nullptr));
    });
    ActionPhase();
    auto* player = dynamic_cast<QMRCThinkPlayer*>(starter->ComputerPlayer());
    ASSERT_NE(nullptr, player);
    player->Map().UpdatePermissionMaps(8);
    SendMessageA(map->hwnd, MapMsgRefresh, 0, 0);
    const std::vector<uint32_t> plain = map->View().ReadPixels();
    peers.switches.analysisMode = 27;
    SendMessageA(map->hwnd, MapMsgRefresh, 0, 0);
    EXPECT_EQ(15, map->Analysis().ShadeAt(3, 3));
    EXPECT_NE(plain, map->View().ReadPixels());
    peers.switches.analysisMode = 0;
    SendMessageA(map->hwnd, MapMsgRefresh, 0, 0);
    EXPECT_EQ(plain, map->View().ReadPixels());
}

}  // namespace
