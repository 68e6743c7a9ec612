// The map model inside the game state: its tables read through the rules' queries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "framework/swApplication.h"
#include "framework/swSettings.h"
#include "game/rules/gamestate/QMRCGameStateServices.h"
#include "game/rules/services/QMRCHeadlessWindowServices.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/QMRCTroopRules.h"
#include "support/game_folder.h"
#include "support/prompt_answers.h"
#include "support/temp_folder.h"

namespace {

// The game state of the program and its data folder for one test.
class GameStateTest : public ::testing::Test {
protected:
    void UseDataFolder(const std::string& folder) {
        theApp.document = state.get();
        SetDataFolderOverride(folder.c_str());
    }
    void TearDown() override {
        theApp.document = nullptr;
        SetDataFolderOverride(nullptr);
    }
    std::unique_ptr<QMRCGameState> state{new QMRCGameState};
};

TEST_F(GameStateTest, SoundNamesOfAnthemsMusicAndFanfares) {
    UseDataFolder("C:\\hexfront\\");
    state->musicPaths = {"bgm\\a.wav", "bgm\\b.mid", "bgm\\c.wav"};
    state->countries[2].anthem = 52;
    state->countries[3].anthem = 60;  // past the music list
    struct Case { int number; const char* path; };
    const Case cases[] = {
        {3, "C:\\hexfront\\bgm\\c.wav"}, {4, ""},
        {9, "C:\\hexfront\\wave\\VICTORY.wav"}, {10, "C:\\hexfront\\wave\\DEFEAT.wav"},
        {11, "C:\\hexfront\\wave\\OPENING.wav"}, {12, "C:\\hexfront\\wave\\ENDING.wav"},
        {0, "C:\\hexfront\\wave\\START.wav"}, {13, "C:\\hexfront\\wave\\START.wav"},
    };
    for (const Case& c : cases) {
        std::string path = "unchanged";
        state->GetSoundFileName(c.number, path);
        EXPECT_EQ(c.path, path) << c.number;
    }
    state->anthemFiles = {"anthem\\japan.wav"};
    state->countries[0].anthem = 0;
    std::string path;
    state->GetSoundFileName(1, path);
    EXPECT_EQ("C:\\hexfront\\anthem\\japan.wav", path);
}

TEST_F(GameStateTest, MusicListLeavesOutAnthemsAndIsRebuiltWhole) {
    TempFolder folder;
    CreateDirectoryA(folder.Path("bgm").c_str(), nullptr);
    folder.WriteFile("bgm\\March.WAV", "x");
    folder.WriteFile("bgm\\waltz.mid", "x");
    folder.WriteFile("bgm\\anthem1.wav", "x");
    folder.WriteFile("bgm\\notes.txt", "x");
    UseDataFolder(folder.Path() + "\\");
    state->anthemFiles = {"bgm\\anthem1.wav"};
    state->LoadBgmList();
    state->LoadBgmList();
    EXPECT_EQ((std::vector<std::string>{"march.wav", "waltz.mid"}), state->musicNames);
    EXPECT_EQ((std::vector<std::string>{"bgm\\march.wav", "bgm\\waltz.mid"}), state->musicPaths);
}

TEST_F(GameStateTest, EffectiveTerrainOfRiverHexes) {
    state->specialLands.river = 1;
    state->specialLands.deepRiver = 2;
    state->specialLands.frozenRiver = 3;
    MapCellRecord cell{};
    cell.landType = 7;
    EXPECT_EQ(7, state->GetEffectiveLandType(cell));
    cell.river = 0x04;
    EXPECT_EQ(1, state->GetEffectiveLandType(cell));
    cell.river = 0x04 | (1 << 6);
    EXPECT_EQ(2, state->GetEffectiveLandType(cell));
    cell.river = 0x04 | (2 << 6);
    EXPECT_EQ(3, state->GetEffectiveLandType(cell));
    cell.river = 0x04 | (5 << 6);  // an unknown kind flows as a river
    EXPECT_EQ(1, state->GetEffectiveLandType(cell));
}

TEST_F(GameStateTest, ObjectiveAndGoalHexes) {
    QMRCMapContents& map = state->mapContents;
    map.planes.SetMapSize(10, 10);
    MapLabelRecord label{};
    std::strcpy(label.text, "首都");
    label.column = 1;
    label.row = 2;
    label.objective = 1;
    map.planes.AddMapLabel(label);
    TroopRecord t{};
    t.SetState(1);
    t.column = 5;
    t.row = 6;
    t.condition = 0x02;
    t.goalColumn = 8;
    t.goalRow = 9;
    map.troops.AddTroop(4, t);
    t.condition = 0x08;  // no victory condition
    map.troops.AddTroop(8, t);
    std::vector<HexPos> objectives, goals;
    state->CollectObjectiveHexes(objectives);
    state->CollectGoalHexes(goals);
    EXPECT_EQ((std::vector<HexPos>{{1, 2}, {5, 6}}), objectives);
    EXPECT_EQ((std::vector<HexPos>{{8, 9}}), goals);
}

// The bundled master data read through the rules' queries.
// The sound effects the rules asked the windows for, by slot.
class SoundRecorder : public QMRCHeadlessWindowServices {
public:
    void PlaySoundEffect(int slot) override { slots.push_back(slot); }
    std::vector<int> slots;
};

TEST_F(GameStateTest, LowFundsWarningFollowsItsOwnSettingOnly) {
    // The warning is switched by its own setting; the sound-effects switch does not silence it.
    state->countries[2].player = PlayerUser;
    state->currentSide = 2;
    state->options.moneyAlarm = 1000;
    struct Case { bool alarmOn, effectsOn; bool sounds; };
    const Case cases[] = {{true, true, true}, {true, false, true}, {false, true, false}, {false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "alarm " << c.alarmOn << ", effects " << c.effectsOn);
        state->options.playMoneyAlarm = c.alarmOn;
        state->options.playSe = c.effectsOn;
        state->countries[2].funds = 1500;
        QMRCGameStateServices services(*state);
        SoundRecorder windows;
        services.SetWindowServices(&windows);
        EXPECT_EQ(1000u, services.SpendFunds(2, 500));  // 1500 -> 1000: not below yet
        EXPECT_EQ(900u, services.SpendFunds(2, 100));   // crosses the threshold
        EXPECT_EQ(800u, services.SpendFunds(2, 100));   // already below
        EXPECT_EQ(c.sounds ? std::vector<int>{18} : std::vector<int>{}, windows.slots);
    }
}

class BundledGameState : public GameStateTest {
protected:
    void SetUp() override {
        swCSettings("SimpleMode").WriteInt(0);
        UseDataFolder(GameFolder());
        state->Initialize();
    }
    PromptAnswers prompts;  // any message box fails the test
};

TEST_F(BundledGameState, WeaponValuesMatchTheWeaponTable) {
    int checked = 0;
    for (int p = 0; p < state->GetWeaponCount(); ++p) {
        const WeaponRecord& w = state->GetWeaponAt(p);
        TroopWeapon t;
        ASSERT_TRUE(state->GetTroopWeapon(w.id, t));
        EXPECT_EQ(w.members, t.membersPerTroop);
        EXPECT_EQ(w.memberStrength, t.strengthPerMember);
        EXPECT_EQ(w.GetCraftCategory(), t.craftCategory);
        EXPECT_EQ(w.carryMembers[0], t.carry.capacity[0]);
        EXPECT_EQ(w.modes[0].fuel, t.modes[0].fuel);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(w.HasArmament(*state, i), t.slots[i].present) << w.id << " slot " << i;
            if (!t.slots[i].present) continue;
            EXPECT_EQ(w.GetArmamentKind(*state, i), t.slots[i].kind);
            EXPECT_EQ(w.GetArmamentRange(*state, i), t.slots[i].range);
            EXPECT_EQ(w.GetArmamentCost(*state, i), t.slots[i].price);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
    TroopWeapon none;
    EXPECT_FALSE(state->GetTroopWeapon(14999, none));
    EXPECT_FALSE(state->GetTroopWeapon(-1, none));
}

TEST_F(BundledGameState, TerrainValuesMatchTheTerrainTable) {
    for (int type = 0; type < state->GetLandCount(); ++type) {
        const LandRecord* land = state->FindLand(type);
        LandTraits traits;
        ASSERT_TRUE(state->GetLandTraits(type, traits));
        EXPECT_EQ(land->kind, traits.kind);
        EXPECT_EQ(land->flags, traits.flags);
        EXPECT_EQ(land->storage, traits.storageCapacity);
        EXPECT_EQ(land->income, traits.income);
    }
    LandTraits traits;
    EXPECT_FALSE(state->GetLandTraits(state->GetLandCount(), traits));
}

TEST_F(BundledGameState, SupplyThroughTheGameStatesFunds) {
    // The first weapon with fuel: a troop that has used half of it.
    const WeaponRecord* weapon = nullptr;
    for (int p = 0; p < state->GetWeaponCount() && !weapon; ++p)
        if (state->GetWeaponAt(p).modes[0].fuel >= 2 && state->GetWeaponAt(p).members > 0)
            weapon = &state->GetWeaponAt(p);
    ASSERT_NE(nullptr, weapon);
    state->mapContents.planes.SetMapSize(10, 10);
    TroopRecord t{};
    t.SetState(1);
    t.weaponId = weapon->id;
    t.fuel = static_cast<uint16_t>(weapon->modes[0].fuel / 2);
    for (int i = 0; i < weapon->members; ++i) t.members[i] = weapon->memberStrength;
    for (uint8_t& ammo : t.ammo) ammo = 255;  // only the fuel is missing
    const int index = state->mapContents.troops.AddTroop(1, t);

    QMRCGameStateServices services(*state);
    QMRCTroopRules rules(state->mapContents, services);
    state->activeRules.Set(RuleSwitchId::SupplyCosts, 1);
    state->countries[1].funds = 1000000;
    state->countries[1].player = PlayerUser;
    state->currentSide = 1;
    state->options.playMoneyAlarm = true;
    state->options.moneyAlarm = 999999;
    QMRCHeadlessWindowServices windows;  // counts the sounds it was asked to play: the alarm
    services.SetWindowServices(&windows);

    SupplyRequest request;
    request.country = 1;
    request.troop = index;
    rules.BuildSupplyRequest(request);
    ASSERT_TRUE(request.fuel.needed);
    ASSERT_TRUE(request.fuel.available);
    ASSERT_FALSE(request.ammunition.needed);
    rules.ApplySupply(request);
    EXPECT_EQ(weapon->modes[0].fuel, state->GetTroop(1, index)->fuel);
    EXPECT_EQ(1000000 - request.fuel.cost, state->countries[1].funds);
    EXPECT_EQ(request.fuel.cost, state->countries[1].spendingTotal);
    EXPECT_EQ(request.fuel.cost > 0 ? 1 : 0, windows.CallCount("PlaySoundEffect"));

    // Funds never pass their ceiling.
    state->countries[1].fundsLimit = 1000000;
    services.AddFunds(1, 5000000);
    EXPECT_EQ(1000000, state->countries[1].funds);
}

}  // namespace

namespace {

TEST_F(GameStateTest, MapLayersFollowTheMapSizeAndTheSearchRule) {
    state->mapContents.planes.SetMapSize(5, 4);
    state->activeRules.Set(RuleSwitchId::LayeredSearch, 1);
    state->CreateMapLayers();
    ASSERT_TRUE(state->redrawGrid && state->sightingMap && state->detectionLayers && state->detectionGrid);
    EXPECT_TRUE(state->redrawGrid->Test(4, 3));
    EXPECT_EQ(20, state->sightingMap->EntryCount());
    state->sightingMap->SetBit(1, 4, 3, 5);
    EXPECT_TRUE(state->sightingMap->TestBit(1, 4, 3, 5));  // layered: layer 5 kept apart
    state->DeleteMapLayers();
    EXPECT_FALSE(state->sightingMap);
}

// The next map's layers start as new ones would, whether the last map's are of its size and
// taken again or not: nothing painted on the last map shows, and no memo made on them holds.
TEST_F(GameStateTest, NextMapLayersStartClearWithVersionsOfTheirOwn) {
    struct Case {
        int width, height;
    };
    for (const Case next : {Case{5, 4}, Case{7, 3}}) {
        SCOPED_TRACE(next.width);
        state->mapContents.planes.SetMapSize(5, 4);
        state->activeRules.Set(RuleSwitchId::LayeredSearch, 1);
        state->CreateMapLayers();
        state->sightingMap->SetBit(2, 1, 1, 3);
        state->detectionLayers->Mark(3, 2, 2, 4, 1, 7, 1);
        state->detectionGrid->Mark(3, 2, 2, 1, 7, 2);
        const uint64_t sightVersion = state->sightingMap->Version();
        const uint32_t layersSerial = state->detectionLayers->Serial();
        const uint32_t gridSerial = state->detectionGrid->Serial();

        state->mapContents.planes.SetMapSize(next.width, next.height);
        state->activeRules.Set(RuleSwitchId::LayeredSearch, 0);
        state->DeleteMapLayers();
        state->CreateMapLayers();
        ASSERT_TRUE(state->sightingMap && state->detectionLayers && state->detectionGrid && state->redrawGrid);
        EXPECT_EQ(next.width * next.height, state->sightingMap->EntryCount());
        EXPECT_FALSE(state->sightingMap->IsLayered());
        EXPECT_FALSE(state->sightingMap->TestBit(2, 1, 1, 3));
        EXPECT_NE(sightVersion, state->sightingMap->Version());
        EXPECT_EQ(0, state->detectionLayers->GetLayerByte(2, 2, 4));
        EXPECT_EQ(0, state->detectionLayers->GetSecondByte(2, 2, 4));
        EXPECT_EQ(0, state->detectionLayers->GetIntValue(2, 2, 1));
        EXPECT_EQ(0, state->detectionGrid->GetSecondByte(2, 2));
        EXPECT_EQ(0, state->detectionGrid->GetIntValue(2, 2, 2));
        EXPECT_NE(layersSerial, state->detectionLayers->Serial());
        EXPECT_NE(gridSerial, state->detectionGrid->Serial());
        EXPECT_TRUE(state->redrawGrid->Test(next.width - 1, next.height - 1));
        // Made again on a map that has its layers: the same holds.
        state->sightingMap->SetBit(1, 0, 0, 0);
        state->CreateMapLayers();
        EXPECT_FALSE(state->sightingMap->TestBit(1, 0, 0, 0));
        state->DeleteMapLayers();
    }
}

}  // namespace

namespace {

TEST_F(GameStateTest, PendingAutoMovesOfTheCurrentCountry) {
    QMRCGameStateServices services(*state);
    state->currentSide = 3;
    TroopRecord t{};
    t.SetState(1);
    t.autoMove = 1;
    t.flags = TroopRecord::kProducing;
    state->mapContents.troops.AddTroop(3, t);  // not produced yet
    t.flags = 0;
    t.SetState(4);
    state->mapContents.troops.AddTroop(3, t);  // not on the map
    t.SetState(1);
    state->mapContents.troops.AddTroop(2, t);  // another country's
    EXPECT_FALSE(services.HasPendingAutoMove());
    const int index = state->mapContents.troops.AddTroop(3, t);
    EXPECT_TRUE(services.HasPendingAutoMove());
    services.canTroopAct = [&](int country, int i) { return !(country == 3 && i == index); };
    EXPECT_FALSE(services.HasPendingAutoMove());

    state->countries[3].player = PlayerComputer;
    EXPECT_TRUE(services.IsCurrentCountryNotUser());
    state->countries[3].player = PlayerUser;
    EXPECT_FALSE(services.IsCurrentCountryNotUser());
}

}  // namespace
