// A new document of the bundled master data with land everywhere, and a frame stand-in
// that records what the list windows ask of it.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/document/QMRMECDocument.h"
#include "editor/lists/QMRMECListHost.h"
#include "framework/swApplication.h"
#include "framework/swSettings.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/QMRCDataFiles.h"
#include "editor/shell/QMRMECRememberedOptions.h"
#include "gamedata/QMRCGameState.h"
#include "support/game_folder.h"
#include "support/prompt_answers.h"

const int kPlainLand = 1;
const int kTankWeapon = 191;
const int kInfantryWeapon = 371;

class RecordingListHost : public QMRMECListHost {
public:
    HWND FrameWindow() const override { return nullptr; }
    void RedrawMap() override { calls.push_back("map"); }
    void RedrawMapRow(int row) override { calls.push_back("row " + std::to_string(row)); }
    void ShowMapTroop(int side, int slot) override {
        calls.push_back("show " + std::to_string(side) + ":" + std::to_string(slot));
    }
    void TroopsChanged() override { calls.push_back("troops"); }
    void CloseTroopList() override { calls.push_back("close"); }
    void ToggleTroopListOption() override { calls.push_back("option"); }
    QMRCListSort& RememberedTroopSort() override { return remembered.troopList; }
    std::vector<std::string> calls;
    QMRMECRememberedOptions remembered;
};

class EditorListsTest : public testing::Test {
protected:
    void SetUp() override {
        swCSettings("SimpleMode").WriteInt(0);
        swCSettings("TroopListOption").WriteInt(-1);
        theApp.document = state.get();
        SetDataFolderOverride(GameFolder().c_str());
        state->Initialize();
        pictures.reset(new QMRCGamePictures(*state));
        pictures->Load();
        doc.reset(new QMRMECDocument(*state));
        doc->NewMap();
        doc->rules.Set(RuleSwitchId::Stacking, 0);
        for (int row = 0; row < doc->Height(); ++row)
            for (int col = 0; col < doc->Width(); ++col) {
                ScenarioCellRecord* cell = doc->CellA(col, row);
                cell->land = kPlainLand;
                cell->image = state->FindLand(kPlainLand)->image;
            }
    }
    void TearDown() override {
        doc.reset();
        theApp.document = nullptr;
        SetDataFolderOverride(nullptr);
    }
    void ClearTroops() {
        for (int side = 0; side < QMRMECDocument::kSides; ++side) {
            for (int slot = 0; slot < doc->troopCounts[side]; ++slot) doc->DeleteTroop(side, slot, false, false);
            doc->DeleteSideTroops(side);
        }
        doc->changesSaved = 1;
    }
    // A troop placed as the map tools place it; turn 1 is on the map from the start.
    int Place(int side, int col, int row, int turn = 1, int weapon = kTankWeapon) {
        doc->tool.placementMode = turn > 1 ? kPlaceReinforcement : kPlaceTroop;
        doc->tool.reinforcementTurn = turn;
        doc->tool.members = 10;
        const int slot = doc->PlaceTroop(col, row, side, weapon, false);
        EXPECT_GE(slot, 0);
        doc->tool.placementMode = kPlaceTerrain;
        return slot;
    }

    PromptAnswers prompts;  // an unexpected message box fails the test
    std::unique_ptr<QMRCGameState> state{new QMRCGameState};
    std::unique_ptr<QMRCGamePictures> pictures;  // the state's, made in SetUp
    std::unique_ptr<QMRMECDocument> doc;
};
