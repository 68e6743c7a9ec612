// A short all-computer game, played twice from the same random pool: the same hash after
// every turn, and the troops moved and fought.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "CvcGame.h"
#include "CvcScenario.h"
#include "gamedata/QMRCGameState.h"
#include "support/game_state_fixture.h"

namespace {

class CvcReplay : public LoadedGameTest {
protected:
    CvcResult Play() {
        CvcGeneratedMap generated;
        generated.size = 32;
        generated.troopsPerSide = 8;
        std::string error;
        EXPECT_TRUE(GenerateCvcScenario(*state, generated, error)) << error;
        SeedRandom(7);
        state->randomPool.Fill();
        restoreOptions = true;
        return PlayCvcGame(*state, 8, 300, nullptr);
    }
};

TEST_F(CvcReplay, TwoRunsFromOnePoolGiveTheSameHashEveryTurn) {
    const CvcResult first = Play();
    Restart();
    const CvcResult second = Play();
    ASSERT_TRUE(first.finished) << "stuck in turn " << first.lastTurn;
    ASSERT_TRUE(second.finished);
    ASSERT_GE(first.turns.size(), 2u);
    ASSERT_EQ(first.turns.size(), second.turns.size());
    for (size_t i = 0; i < first.turns.size(); ++i) {
        EXPECT_EQ(first.turns[i].turn, second.turns[i].turn);
        EXPECT_EQ(first.turns[i].hash, second.turns[i].hash) << "turn " << first.turns[i].turn;
    }
    EXPECT_GT(first.stats.moves, 0);
    EXPECT_GT(first.stats.attacks, 0);
    // The generated countries play by the standard rules: they produce and are supplied.
    EXPECT_GT(first.stats.productions, 0);
    EXPECT_GT(first.rules.supplies, 0);
    EXPECT_EQ(first.stats.moves, second.stats.moves);
    EXPECT_EQ(first.stats.productions, second.stats.productions);
    EXPECT_EQ(first.stats.attacks, second.stats.attacks);
}

// A bundled map or campaign loaded as the harness loads it and played by computers from
// one seed.
class CvcBundledGame : public LoadedGameTest {
protected:
    // `prepare` changes the loaded game before play.
    CvcResult PlayBundled(const char* file, unsigned seed, int turns, const std::function<void()>& prepare = {}) {
        std::string error;
        if (!LoadCvcScenario(*state, GameFolder() + file, error)) {
            ADD_FAILURE() << file << ": " << error;
            return CvcResult();  // not finished
        }
        if (prepare) prepare();
        SeedRandom(seed);
        state->randomPool.Fill();
        restoreOptions = true;
        return PlayCvcGame(*state, turns, 900, nullptr);
    }
};

// A bundled map played by computers for 20 turns: no stall, the countries produce, and their
// troops meet and fight (troops escorting idle infantry or parked on their own blocks never
// came near the enemy).
class CvcBundledMap : public CvcBundledGame {};

TEST_F(CvcBundledMap, TwentyTurnsRunThroughTheCountriesProduceAndFight) {
    const CvcResult result = PlayBundled("map\\bay32.v2m", 11, 20);
    ASSERT_TRUE(result.finished) << "stuck in turn " << result.lastTurn;
    EXPECT_TRUE(result.lastTurn >= 20 || result.gameOver != 0) << result.lastTurn;
    EXPECT_GT(result.stats.productions, 0);
    EXPECT_GT(result.stats.moves, 0);
    EXPECT_GT(result.stats.attacks, 0);
    // The supply phase supplies without the computer asking: the rules' count shows it.
    EXPECT_GT(result.rules.supplies, 0);
}

// The bundled river crossing played by computers, its bridges worn down by an earlier fight (a
// map's bridges start whole): blue's bomber bombs the damaged bridge under one of red's missile
// battalions, and blue's engineers take down the other's. (The engineers,
// kept by attacks, supply trips, repairs and bridge work that come first in their rows, link
// no supply line here: the five rivers game below shows that kind at work.)
TEST_F(CvcBundledMap, TheRiverCrossingsBridgesAreBombedAndDemolished) {
    const int kKindDemolishBridge = 44, kKindBombBridge = 45;
    const CvcResult result = PlayBundled("map\\river_crossing.v2s", 2, 20, [this] {
        std::vector<ChangeMarkerRecord>& bridges = state->mapContents.changeMarkers;
        ASSERT_EQ(2u, bridges.size());
        bridges[0].durability = 6;  // the northern bridge, under the bomber's missile battalion
        bridges[1].durability = 5;
    });
    ASSERT_TRUE(result.finished) << "stuck in turn " << result.lastTurn;
    for (int kind : {kKindDemolishBridge, kKindBombBridge}) {
        EXPECT_GT(result.stats.kindRuns[kind], 0) << "kind " << kind;
        EXPECT_GT(result.stats.kindFinished[kind], 0) << "kind " << kind;
    }
}

// The bundled five rivers scenario played by computers with supply lines in play: engineers
// in reach of a cut-off own building walk out and build the road that joins it to the line.
// (Thirty turns: walking the routes their plans chose, round known mines and zones of control,
// the first engineers arrive after the tenth, and in the game as it now plays, the first road
// is built after the twentieth.)
TEST_F(CvcBundledMap, FiveRiversEngineersLinkCutOffBuildingsWhenSupplyLinesAreInPlay) {
    const int kKindLinkSupplyLine = 33, kRuleSupplyLine = 38;
    std::string error;
    ASSERT_TRUE(LoadCvcScenario(*state, GameFolder() + "map\\five_rivers.v2s", error)) << error;
    state->GetActiveRules().switches[kRuleSupplyLine] = 1;
    SeedRandom(1);
    state->randomPool.Fill();
    restoreOptions = true;
    const CvcResult result = PlayCvcGame(*state, 30, 900, nullptr);
    ASSERT_TRUE(result.finished) << "stuck in turn " << result.lastTurn;
    std::printf("[ kind 33  ] runs %d finished %d\n", result.stats.kindRuns[kKindLinkSupplyLine],
                result.stats.kindFinished[kKindLinkSupplyLine]);
    EXPECT_GT(result.stats.kindFinished[kKindLinkSupplyLine], 0);
}

// A campaign's first map played by computers: when it ends, the campaign loads the next map,
// and the counts and funds reported are still those of the map that was played.
class CvcCampaignMap : public CvcBundledGame {};

TEST_F(CvcCampaignMap, CountsAreTheFirstMapsAfterTheNextOneLoads) {
    const CvcResult result = PlayBundled("map\\winter_passes.v2c", 1, 10);
    ASSERT_TRUE(result.finished) << "stuck in turn " << result.lastTurn;
    ASSERT_TRUE(result.mapEnded);
    EXPECT_GT(result.stats.productions, 0);
    EXPECT_GT(result.rules.supplies, 0);
    EXPECT_GT(result.mapEndFunds[0], 0);
}

// A short campaign played twice from one seed: every map its outcomes lead to is played, and
// each turn of each map, the last ones included, ends on the same hash. Each turn is hashed
// when the next one has begun or, for a map's last turn, while the game thread waits for the
// map's end screens: never once the next map has started loading.
class CvcCampaignReplay : public LoadedGameTest {
protected:
    // Two turns a map, three maps: the first is won at its turn limit and leads to the
    // second, whose draw plays it again.
    CvcResult Play() {
        std::string error;
        EXPECT_TRUE(LoadCvcScenario(*state, GameFolder() + "map\\three_bridges.v2c", error)) << error;
        state->GetCountry(state->loadedGame.gameHeader.campaignPlayer & 7).turnLimitOutcome = 1;
        SeedRandom(1);
        state->randomPool.Fill();
        restoreOptions = true;
        QMRCGameState& game = *state;
        std::vector<int>& seen = turnsAtHash;
        seen.clear();
        return PlayCvcGame(*state, 2, 300, [&game, &seen](const CvcTurnLine&) { seen.push_back(game.turn); }, nullptr, 3);
    }
    std::vector<int> turnsAtHash;  // the game's turn counter as each line was hashed
};

TEST_F(CvcCampaignReplay, TwoRunsFromOneSeedGiveTheSameHashEveryTurnOfEveryMap) {
    const CvcResult first = Play();
    const std::vector<int> firstSeen = turnsAtHash;
    Restart();
    const CvcResult second = Play();
    ASSERT_TRUE(first.finished) << "stuck in turn " << first.lastTurn << " after " << first.mapsPlayed << " maps";
    ASSERT_TRUE(second.finished) << "stuck in turn " << second.lastTurn << " after " << second.mapsPlayed << " maps";
    ASSERT_EQ(3, first.mapsPlayed) << "the campaign went on to its next map and played it again";
    EXPECT_EQ(first.mapsPlayed, second.mapsPlayed);
    EXPECT_GT(first.deployments, 0) << "troops carried over were deployed";
    ASSERT_EQ(6u, first.turns.size()) << "two turns on each of three maps";
    ASSERT_EQ(first.turns.size(), second.turns.size());
    ASSERT_EQ(first.turns.size(), firstSeen.size());
    int lastMap = 0;
    for (size_t i = 0; i < first.turns.size(); ++i) {
        const CvcTurnLine& a = first.turns[i];
        const CvcTurnLine& b = second.turns[i];
        EXPECT_EQ(a.map, b.map) << "line " << i;
        EXPECT_EQ(a.turn, b.turn) << "line " << i;
        EXPECT_EQ(a.hash, b.hash) << "map " << a.map << " turn " << a.turn;
        // The state hashed is the turn's own: the game had gone on by one turn (or past its
        // limit), not back to the start of the next map.
        EXPECT_EQ(a.turn + 1, firstSeen[i]) << "map " << a.map << " turn " << a.turn;
        lastMap = std::max(lastMap, a.map);
    }
    EXPECT_GE(lastMap, 2) << "the later maps' turns are reported too";
    EXPECT_EQ(first.lastTurn, second.lastTurn);
    EXPECT_EQ(first.stats.moves, second.stats.moves);
}

// The civilians of the bundled scenario set out for their evacuation goals from the first
// turn: goals beyond what their fuel reaches would leave them standing in the city.
class CvcCivilians : public CvcBundledGame {};

TEST_F(CvcCivilians, BundledScenariosCiviliansHeadForTheirGoals) {
    const int kKindEvacuate = 41;
    const CvcResult result = PlayBundled("map\\strait_crisis.v2s", 1, 2);
    ASSERT_TRUE(result.finished) << "stuck in turn " << result.lastTurn;
    EXPECT_GT(result.stats.kindRuns[kKindEvacuate], 0);
    EXPECT_GT(result.stats.kindFinished[kKindEvacuate], 0);
}

// Each alliance of the bundled scenario has a harbour on the shore the enemy holds, where its
// troop ships can set troops down: without one no transport finds a landing.
class CvcLandings : public CvcBundledGame {};

TEST_F(CvcLandings, BundledScenariosTransportsFindALanding) {
    const int kKindChooseLanding = 25;
    const CvcResult result = PlayBundled("map\\strait_crisis.v2s", 1, 10);
    ASSERT_TRUE(result.finished) << "stuck in turn " << result.lastTurn;
    EXPECT_GT(result.stats.kindFinished[kKindChooseLanding], 0);
}

// Each side's jamming aircraft of the bundled scenario sees an enemy bomber near its capital
// from the first turn and flies out to jam it: only high-flying troops in sight are jammed.
class CvcJammers : public CvcBundledGame {};

TEST_F(CvcJammers, BundledScenariosJammersJamAnEnemyBomber) {
    const int kKindJam = 29;
    const CvcResult result = PlayBundled("map\\strait_crisis.v2s", 1, 1);
    ASSERT_TRUE(result.finished) << "stuck in turn " << result.lastTurn;
    EXPECT_GT(result.stats.kindFinished[kKindJam], 0);
}

}  // namespace
