// The questions the rules put to a user from the game thread while that thread is being
// stopped: nothing new may reach the windows then, since the window thread is blocked in
// the stop and would open the windows only after the game they ask about is gone.
#include <gtest/gtest.h>

#include "framework/swThread.h"
#include "game/rules/turn/QMRCUserAsk.h"
#include "playable_game_fixture.h"

namespace {

// Stands in for the game thread: the test's own thread, already told to stop.
class StoppingThread : public swCThread {
public:
    StoppingThread() {
        threadId = GetCurrentThreadId();
        stopRequested = true;
    }

protected:
    void Run() override {}
};

class UserAskWhileStopping : public PlayableGameTest {
protected:
    void SetUp() override {
        PlayableGameTest::SetUp();
        state->gameThread = &thread;
        state->gameRunning = true;
        ask.windows = &windows;
        responder.silentMain.insert(MainSupplyWindow);
        responder.silentMain.insert(MainFillWindow);
        responder.silentMap.insert(MapShowHex);
    }
    void TearDown() override {
        state->gameThread = nullptr;
        state->gameRunning = false;
        PlayableGameTest::TearDown();
    }

    bool MapRequestWaiting() {
        MSG msg;
        return PeekMessageA(&msg, responder.map, MapShowHex, MapShowHex, PM_REMOVE) != 0;
    }

    StoppingThread thread;
    QMRCUserAsk ask{*state};
};

TEST_F(UserAskWhileStopping, NoWindowIsAskedAndTheRequestStands) {
    ASSERT_TRUE(ask.OnGameThread());
    ASSERT_TRUE(ask.Stopping());

    SupplyRequest supply;
    supply.fuel.chosen = true;
    EXPECT_FALSE(ask.AskSupply(supply));
    EXPECT_TRUE(supply.fuel.chosen);

    QMRCFillRequest fill;
    fill.doRepair = 1;
    EXPECT_FALSE(ask.AskFill(fill));
    EXPECT_EQ(1, fill.doRepair);

    ask.ShowHex(3, 4);
    EXPECT_FALSE(MapRequestWaiting());
    EXPECT_EQ(nullptr, windows.mapRequestEvent);

    responder.PumpOnce();
    EXPECT_EQ(0, responder.CountMain(MainSupplyWindow));
    EXPECT_EQ(0, responder.CountMain(MainFillWindow));
}

}  // namespace
