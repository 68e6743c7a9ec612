// Import of the legacy map and scenario formats from small fixtures of each, damaged
// copies refused, and the weapon-number tables.
#include <random>
#include <set>

#include "document_fixture.h"
#include "editor/scenario/LegacyImport.h"
#include "gamedata/QMRCLegacyWeaponIds.h"
#include "gamedata/TroopRecord.h"
#include "legacy_fixtures.h"
#include "support/temp_folder.h"

using namespace TestLands;

namespace {

class LegacyImportTest : public DocumentTest {
protected:
    // Imports as the import command does: reset, import, complete.
    bool Import(const std::string& name, const std::string& bytes) {
        folder.WriteFile(name.c_str(), bytes);
        doc->BeginImport();
        const bool ok = doc->ImportLegacyMap(folder.Path(name.c_str()).c_str());
        doc->EndImport();
        return ok;
    }
    TempFolder folder;
};

struct Fixture {
    const char* name;
    int code;
    std::string bytes;
};

std::vector<Fixture> AllFixtures() {
    return {
        {"a.zq2", 1, TxMap(false).Str()},   {"b.zq2", 6, TxMap(true).Str()},
        {"c.vhm", 2, MwMap(false).Str()},   {"d.vhm", 3, MwMap(true).Str()},
        {"e.mv4", 4, Mv7Map().Str()},       {"f.txm", 5, QuillText()},
        {"g.vfx", 7, Vh3Scenario().Str()},  {"h.kpx", 8, KxMap().Str()},
        {"i.map", 9, BuildingListMap().Str()}, {"j.mdx", 10, RealtimeMap().Str()},
        {"k.mfx", 11, SiblingScenario().Str()},
    };
}

}  // namespace

TEST(LegacyFormats, RecognisedByTheirFirstBytes) {
    auto detect = [](const std::string& head) {
        return DetectLegacyFormat(reinterpret_cast<const uint8_t*>(head.data()), head.size());
    };
    auto txmap = [](int byte14) { std::string s = "TXMAP" + std::string(11, ' '); s[14] = static_cast<char>(byte14); return s; };
    auto mwmap = [](int byte14) { std::string s = "MWMAP" + std::string(11, ' '); s[14] = static_cast<char>(byte14); return s; };
    const struct {
        std::string head;
        int code, version;
    } cases[] = {
        {txmap(99), 1, 99}, {txmap(100), 6, 100}, {txmap(0x80), 1, -128},
        {mwmap(101), 2, 101}, {mwmap(102), 3, 102},
        {"MV7MAPVER07xxxxx", 4, 7}, {"QUILLMOORMAP0003", 5, 3}, {"VH3SCENARIO00005", 7, 5},
        {"KXzzMAPzzzzzzzzz", 8, 0}, {"KXzzzzzzzzzzzzzz", 0, 0}, {"\x6AKX", 9, 0},
        {"QMRREALMAP000001", 10, 1}, {"QM2SCENARIO00006", 11, 6}, {"VH2004SCENO00004", 0, 0}, {"", 0, 0},
    };
    for (const auto& c : cases) {
        const LegacyFormat f = detect(c.head);
        EXPECT_EQ(c.code, f.code) << c.head;
        if (c.code) {
            EXPECT_EQ(c.version, f.version) << c.head;
        }
    }
}

TEST(LegacyFormats, RunLengthDecoding) {
    const struct {
        std::vector<uint8_t> packed;
        int capacity;
        int result;
        std::vector<uint8_t> produced;
    } cases[] = {
        {{5, 5, 3, 7, 9, 9, 0}, 16, 4, {5, 5, 5, 7}},
        {{1, 2, 3}, 16, -1, {1, 2, 3}},       // ends after a single byte
        {{4, 4, 2}, 16, 2, {4, 4}},           // ends right after a run
        {{4, 4}, 16, -1, {4}},                // ends inside a run
        {{8, 8, 200}, 10, -1, std::vector<uint8_t>(10, 8)},  // more than the room
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> out(16, 0xEE);
        const int result = DecodeRunLength(static_cast<int>(c.packed.size()), c.capacity, c.packed.data(), out.data());
        EXPECT_EQ(c.result, result);
        EXPECT_TRUE(std::equal(c.produced.begin(), c.produced.end(), out.begin()));
        EXPECT_EQ(0xEE, out[c.produced.size()]);
    }
    uint8_t out[4];
    EXPECT_EQ(-1, DecodeRunLength(0xFFFF, 4, out, out));
}

// Codes 2, 3 and 4 keep their 512 comment bytes as the file holds them, the last one too.
TEST_F(LegacyImportTest, AFullCommentKeepsAllItsBytes) {
    const struct {
        const char* name;
        FixtureImage image;
        size_t commentAt;
    } cases[] = {{"code 2", MwMap(false), 16}, {"code 3", MwMap(true), 16}, {"code 4", Mv7Map(), 249}};
    for (const auto& c : cases) {
        FixtureImage image = c.image;
        for (size_t i = 0; i < 512; ++i) image.d[c.commentAt + i] = static_cast<uint8_t>('a' + i % 26);
        ASSERT_TRUE(Import("full.vhm", image.Str())) << c.name;
        EXPECT_EQ(0, std::memcmp(doc->mapHeader.comment, image.d.data() + c.commentAt, 512)) << c.name;
        EXPECT_EQ('a' + 511 % 26, doc->mapHeader.comment[511]) << c.name;
        EXPECT_EQ(0, doc->mapHeader.commentEnd) << c.name;
    }
}

TEST_F(LegacyImportTest, GridMaps) {
    for (bool code6 : {false, true}) {
        SCOPED_TRACE(code6 ? "code 6" : "code 1");
        ASSERT_TRUE(Import("t.zq2", TxMap(code6).Str()));
        EXPECT_EQ(48, doc->Width());
        EXPECT_STREQ("旧地図", doc->mapHeader.mapName);
        EXPECT_STREQ("一行目\r\n二行目", doc->mapHeader.comment);
        EXPECT_EQ(30, doc->mapHeader.turnLimit);
        EXPECT_EQ(1, doc->sides[0].player);
        EXPECT_EQ(2, doc->sides[1].player);
        EXPECT_EQ(5000, doc->sides[0].funds);
        EXPECT_EQ(99, doc->sides[0].troopLimit);
        EXPECT_EQ(99999999, doc->sides[0].fundsCap);
        EXPECT_EQ(kCapital, doc->CellA(0, 0)->land);
        EXPECT_EQ(1, doc->CellA(0, 0)->owner);
        EXPECT_EQ(kBridge, doc->CellA(1, 0)->land);
        EXPECT_EQ(0, doc->CellA(1, 0)->roadLinks);
        EXPECT_EQ(code6 ? 30 : 30, doc->CellA(2, 0)->land);
        EXPECT_EQ(kPlain, doc->CellA(3, 0)->land);
        EXPECT_EQ(0, doc->CellA(4, 0)->owner);
        if (code6) {
            EXPECT_EQ(1, doc->GetCellLabel(5, 6));
            EXPECT_EQ(1, doc->labels[0].objective);
            EXPECT_EQ(2, doc->GetCellLabel(7, 8));
        }
    }
    for (bool code3 : {false, true}) {
        SCOPED_TRACE(code3 ? "code 3" : "code 2");
        folder.WriteFile("m.txt", "前置き\r\n■本文\r\n本文の行\\n次\r\n■難易度\r\n★★★★★★★\r\n");
        ASSERT_TRUE(Import("m.vhm", MwMap(code3).Str()));
        EXPECT_EQ(64, doc->Width());
        EXPECT_STREQ("大陸", doc->mapHeader.mapName);
        EXPECT_EQ(120, doc->mapHeader.turnLimit);
        EXPECT_EQ(200, doc->sides[0].troopLimit);
        EXPECT_EQ(kCapital, doc->CellA(0, 0)->land);
        EXPECT_EQ(1, doc->CellA(0, 0)->owner);
        EXPECT_EQ(0, doc->CellA(1, 0)->land);       // an unknown code
        EXPECT_EQ(kNewLinkOfOldBit0, doc->CellA(1, 0)->roadLinks);
        EXPECT_EQ(kBridge, doc->CellA(2, 0)->land);
        EXPECT_EQ(1, doc->GetCellLabel(9, 10));
        // The companion text: text before the first heading is dropped.
        EXPECT_STREQ("本文の行\r\n次", doc->scenarioHeader.briefingBody);
        EXPECT_EQ(5, doc->mapHeader.difficulty);
    }
    SCOPED_TRACE("code 4");
    ASSERT_TRUE(Import("v.mv4", Mv7Map().Str()));
    EXPECT_STREQ("七号", doc->mapHeader.mapName);
    EXPECT_EQ(50, doc->mapHeader.turnLimit);
    EXPECT_EQ(2, doc->sides[1].player);
    EXPECT_EQ(1234, doc->sides[0].funds);
    EXPECT_EQ(kCapital, doc->CellA(0, 0)->land);
    EXPECT_EQ(1, doc->CellA(0, 0)->owner);
    EXPECT_EQ(8, doc->CellA(1, 0)->roadLinks);
    EXPECT_EQ(state->GetSpecialLands().river, doc->CellA(2, 0)->land);
    EXPECT_EQ(1, doc->GetCellLabel(63, 63));  // (600 / 8, 500 / 6) capped at the edge
}

TEST_F(LegacyImportTest, TextMap) {
    ASSERT_TRUE(Import("q.txm", QuillText()));
    EXPECT_EQ(3, doc->Width());
    EXPECT_EQ(2, doc->Height());
    EXPECT_STREQ("名前の行", doc->mapHeader.mapName);
    EXPECT_STREQ("一行\r\n二行", doc->mapHeader.comment);
    EXPECT_EQ(5, doc->mapHeader.difficulty);  // 9 x 5 / 9
    EXPECT_EQ(80, doc->mapHeader.turnLimit);
    EXPECT_STREQ("青", doc->sides[0].name);
    EXPECT_EQ(40, doc->sides[0].troopLimit);
    EXPECT_EQ(1, doc->rules.Get(RuleSwitchId::Production));
    EXPECT_EQ(31, doc->CellA(0, 0)->land);  // code 25
    EXPECT_EQ(1, doc->CellA(0, 0)->owner);
    EXPECT_EQ(8, doc->CellA(1, 0)->river & 0x3F);
    EXPECT_EQ(1, doc->GetCellLabel(2, 1));
    EXPECT_EQ(1, doc->sides[0].buildingVictory);
    // A size beyond the planes, and missing cell lines, refuse the file.
    EXPECT_FALSE(Import("big.txm", QuillText(300, 2)));
    std::string cut = QuillText();
    cut.resize(cut.size() - 30);
    EXPECT_FALSE(Import("cut.txm", cut));
}

TEST_F(LegacyImportTest, PackedAndBuildingListMaps) {
    ASSERT_TRUE(Import("k.kpx", KxMap().Str()));
    EXPECT_EQ(64, doc->Width());
    EXPECT_EQ(999, doc->mapHeader.turnLimit);
    EXPECT_STREQ("小地図", doc->mapHeader.mapName);
    EXPECT_EQ(1, doc->sides[0].player);
    EXPECT_EQ(2, doc->sides[1].player);
    EXPECT_EQ(0x03, doc->sides[0].allianceMask);
    EXPECT_EQ(34, doc->CellA(0, 0)->land);  // 0x5A: code 26 with a road
    EXPECT_EQ(0, doc->CellA(0, 0)->owner);
    EXPECT_EQ(32, doc->CellA(1, 0)->land);  // 0x28: code 40 of side 1 + 1
    EXPECT_EQ(2, doc->CellA(1, 0)->owner);
    EXPECT_EQ(kPlain, doc->CellA(63, 63)->land);

    ASSERT_TRUE(Import("b.map", BuildingListMap().Str()));
    EXPECT_EQ(40, doc->mapHeader.turnLimit);
    EXPECT_EQ(5000, doc->sides[0].funds);
    EXPECT_EQ(2, doc->sides[0].player);
    EXPECT_EQ(0x03, doc->sides[0].allianceMask);
    EXPECT_EQ(0, doc->CellA(0, 0)->roadLinks);
    EXPECT_EQ(kMediumCity, doc->CellA(4, 5)->land);
    EXPECT_EQ(4, doc->CellA(4, 5)->owner);
    // A packed block that ends early is read as far as it goes; the cells after it hold code 0.
    struct Case {
        const char* name;
        std::vector<uint8_t> packed;
        int landAt0, landAt1, landAt2;
    } const cases[] = {
        {"a lone byte after a run", {0x5A, 0x5A, 1, 0x28}, 34, 32, 0},
        {"the end inside a run", {0x28, 0x28}, 32, 0, 0},
    };
    for (const Case& c : cases) {
        FixtureImage cut = KxMap();
        cut.U16(144, static_cast<int>(c.packed.size()));
        for (size_t i = 0; i < c.packed.size(); ++i) cut.U8(512 + static_cast<int>(i), c.packed[i]);
        ASSERT_TRUE(Import("cut.kpx", cut.Str())) << c.name;
        EXPECT_EQ(c.landAt0, doc->CellA(0, 0)->land) << c.name;
        EXPECT_EQ(c.landAt1, doc->CellA(1, 0)->land) << c.name;
        EXPECT_EQ(c.landAt2, doc->CellA(2, 0)->land) << c.name;
    }
}

TEST_F(LegacyImportTest, ScenarioFormats) {
    ASSERT_TRUE(Import("s.vfx", Vh3Scenario().Str()));
    EXPECT_EQ(4, doc->Width());
    EXPECT_STREQ("旧作戦", doc->mapHeader.mapName);
    EXPECT_EQ(999, doc->mapHeader.turnLimit);
    EXPECT_STREQ("見出し", doc->scenarioHeader.briefingHeadline);
    EXPECT_EQ(1, doc->scenarioHeader.briefingDisplay);
    EXPECT_EQ(5, doc->rules.preset);
    EXPECT_EQ(1, doc->rules.Get(RuleSwitchId::Repair));
    EXPECT_EQ(21, doc->CellA(0, 0)->land);         // land 21 + river: 17, then mapped back to 21
    EXPECT_EQ(2, doc->CellA(0, 0)->river >> 6);
    EXPECT_EQ(kCapital, doc->CellA(1, 0)->land);
    EXPECT_EQ(4757, doc->CellA(1, 0)->product);
    BuildingRecord asTheGameReadsIt = {};
    asTheGameReadsIt.weapon = 739;  // the same old number, read by the game from a map
    EXPECT_EQ(asTheGameReadsIt.GetProductId(), doc->CellA(1, 0)->product);
    EXPECT_EQ(1, doc->sides[0].buildingVictory);  // an objective label
    EXPECT_EQ(1, doc->sides[1].troopVictory);     // side 0 has a goal troop
    EXPECT_EQ(191, doc->troopTables[0][0].weaponId);
    EXPECT_FALSE(doc->TroopExists(0, 1));          // no equivalent
    EXPECT_EQ(1, doc->importDroppedTroops);
    EXPECT_TRUE(doc->IsCellSlotTroop(2, 1, 0, 0, 0));
    // Version 3 keeps the name at its older place.
    ASSERT_TRUE(Import("s3.vfx", Vh3Scenario(3).Str()));
    EXPECT_STREQ("旧作戦", doc->mapHeader.mapName);

    ASSERT_TRUE(Import("r.mdx", RealtimeMap().Str()));
    EXPECT_EQ(3, doc->Width());
    EXPECT_STREQ("実時間", doc->mapHeader.mapName);
    EXPECT_STREQ("説明", doc->mapHeader.comment);
    EXPECT_EQ(2, doc->sides[0].player);
    EXPECT_EQ(29, doc->CellA(1, 0)->land);
    EXPECT_EQ(191, doc->troopTables[0][0].weaponId);

    ASSERT_TRUE(Import("q.mfx", SiblingScenario().Str()));
    EXPECT_EQ(2, doc->Width());
    EXPECT_STREQ("兄弟作戦", doc->mapHeader.mapName);
    EXPECT_EQ(2, doc->scenarioHeader.briefingDisplay);
    EXPECT_EQ(70, doc->sides[0].productionLimit);
    EXPECT_EQ(kPlain, doc->CellA(1, 0)->land);     // land 60 is beyond the table
    EXPECT_EQ(kPlain, doc->CellA(0, 1)->land);     // a deep river row becomes a river on land
    EXPECT_EQ(1, doc->CellA(0, 1)->river >> 6);
    EXPECT_EQ(371, doc->troopTables[0][0].weaponId);
    EXPECT_EQ(1, doc->GetCellLabel(1, 1));
}

TEST_F(LegacyImportTest, DamagedScenarioDirectoriesAreRefused) {
    const struct {
        const char* name;
        size_t at;
        int32_t value;
    } cases[] = {
        {"header size beyond its buffer", 16, 1000},
        {"cells beyond the file", 20 + 12 * 4 + 8, 70000},
        {"labels beyond the table", 20 + 12 * 5 + 8, 1001},
        {"a negative offset", 20 + 12 * 2, -5},
        {"a side record too small", 20 + 12 * 2 + 4, 4},
        {"troops beyond the table", 20 + 12 * 6 + 8, 1001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixtureImage f = Vh3Scenario();
        f.I32(c.at, c.value);
        EXPECT_FALSE(Import("bad.vfx", f.Str()));
    }
}

TEST_F(LegacyImportTest, ShortFilesOfEveryFormatAreRefused) {
    for (const Fixture& f : AllFixtures()) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.code, DetectLegacyFormat(reinterpret_cast<const uint8_t*>(f.bytes.data()), 16).code);
        ASSERT_TRUE(Import(f.name, f.bytes));
        const size_t cut = f.code == 5 ? f.bytes.size() / 2 : f.bytes.size() * 3 / 4;
        EXPECT_FALSE(Import(f.name, f.bytes.substr(0, cut)));
    }
}

// Damaged copies of every fixture: none may crash, and what is imported is a map the
// document can hold.
TEST_F(LegacyImportTest, Mutations) {
    std::mt19937 rng(20261212);
    int refused = 0, taken = 0;
    for (const Fixture& f : AllFixtures()) {
        for (int i = 0; i < 60; ++i) {
            std::string bad = f.bytes;
            switch (rng() % 3) {
            case 0:
                for (int k = 0, n = 1 + rng() % 8; k < n; ++k) bad[rng() % bad.size()] ^= static_cast<char>(1 << (rng() % 8));
                break;
            case 1:
                bad.resize(rng() % bad.size());
                break;
            default: {
                static const int32_t extremes[] = {-1, 0, 1, 257, 1001, 0x10000, 0x7FFFFFFF, INT32_MIN};
                const size_t at = 16 + 4 * (rng() % 80);
                if (at + 4 <= bad.size()) std::memcpy(&bad[at], &extremes[rng() % 8], 4);
            }
            }
            if (bad.size() < 16) bad = f.bytes.substr(0, 16) + bad;  // keep it recognised
            const bool ok = Import(f.name, bad);
            ok ? ++taken : ++refused;
            ASSERT_LE(doc->Width(), 256) << f.name << " variant " << i;
            ASSERT_LE(doc->Height(), 256) << f.name << " variant " << i;
            for (int s = 0; s < 9; ++s) ASSERT_LE(doc->troopCounts[s], 1000);
        }
    }
    EXPECT_GT(refused, 100);
    EXPECT_GT(taken, 100);
}

TEST_F(LegacyImportTest, EveryOldWeaponNumberIsOneOfOursOrNone) {
    // Ids of the older products' own conversions that our weapon set does not have.
    const std::set<int> notOurs = {6, 7, 23, 24, 67, 77, 86, 3887, 4796};
    for (int kind = 1; kind <= 3; ++kind)
        for (int old = -1; old <= 1100; ++old) {
            const int id = ConvertLegacyWeaponNumber(kind, old);
            if (!id) continue;
            const WeaponRecord* w = state->FindWeapon(id);
            if (notOurs.count(id)) {
                EXPECT_EQ(nullptr, w) << kind << ":" << old;
                continue;
            }
            ASSERT_NE(nullptr, w) << kind << ":" << old;
            EXPECT_EQ(1, w->available) << kind << ":" << old << " -> " << id;
        }
    // The missile products of old missile bases keep the numbers of the older products' own
    // conversion (4754 and up), which name no weapon of ours.
    ASSERT_TRUE(Import("s.vfx", Vh3Scenario().Str()));
    EXPECT_EQ(4757, doc->CellA(1, 0)->product);
}

TEST_F(LegacyImportTest, OldWeaponNumbersConvertAsTheOlderProductsDid) {
    const int kSibling = 1, kPrevious = 2, kRealtime = 3;
    const struct {
        int kind;
        int old;
        int id;  // 0: no pair
    } cases[] = {
        {kSibling, 0, 6},      {kSibling, 1, 7},      {kSibling, 2, 23},       {kSibling, 3, 67},
        {kSibling, 4, 77},     {kSibling, 5, 86},     {kSibling, 845, 4796}, {kPrevious, 0, 6},       {kPrevious, 1, 7},
        {kPrevious, 2, 23},    {kPrevious, 3, 24},    {kPrevious, 4, 67},      {kPrevious, 1006, 4796}, {kPrevious, 1007, 0},
        {kPrevious, 1009, 3887}, {kRealtime, 1, 7},   {kRealtime, 2, 23},      {kRealtime, 3, 24},
        {kRealtime, 4, 67},    {kRealtime, 1007, 4796}, {kRealtime, 0, 0},
        {kPrevious, 10, 0},    {kPrevious, 16, 0},    {kPrevious, 69, 0},      {kPrevious, 98, 0},
        {kPrevious, 99, 0},    {kRealtime, 10, 0},    {kRealtime, 16, 0},      {kRealtime, 69, 0},
        {kRealtime, 98, 0},    {kRealtime, 99, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.id, ConvertLegacyWeaponNumber(c.kind, c.old)) << c.kind << ":" << c.old;
    // A troop whose old number names a weapon we do not have is left out, and the import
    // says that troops were dropped.
    for (int old : {0, 10}) {
        SCOPED_TRACE(old);
        ASSERT_TRUE(Import("s.vfx", Vh3Scenario(4, old).Str()));
        EXPECT_TRUE(doc->TroopExists(0, 0));
        EXPECT_FALSE(doc->TroopExists(0, 1));
        EXPECT_EQ(1, doc->importDroppedTroops);
    }
}

// A legacy scenario whose reading stops at a damaged section keeps what came before it; the
// author is told the file was read only so far.
TEST_F(LegacyImportTest, AScenarioDamagedPartWayKeepsWhatWasReadBeforeTheDamage) {
    const struct {
        const char* what;
        int entry;  // the directory entry made to reach past the file's end
        bool cells, labels, troops;
    } cases[] = {
        {"the first troop table", 6, true, true, false},
        {"the cells", 4, false, false, false},
    };
    size_t told = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureImage image = Vh3Scenario();
        image.I32(28 + 12 * c.entry, 100000);
        folder.WriteFile("cut.vfx", image.Str());
        prompts.Push(IDOK);  // read only so far
        ASSERT_TRUE(doc->ImportLegacyFile(folder.Path("cut.vfx").c_str()));
        ASSERT_EQ(++told, prompts.Prompts().size());
        EXPECT_NE(std::string::npos, prompts.Prompts().back().text.find("cut.vfx"));
        EXPECT_STREQ("旧作戦", doc->mapHeader.mapName);
        EXPECT_STREQ("見出し", doc->scenarioHeader.briefingHeadline);
        EXPECT_EQ(1, doc->sides[0].player);  // the sides come before the damage in both
        EXPECT_EQ(c.cells, doc->CellA(1, 0)->land == kCapital);
        EXPECT_EQ(c.labels, doc->GetCellLabel(0, 0) != 0 || doc->labels[0].text[0] != 0);
        EXPECT_EQ(c.troops, doc->TroopExists(0, 0));
        EXPECT_EQ(0, doc->changesSaved);
    }
}

TEST_F(LegacyImportTest, TheImportStepReplacesTheDocumentOnlyWithAWholeImport) {
    FillLand(kForest);
    Place(3, 3, 0, TestWeapons::kTank);
    doc->fileName = "work.v2t";
    doc->changesSaved = 1;
    const std::string before = Fingerprint();
    folder.WriteFile("unknown.zq2", "nothing of the old kinds");
    folder.WriteFile("short.vhm", MwMap(false).Str().substr(0, 5000));
    for (const char* name : {"unknown.zq2", "short.vhm"}) {
        SCOPED_TRACE(name);
        prompts.Push(IDOK);
        EXPECT_FALSE(doc->ImportLegacyFile(folder.Path(name).c_str()));
        EXPECT_TRUE(before == Fingerprint());
        EXPECT_EQ("work.v2t", doc->fileName);
        EXPECT_EQ(1, doc->changesSaved);
        EXPECT_TRUE(doc->CanUndo());
    }
    EXPECT_EQ(2u, prompts.Prompts().size());
    folder.WriteFile("good.vfx", Vh3Scenario().Str());
    ASSERT_TRUE(doc->ImportLegacyFile(folder.Path("good.vfx").c_str()));
    EXPECT_STREQ("旧作戦", doc->mapHeader.mapName);
    EXPECT_TRUE(doc->fileName.empty());
    EXPECT_EQ(0, doc->changesSaved);
    EXPECT_FALSE(doc->CanUndo());
    EXPECT_EQ(1, doc->importDroppedTroops);
    EXPECT_TRUE(doc->IsCellSlotTroop(2, 1, 0, 0, 0));
}

TEST_F(LegacyImportTest, PreviewShowsTheMapTheImportWouldGive) {
    folder.WriteFile("p.mv4", Mv7Map().Str());
    folder.WriteFile("n.mv4", "MV7MAPVER07 and then nothing");
    const std::string before = Fingerprint();
    MapHeaderRecord header = {};
    std::vector<ScenarioCellRecord> cells;
    ASSERT_TRUE(QMRMECDocument::PreviewLegacyMap(*state, folder.Path("p.mv4").c_str(), header, cells));
    EXPECT_STREQ("七号", header.mapName);
    ASSERT_EQ(64u * 64u, cells.size());
    EXPECT_EQ(kCapital, cells[0].land);
    EXPECT_FALSE(QMRMECDocument::PreviewLegacyMap(*state, folder.Path("n.mv4").c_str(), header, cells));
    EXPECT_TRUE(before == Fingerprint());  // the document is not touched
}

// Recognition looks only at a file's beginning; the scenario readers take the whole magics they
// know: versions 1 to 6 of the two scenario formats and version 1 of the real-time map format.
// Any other is refused by the import with what is wrong, the document kept; no preview shows it.
TEST_F(LegacyImportTest, AScenarioOfAnUnknownVersionIsRefusedWhole) {
    const struct {
        const char* magic;
        std::string bytes;
        bool taken;
    } cases[] = {
        {"VH3SCENARIO00001", Vh3Scenario().Str(), true},  {"VH3SCENARIO00006", Vh3Scenario().Str(), true},
        {"VH3SCENARIO00007", Vh3Scenario().Str(), false}, {"VH3SCENARIO00000", Vh3Scenario().Str(), false},
        {"VH3SCENARIO10004", Vh3Scenario().Str(), false}, {"QMRREALMAP000001", RealtimeMap().Str(), true},
        {"QMRREALMAP000002", RealtimeMap().Str(), false}, {"QMRREALMAPX00001", RealtimeMap().Str(), false},
        {"QM2SCENARIO00006", SiblingScenario().Str(), true}, {"QM2SCENARIO00009", SiblingScenario().Str(), false},
    };
    FillLand(kForest);
    Place(3, 3, 0, TestWeapons::kTank);
    doc->fileName = "work.v2t";
    doc->changesSaved = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.magic);
        std::string bytes = c.bytes;
        bytes.replace(0, 16, c.magic);
        folder.WriteFile("version.vfx", bytes);
        const std::string path = folder.Path("version.vfx");
        MapHeaderRecord header = {};
        std::vector<ScenarioCellRecord> cells;
        EXPECT_EQ(c.taken, QMRMECDocument::PreviewLegacyMap(*state, path.c_str(), header, cells));
        if (c.taken) continue;
        const std::string before = Fingerprint();
        const size_t shown = prompts.Prompts().size();
        prompts.Push(IDOK);
        EXPECT_FALSE(doc->ImportLegacyFile(path.c_str()));
        ASSERT_EQ(shown + 1, prompts.Prompts().size());
        const std::string& text = prompts.Prompts().back().text;
        EXPECT_NE(std::string::npos, text.find(path)) << text;
        EXPECT_NE(std::string::npos, text.find("この版の旧形式シナリオは読み込めません（識別子が違います）。")) << text;
        EXPECT_TRUE(before == Fingerprint());
        EXPECT_EQ("work.v2t", doc->fileName);
        EXPECT_EQ(1, doc->changesSaved);
    }
}

// The preview of a legacy scenario reads only its map header and cells: damage in the other
// sections leaves the preview whole; damage in the cells or the map header shows none.
TEST_F(LegacyImportTest, AScenariosPreviewReadsOnlyItsMapAndCells) {
    const struct {
        const char* what;
        int entry;  // the directory entry made to reach past the file's end
        bool shown;
    } cases[] = {
        {"the texts", 0, true},  {"the sides", 2, true}, {"the rules", 3, true},        {"the labels", 5, true},
        {"a troop table", 6, true}, {"the cells", 4, false}, {"the map header", 1, false},
    };
    const std::string before = Fingerprint();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureImage image = Vh3Scenario();
        image.I32(28 + 12 * c.entry, 100000);
        folder.WriteFile("cut.vfx", image.Str());
        MapHeaderRecord header = {};
        std::vector<ScenarioCellRecord> cells;
        EXPECT_EQ(c.shown, QMRMECDocument::PreviewLegacyMap(*state, folder.Path("cut.vfx").c_str(), header, cells));
        if (!c.shown) continue;
        EXPECT_STREQ("旧作戦", header.mapName);
        EXPECT_EQ(4, header.width);
        ASSERT_EQ(12u, cells.size());
        EXPECT_EQ(kCapital, cells[1].land);
        EXPECT_EQ(4757, cells[1].product);
    }
    EXPECT_TRUE(before == Fingerprint());  // the document is not touched
}
