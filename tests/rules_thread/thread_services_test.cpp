// The game thread's steps that the windows follow reach the window services, whatever stands
// behind them: here services that record each call and answer as a window would.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>

#include "framework/swThread.h"
#include "game/rules/turn/QMRCPhaseWaits.h"
#include "game/rules/turn/QMRCUserAsk.h"
#include "playable_game_fixture.h"

namespace {

// Records the thread's steps with their arguments; the main window counts as shown.
struct RecordingServices : QMRCHeadlessWindowServices {
    bool mainShown = true;
    QMRCProductionAnswer production = QMRCProductionAnswer::ByComputer;

    std::vector<std::string> Calls() {
        std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }

    bool IsMainWindowShown() const override { return mainShown; }
    void RestartDisplays(const std::atomic<bool>& stop) override {
        QMRCHeadlessWindowServices::RestartDisplays(stop);
        Note("restart");
    }
    void ReportGameThreadEnded() override {
        QMRCHeadlessWindowServices::ReportGameThreadEnded();
        Note("ended");
    }
    void ShowIncomeWindow(int income, const std::atomic<bool>& stop) override {
        QMRCHeadlessWindowServices::ShowIncomeWindow(income, stop);
        Note("income " + std::to_string(income));
    }
    void CentreMapOn(HexPos hex, const std::atomic<bool>& stop) override {
        QMRCHeadlessWindowServices::CentreMapOn(hex, stop);
        Note("centre " + std::to_string(hex.column) + "," + std::to_string(hex.row));
    }
    void ShowHexOnMap(HexPos hex, const std::atomic<bool>& stop) override {
        QMRCHeadlessWindowServices::ShowHexOnMap(hex, stop);
        Note("show " + std::to_string(hex.column) + "," + std::to_string(hex.row));
    }
    QMRCProductionAnswer AskProductionByUser(const std::atomic<bool>& stop) override {
        QMRCHeadlessWindowServices::AskProductionByUser(stop);
        return production;
    }

private:
    void Note(const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back(line);
    }
    std::mutex mutex;
    std::vector<std::string> calls;
};

// The fake game whose window services are the recording ones; no window handle is involved.
struct RecordingHost : FakeThreadHost {
    RecordingServices services;
    QMRCWindowServices& Windows() override { return services; }
};

struct ThreadServicesTest : testing::Test {
    QMRCGameWindows windows;  // the responder only plays the user here
    Responder responder{windows};
};

struct StepCase {
    const char* name;
    std::function<void(RecordingHost&)> setUp;
    const char* member;
    int count;
};

TEST_F(ThreadServicesTest, EachStepOfTheThreadReachesTheServices) {
    const auto twoComputers = [](RecordingHost& h) {
        h.AddCountry(0, PlayerComputer);
        h.AddCountry(1, PlayerComputer);
        h.turn.turnLimit = 2;
    };
    const auto userWithIncome = [](RecordingHost& h) {
        h.AddCountry(0, PlayerUser);
        h.turn.turnLimit = 2;
        h.settingsOn = {"ShowIncome"};
    };
    const auto delegatedProduction = [](RecordingHost& h) {
        h.AddCountry(0, PlayerUser);
        h.rules.Set(RuleSwitchId::Production, 1);
        h.turn.turn = 1;
        h.turn.turnLimit = 1;
        h.turn.phase = PhaseProduction;
        h.turn.currentCountry = 0;
        h.turn.delegated = true;
    };
    const auto campaignOnTo = [](bool loads) {
        return [loads](RecordingHost& h) {
            h.AddCountry(0, PlayerComputer);
            h.turn.turnLimit = 1;
            h.turn.campaign = true;
            h.turn.campaignMap = 3;
            h.campaignLinkKind = 2;
            h.nextMapLoads = loads;
        };
    };
    const StepCase cases[] = {
        {"the start handshake", twoComputers, "RestartDisplays", 1},
        {"each country's turn opens on its capital", twoComputers, "CentreMapOn", 4},
        {"the music stops at each country's end", twoComputers, "StopMusic", 4},
        {"the game's end", twoComputers, "ShowGameEnd", 1},
        {"the thread's end", twoComputers, "ReportGameThreadEnded", 1},
        {"the income of turn two for the user", userWithIncome, "ShowIncomeWindow", 1},
        {"no income window behind a hidden main window",
         [&](RecordingHost& h) {
             userWithIncome(h);
             h.services.mainShown = false;
         },
         "ShowIncomeWindow", 0},
        {"simple mode's announcements",
         [](RecordingHost& h) {
             h.AddCountry(0, PlayerUser);
             h.AddCountry(1, PlayerComputer);
             h.turn.turnLimit = 2;
             h.turn.simpleMode = true;
             h.rules.Set(RuleSwitchId::Production, 1);
             h.settingsOn = {"FaseIncome", "FaseSupply", "FaseFill", "FaseAction", "FaseProduct"};
         },
         "ShowPhaseAnnouncement", 9},
        {"the delegated user's production question", delegatedProduction, "AskProductionByUser", 1},
        {"the next campaign map running", campaignOnTo(true), "AnnounceGameStarted", 1},
        {"the next campaign map failing", campaignOnTo(false), "ReportNextMapFailed", 1},
    };
    for (const StepCase& c : cases) {
        RecordingHost h;
        c.setUp(h);
        ThreadRun run(h, responder, windows);
        ASSERT_TRUE(run.RunToEnd()) << c.name;
        EXPECT_EQ(c.count, h.services.CallCount(c.member)) << c.name;
        const std::vector<std::string> calls = h.services.Calls();
        ASSERT_FALSE(calls.empty()) << c.name;
        EXPECT_EQ("restart", calls.front()) << c.name;
        EXPECT_EQ("ended", calls.back()) << c.name;
    }
}

TEST_F(ThreadServicesTest, StepsCarryTheirFiguresToTheServices) {
    RecordingHost h;
    h.AddCountry(0, PlayerUser);
    h.buildingIncome[0] = 150;
    h.turn.turnLimit = 2;
    h.settingsOn = {"ShowIncome"};
    ThreadRun run(h, responder, windows);
    ASSERT_TRUE(run.RunToEnd());
    // The fake capital is at column 3, row 4.
    EXPECT_EQ((std::vector<std::string>{"restart", "centre 3,4", "centre 3,4", "income 150", "ended"}),
              h.services.Calls());
}

TEST_F(ThreadServicesTest, TheProductionAnswerDecidesWhoProduces) {
    struct Case {
        QMRCProductionAnswer answer;
        bool userWaited, planned, delegatedAfter;
    } cases[] = {{QMRCProductionAnswer::ByUser, true, false, false},
                 {QMRCProductionAnswer::ByComputer, false, true, true}};
    for (const Case& c : cases) {
        RecordingHost h;
        h.AddCountry(0, PlayerUser);
        h.rules.Set(RuleSwitchId::Production, 1);
        h.turn.turn = 1;
        h.turn.turnLimit = 1;
        h.turn.phase = PhaseProduction;
        h.turn.currentCountry = 0;
        h.turn.delegated = true;
        h.services.production = c.answer;
        responder.userEndsPhases = false;
        ThreadRun run(h, responder, windows);
        const bool waited = responder.PumpUntil([&] { return h.waiting || run.thread->finished; }) && h.waiting;
        EXPECT_EQ(c.userWaited, waited);
        if (waited) {
            EXPECT_FALSE(h.turn.delegated);
            SignalUser(h.turnEnd, h.waiting, 1);
        }
        ASSERT_TRUE(run.RunToEnd());
        const std::vector<std::string> log = h.Log();
        EXPECT_EQ(c.planned, std::find(log.begin(), log.end(), "planner 0") != log.end());
    }
}

// Stands in for the running game thread: the test's own thread, not stopping.
class RunningThread : public swCThread {
public:
    RunningThread() { threadId = GetCurrentThreadId(); }

protected:
    void Run() override {}
};

class UserAskShowsHex : public PlayableGameTest {};

TEST_F(UserAskShowsHex, OnlyTheRunningGameThreadAsksTheServicesToShowAHex) {
    struct Case {
        const char* name;
        bool onGameThread, running;
        int calls;
    } cases[] = {{"the game thread of a running game", true, true, 1},
                 {"the window thread", false, true, 0},
                 {"a game not running", true, false, 0}};
    RunningThread thread;
    for (const Case& c : cases) {
        RecordingServices services;
        QMRCUserAsk ask(*state);
        ask.SetWindowServices(&services);
        state->gameThread = c.onGameThread ? &thread : nullptr;
        state->gameRunning = c.running;
        ask.ShowHex(7, 9);
        state->gameThread = nullptr;
        state->gameRunning = false;
        EXPECT_EQ(c.calls, services.CallCount("ShowHexOnMap")) << c.name;
        if (c.calls) { EXPECT_EQ(std::vector<std::string>{"show 7,9"}, services.Calls()) << c.name; }
    }
}

// The supply and fill questions reach the services by the thread they are asked on: from the
// running game's thread as the posted questions it waits for, from the window thread as the
// modal windows; the services' answer comes back in the request.
struct AnsweringServices : QMRCHeadlessWindowServices {
    bool RunSupplyWindow(SupplyRequest& r) override { return Answer("RunSupplyWindow", r); }
    bool RunFillWindow(QMRCFillRequest& r) override { return Answer("RunFillWindow", r); }
    bool AskSupplyWindow(SupplyRequest& r, const std::atomic<bool>&) override { return Answer("AskSupplyWindow", r); }
    bool AskFillWindow(QMRCFillRequest& r, const std::atomic<bool>&) override { return Answer("AskFillWindow", r); }

private:
    bool Answer(const char* member, SupplyRequest& r) {
        Count(member);
        r.fuel.chosen = false;
        return true;
    }
    bool Answer(const char* member, QMRCFillRequest& r) {
        Count(member);
        r.doRepair = 0;
        return true;
    }
};

TEST_F(UserAskShowsHex, SupplyAndFillQuestionsReachTheServicesOfTheAskingThread) {
    struct Case {
        const char* name;
        bool onGameThread;
        const char* supplyMember;
        const char* fillMember;
    } cases[] = {{"the game thread", true, "AskSupplyWindow", "AskFillWindow"},
                 {"the window thread", false, "RunSupplyWindow", "RunFillWindow"}};
    RunningThread thread;
    for (const Case& c : cases) {
        AnsweringServices services;
        QMRCUserAsk ask(*state);
        ask.SetWindowServices(&services);
        state->gameThread = c.onGameThread ? &thread : nullptr;
        state->gameRunning = true;
        SupplyRequest supply;
        supply.fuel.chosen = true;
        QMRCFillRequest fill;
        fill.doRepair = 1;
        const bool supplyAnswered = ask.AskSupply(supply);
        const bool fillAnswered = ask.AskFill(fill);
        state->gameThread = nullptr;
        state->gameRunning = false;
        EXPECT_TRUE(supplyAnswered) << c.name;
        EXPECT_TRUE(fillAnswered) << c.name;
        EXPECT_FALSE(supply.fuel.chosen) << c.name;
        EXPECT_EQ(0, fill.doRepair) << c.name;
        EXPECT_EQ(1, services.CallCount(c.supplyMember)) << c.name;
        EXPECT_EQ(1, services.CallCount(c.fillMember)) << c.name;
        EXPECT_EQ(2, services.TotalCalls()) << c.name;
    }
}

}  // namespace
