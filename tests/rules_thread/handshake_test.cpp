// The thread's waits for the windows and the user: each request is answered, a stop
// releases every wait, and a late answer never ends a later wait.
#include <atomic>
#include <gtest/gtest.h>

#include <thread>

#include "game/rules/turn/QMRCGameRunner.h"
#include "game/rules/turn/QMRCPhaseWaits.h"
#include "game/rules/turn/QMRCPhaseWindows.h"
#include "game/rules/services/QMRCThreadRequests.h"
#include "thread_fixture.h"

namespace {

struct HandshakeFixture : testing::Test {
    FakeThreadHost host;
    QMRCGameWindows windows;
    Responder responder{windows};
};

// Where the thread is left waiting: a window that does not answer, or a user who does not
// end the phase.
struct StuckCase {
    const char* name;
    UINT silentMain, silentMap;
    bool userPlays;
    int country;  // the country whose phase waits
    int phase;    // where the loaded game resumes
    bool simpleMode;
};

class StopWhileWaiting : public HandshakeFixture, public testing::WithParamInterface<StuckCase> {};

TEST_P(StopWhileWaiting, StopReleasesTheWaitAndTheThreadEnds) {
    const StuckCase& c = GetParam();
    host.AddCountry(0, c.country == 0 ? PlayerUser : PlayerComputer);
    host.turn.turnLimit = 3;
    host.turn.simpleMode = c.simpleMode;
    host.rules.Set(RuleSwitchId::Production, 1);
    host.settingsOn = {"FaseIncome", "FaseSupply", "FaseFill", "FaseAction", "FaseProduct"};
    if (c.phase > 0) {
        host.turn.turn = 2;
        host.turn.phase = c.phase;
        host.turn.currentCountry = 0;
    }
    if (c.silentMain) responder.silentMain.insert(c.silentMain);
    if (c.silentMap) responder.silentMap.insert(c.silentMap);
    responder.userEndsPhases = !c.userPlays;
    ThreadRun run(host, responder, windows);
    // The thread has asked what it now waits for: the silent window's request, or the user.
    ASSERT_TRUE(responder.PumpUntil([&] {
        return c.userPlays ? host.waiting.load()
                           : (c.silentMain && responder.CountMain(c.silentMain) > 0) ||
                                 (c.silentMap && responder.CountMap(c.silentMap) > 0);
    })) << c.name;
    // ... and is still there.
    responder.PumpUntil([] { return false; }, 100);
    ASSERT_FALSE(run.thread->finished) << c.name;
    if (c.userPlays) {
        EXPECT_TRUE(host.waiting) << c.name;
    }
    ASSERT_TRUE(run.StopAndJoin()) << c.name;
    EXPECT_FALSE(host.waiting);
    EXPECT_EQ(0, responder.CountMain(MainGameEnd)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Waits, StopWhileWaiting,
    testing::Values(StuckCase{"map view ready", 0, MapReset, false, 0, 0, false},
                    StuckCase{"map centred", 0, MapCentreHex, false, 0, 0, false},
                    StuckCase{"user's action phase", 0, 0, true, 0, PhaseAction, false},
                    StuckCase{"user's production", 0, 0, true, 0, PhaseProduction, false},
                    StuckCase{"phase announcement", MainPhaseAnnouncement, 0, false, 0,
                              PhaseSupply, true}),
    [](const testing::TestParamInfo<StuckCase>& info) { return std::to_string(info.index); });

TEST_F(HandshakeFixture, StopDuringTheGameEndWaitEndsWithoutTheNextMap) {
    host.AddCountry(0, PlayerUser);
    host.turn.turnLimit = 1;
    host.turn.campaign = true;
    host.campaignLinkKind = 3;
    host.campaignLinkTarget = 1;
    responder.silentMain.insert(MainGameEnd);
    ThreadRun run(host, responder, windows);
    ASSERT_TRUE(responder.PumpUntil([&] { return responder.CountMain(MainGameEnd) == 1; }));
    ASSERT_TRUE(run.StopAndJoin());
    for (const std::string& line : host.Log()) EXPECT_NE(0u, line.rfind("load", 0)) << line;
}

TEST_F(HandshakeFixture, UserAnswerZeroRunsTheActionPhaseAgain) {
    host.AddCountry(0, PlayerUser);
    host.turn.turnLimit = 1;
    responder.userEndsPhases = false;
    ThreadRun run(host, responder, windows);
    ASSERT_TRUE(responder.PumpUntil([&] { return host.waiting.load(); }));
    ASSERT_EQ(PhaseAction, host.turn.phase);
    // Delegating answers 0: the phase runs again, now by the computer player.
    host.turn.delegated = true;
    SignalUser(host.phaseEnd, host.waiting, 0);
    ASSERT_TRUE(run.RunToEnd());
    std::vector<std::string> log = host.Log();
    EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "computer 0"));
    EXPECT_FALSE(host.turn.delegated);  // the delegation ends with the country's turn
}

TEST_F(HandshakeFixture, AnswerWithoutAWaitIsDropped) {
    QMRCHandshake wait;
    wait.event = new swCEvent(false);
    std::atomic<bool> waiting{false};
    std::atomic<bool> stop{false};
    // Answers given before anyone waits; had either counted, the wait would end with 0.
    SignalUser(wait, waiting, 0);  // nobody waits: dropped
    wait.Release(0);               // even a raw release before the wait must not count
    bool result = false;
    std::thread waiter([&] { result = WaitForUser(wait, waiting, stop); });
    // The waiter raises the flag once it has put the earlier answers aside.
    DWORD start = GetTickCount();
    while (!waiting && GetTickCount() - start < 5000) Sleep(1);
    ASSERT_TRUE(waiting);
    SignalUser(wait, waiting, 1);
    waiter.join();
    EXPECT_TRUE(result);  // the answer given during the wait
    EXPECT_FALSE(waiting);
    delete wait.event;
}

TEST_F(HandshakeFixture, DelegatedUserIsAskedBeforeProduction) {
    struct Case {
        int answer;
        const char* expected;
    };
    for (Case c : {Case{IDYES, "user"}, Case{IDNO, "planner 0"}}) {
        FakeThreadHost h;
        h.AddCountry(0, PlayerUser);
        h.rules.Set(RuleSwitchId::Production, 1);
        h.turn.turn = 1;
        h.turn.turnLimit = 1;
        h.turn.phase = PhaseProduction;
        h.turn.currentCountry = 0;
        h.turn.delegated = true;
        responder.productionAnswer = c.answer;
        responder.mainRequests.clear();
        responder.userEndsPhases = false;
        ThreadRun run(h, responder, windows);
        if (c.answer == IDYES) {
            // The user produces: the thread waits for the end of the turn.
            ASSERT_TRUE(responder.PumpUntil([&] { return h.waiting.load(); }));
            EXPECT_FALSE(h.turn.delegated);
            SignalUser(h.turnEnd, h.waiting, 1);
        }
        ASSERT_TRUE(run.RunToEnd());
        EXPECT_EQ(1, responder.CountMain(MainProductionQuestion));
        std::vector<std::string> log = h.Log();
        bool planned = std::find(log.begin(), log.end(), "planner 0") != log.end();
        EXPECT_EQ(c.answer == IDNO, planned) << c.expected;
    }
}

TEST_F(HandshakeFixture, ProductionIsSkippedWhenOffOrAtTheLimitButTheUserEndSaveHappens) {
    struct Case {
        int produce, limitRule, produced, limit;
        bool waits;
    };
    for (Case c : {Case{0, 0, 0, 0, false}, Case{1, 1, 5, 5, false}, Case{1, 1, 4, 5, true}}) {
        FakeThreadHost h;
        h.AddCountry(0, PlayerUser);
        h.rules.Set(RuleSwitchId::Production, c.produce);
        h.rules.Set(RuleSwitchId::ProductionLimit, c.limitRule);
        h.countries[0].producedThisTurn = static_cast<uint16_t>(c.produced);
        h.countries[0].productionLimit = static_cast<uint16_t>(c.limit);
        h.settingsOn = {"AutoSave"};
        h.turn.turn = 1;
        h.turn.turnLimit = 1;
        h.turn.phase = PhaseProduction;
        h.turn.currentCountry = 0;
        responder.userEndsPhases = false;
        ThreadRun run(h, responder, windows);
        bool waited = responder.PumpUntil([&] { return h.waiting || run.thread->finished; }) &&
                      h.waiting;
        EXPECT_EQ(c.waits, waited);
        if (waited) {
            EXPECT_EQ(PhaseProduction, h.gamePhase.load()) << "the dialogs of the phase read it from the game";
            SignalUser(h.turnEnd, h.waiting, 1);
        }
        ASSERT_TRUE(run.RunToEnd());
        std::vector<std::string> log = h.Log();
        EXPECT_NE(log.end(), std::find(log.begin(), log.end(), "save save\\autosave\\userend.v4m"));
    }
}

TEST_F(HandshakeFixture, SimpleModeAnnouncesEachPhaseOnceAndOnlyToUsers) {
    host.AddCountry(0, PlayerUser);
    host.AddCountry(1, PlayerComputer);
    host.turn.turnLimit = 2;
    host.turn.simpleMode = true;
    host.rules.Set(RuleSwitchId::Production, 1);
    host.settingsOn = {"FaseIncome", "FaseSupply", "FaseFill", "FaseAction", "FaseProduct"};
    ThreadRun run(host, responder, windows);
    ASSERT_TRUE(run.RunToEnd());
    // Turn 1: supply, fill, action, production; turn 2 also income. Country 1 never.
    EXPECT_EQ(9, responder.CountMain(MainPhaseAnnouncement));
}

}  // namespace

namespace {

// The window thread resets the game without pumping messages: the game thread, waiting for
// a window that cannot answer now, must still end.
TEST_F(HandshakeFixture, ResetJoinsTheThreadWithoutTheWindowsAnswering) {
    struct Case {
        const char* name;
        UINT silentMap;
        bool user;
    } cases[] = {{"waiting for the map view", MapReset, false},
                 {"waiting for the user", 0, true}};
    for (const Case& c : cases) {
        FakeThreadHost h;
        h.AddCountry(0, c.user ? PlayerUser : PlayerComputer);
        h.turn.turnLimit = 2;
        responder.silentMap.clear();
        if (c.silentMap) responder.silentMap.insert(c.silentMap);
        responder.userEndsPhases = false;
        responder.host = &h;
        h.attached = &windows;
        QMRCGameRunner runner;
        ASSERT_TRUE(runner.Start(h));
        if (c.user)
            ASSERT_TRUE(responder.PumpUntil([&] { return h.waiting.load(); })) << c.name;
        else
            ASSERT_TRUE(responder.PumpUntil([&] { return responder.CountMap(c.silentMap) > 0; })) << c.name;
        DWORD start = GetTickCount();
        runner.Reset();
        EXPECT_LT(GetTickCount() - start, 3000u) << c.name;
        EXPECT_EQ(nullptr, runner.GetThread());
        EXPECT_TRUE(runner.IsThreadDone());
        responder.PumpOnce();
    }
}

}  // namespace

namespace {

// A show-hex request from the game thread, and the map refresh it waits for after a
// computer's action, return once the map window has answered, at once when there is no map
// window (or, for a refresh, when nobody waits), and on a stop when the window does not
// answer. (Whether a request is made at all, running game or not, is the user-ask's test.)
TEST_F(HandshakeFixture, MapRequestsAreAnsweredByTheWindowOrAtOnce) {
    struct Case {
        const char* name;
        UINT message;
        bool withMap, silent;
        bool returnsWithoutStop;
        bool waits = true;  // a refresh: the caller waits for the redraw
    } cases[] = {
        {"window answers", MapShowHex, true, false, true},
        {"no map window", MapShowHex, false, false, true},
        {"window busy", MapShowHex, true, true, false},
        {"refresh: window answers", MapRefresh, true, false, true},
        {"refresh: no map window", MapRefresh, false, false, true},
        {"refresh: window busy", MapRefresh, true, true, false},
        {"refresh: nobody waits", MapRefresh, true, true, true, false},
    };
    for (const Case& c : cases) {
        responder.silentMap.clear();
        if (c.silent) responder.silentMap.insert(c.message);
        windows.mapWindow = c.withMap ? responder.map : nullptr;
        std::atomic<bool> stop{false}, returned{false};
        const int seen = responder.CountMap(c.message);
        std::thread asker([&] {
            if (c.message == MapShowHex)
                PostShowHex(windows, {0x1234, 7}, stop);
            else
                PostMapRefresh(windows, c.waits ? &stop : nullptr);
            returned = true;
        });
        if (c.withMap) {
            // The map window has had the request (and answered it, unless busy).
            EXPECT_TRUE(responder.PumpUntil([&] { return responder.CountMap(c.message) > seen; })) << c.name;
        }
        if (c.returnsWithoutStop) {
            EXPECT_TRUE(responder.PumpUntil([&] { return returned.load(); })) << c.name;
        } else {
            responder.PumpUntil([] { return false; }, 100);
            EXPECT_FALSE(returned) << c.name << ": returned before the window answered";
        }
        stop = true;
        asker.join();
        windows.mapRequestEvent = nullptr;
    }
    windows.mapWindow = responder.map;
}

TEST_F(HandshakeFixture, ShowHexPacksRowAndColumn) {
    MSG msg = {};
    std::atomic<bool> stop{false}, returned{false};
    responder.silentMap.insert(MapShowHex);
    std::thread asker([&] {
        PostShowHex(windows, {0x12345, 9}, stop);
        returned = true;
    });
    bool posted = false;
    for (DWORD start = GetTickCount(); !posted && GetTickCount() - start < 5000;)
        posted = PeekMessageA(&msg, responder.map, MapShowHex, MapShowHex, PM_REMOVE) != 0;
    ASSERT_TRUE(posted);
    EXPECT_EQ(static_cast<WPARAM>(9 * 65536 + 0x2345), msg.wParam);
    // The window's acknowledgement ends the wait and empties the slot.
    windows.AckMapViewRequest();
    asker.join();
    EXPECT_TRUE(returned);
    EXPECT_FALSE(stop);
    EXPECT_EQ(nullptr, windows.mapRequestEvent);
}

}  // namespace

namespace {

// The supply and fill windows are asked from a thread that is not the window's.
TEST_F(HandshakeFixture, FillAndSupplyWindowsAnswerOrTheStopReleasesTheAsk) {
    std::atomic<bool> stop{false};
    QMRCFillRequest fill;
    fill.replenishCount = 3;
    fill.repairPoints = 5;
    fill.doReplenish = 1;
    SupplyRequest supply;
    supply.fuel.chosen = true;
    bool fillAnswered = false, supplyAnswered = false;
    std::thread asker([&] {
        fillAnswered = AskFillWindow(windows, fill, stop);
        supplyAnswered = AskSupplyWindow(windows, supply, stop);
    });
    ASSERT_TRUE(responder.PumpUntil([&] { return responder.CountMain(MainSupplyWindow) == 1; }));
    asker.join();
    EXPECT_TRUE(fillAnswered);
    EXPECT_EQ(1, fill.doRepair);
    EXPECT_EQ(0, fill.doReplenish);
    EXPECT_TRUE(supplyAnswered);
    EXPECT_FALSE(supply.fuel.chosen);

    responder.silentMain.insert(MainFillWindow);
    QMRCFillRequest unanswered;
    unanswered.doRepair = 1;
    std::thread stuck([&] { fillAnswered = AskFillWindow(windows, unanswered, stop); });
    ASSERT_TRUE(responder.PumpUntil([&] { return responder.CountMain(MainFillWindow) == 2; }));
    stop = true;
    stuck.join();
    EXPECT_FALSE(fillAnswered);
    EXPECT_EQ(1, unanswered.doRepair);  // left as it was

    windows.mainWindow = nullptr;
    stop = false;
    EXPECT_FALSE(AskSupplyWindow(windows, supply, stop));
    windows.mainWindow = responder.main;
}

}  // namespace

namespace {

TEST_F(HandshakeFixture, PauseAnswerIsPassedOnAndAStopResumes) {
    QMRCPauseHandshake pause;
    pause.event = new swCEvent(false);
    std::atomic<bool> stop{false};
    std::atomic<bool> parked{false};
    pause.Release(2);  // an answer left from before the pause must not count:
    pause.Clear();     // the new request voids it
    std::atomic<int> answer{-1};
    std::thread computer([&] { answer = WaitForPauseAnswer(pause, parked, stop); });
    // Answer until it is taken, whether before the wait began or during it. The wait ends
    // only on an answer, so the one taken shows that the voided one did not count.
    for (DWORD start = GetTickCount(); answer == -1 && GetTickCount() - start < 5000;) {
        pause.Release(4);
        Sleep(20);
    }
    computer.join();
    EXPECT_EQ(4, answer);

    // A stop ends the wait with the resume answer, whatever the event holds.
    answer = -1;
    std::atomic<bool> started{false};
    std::thread stopped([&] {
        started = true;
        answer = WaitForPauseAnswer(pause, parked, stop);
    });
    for (DWORD start = GetTickCount(); !started && GetTickCount() - start < 5000;) Sleep(1);
    stop = true;
    stopped.join();
    EXPECT_EQ(1, answer);
    delete pause.event;
}

// The thread counts as parked from the moment it waits for the answer until it has it (or
// is stopped): the windows may save the game only in between.
TEST_F(HandshakeFixture, ThePauseWaitMarksTheThreadParkedOnlyWhileItWaits) {
    struct Case {
        const char* name;
        bool stopped;
        int answer;
    };
    const Case cases[] = {{"answered", false, 0}, {"stopped", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMRCPauseHandshake pause;
        std::atomic<bool> stop{false};
        std::atomic<bool> parked{false};
        std::atomic<int> answer{-1};
        std::thread computer([&] { answer = WaitForPauseAnswer(pause, parked, stop); });
        for (DWORD start = GetTickCount(); !parked && GetTickCount() - start < 5000;) Sleep(1);
        const bool parkedWhileWaiting = parked;
        const int answerWhileParked = answer;
        if (c.stopped)
            stop = true;
        else
            pause.Release(c.answer);
        computer.join();
        EXPECT_TRUE(parkedWhileWaiting);
        EXPECT_EQ(-1, answerWhileParked);  // marked before the answer, not after
        EXPECT_FALSE(parked);
        EXPECT_EQ(c.answer, answer);
        delete pause.event;
    }
}

// The answer to a pause decides, not the moment it came: one given before the computer
// player reached its wait (after it had seen the request) is taken at once; one a new request
// voided, or a wake-up whose answer was already taken, never ends the wait. The stopped
// cases end with the stop answer 1 rather than the stale one.
TEST_F(HandshakeFixture, APauseAnswerCountsWheneverItCameAndOnlyForItsOwnRequest) {
    enum Before { Answered, AnsweredThenAskedAgain, AnswerAlreadyTaken };
    struct Case {
        const char* name;
        Before before;
        bool stopped;  // the stop flag is set before the wait
        int expected;
    };
    const Case cases[] = {
        {"answered before the wait", Answered, false, 4},
        {"answered, then asked again; stopped", AnsweredThenAskedAgain, true, 1},
        {"a wake-up without an answer; stopped", AnswerAlreadyTaken, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMRCPauseHandshake pause;
        pause.event = new swCEvent(false);
        std::atomic<bool> parked{false};
        pause.Release(4);
        if (c.before == AnsweredThenAskedAgain) pause.Clear();
        if (c.before == AnswerAlreadyTaken) {
            EXPECT_EQ(4, pause.Take());
        }
        // A wait that would miss the answer is stopped after a while instead of hanging; a
        // stop ends the wait only when no answer stands.
        std::atomic<bool> stop{c.stopped};
        swCEvent done(true);
        std::thread watchdog([&] {
            if (WaitForSingleObject(done.handle, 3000) == WAIT_TIMEOUT) stop = true;
        });
        const int answer = WaitForPauseAnswer(pause, parked, stop);
        SetEvent(done.handle);
        watchdog.join();
        EXPECT_EQ(c.expected, answer);
        EXPECT_FALSE(parked);
        EXPECT_FALSE(pause.Answered()) << "taken once";
        delete pause.event;
    }
}

}  // namespace
