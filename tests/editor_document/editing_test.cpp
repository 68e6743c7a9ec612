// Editing operations of the document and their one-level undo and redo.
#include <functional>

#include "document_fixture.h"
#include "support/temp_folder.h"

using namespace TestWeapons;
using namespace TestLands;

namespace {

struct EditCase {
    const char* name;
    std::function<void()> setup;
    std::function<void()> edit;
    std::function<void()> check;  // after the edit
    std::function<void()> undone = nullptr;  // after its undo
};

}  // namespace

// Each edit changes the document, marks it unsaved, and undoes to exactly the state
// before it; redo brings the edit back, and undo after redo returns again.
TEST_F(DocumentTest, EveryEditUndoesAndRedoes) {
    std::vector<std::pair<int, int>> reported;  // building land, +1 added / -1 removed
    int storedA = -1, storedB = -1, carrier = -1, apc = -1, innerInfantry = -1, outerInfantry = -1, tank = -1;
    const EditCase cases[] = {
        {"capital over a city with two stored troops",
         [&] {
             SetLand(5, 5, kMediumCity, 1);
             TakePart(0);
             storedA = Place(5, 5, 0, kInfantry, true);
             storedB = Place(5, 5, 0, kInfantry, true);
             doc->tool.land = kCapital;
             doc->tool.owner = 1;
             doc->tool.value = state->FindLand(kCapital)->image;
             reported.clear();
         },
         [&] { doc->PlaceTerrain(5, 5); },
         [&] {
             EXPECT_EQ(kCapital, doc->CellA(5, 5)->land);
             EXPECT_FALSE(doc->TroopExists(0, storedA));
             EXPECT_FALSE(doc->TroopExists(0, storedB));
             EXPECT_EQ((std::vector<std::pair<int, int>>{{kMediumCity, -1}, {kCapital, +1}}), reported);
         }},
        {"a road stroke over two cells",
         [&] {},
         [&] {
             doc->BeginUndoGroup();
             doc->AddCellLinks(3, 3, 1 << kHexEast);
             doc->AddCellLinks(4, 3, 1 << kHexWest);
         },
         [&] {
             EXPECT_EQ(1 << kHexEast, doc->CellA(3, 3)->roadLinks);
             EXPECT_EQ(1 << kHexWest, doc->CellA(4, 3)->roadLinks);
         }},
        {"clearing a road takes the neighbour's link",
         [&] {
             doc->CellA(3, 3)->roadLinks = 1 << kHexEast;
             doc->CellA(4, 3)->roadLinks = 1 << kHexWest;
         },
         [&] {
             doc->BeginUndoGroup();
             EXPECT_TRUE(doc->ClearCellLinks(4, 3));
         },
         [&] {
             EXPECT_EQ(0, doc->CellA(3, 3)->roadLinks);
             EXPECT_EQ(0, doc->CellA(4, 3)->roadLinks);
         }},
        {"a temporary bridge over a river with a road clears the road",
         [&] {
             SetLand(3, 3, kPlain);
             doc->CellA(3, 3)->river = 1 << kHexEast;
             doc->CellA(3, 3)->roadLinks = 1 << kHexWest;
             doc->CellA(2, 3)->roadLinks = 1 << kHexEast;
             doc->tool.land = kTempBridge;
             doc->tool.value = 0;
         },
         [&] {
             doc->BeginUndoGroup();
             doc->PlaceTerrain(3, 3);
         },
         [&] {
             EXPECT_EQ(1, doc->CellA(3, 3)->temporaryBridge);
             EXPECT_EQ(0, doc->CellA(3, 3)->roadLinks);
             EXPECT_EQ(0, doc->CellA(2, 3)->roadLinks);
             EXPECT_EQ(kPlain, doc->CellA(3, 3)->land);
         }},
        {"a bridge laid keeps the cell's spare byte",
         [&] {
             SetLand(3, 3, kPlain);
             doc->CellA(3, 3)->river = 1 << kHexEast;
             doc->CellA(3, 3)->spare = 6;  // whatever a file held there
             doc->tool.land = kTempBridge;
             doc->tool.value = 0;
         },
         [&] {
             doc->BeginUndoGroup();
             doc->PlaceTerrain(3, 3);
         },
         [&] {
             EXPECT_EQ(1, doc->CellA(3, 3)->temporaryBridge);
             EXPECT_EQ(6, doc->CellA(3, 3)->spare);
         }},
        {"a mountain over a river removes it with the neighbour's link",
         [&] {
             SetLand(3, 3, kForest);
             doc->CellA(3, 3)->river = 1 << kHexEast;
             doc->CellA(4, 3)->river = 1 << kHexWest;
             doc->tool.land = 12;  // high mountains take no river
         },
         [&] {
             doc->BeginUndoGroup();
             doc->PlaceTerrain(3, 3);
         },
         [&] {
             EXPECT_EQ(0, doc->CellA(3, 3)->river);
             EXPECT_EQ(0, doc->CellA(4, 3)->river);
         }},
        {"a border line",
         [&] {
             doc->tool.borderOwner = 2;
             doc->tool.borderKind = 3;
         },
         [&] {
             doc->BeginUndoGroup();
             doc->PlaceBorderLine(5, 5);
         },
         [&] {
             EXPECT_EQ(2, doc->CellA(5, 5)->borderOwner);
             EXPECT_EQ(0x33, doc->CellA(5, 5)->borderKinds[1]);
         }},
        {"a land mine",
         [&] { doc->tool.mineKind = 1; doc->tool.mineCount = 4; },
         [&] {
             doc->BeginUndoGroup();
             doc->PlaceMine(5, 5);
         },
         [&] { EXPECT_EQ(4, doc->CellA(5, 5)->mineCount); }},
        {"placing a troop",
         [&] {},
         [&] { tank = Place(5, 5, 0, kTank); },
         [&] {
             TroopRef ref;
             ASSERT_TRUE(doc->GetCellTroopRef(5, 5, 0, ref));
             EXPECT_EQ(0, ref.code);
             EXPECT_EQ(tank, ref.index);
         }},
        {"moving a troop",
         [&] { tank = Place(5, 5, 0, kTank); },
         [&] { doc->MoveTroop(0, tank, 7, 6, false); },
         [&] {
             EXPECT_FALSE(doc->IsCellSlotOccupied(5, 5, 0));
             EXPECT_TRUE(doc->IsCellSlotTroop(7, 6, 0, 0, tank));
         }},
        {"deleting a carrier whose cargo carries too",
         [&] {
             carrier = Place(5, 5, 0, 101);  // a transport plane
             apc = Place(6, 6, 0, kApc);
             innerInfantry = Place(7, 7, 0, kInfantry);
             outerInfantry = Place(8, 8, 0, kInfantry);
             for (HexPos p : {HexPos{6, 6}, HexPos{7, 7}, HexPos{8, 8}}) doc->SetCellSlot(p.column, p.row, 0, 0, 0);
             ASSERT_TRUE(doc->LoadTroop(0, apc, 0, innerInfantry));
             ASSERT_TRUE(doc->LoadTroop(0, carrier, 0, apc));
             ASSERT_TRUE(doc->LoadTroop(0, carrier, 0, outerInfantry));
             doc->MoveCargoAlong(0, carrier);
         },
         [&] { doc->DeleteTroop(0, carrier, true, false); },
         [&] {
             for (int slot : {carrier, apc, innerInfantry, outerInfantry}) EXPECT_FALSE(doc->TroopExists(0, slot));
             EXPECT_FALSE(doc->IsCellSlotOccupied(5, 5, 0));
         },
         [&] {
             // Every cargo link is back.
             EXPECT_TRUE(doc->troopTables[0][apc].HasFlag(TroopRecord::kCarried));
             int side = 0;
             EXPECT_EQ(innerInfantry + 1, doc->troopTables[0][apc].GetCargo(0, side));
             EXPECT_TRUE(doc->IsCellSlotTroop(5, 5, 0, 0, carrier));
         }},
        {"pasting a copied area",
         [&] {
             SetLand(2, 2, kForest);
             SetLand(3, 2, kSnowfield);
         },
         [&] {
             doc->BeginUndoGroup();
             std::vector<HexPos> changed;
             doc->CopyCellRect({2, 2}, {3, 2}, {10, 10}, changed);
         },
         [&] {
             EXPECT_EQ(kForest, doc->CellA(10, 10)->land);
             EXPECT_EQ(kSnowfield, doc->CellA(11, 10)->land);
         }},
        {"the campaign placement area",
         [&] {},
         [&] {
             doc->BeginUndoGroup();
             doc->SetPlacementArea(9, 9);
         },
         [&] { EXPECT_EQ(1, doc->CellA(9, 9)->placementArea); }},
    };
    doc->onBuildingChanged = [&](int land, int, bool added) { reported.push_back({land, added ? 1 : -1}); };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        FillLand(kPlain);
        c.setup();
        doc->ClearUndoLists();
        doc->changesSaved = 1;
        const std::string before = Fingerprint();
        c.edit();
        EXPECT_EQ(0, doc->changesSaved);
        const std::string after = Fingerprint();
        EXPECT_NE(before, after);
        c.check();
        ASSERT_TRUE(doc->CanUndo());
        doc->Undo();
        EXPECT_TRUE(before == Fingerprint());
        if (c.undone) c.undone();
        EXPECT_FALSE(doc->CanUndo());
        ASSERT_TRUE(doc->CanRedo());
        doc->Redo();
        EXPECT_TRUE(after == Fingerprint());
        doc->Undo();
        EXPECT_TRUE(before == Fingerprint());
    }
}

TEST_F(DocumentTest, RefusedEditsChangeNothing) {
    FillLand(kPlain);
    SetLand(4, 4, kSea);
    doc->sides[1].troopLimit = 0;
    doc->ClearUndoLists();
    const std::string before = Fingerprint();
    // A land mine on the sea, a tank on the sea, a troop beyond the side's limit.
    doc->tool.mineKind = 1;
    doc->PlaceMine(4, 4);
    EXPECT_EQ(0, doc->CellA(4, 4)->mineKind);
    EXPECT_EQ(-1, Place(4, 4, 0, kTank));
    EXPECT_EQ(-2, Place(5, 5, 1, kTank));
    EXPECT_TRUE(before == Fingerprint());
    // Mine kind 0 always clears.
    doc->CellA(5, 5)->mineKind = 1;
    doc->tool.mineKind = 0;
    doc->PlaceMine(5, 5);
    EXPECT_EQ(0, doc->CellA(5, 5)->mineKind);
}

TEST_F(DocumentTest, EditsWithoutUndoLeaveNoStaleUndo) {
    FillLand(kPlain);
    Place(5, 5, 0, kTank);
    ASSERT_TRUE(doc->CanUndo());
    doc->changesSaved = 1;
    doc->SetLabel(5, 5, "丘", false);  // labels keep no undo images
    EXPECT_FALSE(doc->CanUndo());
    EXPECT_FALSE(doc->CanRedo());
    EXPECT_EQ(0, doc->changesSaved);
    // Whole-table operations empty both lists too.
    Place(6, 6, 0, kTank);
    doc->Undo();
    ASSERT_TRUE(doc->CanRedo());
    doc->changesSaved = 1;
    doc->RenumberTroops();
    EXPECT_FALSE(doc->CanUndo());
    EXPECT_FALSE(doc->CanRedo());
    // The files store the troops by number: the new numbers are a change to keep, asked about on leaving.
    EXPECT_EQ(0, doc->changesSaved);
}

// Steps that move no cell or troop image keep the last step for Ctrl+Z.
TEST_F(DocumentTest, ABriefingPictureKeepsTheLastStepUndoable) {
    TempFolder files;
    files.WriteFile("brief.bmp", "BM picture bytes");
    FillLand(kPlain);
    const int slot = Place(5, 5, 0, kTank);
    ASSERT_TRUE(doc->CanUndo());
    doc->changesSaved = 1;
    for (int picture : {0, 1}) {
        const bool read = picture == 0 ? doc->LoadBlobA(files.Path("brief.bmp").c_str())
                                       : doc->LoadBlobB(files.Path("missing.bmp").c_str());
        EXPECT_EQ(picture == 0, read);
        EXPECT_EQ(0, doc->changesSaved);
        EXPECT_TRUE(doc->CanUndo()) << picture;
    }
    EXPECT_EQ(16u, doc->pictures[0].size());
    doc->Undo();
    EXPECT_TRUE(doc->Troop(0, slot)->IsEmpty());
    EXPECT_EQ(16u, doc->pictures[0].size());  // the picture is no part of the step
}

TEST_F(DocumentTest, StackingDecidesWhatShareACell) {
    FillLand(kPlain);
    Place(5, 5, 0, kTank);
    EXPECT_FALSE(doc->CanPlaceWeapon(5, 5, kFighter));
    doc->rules.Set(RuleSwitchId::Stacking, 1);
    doc->ClearUndoLists();
    std::fill(doc->planeB.begin(), doc->planeB.end(), ExtendedCellRecord{});
    doc->RebuildTroopIndex();
    EXPECT_TRUE(doc->CanPlaceWeapon(5, 5, kFighter));
    EXPECT_FALSE(doc->CanPlaceWeapon(5, 5, kInfantry));
}

TEST_F(DocumentTest, StoringIsRefusedWhereTheGameWouldNot) {
    FillLand(kPlain);
    SetLand(5, 5, kMediumCity, 1);
    SetLand(6, 6, kAirport, 1);
    TakePart(0);
    EXPECT_TRUE(doc->CanStoreTroop(5, 5, 0, kInfantry, true));
    EXPECT_FALSE(doc->CanStoreTroop(5, 5, 0, kHeadquarters, true));
    EXPECT_FALSE(doc->CanStoreTroop(5, 5, 8, kInfantry, true));
    EXPECT_FALSE(doc->CanStoreTroop(5, 5, 1, kInfantry, true));  // another side's city
    EXPECT_FALSE(doc->CanStoreTroop(5, 5, 0, kFighter, true));   // no runway in a city
    EXPECT_TRUE(doc->CanStoreTroop(6, 6, 0, kFighter, true));
}

TEST_F(DocumentTest, AMissileBaseGetsItsFirstWarheadAndALongLabelIsCut) {
    FillLand(kPlain);
    doc->tool.land = 45;  // missile base
    doc->PlaceTerrain(3, 3);
    const ScenarioCellRecord& cell = *doc->CellA(3, 3);
    const WeaponRecord* warhead = state->FindWeapon(cell.product - 1);
    ASSERT_NE(nullptr, warhead);
    EXPECT_EQ(UnitClassWarhead, warhead->unitClass);
    EXPECT_EQ(5, cell.attribute1);
    EXPECT_EQ(2, cell.attribute2);
    // 17 characters of two bytes do not fit 33 bytes: the label keeps 16 whole ones.
    doc->SetLabel(4, 4, "あいうえおかきくけこさしすせそたち", false);
    EXPECT_STREQ("あいうえおかきくけこさしすせそた", doc->labels[0].text);
}

TEST_F(DocumentTest, LabelsStayPackedWhenOneGoes) {
    doc->SetLabel(1, 1, "甲", false);
    doc->SetLabel(2, 2, "乙", true);
    doc->SetLabel(3, 3, "丙", false);
    doc->DeleteLabel(1, 1);
    EXPECT_STREQ("乙", doc->labels[0].text);
    EXPECT_STREQ("丙", doc->labels[1].text);
    EXPECT_EQ('\0', doc->labels[2].text[0]);
    EXPECT_EQ(1, doc->GetCellLabel(2, 2));
    EXPECT_EQ(2, doc->GetCellLabel(3, 3));
    EXPECT_EQ(0, doc->GetCellLabel(1, 1));
    EXPECT_EQ(2, doc->LabelCount());
}

TEST_F(DocumentTest, ReinforcementTurns) {
    FillLand(kPlain);
    EXPECT_EQ(5, doc->GetNextReinforcementTurn(0, 5));
    doc->SetPlacementMode(kPlaceReinforcement);
    doc->SetReinforcementTurn(4);
    const int slot = Place(5, 5, 0, kTank);
    EXPECT_EQ(4, doc->troopTables[0][slot].GetState());
    EXPECT_FALSE(doc->planeB[doc->CellIndex(5, 5)].slotSide[0]);  // not on the map from the start
    EXPECT_TRUE(doc->IsCellSlotOccupied(5, 5, 0));                // but shown in its turn
    EXPECT_EQ(4, doc->GetNextReinforcementTurn(0, 2));
    EXPECT_EQ(4, doc->GetFirstReinforcementTurn(0));
    // Undo in reinforcement mode shows the cell without the troop at once.
    doc->Undo();
    EXPECT_FALSE(doc->IsCellSlotOccupied(5, 5, 0));
}

// The icon style the author chose last time comes back with the next start.
TEST_F(DocumentTest, TheIconStyleIsReadAtStart) {
    for (int stored : {0, 1}) {
        swCSettings("ShowUnitIcon").WriteInt(stored);
        QMRMECDocument started(*state);
        EXPECT_EQ(stored, started.showUnitIcon) << stored;
    }
    swCSettings("ShowUnitIcon").WriteInt(1);
}
