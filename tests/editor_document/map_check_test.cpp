// The map check on small maps with one kind of fault each.
#include <algorithm>
#include <functional>

#include "document_fixture.h"
#include "gamedata/CountryRecord.h"

using namespace TestWeapons;
using namespace TestLands;

namespace {

std::vector<int> Kinds(const std::vector<QMRMECDocument::MapCheckFinding>& findings) {
    std::vector<int> kinds;
    for (const auto& f : findings) kinds.push_back(f.kind);
    return kinds;
}

}  // namespace

TEST_F(DocumentTest, ANewMapHasOnlyNoSides) {
    std::vector<QMRMECDocument::MapCheckFinding> findings;
    doc->CheckMap(findings);
    EXPECT_EQ(std::vector<int>{5}, Kinds(findings));
    EXPECT_EQ("参戦陣営がありません。", doc->FormatMapCheck(findings));
}

TEST_F(DocumentTest, EachFaultGivesItsFinding) {
    // A sound two-side map that each case spoils in one way.
    auto sound = [&] {
        Reset();
        FillLand(kPlain);
        TakePart(0, 1);
        TakePart(1, 2);
        SetLand(2, 2, kCapital, 1);
        SetLand(20, 20, kCapital, 2);
        doc->ClearUndoLists();
    };
    int a = -1, b = -1;
    const struct {
        const char* name;
        std::function<void()> spoil;
        std::vector<int> expected;
        std::function<void(const QMRMECDocument::MapCheckFinding&)> detail;
    } cases[] = {
        {"sound", [] {}, {}, nullptr},
        {"one side", [&] { doc->sides[1].player = 0; SetLand(20, 20, kPlain); }, {6}, nullptr},
        {"a neutral capital", [&] { SetLand(30, 30, kCapital, 0); }, {1},
         [](const auto& f) { EXPECT_EQ(1, f.value); }},
        {"two capitals", [&] { SetLand(3, 3, kCapital, 1); }, {3},
         [](const auto& f) { EXPECT_EQ(0, f.subject); EXPECT_EQ(2, f.value); }},
        {"no capital", [&] { SetLand(20, 20, kPlain); }, {27}, [](const auto& f) { EXPECT_EQ(1, f.subject); }},
        {"no capital but headquarters", [&] { SetLand(20, 20, kPlain); Place(20, 20, 1, kHeadquarters); }, {}, nullptr},
        {"a capital of a side out of the game", [&] { SetLand(30, 30, kCapital, 4); }, {4},
         [](const auto& f) { EXPECT_EQ(3, f.subject); }},
        {"a city of a side out of the game", [&] { SetLand(30, 30, kMediumCity, 4); }, {8}, nullptr},
        {"a border of a side out of the game", [&] { doc->CellA(30, 30)->borderOwner = 4; }, {9}, nullptr},
        {"troops of a side out of the game", [&] { Place(30, 30, 3, kTank); Place(31, 30, 3, kTank); }, {12},
         [](const auto& f) { EXPECT_EQ(2, f.value); }},
        {"a tank on the sea", [&] { a = Place(5, 5, 0, kTank); SetLand(5, 5, kSea); }, {13},
         [&](const auto& f) { EXPECT_EQ(a, f.value); }},
        {"a civilian on impassable land", [&] { Place(6, 6, 8, 379); SetLand(6, 6, kSea); }, {13},
         [](const auto& f) { EXPECT_EQ(8, f.subject); }},
        {"a tank on a destroyed bridge", [&] { Place(5, 5, 0, kTank); SetLand(5, 5, kBridge); doc->CellA(5, 5)->destroyed = 1; },
         {13}, nullptr},
        {"infantry on a destroyed bridge", [&] { Place(5, 5, 0, kInfantry); SetLand(5, 5, kBridge); doc->CellA(5, 5)->destroyed = 1; },
         {}, nullptr},
        {"stored where nothing may be stored", [&] { Place(5, 5, 0, kInfantry, true); }, {14, 35}, nullptr},
        {"missing from the cell index", [&] { Place(5, 5, 0, kTank); doc->SetCellSlot(5, 5, 0, 0, 0); }, {15}, nullptr},
        {"missing from the cell index on a destroyed bridge",
         [&] { Place(5, 5, 0, kTank); doc->SetCellSlot(5, 5, 0, 0, 0); SetLand(5, 5, kBridge); doc->CellA(5, 5)->destroyed = 1; },
         {15, 13}, nullptr},
        {"too many troops", [&] { doc->sides[0].troopLimit = 2; Place(5, 5, 0, kTank); Place(6, 5, 0, kTank);
                                  doc->sides[0].troopLimit = 1; }, {16}, [](const auto& f) { EXPECT_EQ(2, f.value); }},
        {"a transport target off the map", [&] { a = Place(5, 5, 0, kTank); auto& t = doc->troopTables[0][a];
                                                 t.condition = 2; t.goalColumn = 200; t.goalRow = 3; }, {17}, nullptr},
        {"a transport target on empty land", [&] { a = Place(5, 5, 0, kTank); auto& t = doc->troopTables[0][a];
                                                   t.condition = 2; t.goalColumn = 9; t.goalRow = 9; SetLand(9, 9, 0); }, {18}, nullptr},
        {"a ship's transport target on land", [&] { SetLand(5, 5, kSea); a = Place(5, 5, 0, 421); auto& t = doc->troopTables[0][a];
                                                    t.condition = 2; t.goalColumn = 9; t.goalRow = 9; }, {19}, nullptr},
        {"an evacuation target off the map", [&] { doc->civilians.evacuationEnabled[1] = 1; doc->civilians.evacuationCol[1] = 70; },
         {20}, [](const auto& f) { EXPECT_EQ(70, f.subject); }},
        {"a transport troop of the enemy", [&] { a = Place(25, 25, 1, kTank); doc->troopTables[1][a].condition = 2; }, {22}, nullptr},
        {"a transport troop of an ally", [&] { doc->sides[1].allianceMask = 1; doc->sides[0].allianceMask = 2;
                                               a = Place(25, 25, 1, kTank); auto& t = doc->troopTables[1][a];
                                               t.condition = 2; t.goalColumn = 200; }, {25}, nullptr},
        {"a carried troop whose carrier is gone", [&] { a = Place(5, 5, 0, kInfantry); doc->SetCellSlot(5, 5, 0, 0, 0);
                                                        auto& t = doc->troopTables[0][a]; t.flags |= TroopRecord::kCarried;
                                                        t.carrierSide = 1; t.carrierRef = 40; }, {29}, nullptr},
        {"building victory without a target", [&] { doc->sides[0].buildingVictory = 1; }, {30}, nullptr},
        {"building victory with an enemy target", [&] { doc->sides[0].buildingVictory = 1; doc->SetLabel(20, 20, "首都", true); }, {}, nullptr},
        {"building victory with a flagged label without text",
         [&] { doc->sides[0].buildingVictory = 1; auto& l = doc->labels[0]; l.column = 20; l.row = 20; l.objective = 1; },
         {}, nullptr},
        {"troop victory without a target", [&] { doc->sides[0].troopVictory = 1; }, {31}, nullptr},
        {"transport victory without troops", [&] { doc->sides[0].transportVictory = 1; }, {32}, nullptr},
        {"transport victory by allied civilians",
         [&] { auto& s = doc->sides[0]; s.transportVictory = 1; s.transportIncludesCivilians = 1; doc->civilians.allianceMask = 1;
               a = Place(8, 8, 8, 379); auto& t = doc->troopTables[8][a]; t.condition = 2; t.goalColumn = 9; t.goalRow = 9; },
         {}, nullptr},
        {"transport victory counting unallied civilians",
         [&] { auto& s = doc->sides[0]; s.transportVictory = 1; s.transportIncludesCivilians = 1;
               a = Place(8, 8, 0, kTank); auto& t = doc->troopTables[0][a]; t.condition = 2; t.goalColumn = 9; t.goalRow = 9; },
         {33}, nullptr},
        {"unallied civilians counted where every condition is needed",
         [&] { auto& s = doc->sides[0]; s.transportVictory = 1; s.transportIncludesCivilians = VictoryCountsCivilians | VictoryNeedsAll;
               a = Place(8, 8, 0, kTank); auto& t = doc->troopTables[0][a]; t.condition = 2; t.goalColumn = 9; t.goalRow = 9; },
         {}, nullptr},
        {"an overloaded carrier", [&] { a = Place(5, 5, 0, kApc); b = Place(6, 6, 0, kInfantry); doc->SetCellSlot(6, 6, 0, 0, 0);
                                        ASSERT_TRUE(doc->LoadTroop(0, a, 0, b));
                                        const int c = Place(7, 7, 0, kTank); doc->SetCellSlot(7, 7, 0, 0, 0);
                                        ASSERT_TRUE(doc->troopTables[0][a].PutCargo(c, false));
                                        auto& t = doc->troopTables[0][c]; t.flags |= TroopRecord::kCarried;
                                        t.carrierSide = 1; t.carrierRef = static_cast<uint16_t>(a + 1);
                                        doc->MoveCargoAlong(0, a); }, {34},
         [&](const auto& f) { EXPECT_EQ(0, f.subject); EXPECT_EQ(a, f.value); }},
        {"an overfull building", [&] { SetLand(5, 5, 34, 1);  // a small city stores four
                                       for (int i = 0; i < 5; ++i) Place(5, 5, 0, kInfantry, true); }, {35},
         [](const auto& f) { EXPECT_EQ(5, f.subject); EXPECT_EQ(5, f.value); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sound();
        c.spoil();
        const std::string before = Fingerprint();
        std::vector<QMRMECDocument::MapCheckFinding> findings;
        doc->CheckMap(findings);
        EXPECT_EQ(c.expected, Kinds(findings));
        if (c.detail && findings.size() == 1) c.detail(findings[0]);
        EXPECT_TRUE(before == Fingerprint());  // the check changes nothing
    }
}

TEST_F(DocumentTest, TheCheckCoversEveryTroopSlot) {
    FillLand(kPlain);
    TakePart(0);
    TakePart(1, 2);
    SetLand(2, 2, kCapital, 1);
    SetLand(20, 20, kCapital, 2);
    // A troop beyond the used count (as a damaged table may hold) is still looked at.
    TroopRecord& t = doc->troopTables[0][900];
    t.SetState(1);
    t.weaponId = kTank;
    t.column = 5;
    t.row = 5;
    SetLand(5, 5, kSea);
    std::vector<QMRMECDocument::MapCheckFinding> findings;
    doc->CheckMap(findings);
    ASSERT_EQ(std::vector<int>{13}, Kinds(findings));
    EXPECT_EQ(900, findings[0].value);
    EXPECT_EQ("移動不可能な地形に部隊がいます。BLUE No.901 (5,5)", doc->FormatMapCheck(findings));
}

TEST_F(DocumentTest, FindingLinesAreJoinedWithLineBreaks) {
    std::vector<QMRMECDocument::MapCheckFinding> findings = {{1, 0, 2}, {30, 2, 0}};
    EXPECT_EQ("中立の首都が存在しています(2個存在)。\r\n"
              "参加陣営 GREEN に建物勝利条件が設定されていますが、\r\n    敵中立陣営に勝利条件建物は存在しません。",
              doc->FormatMapCheck(findings));
}
