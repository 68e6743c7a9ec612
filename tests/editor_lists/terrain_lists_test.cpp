// The editor's builds of the terrain list and tables: every rule-bound column is offered
// whatever the rules say, and the transport table marks every possible entry "○".
#include <gtest/gtest.h>

#include <string>

#include "editor_lists_fixture.h"
#include "game/info/QMRCLandColumns.h"
#include "game/info/QMRCLandTableWindow.h"

namespace {

TEST_F(EditorListsTest, TheEditorOffersEveryTerrainColumnAndPlainTransportMarks) {
    QMRCGameState& master = doc->Master();
    // A game running with every rule off: the game's windows hide the rule-bound columns.
    for (int s = 0; s < RuleSwitchCount; ++s) master.GetActiveRules().switches[s] = 0;
    master.gameRunning = true;
    int hiddenInGame = 0;
    for (int c = 0; c < kLandColumnCount; ++c) {
        EXPECT_TRUE(IsLandColumnOffered(master, c, false, QMRCDialogBuild::Editor)) << "column " << c;
        hiddenInGame += !IsLandColumnOffered(master, c, false, QMRCDialogBuild::Game);
    }
    EXPECT_GT(hiddenInGame, 0) << "with every rule off the game hides some columns";
    EXPECT_EQ((1 << kLandColumnCount) - 1, GetLandListColumnMask(master, -1, false, QMRCDialogBuild::Editor));

    int buildingEntries = 0;
    for (int land = 0; land < 54; ++land)
        for (int row = 0; row < kLandTransportRows; ++row) {
            const std::string game = GetLandTableCell(master, LandTableTransport, land, row);
            const std::string editor = GetLandTableCell(master, LandTableTransport, land, row, QMRCDialogBuild::Editor);
            EXPECT_EQ(game == "×" ? "×" : "○", editor) << "land " << land << " row " << row;
            buildingEntries += game == "全" || game == "味";
        }
    EXPECT_GT(buildingEntries, 0) << "some buildings carry the game's rule-bound marks";
    master.gameRunning = false;
}

}  // namespace
