// The computer player's pacing: a computer turn shows its start and its end a moment, rests
// after every troop that finished and, every so many action runs or at once when the user
// presses or holds the left button, sleeps the sleep time. Each pause is asked for whatever
// the options say; the options only set the length and the spacing of the paced sleeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "game/ai/QMRCThinkDoctrine.h"
#include "game/rules/services/QMRCComputerPlayer.h"
#include "game/ai/QMRCThinkProc.h"
#include "game/rules/gamestate/QMRCGameStateThreadHost.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "CvcScenario.h"
#include "support/game_state_fixture.h"

namespace {

class Pacing : public LoadedGameTest {
protected:
    void TearDown() override {
        context.reset();
        map.reset();
        world.reset();
        host.reset();
        LoadedGameTest::TearDown();
    }

    // One action phase of the scenario's second side, from a fresh load, with the options and
    // the left button given. The pauses asked for are kept in `pauses`.
    void PlayTurn(int sleepTime, int sleepInterval, short button) {
        std::string error;
        ASSERT_TRUE(LoadCvcScenario(*state, GameFolder() + "map\\ridge_skirmish.v2s", error)) << error;
        restoreOptions = true;
        state->options.sleepTime = sleepTime;
        state->options.sleepInterval = sleepInterval;
        SeedRandom(1);
        state->randomPool.Fill();
        host.reset(new QMRCGameStateThreadHost(*state));
        world.reset(new QMRCThinkWorld(*state, host->Context()));
        world->turn = &host->Turn();
        world->commands = &host->Commands();
        map.reset(new QMRCStrategicMap(*world));
        context.reset(new QMRCThinkContext(*world, *map));
        pauses.clear();
        context->pause = [this](int milliseconds) { pauses.push_back(milliseconds); };
        context->pollLeftButton = [button] { return button; };
        ThinkClickFlag = 0;
        const int side = 1;
        host->Turn().currentCountry = side;
        host->Turn().phase = PhaseAction;
        map->Update(side);
        QMRCThinkProc turn(*context, side);
        ASSERT_EQ(ThinkComplete, turn.Run());
        for (int k = 0; k < QMRCThinkStats::kKinds; ++k) {
            runs += context->stats.kindRuns[k];
            finished += context->stats.kindFinished[k];
        }
        ASSERT_GT(finished, 0) << "troops finished";
        ASSERT_GT(runs, finished) << "actions ran that did not finish their troop";
    }
    long Count(int milliseconds) const { return std::count(pauses.begin(), pauses.end(), milliseconds); }

    std::unique_ptr<QMRCGameStateThreadHost> host;
    std::unique_ptr<QMRCThinkWorld> world;
    std::unique_ptr<QMRCStrategicMap> map;
    std::unique_ptr<QMRCThinkContext> context;
    std::vector<int> pauses;
    long runs = 0, finished = 0;
};

TEST_F(Pacing, EveryPauseIsAskedForWhateverTheOptions) {
    const short kPressed = 1, kHeld = static_cast<short>(0x8000);
    struct Case {
        const char* name;
        int sleepTime, sleepInterval;
        short button;
        bool pacedEveryRun;  // a sleep after every action run that left its troop unfinished
        bool clicked;
    } cases[] = {
        {"no sleep time and no interval: a pause of 0 after every run", 0, 0, 0, true, false},
        {"an interval of 1", 100, 1, 0, true, false},
        {"an interval longer than the turn", 100, INT_MAX, 0, false, false},
        {"a press since the last poll", 100, INT_MAX, kPressed, true, true},
        {"the button held down", 100, INT_MAX, kHeld, true, false},
        {"a press with no sleep time", 0, INT_MAX, kPressed, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runs = finished = 0;
        ASSERT_NO_FATAL_FAILURE(PlayTurn(c.sleepTime, c.sleepInterval, c.button));
        ASSERT_GE(pauses.size(), 2u);
        EXPECT_EQ(500, pauses.front()) << "the turn's start is shown a moment";
        EXPECT_EQ(1000, pauses.back()) << "and so is its end";
        EXPECT_EQ(finished, Count(QMRCThinkContext::kFinishedTroopPause)) << "a rest after every finished troop";
        EXPECT_EQ(c.pacedEveryRun ? runs - finished : 0, Count(c.sleepTime));
        EXPECT_EQ(c.clicked ? 1 : 0, ThinkClickFlag.load()) << "a press is handed to the progress window";
    }
    ThinkClickFlag = 0;
}

}  // namespace
