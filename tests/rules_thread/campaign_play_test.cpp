// The bundled campaign played through the running game thread: the first map ends won, the
// next map loads, and the troops carried over are deployed before its first turn.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "game/rules/gamestate/QMRCGameStateDeploymentRules.h"
#include "gamedata/QMRCCampaignDeployment.h"
#include "support/game_folder.h"
#include "playable_game_fixture.h"

namespace {

const int kPlayer = 0;
const int kHeadquartersClass = 39;

class CampaignPlay : public PlayableGameTest {
protected:
    void SetUp() override {
        PlayableGameTest::SetUp();
        ASSERT_TRUE(state->OpenCampaign((GameFolder() + "map\\three_bridges.v2c").c_str()));
        ASSERT_EQ(kPlayer, state->loadedGame.gameHeader.campaignPlayer);
        MakeStarter();
        // The first map ends after one turn, won by the player.
        state->loadedGame.mapHeader.turnLimit = 1;  // the thread reads the map's
        state->GetCountry(kPlayer).turnLimitOutcome = 1;
        // Every troop but the headquarters goes on to the next map.
        QMRCTroopTables& troops = state->mapContents.troops;
        for (int i = 0; i < troops.GetUsedCount(kPlayer); ++i) {
            const TroopRecord* t = troops.GetTroop(kPlayer, i);
            const WeaponRecord* w = t->IsEmpty() ? nullptr : state->FindWeapon(t->weaponId);
            if (w && w->unitClass != kHeadquartersClass) ++firstMapTroops;
        }
        ASSERT_GT(firstMapTroops, 0);
    }
    QMRCTurnState& Turn() { return starter->Host().Turn(); }

    int firstMapTroops = 0;
};

TEST_F(CampaignPlay, AWonMapLoadsTheNextWithTheSurvivorsDeployed) {
    struct Deployed {
        int pooled = -1, before = -1, placed = 0, outsideArea = 0, allowanceLeft = -1;
    } deployed;
    // The deployment window: automatic placement, then play.
    responder.onOpenDeployment = [&] {
        QMRCGameStateDeploymentRules rules(*state);
        QMRCCampaignDeployment deploy(*state, state->loadedGame, rules);
        deployed.pooled = state->campaignPoolCount;
        deployed.before = state->mapContents.troops.CountTroops(kPlayer);
        deploy.AutoDeploy();
        for (int i = 0; i < state->campaignPoolCount; ++i) {
            const TroopRecord* entry = state->GetPoolTroop(i);
            if (entry->GetState() != TroopRecord::kOnMap) continue;
            ++deployed.placed;
            if (!(state->mapContents.planes.Cell(entry->column, entry->row)->flags & 1)) ++deployed.outsideArea;
        }
        deployed.allowanceLeft = deploy.RemainingAllowance();
        responder.userEndsPhases = false;  // the player now takes the first turn of map 2
    };
    ASSERT_TRUE(starter->StartGame());
    ASSERT_TRUE(responder.PumpUntil([&] { return Turn().campaignMap == 2 && state->waitingForUser; }, 60000))
        << "map " << Turn().campaignMap << " turn " << Turn().turn << " phase " << Turn().phase;

    EXPECT_EQ(1, responder.CountMain(MainGameEnd));  // the first map's end screens
    EXPECT_EQ(1, responder.CountMain(MainOpenDeployment));
    EXPECT_EQ(2, state->loadedGame.gameHeader.campaignMap);
    EXPECT_EQ(48, state->mapContents.planes.Width());
    EXPECT_EQ(PhaseAction, Turn().phase);
    EXPECT_EQ(kPlayer, Turn().currentCountry);
    // Every survivor of the first map went into the pool and found a place near the capital.
    EXPECT_EQ(firstMapTroops, deployed.pooled);
    EXPECT_EQ(deployed.pooled, deployed.placed);
    EXPECT_EQ(0, deployed.outsideArea);
    EXPECT_EQ(deployed.before + deployed.placed, state->mapContents.troops.CountTroops(kPlayer));
    // Play compacted the pool down to the troops left in it and reset the counters.
    EXPECT_EQ(0, state->campaignPoolCount);
    EXPECT_EQ(8, state->GetCountry(kPlayer).state76);

    starter->ResetForNewGame();
    EXPECT_EQ(nullptr, state->gameThread);
}

TEST_F(CampaignPlay, ADeclinedDeploymentEndsTheCampaignBeforeTheNextMapIsPlayed) {
    responder.deployAnswer = 0;
    ASSERT_TRUE(starter->StartGame());
    ASSERT_TRUE(responder.PumpUntil([&] { return state->gameThread->finished.load(); }, 60000))
        << "map " << Turn().campaignMap << " turn " << Turn().turn << " phase " << Turn().phase;
    responder.PumpOnce();
    EXPECT_EQ(1, responder.CountMain(MainOpenDeployment));
    EXPECT_EQ(2, state->loadedGame.gameHeader.campaignMap);
    EXPECT_EQ(0, Turn().turn);  // its first turn never began
    EXPECT_EQ(firstMapTroops, state->campaignPoolCount);  // nobody placed, nothing compacted
    EXPECT_EQ(1, responder.CountMain(MainGameThreadEnded));
}

}  // namespace

namespace {

TEST_F(CampaignPlay, TheOutcomeOfAMapChoosesItsLink) {
    QMRCGameStateThreadHost& host = starter->Host();
    host.TakeCampaignState();
    struct Outcome {
        const char* name;
        int player, inGame, result;
        bool won, lost;
    } const outcomes[] = {
        {"conditions met", PlayerUser, 1, 3, true, false},
        {"undecided", PlayerUser, 1, 0, false, false},
        {"capital lost", PlayerUser, 1, 111, false, true},
        {"eliminated after a win code", PlayerUser, 2, 3, false, true},
        {"not taking part", PlayerNone, 1, 3, false, true},
    };
    for (const Outcome& o : outcomes) {
        CountryRecord& player = state->GetCountry(kPlayer);
        player.player = static_cast<uint8_t>(o.player);
        player.inGame = static_cast<uint16_t>(o.inGame);
        player.result = static_cast<uint16_t>(o.result);
        EXPECT_EQ(o.won, host.HasPlayerCountryWon()) << o.name;
        EXPECT_EQ(o.lost, host.HasPlayerCountryLost()) << o.name;
    }
    // The bundled campaign's first map: a win goes on to map 1, a draw or a loss retries.
    struct Link {
        int map, outcome, kind, target;
    } const links[] = {{1, 0, 3, 1}, {1, 1, 2, -2}, {1, 2, 2, -2}, {3, 0, 1, -2}, {3, 2, 0, -2}};
    for (const Link& l : links) {
        host.Turn().campaignMap = l.map;
        int kind = -1, target = -1;
        host.GetCampaignLink(l.outcome, kind, target);
        EXPECT_EQ(l.kind, kind) << "map " << l.map << " outcome " << l.outcome;
        if (l.target != -2) {
            EXPECT_EQ(l.target, target) << "map " << l.map << " outcome " << l.outcome;
        }
    }
}

// In a campaign every experience gain is divided by the campaign's divisor, rounded up; the
// running game reads both from the game header that the campaign (or its save) brings.
TEST_F(CampaignPlay, ExperienceGainsAreDividedByTheCampaignsDivisor) {
    GameHeaderRecord& header = state->loadedGame.gameHeader;
    ASSERT_EQ(1, header.campaign);
    header.campaignRecord.stageCount = 3;
    state->GetActiveRules().Set(RuleSwitchId::Experience, 1);
    QMRCRulesContext& context = starter->Host().Context();
    EXPECT_TRUE(context.services.IsCampaignGame());
    EXPECT_EQ(3, context.services.GetCampaignExperienceDivisor());
    int troop = -1;
    for (int i = 0; i < state->mapContents.troops.GetUsedCount(kPlayer) && troop < 0; ++i)
        if (!state->GetTroop(kPlayer, i)->IsEmpty()) troop = i;
    ASSERT_GE(troop, 0);
    struct Case {
        const char* name;
        int campaignFlag, divisor, gain;
    } const cases[] = {
        {"a campaign, 10 / 3 rounded up", 1, 3, 4},
        {"a divisor of 1", 1, 1, 10},
        {"no campaign", 0, 3, 10},
    };
    for (const Case& c : cases) {
        header.campaign = static_cast<uint8_t>(c.campaignFlag);
        header.campaignRecord.stageCount = static_cast<int8_t>(c.divisor);
        TroopRecord* t = state->GetTroop(kPlayer, troop);
        t->experience = 100;
        context.troopRules.GainExperienceBase(kPlayer, troop);  // 10 before the divisor
        EXPECT_EQ(100 + c.gain, t->experience) << c.name;
    }
}

TEST_F(CampaignPlay, ClearingTheCountrysTroopsKeepsThemAndZeroesTheirCounters) {
    QMRCTroopTables& troops = state->mapContents.troops;
    const int used = troops.GetUsedCount(kPlayer);
    const int count = troops.CountTroops(kPlayer);
    for (int i = 0; i < used; ++i)
        if (!troops.GetTroop(kPlayer, i)->IsEmpty()) std::memset(troops.GetTroop(kPlayer, i)->orders, 7, 12);
    starter->Host().ClearCountryTroops(kPlayer);
    EXPECT_EQ(used, troops.GetUsedCount(kPlayer));
    EXPECT_EQ(count, troops.CountTroops(kPlayer));
    const uint8_t zero[12] = {};
    for (int i = 0; i < used; ++i)
        EXPECT_EQ(0, std::memcmp(troops.GetTroop(kPlayer, i)->orders, zero, 12)) << i;
    EXPECT_EQ(8, state->GetCountry(kPlayer).state76);
}

}  // namespace

namespace {

TEST_F(CampaignPlay, OnlyACountryInTheGameTakesItsCarriedOverTroops) {
    state->campaignPoolCount = 3;  // as left by the last map
    struct Case {
        const char* name;
        int player, inGame, carried;
    } const cases[] = {
        {"playing", PlayerUser, 1, 3}, {"not taking part", PlayerNone, 1, 0}, {"eliminated", PlayerUser, 2, 0}};
    for (const Case& c : cases) {
        state->GetCountry(kPlayer).player = static_cast<uint8_t>(c.player);
        state->GetCountry(kPlayer).inGame = static_cast<uint16_t>(c.inGame);
        starter->Host().TakeCampaignState();
        EXPECT_TRUE(Turn().campaign) << c.name;
        EXPECT_EQ(1, Turn().campaignMap) << c.name;
        EXPECT_EQ(c.carried, Turn().carriedOverCount) << c.name;
    }
}

}  // namespace
