// The effects the game thread draws share the drawing lock with the window thread's
// painting, scrolling and view resets without ever waiting on each other for good; an
// explosion hides its troop; effects on hexes out of view with the view not following
// draw nothing.
#include <atomic>
#include <chrono>

#include "framework/swThread.h"
#include "game/rules/services/QMRCHeadlessWindowServices.h"
#include "game/shell/QMRCMapWindowServices.h"
#include "map_window_fixture.h"

namespace {

struct EffectLoop {
    QMRCMapWindow* map;
    std::atomic<int> rounds{0};
    std::atomic<bool> stop{false};
};

DWORD WINAPI RunEffects(void* parameter) {
    EffectLoop& loop = *static_cast<EffectLoop*>(parameter);
    while (!loop.stop && loop.rounds < 40) {
        loop.map->PlayBombardment(3, 3, false, true);
        loop.map->PlayAreaExplosion(8, 6);
        loop.map->PlayLineEffect(2, 2, 12, 9);
        loop.map->FlashHex(14, 10);  // off view at first: the view follows it
        loop.map->PlayLevelChange(true, 0, 0, 3, 3);
        ++loop.rounds;
    }
    return 0;
}

TEST_F(MapWindowTest, EffectsOfTheGameThreadNeverBlockPaintingScrollingOrAReset) {
    AddTroop(0, kTank, 3, 3);
    ActionPhase();
    map->View().Settings().framePause = 1;
    EffectLoop loop;
    loop.map = map;
    HANDLE thread = CreateThread(nullptr, 0, RunEffects, &loop, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    const DWORD deadline = GetTickCount() + 30000;
    int windowRounds = 0;
    while (loop.rounds < 40 && GetTickCount() < deadline) {
        SendMessageA(map->hwnd, WM_HSCROLL, SB_LINERIGHT, 0);
        SendMessageA(map->hwnd, MapMsgArrowKey, VK_DOWN, 0);
        RedrawWindow(map->hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        if (windowRounds % 10 == 0) SendMessageA(map->hwnd, MapMsgViewReset, 0, 0);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        ++windowRounds;
    }
    loop.stop = true;
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, 20000)) << "the effects thread is stuck";
    CloseHandle(thread);
    EXPECT_EQ(40, loop.rounds.load());
    EXPECT_GT(windowRounds, 0);
}

TEST_F(MapWindowTest, AnExplosionHidesItsTroop) {
    const int tank = AddTroop(1, kTank, 5, 4);
    ActionPhase();
    map->PlayExplosion(5, 4, 1, tank);
    EXPECT_TRUE(MarkAt(5, 4) & 0x0100);
}

TEST_F(MapWindowTest, EffectsOutOfViewDrawNothingWhenTheViewDoesNotFollow) {
    ASSERT_NO_FATAL_FAILURE(MakePlainMap(120, 90));
    ActionPhase();
    state->options.movingFight = false;
    restoreOptions = true;
    const QMRCMapViewGeometry before = map->View().Geometry();
    map->View().ResetDrawnHexCount();
    map->PlayExplosion(110, 80, 1, 0);
    map->PlayAreaExplosion(110, 80);
    map->PlayLevelChange(false, 1, 0, 110, 80);
    EXPECT_EQ(0, map->View().DrawnHexCount());
    EXPECT_EQ(before.originColumn, map->View().Geometry().originColumn);
    EXPECT_EQ(0, MarkAt(110, 80) & 0x0100);
}

}  // namespace

namespace {

// The game's window services draw the map's effects with the map window.
TEST_F(MapWindowTest, TheWindowServicesDrawMapEffectsWithTheMapWindow) {
    const int tank = AddTroop(1, kTank, 5, 4);
    ActionPhase();
    QMRCHeadlessWindowServices others;
    QMRCMapWindowServices services(others, *map);
    map->View().ResetDrawnHexCount();
    services.RedrawHex(3, 3);
    EXPECT_EQ(1, map->View().DrawnHexCount());
    services.PlayExplosion(5, 4, 1, tank);
    EXPECT_TRUE(MarkAt(5, 4) & 0x0100);
}

}  // namespace

namespace {

// Each effect plays its sound from the main window's effect slots, and none while the user
// has switched effect sounds off; the two-hex fire is silent.
TEST_F(MapWindowTest, EffectsPlayTheirSoundsOnlyWhenSoundEffectsAreOn) {
    const int tank = AddTroop(0, kTank, 3, 3);
    const int target = AddTroop(1, kTank, 5, 4);
    ActionPhase();
    struct Case {
        const char* name;
        std::function<void()> play;
        std::vector<int> sounds;
    };
    const Case cases[] = {
        {"bombardment", [&] { map->PlayBombardment(3, 3, true, false); }, {12}},
        {"bombardment asked to be silent", [&] { map->PlayBombardment(3, 3, false, true); }, {}},
        {"explosion", [&] { map->PlayExplosion(5, 4, 1, target); }, {13}},
        {"area explosion", [&] { map->PlayAreaExplosion(8, 6); }, {14}},
        {"rank up", [&] { map->PlayLevelChange(true, 0, tank, 3, 3); }, {19}},
        {"rank down", [&] { map->PlayLevelChange(false, 0, tank, 3, 3); }, {20}},
        {"fire between two hexes", [&] { map->PlayLineEffect(2, 2, 12, 9); }, {}},
        {"a move", [&] { map->AnimateMove({{3, 3}, {4, 3}}, 9, 0x0020, true); }, {9}},
        {"a move with no step shown", [&] { map->AnimateMove({}, 9, 0x0020, true); }, {9}},
        {"a move whose sound still plays", [&] {
             peers.playing.insert(9);
             map->AnimateMove({{3, 3}}, 9, 0x0020, true);
             peers.playing.clear();
         }, {}},
    };
    for (bool on : {true, false}) {
        state->options.playSe = on;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (on ? ", sounds on" : ", sounds off"));
            peers.sounds.clear();
            c.play();
            EXPECT_EQ(on ? c.sounds : std::vector<int>(), peers.Sounds());
        }
    }
}

}  // namespace

namespace {

// The mark steps from hex to hex, taking it off the hex before, at no less than 20 ms a step;
// with the keep switch it stays on the last hex for the step after the command to clear.
TEST_F(MapWindowTest, AMoveStepsTheMarkAlongAndKeepsItOnTheLastHexWhenAsked) {
    AddTroop(0, kTank, 3, 3);
    ActionPhase();
    map->View().Settings().framePause = 1000;  // the effects' pauses are not shortened
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "dropped");
        const auto begun = std::chrono::steady_clock::now();
        map->AnimateMove({{3, 3}, {4, 3}, {5, 3}}, 0, 0x0080, keep);
        const auto spent = std::chrono::steady_clock::now() - begun;
        EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count(), 59);  // three steps of 20 ms
        EXPECT_EQ(0, MarkAt(3, 3) & 0x0080);
        EXPECT_EQ(0, MarkAt(4, 3) & 0x0080);
        EXPECT_EQ(keep ? 0x0080 : 0, MarkAt(5, 3) & 0x0080);
        *state->mapContents.planes.Mark(5, 3) = 0;
    }
}

}  // namespace
