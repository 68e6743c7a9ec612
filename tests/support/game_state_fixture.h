// A test on the game state with the game folder's master data, loaded as the programs load
// it, plus the small maps and countries many tests set up. Header only: test_support does
// not link the game data, each test folder that uses this does.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "framework/swApplication.h"
#include "framework/swSettings.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "support/game_folder.h"
#include "support/prompt_answers.h"

class LoadedGameTest : public testing::Test {
protected:
    void SetUp() override {
        swCSettings("SimpleMode").WriteInt(0);
        theApp.document = state.get();
        SetDataFolderOverride(GameFolder().c_str());
        state->Initialize();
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
        state.reset(new QMRCGameState);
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
    std::unique_ptr<QMRCGameState> state{new QMRCGameState};
    // Set by tests that change the options, so that what they change is not written back.
    bool restoreOptions = false;

private:
    QMRCGameOptions savedOptions_;
};
