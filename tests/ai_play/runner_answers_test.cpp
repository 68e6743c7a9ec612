// The runner's checks between troops end the turn with their result codes, and a whole
// computer turn hands that code back.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>

#include "game/ai/QMRCThinkDoctrine.h"
#include "game/ai/QMRCThinkPlayer.h"
#include "game/rules/gamestate/QMRCGameStateThreadHost.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "support/game_state_fixture.h"

namespace {

class RunnerAnswers : public LoadedGameTest {
protected:
    void SetUp() override {
        LoadedGameTest::SetUp();
        restoreOptions = true;
        state->options.sleepTime = 0;
        state->options.sleepInterval = 0;
        ASSERT_NO_FATAL_FAILURE(MakePlainMap(8, 8));
        SeedRandom(1);
        state->randomPool.Fill();
        SetUpCountry(0, PlayerComputer);
        SetUpCountry(1, PlayerComputer);
        for (int c = 0; c < 2; ++c) state->GetCountry(c).allianceMask = static_cast<uint8_t>(1 << c);
        host.reset(new QMRCGameStateThreadHost(*state));
        player.reset(new QMRCThinkPlayer(*host, nullptr));
        player->SetPause([](int) {});
        world.reset(new QMRCThinkWorld(*state, host->Context()));
        world->turn = &host->Turn();
        world->commands = &host->Commands();
        map.reset(new QMRCStrategicMap(*world));
        context.reset(new QMRCThinkContext(*world, *map));
        context->stop = &stop;
        context->pause = [](int) {};
    }
    void TearDown() override {
        context.reset();
        map.reset();
        world.reset();
        player.reset();
        host.reset();
        LoadedGameTest::TearDown();
    }
    // The code the checks end the turn with; -1 when they let it go on.
    int Check(int country, bool withCountryTest = true) {
        QMRCThinkDoctrine doctrine(*context, country, 2);
        try {
            doctrine.CheckBetweenTroops(withCountryTest);
        } catch (const QMRCThinkProcActionExp& end) {
            return end.code;
        }
        return -1;
    }
    // Answers the pending interrupt from another thread, as the windows do, until the
    // runner has taken the answer.
    int CheckWithAnswer(int answer) {
        state->RequestPause();
        std::atomic<bool> done{false};
        std::thread user([&] {
            while (!done) {
                state->ReleasePause(answer);
                Sleep(5);
            }
        });
        const int code = Check(0);
        done = true;
        user.join();
        return code;
    }

    // A tank of country 0 on (2, 2), so that a whole turn reaches its checks: its index, -1
    // when the weapon table has none.
    int AddTank() {
        int weapon = -1;
        for (int p = 0; p < state->GetWeaponCount() && weapon < 0; ++p)
            if (state->GetWeaponAt(p).members > 0 && state->GetWeaponAt(p).unitClass == 19) weapon = state->GetWeaponAt(p).id;
        if (weapon < 0) return -1;
        TroopRecord t = {};
        t.SetState(TroopRecord::kOnMap);
        t.weaponId = static_cast<uint16_t>(weapon);
        t.column = t.row = 2;
        t.members[0] = 10;
        const int index = state->mapContents.troops.AddTroop(0, t);
        state->mapContents.planes.Occupancy(2, 2)->slotSide[0] = 1;  // stacking off: one slot
        state->mapContents.planes.Occupancy(2, 2)->slotIndex[0] = static_cast<uint16_t>(index);
        return index;
    }

    std::atomic<bool> stop{false};
    std::unique_ptr<QMRCGameStateThreadHost> host;
    std::unique_ptr<QMRCThinkPlayer> player;
    std::unique_ptr<QMRCThinkWorld> world;
    std::unique_ptr<QMRCStrategicMap> map;
    std::unique_ptr<QMRCThinkContext> context;
};

TEST_F(RunnerAnswers, NothingPendingLetsTheTurnGoOn) { EXPECT_EQ(-1, Check(0)); }

TEST_F(RunnerAnswers, TheAnswerToAnInterruptIsTheResult) {
    EXPECT_EQ(-1, CheckWithAnswer(0)) << "go on";
    EXPECT_EQ(ThinkGameStopped, CheckWithAnswer(1));
    EXPECT_EQ(ThinkDelegationEnded, CheckWithAnswer(4));
}

// While the runner waits for the answer the windows see it parked (and may save the game);
// once answered it is not any more.
TEST_F(RunnerAnswers, TheRunnerIsMarkedParkedOnlyWhileItWaitsForTheAnswer) {
    state->pauseRequested = true;
    std::atomic<bool> seenParked{false};
    std::thread user([&] {
        for (DWORD start = GetTickCount(); !state->pauseParked && GetTickCount() - start < 5000;) Sleep(1);
        seenParked = state->pauseParked.load();
        state->ReleasePause(0);
    });
    EXPECT_EQ(-1, Check(0)) << "go on";
    user.join();
    EXPECT_TRUE(seenParked);
    EXPECT_FALSE(state->pauseParked);
}

// An interrupt answered before the runner reached its check between two troops (the
// windows see it over at once) still ends the turn, or lets it go on, with that answer; the
// answer counts once.
TEST_F(RunnerAnswers, AnAnswerGivenBeforeTheRunnerLooksIsTaken) {
    const struct {
        int answer, code;
    } cases[] = {{0, -1}, {1, ThinkGameStopped}, {4, ThinkDelegationEnded}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        state->RequestPause();
        state->ReleasePause(c.answer);
        EXPECT_FALSE(state->pauseRequested);
        EXPECT_EQ(c.code, Check(0));
        EXPECT_EQ(-1, Check(0)) << "taken once";
    }
}

// An answer nobody took (the turn ended first, or the user asked again at once) stops no
// later pause: a new request waits for its own answer, and a new turn starts without it.
TEST_F(RunnerAnswers, AnAnswerNobodyTookEndsNoLaterPause) {
    state->RequestPause();
    state->ReleasePause(ThinkDelegationEnded);
    state->RequestPause();
    stop = true;  // the new request's wait ends with the stop answer, not the old one
    EXPECT_EQ(ThinkGameStopped, Check(0));

    ASSERT_GE(AddTank(), 0);
    state->RequestPause();
    state->ReleasePause(ThinkGameStopped);  // e.g. the close handshake's answer to a game since reset
    EXPECT_EQ(ThinkThreadStopped, player->PlayActionPhase(0, &stop));
    EXPECT_FALSE(state->IsPauseOutstanding());
}

TEST_F(RunnerAnswers, AStopDuringAnInterruptEndsItAsStopped) {
    state->pauseRequested = true;
    stop = true;
    const DWORD start = GetTickCount();
    EXPECT_EQ(ThinkGameStopped, Check(0));
    EXPECT_LT(GetTickCount() - start, 1000u);
}

TEST_F(RunnerAnswers, TheStopFlagEndsTheTurn) {
    stop = true;
    EXPECT_EQ(ThinkThreadStopped, Check(0));
}

TEST_F(RunnerAnswers, AUserCountryEndsTheTurnOnceItsDelegationEnds) {
    state->GetCountry(0).player = PlayerUser;
    host->Turn().delegated = true;
    EXPECT_EQ(-1, Check(0));
    host->Turn().delegated = false;
    EXPECT_EQ(ThinkDelegationEnded, Check(0));
}

TEST_F(RunnerAnswers, ACountryThatDroppedOutEndsItsTurnComplete) {
    state->GetCountry(0).inGame = 2;
    EXPECT_EQ(ThinkComplete, Check(0));
    EXPECT_EQ(-1, Check(0, false)) << "the deferred pass does not ask";
}

TEST_F(RunnerAnswers, AWholeTurnHandsBackTheCodeAndClearsALeftOverInterrupt) {
    // A user's country without delegation: the runner ends the turn after its first troop.
    const int index = AddTank();
    ASSERT_GE(index, 0);
    state->GetCountry(0).player = PlayerUser;
    player->UpdateStrategicMap(0);
    EXPECT_EQ(ThinkDelegationEnded, player->PlayActionPhase(0, &stop));
    EXPECT_FALSE(state->pauseRequested);
    stop = true;
    state->GetCountry(0).player = PlayerComputer;
    state->GetTroop(0, index)->flags &= static_cast<uint16_t>(~TroopRecord::kActed);
    EXPECT_EQ(ThinkThreadStopped, player->PlayActionPhase(0, &stop));
}

// A game decided while the runner still has moves to replay or bases to fire ends the turn at
// once: nothing more is done in a game that is over. Here it is decided before the building
// pass, which then stops at the first own building.
TEST_F(RunnerAnswers, ADecidedGameEndsTheBuildingPassWithItsCode) {
    BuildingRecord city = {};
    city.landType = 34;  // a small city: no launcher, nothing to fire
    city.owner = 1;      // country 0
    city.column = city.row = 4;
    state->mapContents.buildings.push_back(city);
    state->mapContents.planes.Occupancy(4, 4)->building = static_cast<uint16_t>(state->mapContents.buildings.size());
    for (bool decided : {false, true}) {
        SCOPED_TRACE(decided ? "decided" : "playing on");
        host->Turn().gameOver = decided ? 1 : 0;
        QMRCThinkDoctrine doctrine(*context, 0, 2);
        int code = -1;
        try {
            doctrine.Run();
        } catch (const QMRCThinkProcActionExp& end) {
            code = end.code;
        }
        EXPECT_EQ(decided ? ThinkGameDecided : -1, code);
    }
}

}  // namespace
