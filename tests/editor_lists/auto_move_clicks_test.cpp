// Auto-move routes laid with clicks on the editor's map window: which troops a click
// chooses, the waypoint limit, the right click that takes one back, and the click that
// ends the route and writes it.
#include <gtest/gtest.h>

#include "editor_map_fixture.h"

namespace {

class AutoMoveClicks : public EditorMapTest {
protected:
    int PlaceTank(int side, int col, int row) {
        doc->tool.placementMode = kPlaceTroop;
        doc->tool.members = 10;
        const int slot = doc->PlaceTroop(col, row, side, kTank, false);
        EXPECT_GE(slot, 0);
        doc->Troop(side, slot)->fuel = 2000;
        return slot;
    }
    void RightClick(int col, int row) {
        const POINT p = Centre(col, row);
        map->OnRightButtonDown(p.x, p.y, 0);
    }
};

TEST_F(AutoMoveClicks, ClicksChooseTroopsLayAtMostNineWaypointsAndEndTheRoute) {
    const int first = PlaceTank(0, 2, 2);
    const int second = PlaceTank(0, 2, 3);
    PlaceTank(1, 6, 6);
    doc->BeginAutoMoveSelection();
    Press(2, 2);
    Press(6, 6);  // another side's troop once the first is chosen
    Press(2, 3);
    ASSERT_EQ(2, doc->GetAutoMoveTroopCount());
    EXPECT_TRUE(doc->IsAutoMoveTroop(0, first));
    EXPECT_TRUE(doc->IsAutoMoveTroop(0, second));

    doc->BuildAutoMoveRange();
    const HexPos waypoints[] = {{3, 2}, {4, 2}, {5, 2}, {5, 3}, {5, 4}, {4, 4}, {3, 4}, {3, 5}, {4, 5}};
    for (const HexPos& w : waypoints) Press(w.column, w.row);
    ASSERT_EQ(9u, doc->AutoMoveWaypoints().size());
    prompts.Push(IDOK);
    Press(5, 5);
    ASSERT_EQ(1u, prompts.Prompts().size()) << "the tenth waypoint is refused";
    EXPECT_EQ("オート移動では移動経由地点は８地点までしか設定できません。", prompts.Prompts()[0].text);
    EXPECT_EQ(9u, doc->AutoMoveWaypoints().size());

    RightClick(0, 0);  // takes the last waypoint back, wherever the click is
    ASSERT_EQ(8u, doc->AutoMoveWaypoints().size());
    Press(3, 5);  // the route's last cell ends it
    EXPECT_FALSE(doc->IsAutoMoveEditing());
    for (int slot : {first, second}) {
        const TroopRecord& t = *doc->Troop(0, slot);
        EXPECT_EQ(1, t.autoMove) << slot;
        EXPECT_EQ(7, t.waypointCount) << slot;
        EXPECT_EQ(3, t.autoTargetColumn) << slot;
        EXPECT_EQ(5, t.autoTargetRow) << slot;
    }
    EXPECT_EQ(0, doc->cellMarks[doc->CellIndex(4, 2)] & (QMRMECDocument::kMarkAutoMoveRoute | QMRMECDocument::kMarkAutoMoveRange));
}

TEST_F(AutoMoveClicks, ARightClickWithoutWaypointsEndsTheEditingAndWritesNothing) {
    const int tank = PlaceTank(0, 2, 2);
    doc->BeginAutoMoveSelection();
    Press(2, 2);
    doc->BuildAutoMoveRange();
    RightClick(2, 2);
    EXPECT_FALSE(doc->IsAutoMoveEditing());
    EXPECT_EQ(0, doc->Troop(0, tank)->autoMove);
    EXPECT_FALSE(doc->HasAutoMoveRange());
}

// While the troops are being chosen a right click acts as in the placement mode: the troop's
// popup opens. A troop deleted from it leaves the choice first, so the route laid afterwards is
// written into the troops still chosen only, not into the emptied slot nor a troop placed there.
TEST_F(AutoMoveClicks, WhileChoosingARightClickOpensTheTroopPopupAndADeletedTroopLeavesTheChoice) {
    const int first = PlaceTank(0, 2, 2);
    const int second = PlaceTank(0, 2, 3);
    doc->BeginAutoMoveSelection();
    Press(2, 2);
    Press(2, 3);
    ASSERT_EQ(2, doc->GetAutoMoveTroopCount());

    const int kDelete = 40301;  // the troop popup's 削除
    bool popupShown = false;
    prompts.Push([&](const swCPromptRequest& request) {
        EXPECT_EQ(request.kind, swPromptPopupMenu);
        popupShown = true;
        return kDelete;
    });
    prompts.Push(IDYES);  // 部隊を解散します。
    RightClick(2, 3);
    EXPECT_TRUE(popupShown);
    EXPECT_EQ(0u, prompts.Pending());
    EXPECT_TRUE(doc->Troop(0, second)->IsEmpty());
    EXPECT_TRUE(doc->IsAutoMoveEditing());
    EXPECT_EQ(0, doc->AutoMoveStage());
    ASSERT_EQ(1, doc->GetAutoMoveTroopCount());
    EXPECT_FALSE(doc->IsAutoMoveTroop(0, second));
    EXPECT_EQ(0, doc->cellMarks[doc->CellIndex(2, 3)] & QMRMECDocument::kMarkAutoMoveRoute);
    EXPECT_NE(0, doc->cellMarks[doc->CellIndex(2, 2)] & QMRMECDocument::kMarkAutoMoveRoute);

    const int newcomer = PlaceTank(0, 6, 6);
    ASSERT_EQ(second, newcomer) << "the freed slot is taken again";
    doc->BuildAutoMoveRange();
    Press(3, 2);
    Press(3, 2);  // the route's last cell ends it
    ASSERT_FALSE(doc->IsAutoMoveEditing());
    EXPECT_EQ(1, doc->Troop(0, first)->autoMove);
    EXPECT_EQ(0, doc->Troop(0, newcomer)->autoMove);
}

}  // namespace
