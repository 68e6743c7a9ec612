// A test on the game state with the game folder's master data and the fonts and pictures,
// loaded as the programs load them, plus the small maps and countries many tests set up. Header only: test_support does
// not link the game data, each test folder that uses this does.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "framework/swApplication.h"
#include "framework/swSettings.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/QMRCDataFiles.h"
#include "game/rules/gamestate/QMRCPlayState.h"
#include "support/game_folder.h"
#include "support/prompt_answers.h"

class LoadedGameTest : public testing::Test {
protected:
    void SetUp() override {
        swCSettings("SimpleMode").WriteInt(0);
        theApp.document = state.get();
        SetDataFolderOverride(GameFolder().c_str());
        state->Initialize();
        pictures.reset(new QMRCGamePictures(*state));
        pictures->Load();
        savedOptions_ = state->options;
    }
    void TearDown() override {
        // The game state writes its options back when it goes.
        if (restoreOptions) state->options = savedOptions_;
        theApp.document = nullptr;
        SetDataFolderOverride(nullptr);
    }

    // A fresh game state for the next case of a table.
    void Restart() {
        TearDown();
        pictures.reset();
        state.reset(new QMRCPlayState);
        SetUp();
    }

    // Loads a map of the game folder ("map\\bay32.v2m").
    void LoadMap(const char* file) {
        ASSERT_TRUE(state->LoadScenarioFile((GameFolder() + file).c_str())) << file;
    }

    // A map of plain land (land type 1) with its layers.
    void MakePlainMap(int width, int height) {
        QMRCMapPlanes& planes = state->mapContents.planes;
        ASSERT_TRUE(planes.SetMapSize(width, height));
        planes.ClearAll();
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column) planes.Cell(column, row)->landType = 1;
        state->CreateMapLayers();
    }

    // The first land type of the kind; -1 when there is none.
    int FindLandOfKind(int kind) const {
        for (int t = 0; t < state->GetLandCount(); ++t)
            if (state->FindLand(t) && state->FindLand(t)->kind == kind) return t;
        return -1;
    }

    // A troop of the weapon standing on the map at (column, row): `members` members
    // (all the weapon has when -1) at full strength, with its default mode's ammunition and fuel.
    TroopRecord MakeTroop(int weaponId, int column, int row, int members = -1) const {
        TroopWeapon w;
        EXPECT_TRUE(state->GetTroopWeapon(weaponId, w)) << weaponId;
        TroopRecord t = {};
        t.SetState(TroopRecord::kOnMap);
        t.weaponId = static_cast<uint16_t>(weaponId);
        t.column = static_cast<uint8_t>(column);
        t.row = static_cast<uint8_t>(row);
        const int mode = w.defaultMode >= 0 && w.defaultMode < kWeaponModes ? w.defaultMode : 0;
        t.weaponMode = static_cast<uint8_t>(mode);
        if (members < 0) members = w.membersPerTroop;
        for (int m = 0; m < members && m < TroopRecord::kMaxMembers; ++m)
            t.members[m] = static_cast<uint8_t>(w.strengthPerMember);
        for (int a = 0; a < kArmamentSlots; ++a) t.ammo[a] = static_cast<uint8_t>(w.modes[mode].ammunition[a]);
        t.fuel = static_cast<uint16_t>(w.modes[mode].fuel);
        return t;
    }

    // A building of the land type owned by country `owner` at (column, row), at the land's
    // full durability; returns its index.
    int AddBuilding(int landType, int owner, int column, int row) {
        const LandRecord* land = state->FindLand(landType);
        EXPECT_TRUE(land != nullptr) << landType;
        BuildingRecord b = {};
        b.landType = static_cast<uint8_t>(landType);
        b.owner = static_cast<uint8_t>(owner + 1);
        b.column = column;
        b.row = row;
        if (land) {
            b.durability = static_cast<uint8_t>(land->durability);
            b.captureDurability = static_cast<uint8_t>(land->captureDurability);
        }
        state->mapContents.buildings.push_back(b);
        const int index = static_cast<int>(state->mapContents.buildings.size()) - 1;
        state->mapContents.planes.Occupancy(column, row)->building = static_cast<uint16_t>(index + 1);
        state->mapContents.planes.Cell(column, row)->landType = static_cast<uint8_t>(landType);
        return index;
    }

    // A country with funds for a few purchases; one played by nobody is out of the game.
    void SetUpCountry(int c, PlayerKind player = PlayerUser) {
        CountryRecord& country = state->GetCountry(c);
        country.player = static_cast<uint8_t>(player);
        country.inGame = player != PlayerNone ? 1 : 0;
        country.funds = 1000;
        country.fundsLimit = 1000000;
        country.priceFactor = 100;
    }

    PromptAnswers prompts;  // any unexpected message box fails the test, over the state's whole life
    std::unique_ptr<QMRCPlayState> state{new QMRCPlayState};
    std::unique_ptr<QMRCGamePictures> pictures;  // the state's, made in SetUp
    // Set by tests that change the options, so that what they change is not written back.
    bool restoreOptions = false;

private:
    QMRCGameOptions savedOptions_;
};
