// The troop tools of the editor's map place, move and delete troops through the document's
// rules: where a weapon may not stand, where a cell's layer is taken and when a side is
// full, the author is told and nothing changes.
#include "editor_map_fixture.h"
#include "gamedata/WeaponRecord.h"

namespace {
struct RefusalCase {
    const char* name;
    int land;        // of the target cell
    bool occupied;   // a tank stands there already
    int troopLimit;
    const char* message;
};
}  // namespace

TEST_F(EditorMapTest, ThePlaceToolPlacesTheToolTroopThroughTheDocument) {
    doc->tool.placementMode = kPlaceTroop;
    doc->tool.troopTool = 0;
    doc->tool.side = 1;
    doc->tool.weaponId = kTank;
    Press(8, 6);
    Release();
    const std::vector<TroopRef> troops = doc->CollectCellTroops(8, 6);
    ASSERT_EQ(troops.size(), 1u);
    EXPECT_EQ(troops[0].code, 1);
    EXPECT_EQ(doc->Troop(1, troops[0].index)->weaponId, kTank);
    EXPECT_EQ(doc->changesSaved, 0);
    EXPECT_EQ(prompts.Prompts().size(), 0u);
    doc->Undo();
    EXPECT_TRUE(doc->CollectCellTroops(8, 6).empty());
}

TEST_F(EditorMapTest, RefusedPlacementsSayWhyAndChangeNothing) {
    const RefusalCase cases[] = {
        {"sea", EditorLands::kSea, false, 99, "この地点に兵器を配置することができません。"},
        {"occupied", EditorLands::kPlain, true, 99, "この地点はすでに部隊が配置されています。"},
        {"side full", EditorLands::kPlain, false, 0, "選択陣営の配置部隊数が最大に達しています。"},
    };
    int col = 3;
    for (const RefusalCase& c : cases) {
        col += 2;  // a cell of its own for each case
        doc->CellA(col, 5)->land = static_cast<uint8_t>(c.land);
        doc->sides[0].troopLimit = 99;
        doc->tool.side = 0;
        doc->tool.weaponId = kTank;
        if (c.occupied) { ASSERT_GE(doc->PlaceToolTroop(col, 5, false), 0) << c.name; }
        doc->sides[0].troopLimit = static_cast<uint16_t>(c.troopLimit);
        map->RedrawAll();
        doc->tool.placementMode = kPlaceTroop;
        doc->tool.troopTool = 0;
        const size_t before = doc->CollectCellTroops(col, 5).size();
        const int used = doc->GetUsedTroopCount(0);
        const size_t asked = prompts.Prompts().size();
        prompts.Push(IDOK);
        Press(col, 5);
        Release();
        ASSERT_EQ(prompts.Prompts().size(), asked + 1) << c.name;
        EXPECT_EQ(prompts.Prompts().back().text, c.message) << c.name;
        EXPECT_EQ(prompts.Prompts().back().caption, "警告") << c.name;
        EXPECT_EQ(doc->CollectCellTroops(col, 5).size(), before) << c.name;
        EXPECT_EQ(doc->GetUsedTroopCount(0), used) << c.name;
    }
}

TEST_F(EditorMapTest, TheMoveToolPicksATroopAndMovesItWithItsUndo) {
    doc->tool.side = 0;
    doc->tool.weaponId = kTank;
    const int slot = doc->PlaceToolTroop(3, 3, false);
    ASSERT_GE(slot, 0);
    map->RedrawAll();
    doc->tool.placementMode = kPlaceTroop;
    doc->tool.troopTool = 1;
    Press(3, 3);
    Release();
    ASSERT_TRUE(map->HasPickedTroop());
    EXPECT_TRUE(doc->cellMarks[doc->CellIndex(3, 3)] & 2);
    Press(6, 4);
    Release();
    EXPECT_FALSE(map->HasPickedTroop());
    EXPECT_EQ(doc->cellMarks[doc->CellIndex(3, 3)] & 2, 0);
    EXPECT_EQ(doc->Troop(0, slot)->column, 6);
    EXPECT_EQ(doc->Troop(0, slot)->row, 4);
    EXPECT_TRUE(doc->CollectCellTroops(3, 3).empty());
    doc->Undo();
    EXPECT_EQ(doc->Troop(0, slot)->column, 3);
}

TEST_F(EditorMapTest, AMoveOntoSeaIsRefusedAndARightClickCancelsAPick) {
    doc->tool.side = 0;
    doc->tool.weaponId = kTank;
    const int slot = doc->PlaceToolTroop(3, 3, false);
    ASSERT_GE(slot, 0);
    doc->CellA(9, 9)->land = EditorLands::kSea;
    map->RedrawAll();
    doc->tool.placementMode = kPlaceTroop;
    doc->tool.troopTool = 1;
    Press(3, 3);
    prompts.Push(IDOK);
    Press(9, 9);
    ASSERT_EQ(prompts.Prompts().size(), 1u);
    EXPECT_EQ(prompts.Prompts()[0].text, "ここに部隊を移動できません。");
    EXPECT_EQ(doc->Troop(0, slot)->column, 3);
    Press(3, 3);
    ASSERT_TRUE(map->HasPickedTroop());
    const POINT p = Centre(8, 8);
    map->OnRightButtonDown(p.x, p.y, MK_RBUTTON);
    EXPECT_FALSE(map->HasPickedTroop());
    EXPECT_EQ(doc->Troop(0, slot)->column, 3);
}

TEST_F(EditorMapTest, TheDeleteToolAsksFirst) {
    doc->tool.side = 0;
    doc->tool.weaponId = kInfantry;
    ASSERT_GE(doc->PlaceToolTroop(4, 4, false), 0);
    map->RedrawAll();
    doc->tool.placementMode = kPlaceTroop;
    doc->tool.troopTool = 2;
    prompts.Push(IDNO);
    Press(4, 4);
    EXPECT_EQ(doc->CollectCellTroops(4, 4).size(), 1u);
    prompts.Push(IDYES);
    Press(4, 4);
    EXPECT_TRUE(doc->CollectCellTroops(4, 4).empty());
    ASSERT_EQ(prompts.Prompts().size(), 2u);
    EXPECT_EQ(prompts.Prompts()[1].caption, "解散確認");
}

TEST_F(EditorMapTest, SeveralTroopsInACellGoThroughTheChoice) {
    doc->rules.Set(RuleSwitchId::Stacking, 1);  // stacking: a tank and a fighter share a cell
    doc->tool.side = 0;
    doc->tool.weaponId = kTank;
    const int tank = doc->PlaceToolTroop(4, 4, false);
    doc->tool.weaponId = 11;  // fighter
    const int fighter = doc->PlaceToolTroop(4, 4, false);
    ASSERT_GE(tank, 0);
    ASSERT_GE(fighter, 0);
    map->RedrawAll();
    doc->tool.placementMode = kPlaceTroop;
    doc->tool.troopTool = 2;
    std::vector<uint32_t> offered;
    int offeredMode = -1;
    map->chooseCandidate = [&](const std::vector<uint32_t>& entries, int mode) -> int64_t {
        offered = entries;
        offeredMode = mode;
        return static_cast<int64_t>(0u | (static_cast<uint32_t>(fighter) << 16));
    };
    prompts.Push(IDYES);
    Press(4, 4);
    EXPECT_EQ(offered.size(), 2u);
    EXPECT_EQ(offeredMode, 0);
    EXPECT_TRUE(doc->Troop(0, fighter)->IsEmpty());
    EXPECT_FALSE(doc->Troop(0, tank)->IsEmpty());
}

TEST_F(EditorMapTest, TransformingATroopAsksAndTakesItsWeaponsTarget) {
    const int kTowedGun = 251;
    const WeaponRecord* gun = doc->Weapon(kTowedGun);
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(gun->transformTarget, 0);
    doc->tool.side = 0;
    doc->tool.weaponId = kTowedGun;
    const int slot = doc->PlaceToolTroop(5, 5, false);
    ASSERT_GE(slot, 0);
    prompts.Push(IDNO);
    EXPECT_FALSE(map->TransformTroop(0, slot));
    EXPECT_EQ(doc->Troop(0, slot)->weaponId, kTowedGun);
    prompts.Push(IDYES);
    EXPECT_TRUE(map->TransformTroop(0, slot));
    EXPECT_EQ(doc->Troop(0, slot)->weaponId, gun->transformTarget - 1);
    EXPECT_EQ(prompts.Prompts().back().caption, "確認");
    doc->Undo();
    EXPECT_EQ(doc->Troop(0, slot)->weaponId, kTowedGun);
    // A weapon without a target is left alone, without asking.
    doc->tool.weaponId = kTank;
    const int tank = doc->PlaceToolTroop(7, 7, false);
    ASSERT_EQ(doc->Weapon(kTank)->transformTarget, 0);
    EXPECT_FALSE(map->TransformTroop(0, tank));
}
