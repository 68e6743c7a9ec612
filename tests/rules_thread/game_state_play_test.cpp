// Play on the real game state: the bundled master data, a small map set up by hand, the
// starter's preparation of a new game, and turns run by the thread against the responder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "game/rules/turn/QMRCGameStarter.h"
#include "game/rules/services/QMRCHeadlessWindowServices.h"
#include "game/rules/victory/QMRCGameStateVictoryHost.h"
#include "gamedata/QMRCGameLoader.h"
#include "support/temp_folder.h"
#include "playable_game_fixture.h"

namespace {

const int kMapSize = 8;

class GameStatePlay : public PlayableGameTest {
protected:
    void SetUp() override {
        PlayableGameTest::SetUp();
        for (int p = 0; p < state->GetWeaponCount() && weaponId < 0; ++p)
            // A ground weapon: the troops carry no fuel, and aircraft without fuel crash.
            if (state->GetWeaponAt(p).members > 0 && state->GetWeaponAt(p).altitude == 3)
                weaponId = state->GetWeaponAt(p).id;
        capitalLand = FindLandOfKind(LandKindCapital);
        ASSERT_GE(weaponId, 0);
        ASSERT_GE(capitalLand, 0);
        MakeMap();
    }

    // Plain ground; countries 0 and 1 played by users, country 2 left out of the game.
    void MakeMap() {
        ASSERT_NO_FATAL_FAILURE(MakePlainMap(kMapSize, kMapSize));
        for (int c = 0; c < 3; ++c) SetUpCountry(c, c < 2 ? PlayerUser : PlayerNone);
    }

    int AddTroop(int side, int column, int row, bool onHex = true) {
        TroopRecord t = {};
        t.SetState(TroopRecord::kOnMap);
        t.weaponId = static_cast<uint16_t>(weaponId);
        t.column = static_cast<uint8_t>(column);
        t.row = static_cast<uint8_t>(row);
        for (int m = 0; m < 5; ++m) t.members[m] = 10;
        int index = state->mapContents.troops.AddTroop(side, t);
        if (onHex) {
            HexOccupancyRecord* hex = state->mapContents.planes.Occupancy(column, row);
            hex->slotSide[3] = static_cast<uint16_t>(side + 1);
            hex->slotIndex[3] = static_cast<uint16_t>(index);
        }
        return index;
    }

    int weaponId = -1;
    int capitalLand = -1;
};

TEST_F(GameStatePlay, NewGameDropsWhatBelongsToCountriesLeftOut) {
    AddTroop(0, 1, 1);
    AddTroop(1, 6, 6);
    AddTroop(2, 3, 3);
    state->mapContents.planes.Cell(3, 3)->territory = 3;  // country 2's land
    state->mapContents.planes.Cell(1, 1)->territory = 1;
    // Country 2's capital, holding a troop of country 0.
    int stored = AddTroop(0, 4, 4, false);
    state->GetTroop(0, stored)->flags |= TroopRecord::kStored;
    BuildingRecord capital = {};
    capital.landType = static_cast<uint8_t>(capitalLand);
    capital.owner = 3;
    capital.column = 4;
    capital.row = 4;
    capital.storage[0].side = 1;
    capital.storage[0].index = static_cast<uint16_t>(stored);
    // and civilians, who are no country's loss
    int civilian = AddTroop(CivilianSide, 4, 4, false);
    state->GetTroop(CivilianSide, civilian)->flags |= TroopRecord::kStored;
    capital.storage[1].side = CivilianSide + 1;
    capital.storage[1].index = static_cast<uint16_t>(civilian);
    state->mapContents.buildings.push_back(capital);
    state->mapContents.planes.Cell(4, 4)->landType = static_cast<uint8_t>(capitalLand);
    capital.storage[1] = {};
    capital.owner = 2;  // country 1's capital stays
    capital.column = capital.row = 6;
    capital.storage[0] = {};
    state->mapContents.buildings.push_back(capital);
    state->mapContents.planes.Cell(6, 6)->landType = static_cast<uint8_t>(capitalLand);

    state->StartGame();

    EXPECT_EQ(0, state->mapContents.troops.GetUsedCount(2));
    EXPECT_EQ(0, state->mapContents.planes.Occupancy(3, 3)->slotSide[3]);
    EXPECT_EQ(1, state->mapContents.planes.Occupancy(1, 1)->slotSide[3]);
    EXPECT_EQ(0, state->mapContents.planes.Cell(3, 3)->territory);
    EXPECT_EQ(1, state->mapContents.planes.Cell(1, 1)->territory);
    const BuildingRecord& b = state->mapContents.buildings[0];
    EXPECT_EQ(0, b.owner);
    EXPECT_EQ(0, b.storage[0].side);
    EXPECT_TRUE(state->GetTroop(0, stored)->IsEmpty());
    EXPECT_EQ(5, state->GetCountry(0).membersLost);  // its live members
    EXPECT_FALSE(state->GetTroop(CivilianSide, civilian)->IsEmpty());
    EXPECT_EQ(CivilianSide + 1, b.storage[1].side);
    ASSERT_GE(state->specialLands.largeCity, 0);
    EXPECT_EQ(state->specialLands.largeCity, b.landType);
    EXPECT_EQ(state->specialLands.largeCity, state->mapContents.planes.Cell(4, 4)->landType);
    EXPECT_EQ(2, state->mapContents.buildings[1].owner);
    EXPECT_EQ(capitalLand, state->mapContents.buildings[1].landType);
    EXPECT_EQ(0x02, state->capitalCountryMask);
}

TEST_F(GameStatePlay, UsersPlayTurnsToTheLimitAndTheGameResetsCleanly) {
    AddTroop(0, 1, 1);
    AddTroop(1, 6, 6);
    starter.reset(new QMRCGameStarter(*state, windows));
    state->loadedGame.mapHeader.turnLimit = 3;  // the thread takes it from the map
    state->GetCountry(0).turnLimitOutcome = 1;
    state->GetCountry(1).turnLimitOutcome = 2;
    responder.host = &starter->Host();
    ASSERT_TRUE(starter->StartGame());
    ASSERT_TRUE(state->gameRunning);

    ASSERT_TRUE(responder.PumpUntil([&] { return state->gameThread->finished.load(); }, 30000))
        << "stuck in turn " << starter->Host().Turn().turn << " phase " << starter->Host().Turn().phase;
    responder.PumpOnce();
    EXPECT_EQ(4, starter->Host().Turn().turn);  // one above the limit
    EXPECT_EQ(4, state->GetCountry(0).result);
    EXPECT_EQ(104, state->GetCountry(1).result);
    EXPECT_EQ(1, responder.CountMain(MainGameEnd));
    EXPECT_GE(state->turn.load(), 3);  // what the windows read

    starter->ResetForNewGame();
    EXPECT_EQ(nullptr, state->gameThread);
    EXPECT_FALSE(state->gameRunning);
    EXPECT_EQ(0, state->mapContents.troops.GetUsedCount(0));
    EXPECT_EQ(0, starter->Host().Turn().turn);
}

TEST_F(GameStatePlay, AShortGameRunsThroughTheHeadlessWindowServicesThatStayAcrossAReset) {
    AddTroop(0, 1, 1);
    AddTroop(1, 6, 6);
    starter.reset(new QMRCGameStarter(*state, windows));
    QMRCHeadlessWindowServices headless;
    starter->SetWindowServices(&headless);
    state->loadedGame.mapHeader.turnLimit = 2;
    responder.host = &starter->Host();
    ASSERT_TRUE(starter->StartGame());
    ASSERT_TRUE(responder.PumpUntil([&] { return state->gameThread->finished.load(); }, 30000))
        << "stuck in turn " << starter->Host().Turn().turn << " phase " << starter->Host().Turn().phase;
    responder.PumpOnce();
    EXPECT_EQ(3, starter->Host().Turn().turn);
    // The thread's refresh requests and music went to the headless services, nowhere else.
    EXPECT_GT(headless.CallCount("Refresh"), 0);
    EXPECT_GT(headless.CallCount("RequestBgm"), 0);
    EXPECT_TRUE(headless.Errors().empty());
    EXPECT_EQ(&headless, &starter->WindowServices());

    starter->ResetForNewGame();
    EXPECT_EQ(&headless, &starter->WindowServices());  // a reset keeps the windows' services
    starter->SetWindowServices(nullptr);
    EXPECT_NE(&headless, &starter->WindowServices());
}

TEST_F(GameStatePlay, ResetStopsAGameWaitingForTheUser) {
    AddTroop(0, 1, 1);
    AddTroop(1, 6, 6);
    starter.reset(new QMRCGameStarter(*state, windows));
    state->loadedGame.mapHeader.turnLimit = 50;
    responder.host = &starter->Host();
    ASSERT_TRUE(starter->StartGame());
    ASSERT_TRUE(responder.PumpUntil([&] { return starter->Host().Turn().turn >= 2; }, 30000));
    responder.userEndsPhases = false;
    ASSERT_TRUE(responder.PumpUntil([&] { return state->waitingForUser.load(); }, 30000));

    DWORD start = GetTickCount();
    starter->ResetForNewGame();
    EXPECT_LT(GetTickCount() - start, 5000u);
    EXPECT_EQ(nullptr, state->gameThread);
    EXPECT_EQ(0, state->GetCountry(0).result);  // stopped, not decided
}

// Country 1 holds a capital at (6, 6) with one of its troops stored inside, and a troop on
// (5, 5); country 0 acts in its action phase.
class GameStateDefeat : public GameStatePlay {
protected:
    void SetUp() override {
        GameStatePlay::SetUp();
        AddTroop(0, 1, 1);
        fielded = AddTroop(1, 5, 5);
        stored = AddTroop(1, 6, 6, false);
        state->GetTroop(1, stored)->flags |= TroopRecord::kStored;
        BuildingRecord capital = {};
        capital.landType = static_cast<uint8_t>(capitalLand);
        capital.owner = 2;
        capital.column = capital.row = 6;
        capital.storage[0].side = 2;
        capital.storage[0].index = static_cast<uint16_t>(stored);
        state->mapContents.buildings.push_back(capital);
        state->mapContents.planes.Cell(6, 6)->landType = static_cast<uint8_t>(capitalLand);
        turn.phase = PhaseAction;
        turn.currentCountry = 0;
    }
    BuildingRecord& Capital() { return state->mapContents.buildings[0]; }
    QMRCTurnState turn;
    QMRCGameStateVictoryHost host{*state, turn};
    int fielded = -1, stored = -1;
};

TEST_F(GameStateDefeat, ALostCapitalEliminatesItsCountry) {
    Capital().destroyed = 1;
    int flags = ChangeBuildingOwner;
    EXPECT_NE(0, CheckVictory(host, turn, flags, 0x02));

    EXPECT_EQ(ResultCapitalLost, state->GetCountry(1).result);
    EXPECT_EQ(2, state->GetCountry(1).inGame);
    EXPECT_EQ(0, state->mapContents.troops.GetUsedCount(1));
    EXPECT_EQ(0, state->mapContents.planes.Occupancy(5, 5)->slotSide[3]);
    EXPECT_EQ(1, state->mapContents.planes.Occupancy(1, 1)->slotSide[3]);
    // The capital became a large city of the acting country, emptied.
    EXPECT_EQ(state->specialLands.largeCity, Capital().landType);
    EXPECT_EQ(state->specialLands.largeCity, state->mapContents.planes.Cell(6, 6)->landType);
    EXPECT_EQ(1, Capital().owner);
    EXPECT_EQ(0, Capital().storage[0].side);
    EXPECT_TRUE(IsWinResult(state->GetCountry(0).result));
}

TEST_F(GameStateDefeat, ALostCapitalGoesToWhoeverTookItInThatPhase) {
    struct Case { const char* name; int phase; int current; int acting; int lastAttacker; int owner; };
    const Case cases[] = {
        {"country 0 acting in its phase", PhaseAction, 0, 0, 255, 1},
        {"missile of country 0", PhaseMissile, 0, 0, 255, 1},
        {"missile by its table code", PhaseMissile, 0, QMRCTroopTables::kMissileSideBase, 255, 1},
        {"loser's own phase, attacked by 0", PhaseAction, 1, 1, 0, 1},
        {"loser's own phase, no attacker", PhaseAction, 1, 1, 255, 0},
        {"loser's own missile", PhaseMissile, 1, 1, 255, 0},
        {"outside play", PhaseSupply, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Capital().destroyed = 1;
        turn.phase = c.phase;
        turn.currentCountry = c.current;
        QMRCGameStateVictoryHost fresh(*state, turn);
        fresh.SetActors(c.acting, c.lastAttacker);
        int flags = ChangeBuildingOwner;
        CheckVictory(fresh, turn, flags, 0x02);
        EXPECT_EQ(ResultCapitalLost, state->GetCountry(1).result);
        EXPECT_EQ(state->specialLands.largeCity, Capital().landType);
        EXPECT_EQ(c.owner, Capital().owner);
    }
}

TEST_F(GameStateDefeat, AnIntactCapitalOrACountryOutsideTheMaskStands) {
    struct Case { const char* name; bool destroyed; uint8_t mask; };
    const Case cases[] = {{"intact capital", false, 0x02}, {"not in the mask", true, 0x04}};
    for (const Case& c : cases) {
        Capital().destroyed = c.destroyed ? 1 : 0;
        int flags = ChangeBuildingOwner;
        EXPECT_EQ(0, CheckVictory(host, turn, flags, c.mask)) << c.name;
        EXPECT_EQ(1, state->GetCountry(1).inGame) << c.name;
        EXPECT_EQ(2, Capital().owner) << c.name;
    }
}

TEST_F(GameStateDefeat, ACountryWithNoTroopOnTheMapIsAnnihilatedUnlessAllAreInProduction) {
    struct Case { const char* name; bool producing; int result; };
    const Case cases[] = {{"all in production", true, ResultUndecided},
                          {"none left", false, ResultAnnihilated}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        for (int index : {fielded, stored}) {
            TroopRecord* t = state->GetTroop(1, index);
            if (c.producing)
                t->flags |= TroopRecord::kProducing;
            else
                std::memset(t, 0, sizeof(TroopRecord));  // destroyed, the table keeps its count
        }
        QMRCGameStateVictoryHost fresh(*state, turn);
        int flags = ChangeTroopsMoved;
        CheckVictory(fresh, turn, flags, 0);
        EXPECT_EQ(c.result, state->GetCountry(1).result);
        EXPECT_EQ(c.producing ? 1 : 2, state->GetCountry(1).inGame);
    }
}

}  // namespace

namespace {

// A resumed game's troops keep no more than their weapons give now (a save made with other
// weapon data): each member's strength at most the weapon's, no members past its count.
TEST_F(GameStatePlay, AResumedGameCapsItsTroopsAtTheirWeapons) {
    const WeaponRecord* weapon = state->FindWeapon(weaponId);
    ASSERT_NE(nullptr, weapon);
    ASSERT_LT(weapon->memberStrength, 255);
    const int index = AddTroop(0, 1, 1);
    AddTroop(1, 6, 6);
    TroopRecord& t = *state->GetTroop(0, index);
    for (uint8_t& m : t.members) m = 255;
    state->turn = 3;  // a saved game under way
    state->phase = PhaseAction;
    state->currentSide = 0;
    state->loadedGame.mapHeader.turnLimit = 50;
    starter.reset(new QMRCGameStarter(*state, windows));
    responder.host = &starter->Host();
    responder.userEndsPhases = false;
    ASSERT_TRUE(starter->StartGame());
    std::vector<int> members(t.members, t.members + TroopRecord::kMaxMembers);
    starter->ResetForNewGame();
    for (int m = 0; m < TroopRecord::kMaxMembers; ++m)
        EXPECT_EQ(m < weapon->members ? weapon->memberStrength : 0, members[m]) << m;
}

}  // namespace

namespace {

// A reinforcement still to arrive exists: it counts for the destruction goal from the start.
TEST_F(GameStatePlay, TroopsStillToArriveCountForTheDestructionGoal) {
    AddTroop(0, 1, 1);
    AddTroop(1, 6, 6);
    const int later = AddTroop(1, 6, 5, false);
    state->GetTroop(1, later)->SetState(5);  // arrives at the start of turn 5
    state->GetTroop(1, later)->condition |= 0x01;
    state->GetCountry(0).destructionCondition = 1;  // someone plays for their destruction
    state->StartGame();
    EXPECT_EQ(1, state->conditionTroopCount[1]);
    EXPECT_EQ(1, state->CountConditionTroops(1));
}

}  // namespace

namespace {

// A campaign's next map starts as a map the user picks does: every troop of the countries at
// full strength with its weapon's mode, and its live members kept as its complement, so that
// what it lacks later is counted against the new map's start. The campaign here is the bundled
// one with a troop of its second map left short of strength by its author.
TEST_F(GameStatePlay, ACampaignsNextMapStartsWithItsTroopsRefilled) {
    TempFolder folder;
    std::ifstream bundled(GameFolder() + "map\\three_bridges.v2c", std::ios::binary);
    std::string campaign((std::istreambuf_iterator<char>(bundled)), std::istreambuf_iterator<char>());
    ASSERT_GT(campaign.size(), 20u + 3 * 12u);
    auto word = [](const std::string& bytes, size_t at) {
        int32_t value;
        std::memcpy(&value, bytes.data() + at, 4);
        return static_cast<size_t>(value);
    };
    const size_t map1 = word(campaign, 20 + 2 * 12);  // entry 2: the second embedded map
    ASSERT_LT(map1 + 20 + 7 * 12, campaign.size());
    const size_t troops0 = map1 + word(campaign, map1 + 20 + 6 * 12);  // its section 6: side 0's troops
    ASSERT_GT(word(campaign, map1 + 20 + 6 * 12 + 8), 0u) << "side 0 has troops there";
    TroopRecord damaged;
    std::memcpy(&damaged, campaign.data() + troops0, sizeof damaged);
    const WeaponRecord* weapon = state->FindWeapon(damaged.weaponId);
    ASSERT_NE(nullptr, weapon);
    ASSERT_GT(weapon->memberStrength, 1);
    ASSERT_NE(0, damaged.members[0]);
    damaged.members[0] = 1;
    std::memcpy(&campaign[troops0], &damaged, sizeof damaged);
    folder.WriteFile("damaged.v2c", campaign);

    MakeStarter();
    bool started = false;
    starter->Host().startLoadedMap = [&started] { started = true; };  // no thread for this test
    QMRCGameLoader loader(*state, state->loadedGame);
    ASSERT_TRUE(loader.OpenCampaign(folder.Path("damaged.v2c").c_str()));
    ASSERT_TRUE(starter->Host().LoadNextCampaignMap(1));
    EXPECT_TRUE(started);
    int troops = 0;
    for (int side = 0; side < CountryCount; ++side)
        for (int i = 0; i < state->mapContents.troops.GetUsedCount(side); ++i) {
            const TroopRecord& t = *state->GetTroop(side, i);
            if (t.IsEmpty()) continue;
            const WeaponRecord* w = state->FindWeapon(t.weaponId);
            ASSERT_NE(nullptr, w);
            SCOPED_TRACE(std::to_string(side) + "." + std::to_string(i));
            ++troops;
            EXPECT_EQ(t.CountMembers(), t.memberComplement);
            for (int m = 0; m < TroopRecord::kMaxMembers; ++m) {
                if (t.members[m]) {
                    EXPECT_EQ(int{w->memberStrength}, int{t.members[m]}) << m;
                }
            }
        }
    EXPECT_GT(troops, 0);
}

}  // namespace
