// Whole-document operations (resize, side swap, renumbering, cargo repair), the derived
// cell data, the game-data questions of the document and the text helpers.
#include "document_fixture.h"
#include "editor/document/EditorText.h"
#include "gamedata/LandRiverFlag.h"

using namespace TestWeapons;
using namespace TestLands;

TEST_F(DocumentTest, ResizeMovesCellsByTheAnchor) {
    // Old cell (0, 0) of a 64 x 64 map, grown to 128 x 128, lands here by anchor.
    const HexPos grown[9] = {{0, 0}, {32, 0}, {64, 0}, {0, 32}, {32, 32}, {64, 32}, {0, 64}, {32, 64}, {64, 64}};
    for (int anchor = 0; anchor < 9; ++anchor) {
        SCOPED_TRACE(anchor);
        Reset();
        FillLand(kPlain);
        SetLand(0, 0, kForest);
        SetLand(63, 63, kSnowfield);
        Place(0, 0, 0, kTank);
        doc->SetLabel(0, 0, "角", false);
        Place(10, 10, 0, kTank);
        doc->ResizeMap(128, 128, anchor);
        EXPECT_FALSE(doc->CanUndo());
        const HexPos p = grown[anchor];
        EXPECT_EQ(kForest, doc->CellA(p.column, p.row)->land);
        EXPECT_EQ(kSnowfield, doc->CellA(p.column + 63, p.row + 63)->land);
        EXPECT_EQ(kSea, doc->CellA(p.column == 0 ? 127 : 0, p.row == 0 ? 127 : 0)->land);  // new cells
        EXPECT_TRUE(doc->IsCellSlotTroop(p.column, p.row, 0, 0, 0));
        EXPECT_EQ(1, doc->GetCellLabel(p.column, p.row));
        // Shrinking back with the same anchor brings everything home.
        doc->ResizeMap(64, 64, anchor);
        EXPECT_EQ(kForest, doc->CellA(0, 0)->land);
        EXPECT_EQ(kSnowfield, doc->CellA(63, 63)->land);
        EXPECT_TRUE(doc->IsCellSlotTroop(0, 0, 0, 0, 0));
        EXPECT_TRUE(doc->IsCellSlotTroop(10, 10, 0, 0, 1));
        EXPECT_STREQ("角", doc->labels[0].text);
        EXPECT_EQ(0, doc->labels[0].column);
    }
}

TEST_F(DocumentTest, ShrinkingDropsWhatFallsOutside) {
    FillLand(kPlain);
    const int apc = Place(60, 60, 0, kApc);
    const int infantry = Place(61, 61, 0, kInfantry);
    doc->SetCellSlot(61, 61, 0, 0, 0);
    ASSERT_TRUE(doc->LoadTroop(0, apc, 0, infantry));
    const int kept = Place(5, 5, 0, kTank);
    doc->SetLabel(60, 60, "外", false);
    doc->SetLabel(5, 5, "内", false);
    doc->ResizeMap(32, 32, 0);
    EXPECT_FALSE(doc->TroopExists(0, apc));
    EXPECT_FALSE(doc->TroopExists(0, infantry));
    EXPECT_TRUE(doc->TroopExists(0, kept));
    EXPECT_STREQ("内", doc->labels[0].text);
    EXPECT_EQ(1, doc->GetCellLabel(5, 5));
    EXPECT_EQ(1, doc->LabelCount());
}

TEST_F(DocumentTest, SwappingSidesCarriesEverythingAlong) {
    FillLand(kPlain);
    std::strcpy(doc->sides[0].name, "北");
    doc->sides[2].allianceMask = 1;  // side 2 is allied with side 0
    SetLand(3, 3, kCapital, 1);
    const int tank = Place(4, 4, 0, kTank);
    doc->SwapSides(0, 1);
    EXPECT_STREQ("北", doc->sides[1].name);
    EXPECT_EQ(2, doc->sides[2].allianceMask);
    EXPECT_EQ(2, doc->CellA(3, 3)->owner);
    EXPECT_TRUE(doc->TroopExists(1, tank));
    EXPECT_FALSE(doc->TroopExists(0, tank));
    EXPECT_TRUE(doc->IsCellSlotTroop(4, 4, 0, 1, tank));
    EXPECT_FALSE(doc->CanUndo());
}

TEST_F(DocumentTest, RenumberingPacksSortsAndFollowsReferences) {
    FillLand(kPlain);
    // Troops in slots 3, 7 and 12: a reinforcement tank, an APC carrying infantry.
    const int tank = Place(1, 1, 0, kTank);
    const int apc = Place(2, 2, 0, kApc);
    const int infantry = Place(3, 3, 0, kInfantry);
    doc->SetCellSlot(3, 3, 0, 0, 0);
    ASSERT_TRUE(doc->LoadTroop(0, apc, 0, infantry));
    doc->MoveCargoAlong(0, apc);
    auto& t = doc->troopTables[0];
    std::vector<TroopRecord> records = {t[tank], t[apc], t[infantry]};
    std::fill(t.begin(), t.end(), TroopRecord{});
    records[0].SetState(3);
    t[3] = records[0];
    t[7] = records[1];
    t[12] = records[2];
    t[7].cargo[0] = 13;
    t[12].carrierRef = 8;
    std::fill(doc->planeB.begin(), doc->planeB.end(), ExtendedCellRecord{});
    doc->RebuildTroopIndex();
    doc->RenumberTroops();
    // Status first, then unit class and weapon id: APC, infantry (on the map), the tank.
    EXPECT_EQ(kApc, t[0].weaponId);
    EXPECT_EQ(kInfantry, t[1].weaponId);
    EXPECT_EQ(kTank, t[2].weaponId);
    EXPECT_TRUE(t[3].IsEmpty());
    EXPECT_EQ(3, doc->troopCounts[0]);
    int side = 0;
    EXPECT_EQ(2, t[0].GetCargo(0, side));
    EXPECT_EQ(1, t[1].carrierRef);
    EXPECT_TRUE(doc->IsCellSlotTroop(2, 2, 0, 0, 0));
}

TEST_F(DocumentTest, RepairAfterImportCutsWhatDoesNotFit) {
    FillLand(kPlain);
    const int apc = Place(5, 5, 0, kApc);
    const int infantry = Place(6, 6, 0, kInfantry);
    const int tank = Place(7, 7, 0, kTank);
    for (HexPos p : {HexPos{6, 6}, HexPos{7, 7}}) doc->SetCellSlot(p.column, p.row, 0, 0, 0);
    ASSERT_TRUE(doc->LoadTroop(0, apc, 0, infantry));
    auto& t = doc->troopTables[0];
    t[apc].PutCargo(tank, false);  // a tank does not fit an APC
    t[tank].flags |= TroopRecord::kCarried;
    t[tank].carrierSide = 1;
    t[tank].carrierRef = static_cast<uint16_t>(apc + 1);
    const int orphan = Place(8, 8, 0, kInfantry);
    t[orphan].flags |= TroopRecord::kCarried;
    t[orphan].carrierSide = 1;
    t[orphan].carrierRef = 500;  // no such carrier
    doc->RepairCarryAndStorage(nullptr);
    EXPECT_TRUE(doc->TroopExists(0, infantry));
    EXPECT_FALSE(doc->TroopExists(0, tank));
    EXPECT_FALSE(doc->TroopExists(0, orphan));
    EXPECT_EQ(1, doc->importDroppedTroops);
}

TEST_F(DocumentTest, DerivedCellData) {
    FillLand(kPlain);
    // Border edges: none between equal owners, all six around a lone owner.
    doc->CellA(5, 5)->borderOwner = 1;
    doc->CellA(6, 5)->borderOwner = 1;
    doc->CellA(10, 10)->borderOwner = 2;
    doc->UpdateAllBorderLinks();
    EXPECT_EQ(0, doc->CellB(5, 5)->borderEdges & (1 << kHexEast));
    EXPECT_NE(0, doc->CellB(5, 5)->borderEdges & (1 << kHexWest));
    EXPECT_EQ(0x3F, doc->CellB(10, 10)->borderEdges);
    EXPECT_EQ(0, doc->CellB(20, 20)->borderEdges);
    // River links after an import: a river next to the sea does not join it.
    SetLand(3, 3, kRiver);
    SetLand(4, 3, kRiver);
    SetLand(2, 3, kSea);
    doc->RebuildRiverLinks();
    EXPECT_EQ(1 << kHexEast, doc->CellA(3, 3)->river);
    // A road between two buildings joins both.
    SetLand(10, 3, kMediumCity);
    SetLand(12, 3, kMediumCity);
    doc->CellA(11, 3)->roadLinks = 1;
    doc->RebuildLinearLinks();
    EXPECT_EQ((1 << kHexWest) | (1 << kHexEast), doc->CellA(11, 3)->roadLinks);
    // Before a save a river land without river becomes land again.
    SetLand(20, 20, kRiver);
    SetLand(21, 20, 26);
    Place(30, 30, 0, kTank);
    ASSERT_TRUE(doc->CanUndo());
    EXPECT_TRUE(doc->PrepareMapSave());
    EXPECT_EQ(kPlain, doc->CellA(20, 20)->land);
    EXPECT_EQ(kSnowfield, doc->CellA(21, 20)->land);
    EXPECT_EQ(0, doc->changesSaved);
    EXPECT_FALSE(doc->PrepareMapSave());
    // The step before the save still undoes: the tank placed last goes.
    ASSERT_TRUE(doc->CanUndo());
    doc->Undo();
    EXPECT_EQ(0, doc->CellB(30, 30)->slotSide[0]);
    EXPECT_TRUE(doc->CanRedo());
}

TEST_F(DocumentTest, RiversJoinWhatTheTerrainTableSays) {
    const int kDeepRiver = 15, kLake = 16, kShallows = 28;
    FillLand(kPlain);
    // The water a river runs into joins it; a river row, though a bridge may cross it, is
    // drawn from joins of its own and so is no such water.
    const struct {
        int land;
        bool joins;
    } lands[] = {
        {kLake, true}, {kShallows, true}, {kRiver, false}, {kDeepRiver, false}, {kSea, false}, {kPlain, false},
    };
    for (const auto& c : lands) {
        SetLand(8, 8, c.land);
        EXPECT_EQ(c.joins, doc->IsRiverConnectable(8, 8)) << c.land;
    }
    // The import's river bytes follow the flag of the terrain table.
    SetLand(3, 3, kRiver);
    SetLand(4, 3, kLake);
    doc->RebuildRiverLinks();
    EXPECT_EQ(1 << kHexEast, doc->CellA(3, 3)->river);
    state->lands[kLake].mineFlags |= LandNoRiverJoin;
    EXPECT_FALSE(doc->IsRiverConnectable(4, 3));
    doc->RebuildRiverLinks();
    EXPECT_EQ(0, doc->CellA(3, 3)->river);
}

TEST_F(DocumentTest, MoveCostAndRelations) {
    FillLand(kPlain);
    const int foot = state->FindWeapon(kInfantry)->moveType;
    const int track = state->FindWeapon(kTank)->moveType;
    // A river cell costs as the river row whatever its land; a road under it is cheaper.
    doc->CellA(3, 3)->river = 1;
    EXPECT_EQ(state->FindLand(kRiver)->moveCost[foot], doc->GetMoveCost(3, 3, foot));
    doc->CellA(3, 3)->roadLinks = 1;
    const int road = state->FindLand(kRoad)->moveCost[track];
    const int river = state->FindLand(kRiver)->moveCost[track];
    EXPECT_EQ(road && (river == 0 || road < river) ? road : river, doc->GetMoveCost(3, 3, track));
    EXPECT_EQ(0, doc->GetMoveCost(-1, 3, track));

    EXPECT_TRUE(doc->IsAllied(3, 3));
    doc->civilians.allianceMask = 1 << 2;
    EXPECT_TRUE(doc->IsAllied(8, 2));
    EXPECT_TRUE(doc->IsAllied(2, 8));
    EXPECT_FALSE(doc->IsAllied(8, 1));
    doc->sides[0].pactMask = 0xFF;
    EXPECT_FALSE(doc->HasPact(8, 0));
    EXPECT_TRUE(doc->HasPact(0, 1));
    EXPECT_EQ(200, doc->GetTroopLimit(8));
    EXPECT_EQ(99, doc->GetTroopLimit(0));
    int w, h;
    doc->ResizeMap(1, 1, 0);
    doc->GetMapPixelSize(w, h);
    EXPECT_EQ(48, w);
    EXPECT_EQ(32, h);
}

TEST_F(DocumentTest, NewMapAndScenarioText) {
    EXPECT_EQ(64, doc->Width());
    EXPECT_STREQ("新規マップ", doc->mapHeader.mapName);
    EXPECT_EQ(99, doc->mapHeader.turnLimit);
    EXPECT_EQ(kSea, doc->CellA(63, 63)->land);
    EXPECT_STREQ("MAGENTA", doc->sides[7].name);
    EXPECT_EQ(999999, doc->sides[7].fundsCap);
    EXPECT_FALSE(doc->HasScenarioData());
    std::strcpy(doc->scenarioHeader.briefingBody, "本文だけ");
    EXPECT_FALSE(doc->HasScenarioData());
    std::strcpy(doc->scenarioHeader.conditions, "　 ");  // blanks only
    EXPECT_FALSE(doc->HasScenarioData());
    doc->scenarioHeader.endingShown = 1;
    EXPECT_TRUE(doc->HasScenarioData());
}

TEST(EditorText, CutsAndLineBreaks) {
    const struct {
        const char* text;
        int limit;
        const char* expected;
    } cuts[] = {
        {"abcdef", 4, "abcd"},
        {"ab漢字", 3, "ab"},      // the character at limit - 1 does not fit
        {"ab漢字", 4, "ab漢"},
        {"漢", 1, ""},
        {"short", 40, "short"},
    };
    for (const auto& c : cuts) {
        std::string s = c.text;
        TruncateSjis(s, c.limit);
        EXPECT_EQ(c.expected, s) << c.text << " " << c.limit;
    }
    EXPECT_EQ("\r\n\r\n\r\n", SjisCopyToCrLf("\n\n\n"));
    EXPECT_EQ("a\r\nb\r\n", SjisCopyToCrLf("a\r\nb\n"));
    EXPECT_EQ("x\r\ny", SjisCopyUnescapeNewlines("x\\ny"));
    EXPECT_EQ("\\t", SjisCopyUnescapeNewlines("\\t"));
    // "表" ends in the byte of a backslash: it is no escape.
    EXPECT_EQ("表n", SjisCopyUnescapeNewlines("表n"));
    char field[5];
    CopySjisField(field, sizeof field, "ab漢字");
    EXPECT_STREQ("ab漢", field);
}

// A damaged file may hold two troops that carry each other: no operation may loop.
TEST_F(DocumentTest, CargoLoopsEndEveryWalk) {
    FillLand(kPlain);
    TakePart(0);
    const int a = Place(5, 5, 0, kApc);
    const int b = Place(6, 6, 0, kApc);
    auto& t = doc->troopTables[0];
    for (int x : {a, b}) {
        const int other = x == a ? b : a;
        t[x].cargo[0] = static_cast<uint16_t>(other + 1);
        t[x].flags |= TroopRecord::kCarries | TroopRecord::kCarried;
        t[x].carrierSide = 1;
        t[x].carrierRef = static_cast<uint16_t>(other + 1);
    }
    std::vector<QMRMECDocument::MapCheckFinding> findings;
    doc->CheckMap(findings);
    doc->MoveCargoAlong(0, a);
    doc->SetStatusTree(0, a, 3);
    doc->MoveTroop(0, a, 9, 9, false);
    doc->RepairCarryAndStorage(nullptr);
    doc->DeleteTroop(0, a, true, false);
    EXPECT_FALSE(doc->TroopExists(0, a));
    doc->Undo();
    EXPECT_TRUE(doc->TroopExists(0, a));
    doc->ResizeMap(4, 4, 0);
    EXPECT_FALSE(doc->TroopExists(0, a));
}

// A repair that only cuts the members beyond a carrier's room deletes no troop: the import's
// notice of deleted troops is not raised.
TEST_F(DocumentTest, CuttingMembersToFitACarrierDeletesNoTroop) {
    FillLand(kPlain);
    const WeaponRecord* foot = doc->Weapon(kInfantry);
    ASSERT_NE(nullptr, foot);
    // An APC whose room is made smaller than a full infantry troop, for this case only.
    WeaponRecord* apcWeapon = const_cast<WeaponRecord*>(doc->Weapon(kApc));
    ASSERT_NE(nullptr, apcWeapon);
    const WeaponRecord saved = *apcWeapon;
    int roomSlot = -1;
    for (int s = 0; s < CarrySlotCount && roomSlot < 0; ++s)
        if (apcWeapon->carryClass[s] & foot->carriedBy) roomSlot = s;
    ASSERT_GE(roomSlot, 0);
    apcWeapon->carryMembers[roomSlot] = 4;
    const int carrier = Place(5, 5, 0, kApc);
    const int infantry = Place(6, 6, 0, kInfantry);
    doc->SetCellSlot(6, 6, 0, 0, 0);
    auto& t = doc->troopTables[0];
    t[carrier].PutCargo(infantry, false);
    t[infantry].flags |= TroopRecord::kCarried;
    t[infantry].carrierSide = 1;
    t[infantry].carrierRef = static_cast<uint16_t>(carrier + 1);
    t[carrier].flags |= TroopRecord::kCarries;
    t[infantry].column = 5, t[infantry].row = 5;
    const int before = t[infantry].CountMembers();
    ASSERT_GT(before, 4);
    doc->importDroppedTroops = 0;
    doc->RepairCarryAndStorage(nullptr);
    *apcWeapon = saved;
    ASSERT_TRUE(doc->TroopExists(0, infantry));
    EXPECT_EQ(4, t[infantry].CountMembers());
    EXPECT_EQ(0, doc->importDroppedTroops);
}
