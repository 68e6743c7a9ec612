// Whole games run by the thread against the responder windows.
#include <atomic>
#include <gtest/gtest.h>

#include <algorithm>

#include "gamedata/CountryTroopCounters.h"
#include "thread_fixture.h"

namespace {

struct GameFixture : testing::Test {
    FakeThreadHost host;
    QMRCGameWindows windows;
    Responder responder{windows};

    // Keeps the log lines that start with one of the prefixes.
    std::vector<std::string> Filtered(std::initializer_list<const char*> prefixes) {
        return Filtered(host, prefixes);
    }
    static std::vector<std::string> Filtered(FakeThreadHost& from,
                                             std::initializer_list<const char*> prefixes) {
        std::vector<std::string> out;
        for (const std::string& line : from.Log())
            for (const char* p : prefixes)
                if (line.rfind(p, 0) == 0) out.push_back(line);
        return out;
    }
};

using Lines = std::vector<std::string>;

TEST_F(GameFixture, RunsEveryPhaseOfEachActiveCountryInOrderUntilTheTurnLimit) {
    host.AddCountry(0, PlayerUser);
    host.AddCountry(2, PlayerComputer);
    host.AddCountry(5, PlayerUser);
    host.countries[5].inGame = 2;  // eliminated: skipped
    host.turn.turnLimit = 2;
    host.rules.Set(RuleSwitchId::SupplyPhase, 1);   // supply phase
    host.rules.Set(RuleSwitchId::Production, 1);  // production
    host.countries[0].turnLimitOutcome = 1;
    host.countries[2].turnLimitOutcome = 2;
    ThreadRun run(host, responder, windows);
    ASSERT_TRUE(run.RunToEnd());

    Lines oneCountry0 = {"start 0", "missile 0", "supply 0", "fill 0", "intercept 0", "end 0"};
    Lines oneCountry2 = {"start 2",     "missile 2", "supply 2",  "fill 2",
                         "computer 2", "intercept 2", "planner 2", "end 2"};
    Lines expected;
    for (int t = 0; t < 2; ++t) {
        expected.insert(expected.end(), oneCountry0.begin(), oneCountry0.end());
        expected.insert(expected.end(), oneCountry2.begin(), oneCountry2.end());
    }
    EXPECT_EQ(expected, Filtered({"start", "missile", "supply", "fill", "intercept", "computer",
                                  "planner", "end"}));
    EXPECT_EQ(3, host.turn.turn);  // one above the limit
    EXPECT_EQ(4, host.countries[0].result);
    EXPECT_EQ(104, host.countries[2].result);
    EXPECT_EQ(0, host.countries[5].result);
    // The start of the game and the opening of turns 1 and 2.
    EXPECT_EQ(3, host.turn.stats.GetCount());
    EXPECT_EQ(1, responder.CountMain(MainGameEnd));
    EXPECT_EQ(1, responder.CountMain(MainGameStarted));
    ASSERT_FALSE(responder.mainRequests.empty());
    EXPECT_EQ(static_cast<UINT>(MainGameThreadEnded), responder.mainRequests.back());
}

TEST_F(GameFixture, FirstTurnRunsInPlainOrderAndLaterTurnsInTheOrderPreparedBefore) {
    for (int c = 0; c < 4; ++c) host.AddCountry(c, PlayerComputer);
    host.turn.turnLimit = 2;
    host.rules.Set(RuleSwitchId::RandomCountryOrder, 1);  // random order
    host.rules.Set(RuleSwitchId::RepeatCountryPhase, 1);  // the same country may act twice in a row
    // Drawn when turn 1 starts: swaps slot s with the drawn slot.
    host.draws = {3, 0, 2, 1, 7, 5, 4, 6};  // drawn once, when turn 1 starts
    ThreadRun run(host, responder, windows);
    ASSERT_TRUE(run.RunToEnd());
    Lines turns = Filtered({"start"});
    ASSERT_EQ(8u, turns.size());
    EXPECT_EQ((Lines{"start 0", "start 1", "start 2", "start 3"}), Lines(turns.begin(), turns.begin() + 4));
    // The swaps give the order 1 0 2 3 6 5 4 7; of it, countries 0-3 take part.
    EXPECT_EQ((Lines{"start 1", "start 0", "start 2", "start 3"}), Lines(turns.begin() + 4, turns.end()));
}

// A save is the game as it stood: once play goes on without the user (a computer turn, its
// production) or after the user ended a phase, the game has changes that no save holds.
TEST_F(GameFixture, PlayGoingOnClearsTheGameSavedMark) {
    struct Case {
        const char* name;
        int player;
        int cleared;  // action and production phase of the one turn
    } const cases[] = {{"computer", PlayerComputer, 2}, {"user", PlayerUser, 2}};
    for (const Case& c : cases) {
        FakeThreadHost h;
        h.AddCountry(0, c.player);
        h.turn.turnLimit = 1;
        h.rules.Set(RuleSwitchId::Production, 1);  // production
        ThreadRun run(h, responder, windows);
        ASSERT_TRUE(run.RunToEnd()) << c.name;
        EXPECT_EQ(c.cleared, h.gameSavedCleared) << c.name;
    }
}

TEST_F(GameFixture, AutomaticSavesUseTheirNamesAndAFailedSaveIsReported) {
    host.AddCountry(1, PlayerUser);
    host.AddCountry(6, PlayerComputer);
    host.turn.turnLimit = 1;
    host.turn.gameKind = GameKindScenario;
    host.settingsOn = {"AutoSave", "AutoSaveCountry"};
    host.saveSucceeds = false;
    {
        ThreadRun run(host, responder, windows);
        ASSERT_TRUE(run.RunToEnd());
    }
    EXPECT_EQ((Lines{"save save\\autosave\\turn\\start001turn_r.v4s",
                     "save save\\autosave\\userend.v4s",
                     "save save\\autosave\\turn\\start001turn_o.v4s"}),
              Filtered({"save"}));
    EXPECT_EQ(3u, host.windows.Errors().size());
}

TEST_F(GameFixture, TurnSaveWithoutCountrySavesOnceATurn) {
    host.AddCountry(0, PlayerComputer);
    host.AddCountry(1, PlayerComputer);
    host.turn.turnLimit = 2;
    host.settingsOn = {"AutoSave"};
    ThreadRun run(host, responder, windows);
    ASSERT_TRUE(run.RunToEnd());
    EXPECT_EQ((Lines{"save save\\autosave\\turn\\start001turn.v4m",
                     "save save\\autosave\\turn\\start002turn.v4m"}),
              Filtered({"save"}));
    EXPECT_TRUE(host.windows.Errors().empty());
}

TEST_F(GameFixture, CivilianSideActsAfterTheCountriesAndAnInterruptEndsTheThread) {
    host.AddCountry(0, PlayerComputer);
    host.AddTroop(CivilianSide);
    host.turn.turnLimit = 3;
    ThreadRun run(host, responder, windows);
    ASSERT_TRUE(run.RunToEnd());
    EXPECT_EQ((Lines{"computer 0", "computer 8", "computer 0", "computer 8", "computer 0",
                     "computer 8"}),
              Filtered({"computer"}));

    FakeThreadHost interrupted;
    interrupted.AddCountry(0, PlayerComputer);
    interrupted.AddTroop(CivilianSide);
    interrupted.turn.turnLimit = 3;
    interrupted.turn.turn = 1;
    interrupted.turn.phase = PhaseEnd;
    interrupted.turn.currentCountry = 0;
    interrupted.computerResult = 2;
    ThreadRun second(interrupted, responder, windows);
    ASSERT_TRUE(second.RunToEnd());
    EXPECT_EQ((Lines{"computer 8"}), Filtered(interrupted, {"computer"}));
    EXPECT_EQ(1, interrupted.turn.turn);
}

// The computer player's maps are brought up to date for the current country at the start of
// its action and production phases whoever plays it, also when it has dropped out of the game
// in its own turn's opening phases (its phases are then skipped).
TEST_F(GameFixture, TheStrategicMapFollowsTheCurrentCountryEvenWhenItHasDroppedOut) {
    struct MapHost : FakeThreadHost {
        void UpdateStrategicMap(int side) override { Note("map " + std::to_string(side)); }
        void FillTroops(int c) override {
            FakeThreadHost::FillTroops(c);
            if (c == 1) countries[1].inGame = 2;  // its last troop lost in its own fill phase
        }
    } mapHost;
    mapHost.AddCountry(0, PlayerUser);
    mapHost.AddCountry(1, PlayerComputer);
    mapHost.AddCountry(2, PlayerComputer);
    mapHost.turn.turnLimit = 1;
    mapHost.rules.Set(RuleSwitchId::Production, 1);
    ThreadRun run(mapHost, responder, windows);
    ASSERT_TRUE(run.RunToEnd());
    EXPECT_EQ((Lines{"map 0", "map 0", "map 1", "map 1", "map 2", "computer 2", "map 2", "planner 2"}),
              Filtered(mapHost, {"map", "computer", "planner"}));
}

TEST_F(GameFixture, DecidedGameEndsAfterTheActionPhase) {
    struct DecidingHost : FakeThreadHost {
        int RunComputerTurn(int side, const std::atomic<bool>* stop) override {
            turn.gameOver = 2;
            return FakeThreadHost::RunComputerTurn(side, stop);
        }
    } deciding;
    deciding.AddCountry(0, PlayerComputer);
    deciding.AddCountry(1, PlayerComputer);
    deciding.turn.turnLimit = 5;
    ThreadRun run(deciding, responder, windows);
    ASSERT_TRUE(run.RunToEnd());
    Lines log = deciding.Log();
    EXPECT_EQ(0, std::count(log.begin(), log.end(), "intercept 0"));
    EXPECT_EQ(0, std::count(log.begin(), log.end(), "start 1"));
    EXPECT_EQ(1, responder.CountMain(MainGameEnd));
    EXPECT_EQ(1, deciding.turn.turn);
}

TEST_F(GameFixture, LoadedGameThatHadEndedOnlyShowsTheEnd) {
    host.AddCountry(0, PlayerUser);
    host.turn.turn = 4;
    host.turn.phase = PhaseAction;
    host.turn.currentCountry = 0;
    host.turn.gameOver = 1;
    ThreadRun run(host, responder, windows);
    ASSERT_TRUE(run.RunToEnd());
    EXPECT_TRUE(Filtered({"start", "intercept"}).empty());
    EXPECT_EQ(1, responder.CountMain(MainGameEnd));
    EXPECT_TRUE(run.thread->ended);
}

TEST_F(GameFixture, CampaignGoesOnWithTheLinkedMapAfterDeployment) {
    host.AddCountry(0, PlayerUser);
    host.turn.turnLimit = 1;
    host.turn.campaign = true;
    host.turn.gameKind = GameKindCampaign;
    host.turn.campaignMap = 2;
    host.turn.carriedOverCount = 3;
    host.campaignLinkKind = 3;
    host.campaignLinkTarget = 4;
    host.playerLost = true;
    ThreadRun run(host, responder, windows);
    ASSERT_TRUE(run.RunToEnd());
    EXPECT_EQ((Lines{"deploy", "compact", "clear 0", "link 2", "pool", "load 4", "deploy",
                     "compact", "clear 0", "link 2"}),
              Filtered({"deploy", "compact", "clear", "link", "pool", "load"}));
    EXPECT_EQ(2, responder.CountMain(MainGameEnd));
    EXPECT_EQ(5, host.turn.campaignMap);
}

TEST_F(GameFixture, CampaignLinkKindTwoReplaysTheMapAndAFailedLoadStopsTheGame) {
    host.AddCountry(0, PlayerUser);
    host.turn.turnLimit = 1;
    host.turn.campaign = true;
    host.turn.campaignMap = 3;
    host.campaignLinkKind = 2;
    host.nextMapLoads = false;
    ThreadRun run(host, responder, windows);
    ASSERT_TRUE(run.RunToEnd());
    EXPECT_EQ((Lines{"load 2"}), Filtered({"load"}));
    EXPECT_EQ(1, responder.CountMain(MainStopGameWhenEnded2));
}

TEST_F(GameFixture, RefusedDeploymentSkipsTheGame) {
    host.AddCountry(0, PlayerUser);
    host.turn.turnLimit = 1;
    host.turn.campaign = true;
    host.turn.carriedOverCount = 1;
    responder.deployAnswer = 0;
    ThreadRun run(host, responder, windows);
    ASSERT_TRUE(run.RunToEnd());
    EXPECT_TRUE(Filtered({"start", "compact"}).empty());
    EXPECT_EQ(0, host.turn.turn);
}

}  // namespace

namespace {

TEST_F(GameFixture, IncomeFromTurnTwoWithTheIncomeWindowForAUserOnScreen) {
    host.AddCountry(0, PlayerUser, 100);
    host.AddCountry(1, PlayerComputer, 100);
    host.buildingIncome[0] = 150;
    host.buildingIncome[1] = 70;
    host.countries[0].productionSpending = 40;
    host.turn.turnLimit = 2;
    host.settingsOn = {"ShowIncome"};
    ShowWindow(responder.main, SW_SHOWNOACTIVATE);
    ThreadRun run(host, responder, windows);
    ASSERT_TRUE(run.RunToEnd());
    EXPECT_EQ(250, host.countries[0].funds);
    EXPECT_EQ(170, host.countries[1].funds);
    EXPECT_EQ(250, host.countries[0].incomeTotal);  // the funds at the start, then the income
    EXPECT_EQ(0, host.countries[0].productionSpending);
    EXPECT_EQ(1, responder.CountMain(MainIncomeWindow));  // turn 2, the user only
    EXPECT_EQ(150, windows.incomeValue);
}

TEST_F(GameFixture, NewGameResetsTheCountryTotals) {
    host.AddCountry(3, PlayerComputer, 500);
    host.countries[3].spendingTotal = 99;
    host.countries[3].membersLost = 12;
    host.countries[3].zero114 = 5;
    for (int i = 0; i < 2; ++i) {
        TroopRecord* t = host.troops->GetTroop(3, host.AddTroop(3));
        t->members[1] = t->members[2] = 10;  // three live members each
    }
    host.turn.turnLimit = 1;
    ThreadRun run(host, responder, windows);
    ASSERT_TRUE(run.RunToEnd());
    EXPECT_EQ(500, host.countries[3].incomeTotal);
    EXPECT_EQ(0, host.countries[3].spendingTotal);
    EXPECT_EQ(0, host.countries[3].membersLost);
    EXPECT_EQ(6, host.countries[3].membersFielded);
    EXPECT_EQ(6, GetMembersAtStart(host.countries[3]));
    EXPECT_EQ(0, host.countries[3].zero114);
    // Start of the game and turn 1: countries that do not take part count nothing.
    ASSERT_EQ(2, host.turn.stats.GetCount());
    EXPECT_EQ(2, host.turn.stats.Get(0).country[3].troops);
    EXPECT_EQ(200, host.turn.stats.Get(1).country[3].troopValue);
    EXPECT_EQ(4, host.turn.stats.Get(1).country[3].buildings);
    EXPECT_EQ(0, host.turn.stats.Get(1).country[2].buildings);
}

}  // namespace
