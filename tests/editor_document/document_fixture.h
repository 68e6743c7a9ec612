// The editor's document over the game folder's master data, starting from a new map.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "editor/document/QMRMECDocument.h"
#include "framework/swApplication.h"
#include "framework/swSettings.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "support/game_folder.h"
#include "support/prompt_answers.h"

// Weapons of the bundled set the tests use.
namespace TestWeapons {
const int kFighter = 11;      // fixed-wing, high air
const int kTransportHeli = 141;  // low air, carries one infantry troop
const int kTank = 191;        // ground, tracked
const int kApc = 211;         // ground, carries one infantry troop
const int kInfantry = 371;    // ground, foot
const int kHeadquarters = 391;
}  // namespace TestWeapons

// Land rows of the bundled land.dat.
namespace TestLands {
const int kPlain = 1;
const int kForest = 4;
const int kRiver = 14;
const int kSnowfield = 52;
const int kRoad = 27;
const int kSea = 30;
const int kCapital = 31;
const int kLargeCity = 32;
const int kMediumCity = 33;
const int kAirport = 35;
const int kBridge = 49;
const int kTempBridge = 53;
}  // namespace TestLands

class DocumentTest : public testing::Test {
protected:
    void SetUp() override {
        swCSettings("SimpleMode").WriteInt(0);
        theApp.document = state.get();
        SetDataFolderOverride(GameFolder().c_str());
        state->Initialize();
        pictures.reset(new QMRCGamePictures(*state));
        pictures->Load();
        doc.reset(new QMRMECDocument(*state));
        Reset();
    }
    // A new map with one troop per cell (stacking off), as most cases want.
    void Reset() {
        doc->NewMap();
        doc->rules.Set(RuleSwitchId::Stacking, 0);
    }
    void TearDown() override {
        doc.reset();
        theApp.document = nullptr;
        SetDataFolderOverride(nullptr);
    }

    // Every cell of the map to one land type, with its image.
    void FillLand(int land) {
        for (int row = 0; row < doc->Height(); ++row)
            for (int col = 0; col < doc->Width(); ++col) SetLand(col, row, land);
    }
    void SetLand(int col, int row, int land, int owner = 0) {
        ScenarioCellRecord* cell = doc->CellA(col, row);
        cell->land = static_cast<uint8_t>(land);
        cell->owner = static_cast<uint8_t>(owner);
        cell->image = state->FindLand(land)->image;
    }
    // Places a troop through the tool, as the map window does.
    int Place(int col, int row, int side, int weapon, bool stored = false) {
        doc->tool.side = side;
        doc->tool.weaponId = weapon;
        return doc->PlaceToolTroop(col, row, stored);
    }
    void TakePart(int side, int player = 1) { doc->sides[side].player = static_cast<uint8_t>(player); }

    // Everything an edit may change, for before-and-after comparisons.
    std::string Fingerprint() const {
        std::string s;
        auto add = [&](const void* p, size_t n) { s.append(static_cast<const char*>(p), n); };
        const int cells = doc->Width() * doc->Height();
        add(&doc->mapHeader, sizeof doc->mapHeader);
        add(doc->sides, sizeof doc->sides);
        add(doc->planeA.data(), cells * sizeof(ScenarioCellRecord));
        add(doc->planeB.data(), cells * sizeof(ExtendedCellRecord));
        add(doc->labels.data(), doc->labels.size() * sizeof(MapLabelRecord));
        for (const auto& table : doc->troopTables) add(table.data(), table.size() * sizeof(TroopRecord));
        return s;
    }

    PromptAnswers prompts;  // an unexpected message box fails the test
    std::unique_ptr<QMRCGameState> state{new QMRCGameState};
    std::unique_ptr<QMRCGamePictures> pictures;  // the state's, made in SetUp
    std::unique_ptr<QMRMECDocument> doc;
};
