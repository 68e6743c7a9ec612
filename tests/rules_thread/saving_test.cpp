// Saving the running game and starting a loaded one: the automatic saves of a whole game on
// the bundled bay map, a save that cannot be written, the turn state a loaded game brings
// back, and what play prepares when it starts (HQ hexes, troop lists).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "framework/swError.h"
#include "framework/swFile.h"
#include "game/rules/turn/QMRCTurnStateBlock.h"
#include "support/game_folder.h"
#include "support/prompt_answers.h"
#include "support/temp_folder.h"
#include "playable_game_fixture.h"

namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class GameSaving : public PlayableGameTest {
protected:
    GameSaving() { restoreOptions = true; }
    void SetUp() override {
        PlayableGameTest::SetUp();
        state->options.autoSaveCountry = false;
        state->options.writeHistory = false;
        RemoveAutosaves();
    }
    void TearDown() override {
        starter.reset();  // the thread ends before its saves are removed
        RemoveAutosaves();
        PlayableGameTest::TearDown();
    }
    static std::string TurnSave(int turn) {
        char name[64];
        std::snprintf(name, sizeof name, "save\\autosave\\turn\\start%03dturn.v4m", turn);
        return GameFolder() + name;
    }
    static std::string ScenarioTurnSave(int turn) {
        std::string path = TurnSave(turn);
        path[path.size() - 1] = 's';
        return path;
    }
    static std::string UserEndSave() { return GameFolder() + "save\\autosave\\userend.v4m"; }
    // The history companion of a save: its third-last character 'h'.
    static std::string History(std::string save) {
        save[save.size() - 3] = 'h';
        return save;
    }
    static void RemoveAutosaves() {
        for (int t = 0; t <= 100; ++t) {
            DeleteFileA(TurnSave(t).c_str());
            DeleteFileA(History(TurnSave(t)).c_str());
            DeleteFileA(ScenarioTurnSave(t).c_str());
        }
        for (const std::string& end : {UserEndSave(), std::string(GameFolder() + "save\\autosave\\userend.v4s")}) {
            DeleteFileA(end.c_str());
            DeleteFileA(History(end).c_str());
        }
    }
};

TEST_F(GameSaving, AWholeGameOnTheBayWritesItsAutosavesAndEndsAtTheMapsTurnLimit) {
    LoadMap("map\\bay32.v2m");
    ASSERT_EQ(40, state->loadedGame.mapHeader.turnLimit);
    state->options.autoSave = true;
    state->options.autoSaveCountry = false;
    state->options.writeHistory = true;
    state->GetCountry(0).turnLimitOutcome = 1;
    MakeStarter();
    ASSERT_TRUE(starter->StartGame());
    EXPECT_EQ(40, starter->Host().Turn().turnLimit);
    EXPECT_EQ(GameKindMap, starter->Host().Turn().gameKind);
    ASSERT_TRUE(responder.PumpUntil([&] { return state->gameThread->finished.load(); }, 600000))
        << "stuck in turn " << starter->Host().Turn().turn << " phase " << starter->Host().Turn().phase;
    responder.PumpOnce();

    EXPECT_EQ(41, starter->Host().Turn().turn);  // one above the limit
    EXPECT_EQ(4, state->GetCountry(0).result);   // the time-limit win of the map
    EXPECT_EQ(1, responder.CountMain(MainGameEnd));
    for (int t = 1; t <= 40; ++t) {
        EXPECT_TRUE(FileExists(TurnSave(t).c_str())) << t;
        EXPECT_TRUE(FileExists(History(TurnSave(t)).c_str())) << t;
    }
    EXPECT_FALSE(FileExists(TurnSave(41).c_str()));
    EXPECT_TRUE(FileExists(UserEndSave().c_str()));  // country 0 is played by the user

    // The save of turn 2's opening loads back into the game it was.
    starter->ResetForNewGame();
    const std::string saved = TurnSave(2);
    ASSERT_TRUE(state->ReadSaveGame(saved.c_str()));
    EXPECT_EQ(2, state->turn);
    TempFolder folder;
    const std::string again = folder.Path("again.v4m");
    ASSERT_TRUE(state->WriteSaveGame(again.c_str(), false));
    EXPECT_EQ(ReadBytes(saved), ReadBytes(again));

    responder.silentMap.insert(MapReset);  // the thread waits before its first step
    ASSERT_TRUE(starter->StartGame());
    const QMRCTurnState& turn = starter->Host().Turn();
    EXPECT_EQ(2, turn.turn);
    EXPECT_EQ(PhaseStart, turn.phase);
    EXPECT_EQ(0, turn.currentCountry);
    EXPECT_EQ(40, turn.turnLimit);
    EXPECT_EQ(GameKindMap, turn.gameKind);
    EXPECT_EQ(0, turn.gameOver);
    EXPECT_EQ(2, turn.stats.GetCount());  // the game's start and turn 1; turn 2 records after its save
}

// Every random decision of a game comes from the game's own random pool, which its saves
// carry: a game loaded from one save goes on the same way every time it is loaded.
TEST_F(GameSaving, AGameLoadedFromASavePlaysOnTheSameWayEveryTime) {
    LoadMap("map\\bay32.v2m");
    ASSERT_TRUE(state->randomPool.IsValid());  // the map brought a pool of its own
    state->loadedGame.mapHeader.turnLimit = 7;
    state->GetActiveRules().Set(RuleSwitchId::RandomCountryOrder, 1);  // countries act in a random order every turn
    state->options.autoSave = true;
    MakeStarter();
    auto playToTheEnd = [&] {
        ASSERT_TRUE(starter->StartGame());
        ASSERT_TRUE(responder.PumpUntil([&] { return state->gameThread->finished.load(); }, 300000))
            << "stuck in turn " << starter->Host().Turn().turn << " phase " << starter->Host().Turn().phase;
        responder.PumpOnce();
    };
    playToTheEnd();
    TempFolder folder;
    const std::string saved = folder.Path("turn2.v4m");
    ASSERT_TRUE(CopyFileA(TurnSave(2).c_str(), saved.c_str(), FALSE));
    ASSERT_FALSE(ReadBytes(TurnSave(7)).empty());

    std::string replays[2];
    for (std::string& replay : replays) {
        starter->ResetForNewGame();
        responder.host = &starter->Host();  // the reset made a new host
        DeleteFileA(TurnSave(7).c_str());
        ASSERT_TRUE(state->ReadSaveGame(saved.c_str()));
        const int drawsAtLoad = state->randomPool.Row() * QMRCRandomPool::kDrawsPerRow + state->randomPool.Position();
        playToTheEnd();
        EXPECT_GT(state->randomPool.Row() * QMRCRandomPool::kDrawsPerRow + state->randomPool.Position(), drawsAtLoad)
            << "five turns drew nothing from the pool";
        replay = ReadBytes(TurnSave(7));
        ASSERT_FALSE(replay.empty());
    }
    EXPECT_TRUE(replays[0] == replays[1]) << "two games from one save went apart";
}

TEST_F(GameSaving, WithASaveForEachCountryTheNamesCarryTheCountrysLetter) {
    LoadMap("map\\bay32.v2m");
    state->loadedGame.mapHeader.turnLimit = 2;
    state->options.autoSave = true;
    state->options.autoSaveCountry = true;
    MakeStarter();
    ASSERT_TRUE(starter->StartGame());
    ASSERT_TRUE(responder.PumpUntil([&] { return state->gameThread->finished.load(); }, 120000));
    responder.PumpOnce();
    const std::string folder = GameFolder() + "save\\autosave\\turn\\";
    for (const char* name : {"start001turn_b.v4m", "start001turn_r.v4m", "start002turn_b.v4m", "start002turn_r.v4m"}) {
        EXPECT_TRUE(FileExists((folder + name).c_str())) << name;
        DeleteFileA((folder + name).c_str());
    }
    EXPECT_FALSE(FileExists(TurnSave(1).c_str()));
}

TEST_F(GameSaving, TheBundledScenarioEndsAtItsTurnLimitAndSavesAsAScenario) {
    LoadMap("map\\strait_crisis.v2s");
    ASSERT_EQ(50, state->loadedGame.mapHeader.turnLimit);
    state->options.autoSave = true;
    MakeStarter();
    ASSERT_TRUE(starter->StartGame());
    EXPECT_EQ(GameKindScenario, starter->Host().Turn().gameKind);
    ASSERT_TRUE(responder.PumpUntil([&] { return state->gameThread->finished.load(); }, 600000))
        << "stuck in turn " << starter->Host().Turn().turn << " phase " << starter->Host().Turn().phase;
    responder.PumpOnce();
    EXPECT_EQ(51, starter->Host().Turn().turn);
    EXPECT_EQ(1, responder.CountMain(MainGameEnd));
    EXPECT_TRUE(FileExists(ScenarioTurnSave(50).c_str()));
    EXPECT_FALSE(FileExists(ScenarioTurnSave(51).c_str()));
    EXPECT_FALSE(FileExists(TurnSave(1).c_str()));
}

TEST_F(GameSaving, ASaveThatCannotBeWrittenFailsAndKeepsTheOldFile) {
    LoadMap("map\\bay32.v2m");
    MakeStarter();
    TempFolder folder;
    const std::string path = folder.Path("keep.v4m");
    folder.WriteFile("keep.v4m", "the earlier save");
    ASSERT_TRUE(CreateDirectoryA((path + ".tmp").c_str(), nullptr));  // the new copy cannot be made
    prompts.Push(IDOK);  // the write error
    EXPECT_FALSE(starter->Host().WriteGame(path.c_str(), true));
    EXPECT_EQ("the earlier save", folder.ReadFile("keep.v4m"));
    EXPECT_EQ("", state->loadedGame.lastSavePath);
    RemoveDirectoryA((path + ".tmp").c_str());

    EXPECT_TRUE(starter->Host().WriteGame(path.c_str(), true));
    EXPECT_EQ(0u, folder.ReadFile("keep.v4m").find("VH2004VHE0000002"));
    EXPECT_EQ(path, state->loadedGame.lastSavePath);

    // Relative paths land in the data folder.
    EXPECT_TRUE(starter->Host().SaveGame("save\\autosave\\userend.v4m"));
    EXPECT_TRUE(FileExists(UserEndSave().c_str()));
}

// A save that fails tells the user what failed: the file error's own message (the new copy
// could not be opened), not a write failure made up for every case.
TEST_F(GameSaving, AFailedSaveShowsTheErrorThatStoppedIt) {
    LoadMap("map\\bay32.v2m");
    MakeStarter();
    TempFolder folder;
    const std::string path = folder.Path("blocked.v4m");
    ASSERT_TRUE(CreateDirectoryA((path + ".tmp").c_str(), nullptr));  // the new copy cannot be made
    std::string shown;
    prompts.Push([&](const swCPromptRequest& request) {
        shown = request.text ? request.text : "";
        return IDOK;
    });
    EXPECT_FALSE(starter->Host().WriteGame(path.c_str(), true));
    EXPECT_EQ(swFileErrorText(swCFileError::Open), shown);
    EXPECT_EQ(0u, prompts.Pending());
    // A quiet save (the thread's automatic one) leaves the report to its caller.
    EXPECT_FALSE(starter->Host().WriteGame(path.c_str(), true, true));
    RemoveDirectoryA((path + ".tmp").c_str());
}

// The failure message of a user's save runs a message loop, in which the user may let the
// thread go on to its next automatic save (and then stop the game, waiting for the thread).
TEST_F(GameSaving, AFailedUsersSaveReportsOnlyAfterLettingGoOfTheSaveLock) {
    LoadMap("map\\bay32.v2m");
    MakeStarter();
    TempFolder folder;
    const std::string path = folder.Path("blocked.v4m");
    ASSERT_TRUE(CreateDirectoryA((path + ".tmp").c_str(), nullptr));  // the new copy cannot be made
    std::atomic<bool> saved(false);
    bool autosaveDone = false;
    std::thread autosave;
    prompts.Push([&](const swCPromptRequest&) {
        autosave = std::thread([&] {
            starter->Host().SaveGame("save\\autosave\\userend.v4m");
            saved = true;
        });
        for (DWORD start = GetTickCount(); !saved && GetTickCount() - start < 5000;) Sleep(10);
        autosaveDone = saved;
        return IDOK;
    });
    EXPECT_FALSE(starter->Host().WriteGame(path.c_str(), true));
    if (autosave.joinable()) autosave.join();
    EXPECT_TRUE(autosaveDone) << "the automatic save waited for the message to close";
    EXPECT_EQ(0u, prompts.Pending());
    EXPECT_TRUE(FileExists(UserEndSave().c_str()));
    RemoveDirectoryA((path + ".tmp").c_str());
}

// Without searching every country sees every hex; a saved game keeps no sighting then, so a
// resumed one works it out again before play goes on, not only at the next turn's start.
TEST_F(GameSaving, AResumedGameWithoutSearchingSeesEveryHexAtOnce) {
    LoadMap("map\\bay32.v2m");
    state->GetActiveRules().Set(RuleSwitchId::Search, 0);
    MakeStarter();
    responder.userEndsPhases = false;
    ASSERT_TRUE(starter->StartGame());
    ASSERT_TRUE(responder.PumpUntil([&] { return state->waitingForUser.load(); }, 60000));
    TempFolder folder;
    const std::string path = folder.Path("fog.v4m");
    ASSERT_TRUE(starter->Host().WriteGame(path.c_str(), true, true));
    starter.reset();  // the game stops

    ASSERT_TRUE(state->ReadSaveGame(path.c_str()));
    const int viewer = state->currentSide;
    ASSERT_GE(viewer, 0);
    ASSERT_LT(viewer, 8);
    const int width = state->mapContents.planes.Width(), height = state->mapContents.planes.Height();
    auto unseen = [&] {
        int n = 0;
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column) n += !state->sightingMap->TestBit(viewer, column, row, 0);
        return n;
    };
    ASSERT_GT(unseen(), 0) << "the save held no sighting";
    state->waitingForUser = false;
    MakeStarter();
    ASSERT_TRUE(starter->StartGame());
    ASSERT_TRUE(responder.PumpUntil([&] { return state->waitingForUser.load(); }, 60000));
    EXPECT_EQ(0, unseen());
}

TEST(TurnStateBlock, TheTurnComesBackAsItWasStored) {
    QMRCTurnState turn;
    turn.turn = 12;
    turn.phase = PhaseProduction;
    turn.currentCountry = 3;
    turn.viewingCountry = 5;
    turn.gameOver = 2;
    turn.gameKind = GameKindScenario;
    turn.delegated = true;
    const uint8_t current[8] = {3, 1, 0, 2, 7, 6, 5, 4}, next[8] = {7, 6, 5, 4, 3, 2, 1, 0};
    std::memcpy(turn.currentOrder, current, 8);
    std::memcpy(turn.nextOrder, next, 8);
    uint8_t block[2340] = {};
    StoreTurnStateBlock(turn, block);
    QMRCTurnState back;
    LoadTurnStateBlock(block, back);
    EXPECT_EQ(12, back.turn);
    EXPECT_EQ(PhaseProduction, back.phase);
    EXPECT_EQ(3, back.currentCountry);
    EXPECT_EQ(5, back.viewingCountry);
    EXPECT_EQ(2, back.gameOver);
    EXPECT_EQ(GameKindScenario, back.gameKind);
    EXPECT_TRUE(back.delegated);
    EXPECT_EQ(0, std::memcmp(current, back.currentOrder, 8));
    EXPECT_EQ(0, std::memcmp(next, back.nextOrder, 8));

    // An order that is not the eight countries once each (a damaged file, or the zeros
    // of an old save) becomes 0-7.
    const uint8_t damaged[][8] = {{0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 9}};
    for (const auto& order : damaged) {
        std::memcpy(block + 2204, order, 8);
        LoadTurnStateBlock(block, back);
        for (int s = 0; s < 8; ++s) EXPECT_EQ(s, back.nextOrder[s]);
    }
}

// The running game's turn, phase and current country are the game state's own: what the
// thread writes the windows read at once, and the other way round, with nothing to copy.
TEST_F(GameSaving, TheRunningGameAndTheWindowsReadOneTurnState) {
    QMRCGameStateThreadHost host(*state);
    struct Case {
        const char* name;
        std::atomic<int>& thread;
        std::atomic<int>& game;
    } cases[] = {{"turn", host.Turn().turn, state->turn},
                 {"phase", host.Turn().phase, state->phase},
                 {"current country", host.Turn().currentCountry, state->currentSide}};
    for (const Case& c : cases) {
        c.thread = 6;
        EXPECT_EQ(6, c.game.load()) << c.name << " written by the thread";
        c.game = 3;
        EXPECT_EQ(3, c.thread.load()) << c.name << " written by the game state";
    }
}

// A loaded game's turn comes from the game state, where the loader and the start put it
// (the start moves the current country on to a user's); the rest from the saved block.
TEST_F(GameSaving, ALoadedGameKeepsTheCountryTheStartChoseAndTheRestOfTheSavedTurn) {
    QMRCTurnState saved;
    saved.turn = 4;
    saved.phase = PhaseSupply;
    saved.currentCountry = 1;  // a computer's turn was saved
    saved.viewingCountry = 2;
    saved.delegated = true;
    StoreTurnStateBlock(saved, state->loadedGame.turnState);
    state->turn = 4;
    state->phase = PhaseSupply;
    state->currentSide = 0;  // the start went on to the user's country
    QMRCGameStateThreadHost host(*state);
    host.TakeTurnFromGame();
    EXPECT_EQ(4, host.Turn().turn);
    EXPECT_EQ(PhaseSupply, host.Turn().phase);
    EXPECT_EQ(0, host.Turn().currentCountry);
    EXPECT_EQ(0, state->currentSide);
    EXPECT_EQ(2, host.Turn().viewingCountry);
    EXPECT_TRUE(host.Turn().delegated);
}

// The attack areas are not saved: a resumed game works them out as it starts, so that the
// first move after the load meets the enemy's areas (interception) and the map shows them,
// as they were when the game was saved.
TEST_F(GameSaving, AResumedGameHasItsAttackAreasBeforeItsFirstAction) {
    auto paintedHexes = [&] {
        int painted = 0;
        const QMRCDetectionLayers& areas = *state->detectionLayers;
        for (int row = 0; row < areas.Height(); ++row)
            for (int column = 0; column < areas.Width(); ++column)
                for (int layer = 0; layer < 8; ++layer) painted += areas.GetLayerByte(column, row, layer) != 0;
        return painted;
    };

    LoadMap("map\\five_rivers.v2s");
    state->turn = 3;
    state->phase = PhaseAction;
    TempFolder folder;
    const std::string path = folder.Path("resumed.v4s");
    ASSERT_TRUE(state->WriteSaveGame(path.c_str(), false));
    ASSERT_TRUE(state->ReadSaveGame(path.c_str()));
    ASSERT_NE(nullptr, state->detectionLayers);
    ASSERT_EQ(0, paintedHexes()) << "the layers come fresh from the load";
    MakeStarter();
    responder.silentMap.insert(MapReset);  // the thread waits before its first step
    ASSERT_TRUE(starter->StartGame());
    EXPECT_GT(paintedHexes(), 0) << "the troops' attack areas are painted before anyone acts";
}

// A map starts with every troop of the countries whole: each member it has at its full
// strength, with its mode's ammunition and fuel; a resumed game keeps what was saved.
TEST_F(GameSaving, AMapStartsWithItsTroopsRefilledAndAResumedGameKeepsItsLosses) {
    LoadMap("map\\five_rivers.v2s");
    int side = -1, index = -1;
    for (int c = 0; c < 8 && side < 0; ++c)
        if (state->TakesPart(c))
            for (int i = 0; i < state->mapContents.troops.GetUsedCount(c) && side < 0; ++i) {
                const TroopRecord* t = state->GetTroop(c, i);
                const WeaponRecord* w = t && !t->IsEmpty() ? state->FindWeapon(t->weaponId) : nullptr;
                if (w && w->memberStrength > 1 && w->modes[t->weaponMode].fuel > 1) side = c, index = i;
            }
    ASSERT_GE(side, 0) << "the scenario has a troop to weaken";
    const WeaponRecord& weapon = *state->FindWeapon(state->GetTroop(side, index)->weaponId);
    auto weaken = [&] {
        TroopRecord& t = *state->GetTroop(side, index);
        t.members[0] = 1;
        t.fuel = 1;
    };
    weaken();
    MakeStarter();
    responder.silentMap.insert(MapReset);  // the thread waits before its first step
    ASSERT_TRUE(starter->StartNewMap());
    const TroopRecord& started = *state->GetTroop(side, index);
    EXPECT_EQ(weapon.memberStrength, started.members[0]);
    EXPECT_EQ(weapon.modes[started.weaponMode].fuel, started.fuel);

    starter->ResetForNewGame();
    responder.host = &starter->Host();
    LoadMap("map\\five_rivers.v2s");
    weaken();
    state->turn = 3;
    TempFolder folder;
    const std::string path = folder.Path("weakened.v4s");
    ASSERT_TRUE(state->WriteSaveGame(path.c_str(), false));
    ASSERT_TRUE(state->ReadSaveGame(path.c_str()));
    ASSERT_TRUE(starter->StartGame());
    EXPECT_EQ(1, state->GetTroop(side, index)->members[0]);
    EXPECT_EQ(1, state->GetTroop(side, index)->fuel);
}

// What play prepares as it starts, on the bundled scenario of the five rivers.
TEST_F(GameSaving, ANewGameFindsEachCountrysHqAndBuildsItsLists) {
    LoadMap("map\\five_rivers.v2s");
    for (int c = 0; c < 8; ++c) state->GetCountry(c).hqColumn = state->GetCountry(c).hqRow = 999;
    MakeStarter();
    responder.silentMap.insert(MapReset);
    ASSERT_TRUE(starter->StartGame());
    EXPECT_EQ(50, starter->Host().Turn().turnLimit);
    EXPECT_EQ(GameKindScenario, starter->Host().Turn().gameKind);
    int checked = 0;
    for (int c = 0; c < 8; ++c) {
        const CountryRecord& country = state->GetCountry(c);
        if (country.player == PlayerNone) {
            EXPECT_EQ(999, country.hqColumn) << c;  // only countries taking part get one
            continue;
        }
        // Its first capital in map order.
        int column = -1, row = -1;
        const QMRCMapPlanes& planes = state->mapContents.planes;
        for (int r = 0; r < planes.Height() && column < 0; ++r)
            for (int k = 0; k < planes.Width() && column < 0; ++k) {
                const LandRecord* land = state->FindLand(state->GetEffectiveLandType(*planes.Cell(k, r)));
                const HexOccupancyRecord* hex = state->mapContents.planes.Occupancy(k, r);
                if (land && land->kind == LandKindCapital && hex->building &&
                    state->mapContents.buildings[hex->building - 1].owner == c + 1)
                    column = k, row = r;
            }
        ASSERT_GE(column, 0) << c;
        EXPECT_EQ(column, country.hqColumn) << c;
        EXPECT_EQ(row, country.hqRow) << c;
        EXPECT_EQ(static_cast<size_t>(state->mapContents.troops.GetUsedCount(c)),
                  state->mapContents.troops.GetSideTroopList(c).size()) << c;
        ++checked;
    }
    EXPECT_EQ(5, checked);
    for (int c = 0; c < 8; ++c)
        for (int e = 0; e < 100; e += 33) {
            EXPECT_EQ(c, state->destroyedTroopList[c][e].country);
            EXPECT_EQ(e, state->destroyedTroopList[c][e].entry);
        }
}

// The HQ hex rules on a small map of plain ground.
class HqHex : public GameSaving {
protected:
    void SetUp() override {
        GameSaving::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakePlainMap(8, 8));
        CountryRecord& country = state->GetCountry(0);
        country.player = PlayerUser;
        country.inGame = 1;
        for (int t = 0; t < state->GetLandCount(); ++t) {
            const LandRecord* land = state->FindLand(t);
            if (land->kind == LandKindCapital && capital < 0) capital = t;
            if (land->kind > LandKindCapital && land->income > 0 && (rich < 0 || land->income > state->FindLand(rich)->income))
                rich = t;
        }
        for (int t = 0; t < state->GetLandCount(); ++t) {
            const LandRecord* land = state->FindLand(t);
            if (land->kind > LandKindCapital && rich >= 0 && land->income < state->FindLand(rich)->income && poor < 0)
                poor = t;
        }
        for (int p = 0; p < state->GetWeaponCount() && hqWeapon < 0; ++p)
            if (state->GetWeaponAt(p).unitClass == UnitClassHeadquarters) hqWeapon = state->GetWeaponAt(p).id;
        ASSERT_GE(capital, 0);
        ASSERT_GE(rich, 0);
        ASSERT_GE(poor, 0);
        ASSERT_GE(hqWeapon, 0);
        MakeStarter();
    }

public:  // the arrangements of the case table use these
    void AddBuilding(int land, int column, int row, int owner = 1) {
        BuildingRecord b = {};
        b.landType = static_cast<uint8_t>(land);
        b.owner = static_cast<uint8_t>(owner);
        b.column = column;
        b.row = row;
        state->mapContents.buildings.push_back(b);
        state->mapContents.planes.Cell(column, row)->landType = static_cast<uint8_t>(land);
        state->mapContents.planes.Occupancy(column, row)->building =
            static_cast<uint16_t>(state->mapContents.buildings.size());
    }
    void AddHqTroop(int column, int row) {
        TroopRecord t = {};
        t.SetState(TroopRecord::kOnMap);
        t.weaponId = static_cast<uint16_t>(hqWeapon);
        t.column = static_cast<uint8_t>(column);
        t.row = static_cast<uint8_t>(row);
        state->mapContents.troops.AddTroop(0, t);
    }
    void AddTarget(int column, int row) {
        MapLabelRecord label = {};
        std::strcpy(label.text, "target");
        label.column = static_cast<uint8_t>(column);
        label.row = static_cast<uint8_t>(row);
        label.objective = 1;
        int slot = state->mapContents.planes.AddMapLabel(label);
        state->mapContents.planes.Occupancy(column, row)->label = static_cast<uint16_t>(slot + 1);
    }
    int capital = -1, rich = -1, poor = -1, hqWeapon = -1;
};

TEST_F(HqHex, FromTheCapitalTheHqTroopTheBestBuildingOrTheCentre) {
    struct Case {
        const char* what;
        void (*arrange)(HqHex&);
        int current[2];
        int expected[2];
    } cases[] = {
        {"the first capital in map order",
         [](HqHex& t) {
             t.AddHqTroop(1, 1);
             t.AddBuilding(t.capital, 2, 6);
             t.AddBuilding(t.capital, 5, 2);
             t.AddBuilding(t.capital, 3, 3, 2);  // another country's
         },
         {0, 0}, {5, 2}},
        {"the headquarters troop without a capital",
         [](HqHex& t) {
             t.AddBuilding(t.rich, 6, 1);
             t.AddHqTroop(3, 5);
         },
         {0, 0}, {3, 5}},
        {"the building of the highest income",
         [](HqHex& t) {
             t.AddBuilding(t.poor, 2, 2);
             t.AddBuilding(t.rich, 6, 1);
         },
         {0, 0}, {6, 1}},
        {"a victory target outweighs income",
         [](HqHex& t) {
             t.AddBuilding(t.poor, 2, 2);
             t.AddBuilding(t.rich, 6, 1);
             t.AddTarget(2, 2);
         },
         {0, 0}, {2, 2}},
        {"among equals the current HQ stays",
         [](HqHex& t) {
             t.AddBuilding(t.rich, 1, 6);
             t.AddBuilding(t.rich, 6, 6);
         },
         {6, 6}, {6, 6}},
        {"nothing at all: the map centre", [](HqHex&) {}, {0, 0}, {4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state->mapContents.buildings.clear();
        state->mapContents.troops.ClearAll();
        state->mapContents.planes.ClearMapLabels();
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column) {
                state->mapContents.planes.Cell(column, row)->landType = 1;
                HexOccupancyRecord* hex = state->mapContents.planes.Occupancy(column, row);
                hex->building = hex->label = 0;
            }
        c.arrange(*this);
        state->GetCountry(0).hqColumn = static_cast<uint16_t>(c.current[0]);
        state->GetCountry(0).hqRow = static_cast<uint16_t>(c.current[1]);
        starter->Host().UpdateHqHexes();
        EXPECT_EQ(c.expected[0], state->GetCountry(0).hqColumn);
        EXPECT_EQ(c.expected[1], state->GetCountry(0).hqRow);
    }
}

TEST_F(HqHex, EachCountrysTurnStartFollowsItsCapital) {
    AddBuilding(capital, 5, 2);
    starter->Host().PrepareCountryTurn(0);
    EXPECT_EQ(5, state->GetCountry(0).hqColumn);
    EXPECT_EQ(2, state->GetCountry(0).hqRow);
    state->mapContents.buildings[0].owner = 2;  // taken by country 1
    starter->Host().PrepareCountryTurn(0);
    EXPECT_EQ(4, state->GetCountry(0).hqColumn);
    EXPECT_EQ(4, state->GetCountry(0).hqRow);
}

}  // namespace
