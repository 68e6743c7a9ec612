// The production bar's face: turns left while a troop is produced, and whether a troop of
// the side in turn has acted.
#include "game/panels/QMRCProductionBar.h"
#include "game/panels/QMRCRuleDisplay.h"
#include "panel_support.h"

namespace {

class ProductionBarTest : public PanelGameTest {};

TEST_F(ProductionBarTest, FaceFollowsTheTroopsStateThisTurn) {
    TroopRecord& troop = Troop(ownSide, ownIndex);
    const COLORREF grey = PALETTERGB(128, 128, 128), red = PALETTERGB(255, 0, 0);
    const COLORREF green = PALETTERGB(0, 128, 0), black = PALETTERGB(0, 0, 0);
    struct Case {
        bool producing, acted, autoMove, ownTurn;
        const char* text;
        COLORREF colour;
    } const cases[] = {
        {true, false, false, false, "生産  4t", grey},  // shown whoever's turn it is
        {false, true, false, true, "済", red},
        {false, false, false, true, "未", black},
        {false, false, true, true, "未", green},  // an auto-move is set
        {false, true, false, false, "", 0},      // another side's turn: nothing
    };
    for (const Case& c : cases) {
        troop.flags = 0;
        if (c.producing) troop.flags |= TroopRecord::kProducing;
        if (c.acted) troop.flags |= TroopRecord::kActed;
        troop.productionCountdown = 4;
        troop.autoMove = c.autoMove ? 1 : 0;
        const QMRCProductionBarFace face =
            DescribeProductionBar(*state, c.ownTurn ? ownSide : enemySide, ownSide, ownIndex, false, false);
        EXPECT_EQ(c.text, face.text) << c.text;
        if (*c.text) { EXPECT_EQ(c.colour, face.colour) << c.text; }
    }
}

TEST_F(ProductionBarTest, AutoMoveSelectionShowsGreenOnlyWhileTheSettingRuns) {
    TroopRecord& troop = Troop(ownSide, ownIndex);
    troop.flags = 0;
    troop.autoMove = 0;
    EXPECT_EQ(PALETTERGB(0, 128, 0), DescribeProductionBar(*state, ownSide, ownSide, ownIndex, true, true).colour);
    EXPECT_EQ(PALETTERGB(0, 0, 0), DescribeProductionBar(*state, ownSide, ownSide, ownIndex, false, true).colour);
    EXPECT_EQ(PALETTERGB(0, 0, 0), DescribeProductionBar(*state, ownSide, ownSide, ownIndex, true, false).colour);
}

TEST_F(ProductionBarTest, OtherKindsOfRowShowNothing) {
    EXPECT_TRUE(DescribeProductionBar(*state, ownSide, 200, 0, false, false).text.empty());  // a building
    EXPECT_TRUE(DescribeProductionBar(*state, ownSide, 0x8000, 0, false, false).text.empty());  // a prompt
    EXPECT_TRUE(DescribeProductionBar(*state, ownSide, ownSide, 5000, false, false).text.empty());
}

TEST_F(ProductionBarTest, WidthFollowsTheProductionCountRule) {
    SetRule(RuleSwitchId::ProductionCount, true);
    EXPECT_EQ(67, QMRCProductionBar::GetProductionBarSize(*state));
    SetRule(RuleSwitchId::ProductionCount, false);
    EXPECT_EQ(25, QMRCProductionBar::GetProductionBarSize(*state));
}

TEST_F(ProductionBarTest, ArrowPictureLoadsFromTheGameFolderAndIsReleased) {
    QMRCProductionBar::LoadArrowBitmap();
    EXPECT_TRUE(QMRCProductionBar::HasArrowBitmap());
    QMRCProductionBar::ReleaseArrowBitmap();
    EXPECT_FALSE(QMRCProductionBar::HasArrowBitmap());
}

}  // namespace
