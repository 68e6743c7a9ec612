// Defeat and the decision of the game: capital loss, annihilation, the last alliance
// standing, the results after a victory.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "game/rules/turn/QMRCTurnState.h"
#include "game/rules/victory/QMRCVictory.h"
#include "gamedata/CountryRecord.h"
#include "support/fixture_board.h"

namespace {

// The board's countries and allies are the evaluation's world.
struct FakeVictoryHost : QMRCVictoryHost, FixtureBoard {
    bool capital[8] = {};
    int tableCount[8] = {}, activeTroops[8] = {}, inProduction[8] = {};
    int conditionWinner = -1;
    bool transportLost[8] = {};  // with a transport goal it can no longer meet
    std::vector<std::string> log;
    std::vector<std::pair<int, int>> notices;  // country, reason

    void Add(int c, int player, int troops = 1) {
        countries[c].player = static_cast<uint8_t>(player);
        countries[c].inGame = 1;
        capital[c] = true;
        tableCount[c] = activeTroops[c] = troops;
    }
    void Ally(int a, int b) { allies[a] |= 1u << b, allies[b] |= 1u << a; }

    const QMRCBoardQueries& Board() const override { return *this; }
    CountryRecord& WritableCountry(int c) override { return countries[c]; }
    bool HasIntactCapital(int c) override { return capital[c]; }
    int GetTroopTableCount(int c) override { return tableCount[c]; }
    int CountActiveTroops(int c) override { return activeTroops[c]; }
    int CountFinishedTroops(int c) override { return inProduction[c]; }
    void LoseCapitals(int c) override { log.push_back("lose " + std::to_string(c)); }
    void EliminateCountry(int c) override { log.push_back("eliminate " + std::to_string(c)); }
    int FindConditionWinner() override { return conditionWinner; }
    bool CanStillMeetTransportGoal(int c) override { return !transportLost[c]; }
    void ShowGameEndNotice(int c, QMRCGameEndReason reason) override { notices.push_back({c, reason}); }
};

struct VictoryFixture : testing::Test {
    FakeVictoryHost host;
    QMRCTurnState turn;
};

TEST_F(VictoryFixture, LostCapitalEliminatesAndTheLastAllianceWins) {
    host.Add(0, PlayerUser);
    host.Add(1, PlayerComputer);
    host.Add(2, PlayerComputer);
    host.Ally(0, 2);
    host.capital[1] = false;
    int flags = ChangeBuildingOwner;
    EXPECT_EQ(1, CheckVictory(host, turn, flags, 0x02));
    EXPECT_EQ(ResultCapitalLost, host.countries[1].result);
    EXPECT_EQ(2, host.countries[1].inGame);
    EXPECT_EQ((std::vector<std::string>{"lose 1", "eliminate 1"}), host.log);
    EXPECT_EQ(ResultLastAlliance, host.countries[0].result);
    EXPECT_EQ(ResultLastAlliance, host.countries[2].result);
    EXPECT_NE(0, flags & ChangeTroopsMoved);
}

TEST_F(VictoryFixture, CapitalOnlyCountsForCountriesInTheMaskAndAfterAnOwnerChange) {
    host.Add(0, PlayerUser);
    host.Add(1, PlayerComputer);
    host.capital[1] = false;
    int moved = ChangeTroopsMoved;
    EXPECT_EQ(0, CheckVictory(host, turn, moved, 0x02));  // no building changed hands
    int owner = ChangeBuildingOwner;
    EXPECT_EQ(0, CheckVictory(host, turn, owner, 0x01));  // country 1 is not in the mask
    EXPECT_TRUE(host.log.empty());
}

TEST_F(VictoryFixture, AnnihilationNeedsAnEmptyMapButNotAllTroopsInProduction) {
    struct Case {
        const char* name;
        int table, onMap, inProduction;
        bool annihilated;
    } cases[] = {
        {"no troop left", 3, 0, 1, true},
        {"one on the map", 3, 1, 0, false},
        {"all still in production", 2, 0, 2, false},
        {"never had troops", 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        FakeVictoryHost h;
        QMRCTurnState t;
        h.Add(0, PlayerUser);
        h.Add(1, PlayerComputer);
        h.Add(2, PlayerComputer);
        h.tableCount[1] = c.table;
        h.activeTroops[1] = c.onMap;
        h.inProduction[1] = c.inProduction;
        int flags = ChangeTroopsMoved;
        CheckVictory(h, t, flags, 0);
        EXPECT_EQ(c.annihilated, h.countries[1].result == ResultAnnihilated) << c.name;
        EXPECT_EQ(c.annihilated, (flags & ChangeTroopRemoved) != 0) << c.name;
        EXPECT_EQ(0, t.gameOver) << c.name;  // two enemies remain
    }
}

TEST_F(VictoryFixture, GameEndsWhenTheLastUserCountryIsOut) {
    host.Add(0, PlayerUser);
    host.Add(1, PlayerComputer);
    host.Add(2, PlayerComputer);
    host.activeTroops[0] = 0;
    int flags = ChangeTroopsMoved;
    EXPECT_EQ(2, CheckVictory(host, turn, flags, 0));
    // Nobody won: the two computer countries stay undecided.
    EXPECT_EQ(0, host.countries[1].result);
}

TEST_F(VictoryFixture, ConditionWinnerDecidesExceptInSimpleMode) {
    for (bool simple : {false, true}) {
        FakeVictoryHost h;
        QMRCTurnState t;
        t.simpleMode = simple;
        h.Add(0, PlayerUser);
        h.Add(1, PlayerComputer);
        h.Add(2, PlayerComputer);
        h.Ally(1, 2);
        h.conditionWinner = 1;
        int flags = ChangeTroopsMoved;
        CheckVictory(h, t, flags, 0);
        if (simple) {
            EXPECT_EQ(0, t.gameOver);
            EXPECT_EQ(0, h.countries[1].result);
        } else {
            EXPECT_EQ(3, t.gameOver);
            EXPECT_EQ(ResultConditions, h.countries[1].result);
            EXPECT_EQ(ResultConditions, h.countries[2].result);        // allied
            EXPECT_EQ(ResultConditions + 100, h.countries[0].result);  // enemy
            EXPECT_EQ(1, GetWinningCountry(h, 0));
            EXPECT_EQ(2, GetWinningCountry(h, 2));
        }
    }
}

TEST_F(VictoryFixture, SettledResultsKeepDecidedCountriesAndSkipInactiveOnes) {
    host.Add(0, PlayerUser);
    host.Add(1, PlayerComputer);
    host.Add(2, PlayerComputer);
    host.Add(3, PlayerComputer);
    host.countries[0].result = ResultTimeLimitWin;
    host.countries[1].result = ResultCapitalLost;
    host.countries[2].result = 100;
    host.countries[3].inGame = 2;
    host.Ally(0, 2);
    SettleResults(host);
    EXPECT_EQ(ResultTimeLimitWin, host.countries[0].result);
    EXPECT_EQ(ResultCapitalLost, host.countries[1].result);
    EXPECT_EQ(ResultTimeLimitWin, host.countries[2].result);
    EXPECT_EQ(0, host.countries[3].result);
    EXPECT_EQ(0, GetWinningCountry(host, 1));
}

TEST_F(VictoryFixture, EveryDefeatAndTheVictoryIsToldWithItsReason) {
    using Notices = std::vector<std::pair<int, int>>;
    struct Case {
        const char* name;
        std::function<void(FakeVictoryHost&)> play;
        int flags;
        bool notices;
        Notices told;
        int gameOver;
    } const cases[] = {
        {"capital lost", [](FakeVictoryHost& h) { h.capital[1] = false; }, ChangeBuildingOwner, true,
         {{1, GameEndCapitalLost}}, 0},
        {"annihilated", [](FakeVictoryHost& h) { h.activeTroops[2] = 0; }, ChangeTroopsMoved, true,
         {{2, GameEndAnnihilated}}, 0},
        {"a capital lost and then the last troops",
         [](FakeVictoryHost& h) {
             h.capital[1] = false;
             h.activeTroops[2] = 0;
         },
         ChangeBuildingOwner, true, {{1, GameEndCapitalLost}, {2, GameEndAnnihilated}}, 1},
        {"victory by conditions", [](FakeVictoryHost& h) { h.conditionWinner = 2; }, 0, true,
         {{2, GameEndVictory}}, 3},
        {"transport goal out of reach", [](FakeVictoryHost& h) { h.transportLost[1] = true; },
         ChangeTroopsMoved, true, {{1, GameEndTransportFailed}}, 0},
        {"the last enemy fails its transport goal: the others have won",
         [](FakeVictoryHost& h) {
             h.transportLost[1] = true;
             h.transportLost[2] = true;
         },
         ChangeTroopsMoved, true, {{1, GameEndTransportFailed}, {2, GameEndTransportFailed}, {0, GameEndVictory}}, 3},
        {"without notices", [](FakeVictoryHost& h) { h.capital[1] = false; h.conditionWinner = 0; },
         ChangeBuildingOwner, false, {}, 3},
        {"nothing happened", [](FakeVictoryHost&) {}, ChangeTroopsMoved, true, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeVictoryHost h;
        QMRCTurnState t;
        h.Add(0, PlayerUser);
        h.Add(1, PlayerComputer);
        h.Add(2, PlayerComputer);
        for (int country : {1, 2}) h.countries[country].transportPercent = 50;
        c.play(h);
        int flags = c.flags;
        EXPECT_EQ(c.gameOver, CheckVictory(h, t, flags, 0x07, c.notices));
        EXPECT_EQ(c.told, h.notices);
    }
}

}  // namespace
