// Opening and saving: the game's reader reads back exactly what the document writes, a
// failed save keeps the old file, and a file that cannot be taken leaves the document.
#include <windows.h>

#include <cstddef>

#include "document_fixture.h"
#include "editor/document/CampaignFileWriter.h"
#include "gamedata/QMRCByteStream.h"
#include "gamedata/QMRCCampaignFileReader.h"
#include "gamedata/QMRCScenarioReader.h"
#include "gamedata/QMRCScenarioStaging.h"
#include "support/temp_folder.h"

using namespace TestWeapons;
using namespace TestLands;

namespace {

// What the game's reader takes out of a file image, section by section.
struct ReadBack : QMRCScenarioStaging {
    int version = 0;

    bool Read(const std::vector<uint8_t>& image, const QMRCGameState& state) {
        QMRCScenarioReader::Table t = Table();
        std::vector<ScenarioLandInfo> lands;
        for (const LandRecord& l : state.lands) lands.push_back({l.kind, l.image});
        QMRCScenarioReader reader(t);
        reader.SetLandTable(lands.data(), static_cast<int>(lands.size()));
        const bool ok = reader.ReadMemory(image.data(), image.size());
        version = reader.Version();
        return ok;
    }
};

template <typename T>
std::string Bytes(const T* p, size_t n) { return std::string(reinterpret_cast<const char*>(p), n * sizeof(T)); }

void ExpectSameSections(const ReadBack& a, const ReadBack& b, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(Bytes(&a.header, 1) == Bytes(&b.header, 1));
    EXPECT_TRUE(Bytes(&a.map, 1) == Bytes(&b.map, 1));
    EXPECT_TRUE(Bytes(a.countries, 8) == Bytes(b.countries, 8));
    EXPECT_TRUE(Bytes(&a.rules, 1) == Bytes(&b.rules, 1));
    EXPECT_TRUE(Bytes(a.cells.data(), a.cells.size()) == Bytes(b.cells.data(), b.cells.size()));
    EXPECT_TRUE(Bytes(a.labels.data(), a.labels.size()) == Bytes(b.labels.data(), b.labels.size()));
    for (int s = 0; s < 9; ++s) {
        const std::string ta = Bytes(a.troops[s].data(), a.troops[s].size());
        const std::string tb = Bytes(b.troops[s].data(), b.troops[s].size());
        size_t at = 0;
        while (at < ta.size() && ta[at] == tb[at]) ++at;
        EXPECT_EQ(ta.size(), at) << "side " << s << ": troop " << at / sizeof(TroopRecord) << " byte "
                                 << at % sizeof(TroopRecord);
    }
    EXPECT_TRUE(Bytes(a.productionTypes, 8) == Bytes(b.productionTypes, 8));
    EXPECT_TRUE(Bytes(&a.civilians, 1) == Bytes(&b.civilians, 1));
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
    std::vector<uint8_t> out;
    EXPECT_TRUE(TryReadWholeFile(path.c_str(), out)) << path;
    return out;
}

const struct {
    const char* file;
    bool scenario;
} kBundled[] = {
    {"map\\bay32.v2m", false},
    {"map\\isles64.v2m", false},
    {"map\\continent128.v2m", false},
    {"map\\strait_crisis.v2s", true},
    {"map\\five_rivers.v2s", true},
    {"map\\northern_front.v2s", true},
    {"map\\river_crossing.v2s", true},  // temporary bridges
};

}  // namespace

TEST_F(DocumentTest, EveryBundledMapReadsBackAsTheGameReadIt) {
    for (const auto& m : kBundled) {
        const std::string path = GameFolder() + m.file;
        ASSERT_TRUE(doc->OpenMapFile(path.c_str())) << m.file;
        EXPECT_EQ(path, doc->fileName);
        ReadBack original, written;
        ASSERT_TRUE(original.Read(ReadFileBytes(path), *state)) << m.file;
        // Opening refills the troops as the game does at a map's start, which also
        // records each troop's live members.
        for (int s = 0; s < 8; ++s)
            for (TroopRecord& t : original.troops[s])
                if (!t.IsEmpty()) t.memberComplement = static_cast<uint8_t>(t.CountMembers());
        ASSERT_TRUE(written.Read(doc->BuildFileImage(m.scenario, false), *state)) << m.file;
        EXPECT_EQ(4, written.version);
        ExpectSameSections(original, written, m.file);
    }
}

// A bundled map saved by the editor keeps every river: its river hexes carry the joins the
// editor itself lays, so the save does not take them for erased rivers and flatten them.
TEST_F(DocumentTest, EveryBundledRiverSurvivesTheEditorsSave) {
    TempFolder folder;
    int riverHexes = 0;
    for (const auto& m : kBundled) {
        SCOPED_TRACE(m.file);
        ASSERT_TRUE(doc->OpenMapFile((GameFolder() + m.file).c_str()));
        const std::vector<ScenarioCellRecord> opened(doc->planeA.begin(), doc->planeA.begin() + doc->Width() * doc->Height());
        ASSERT_TRUE(doc->SaveScenario(folder.Path("saved.v2s").c_str(), m.scenario));
        ReadBack saved;
        ASSERT_TRUE(saved.Read(ReadFileBytes(folder.Path("saved.v2s")), *state));
        ASSERT_LE(opened.size(), saved.cells.size());
        int lost = 0;
        std::string firstLost;
        for (size_t i = 0; i < opened.size(); ++i) {
            const int kind = state->FindLand(opened[i].land)->kind;
            if (kind < LandKindRiver || kind > LandKindFrozenRiver) continue;
            ++riverHexes;
            if (opened[i].land == saved.cells[i].land && (saved.cells[i].river & 0x3F)) continue;
            if (!lost++) firstLost = std::to_string(i % doc->Width()) + "," + std::to_string(i / doc->Width());
        }
        EXPECT_EQ(0, lost) << "river hexes lost by the save, the first at " << firstLost;
        // The joins are the ones the editor itself works out from the terrain.
        doc->RebuildRiverLinks();
        for (size_t i = 0; i < opened.size(); ++i)
            ASSERT_EQ(opened[i].river, doc->planeA[i].river) << "hex " << i % doc->Width() << "," << i / doc->Width();
    }
    EXPECT_GT(riverHexes, 100);  // the maps do have rivers to lose
}

TEST_F(DocumentTest, MapAndScenarioSavesDifferOnlyInTheScenarioParts) {
    TempFolder folder;
    std::strcpy(doc->scenarioHeader.briefingBody, "作戦開始");
    doc->scenarioHeader.briefingDisplay = 1;
    doc->pictures[0] = {'B', 'M', 1, 2, 3};
    ASSERT_TRUE(doc->SaveScenario(folder.Path("a.v2m").c_str(), false));
    ASSERT_TRUE(doc->SaveScenario(folder.Path("a.v2s").c_str(), true));
    EXPECT_EQ(folder.Path("a.v2s"), doc->fileName);
    const std::vector<uint8_t> map = ReadFileBytes(folder.Path("a.v2m"));
    const std::vector<uint8_t> scenario = ReadFileBytes(folder.Path("a.v2s"));
    ScenarioFileHeader mh, sh;
    std::memcpy(&mh, map.data(), sizeof mh);
    std::memcpy(&sh, scenario.data(), sizeof sh);
    EXPECT_EQ(0, mh.entries[0].offset + mh.entries[0].elementSize + mh.entries[0].count);
    EXPECT_EQ(0, mh.entries[17].elementSize);
    EXPECT_EQ(16063, sh.entries[0].elementSize);
    EXPECT_EQ(5, sh.entries[17].elementSize);
    for (const auto* image : {&map, &scenario}) {
        int32_t trailer;
        std::memcpy(&trailer, image->data() + image->size() - 4, 4);
        EXPECT_EQ(static_cast<int32_t>(image->size() - 4), trailer);
    }
    int length = 0;
    uint8_t* picture = QMRCScenarioReader::ReadPicture1(folder.Path("a.v2s").c_str(), length);
    EXPECT_EQ(5, length);
    delete[] picture;
}

TEST_F(DocumentTest, IntermediateFileCarriesItsMarkerAndTheWholeDocument) {
    TempFolder folder;
    doc->changesSaved = 0;
    ASSERT_TRUE(doc->SaveIntermediate(folder.Path("work.v2t").c_str()));
    EXPECT_EQ(1, doc->changesSaved);
    EXPECT_TRUE(doc->IsIntermediateFileName());
    const std::vector<uint8_t> image = ReadFileBytes(folder.Path("work.v2t"));
    EXPECT_EQ(0, std::memcmp(image.data(), "VH2004SCENO00004", 16));
    EXPECT_EQ(0, std::memcmp(image.data() + 356 + 16063, "VHS2003TMP000000", 16));
    ScenarioFileHeader h;
    std::memcpy(&h, image.data(), sizeof h);
    EXPECT_EQ(16063, h.entries[0].elementSize);
    EXPECT_EQ(1, h.entries[0].count);
    EXPECT_EQ(0, std::memcmp(doc->mapHeader.magic, "VH2004SCENO00004", 16));
    doc->fileName = "WORK.V2T";
    EXPECT_FALSE(doc->IsIntermediateFileName());
    // It opens again as the document it was, the marker with it; the next working copy
    // saved takes the marker out of the document again.
    ASSERT_TRUE(doc->OpenMapFile(folder.Path("work.v2t").c_str()));
    EXPECT_EQ(64, doc->Width());
    EXPECT_EQ(0, std::memcmp(doc->mapHeader.magic, "VHS2003TMP000000", 16));
    ASSERT_TRUE(doc->SaveIntermediate(folder.Path("again.v2t").c_str()));
    EXPECT_EQ(0, std::memcmp(doc->mapHeader.magic, "VH2004SCENO00004", 16));
    // Also when the file cannot be written.
    ASSERT_TRUE(doc->OpenMapFile(folder.Path("work.v2t").c_str()));
    const std::string blocked = folder.Path("blocked.v2t");
    ASSERT_TRUE(CreateDirectoryA((blocked + ".tmp").c_str(), nullptr));  // where the new file would go
    prompts.Push(IDOK);  // the write error is shown
    EXPECT_FALSE(doc->SaveIntermediate(blocked.c_str()));
    EXPECT_EQ(0, std::memcmp(doc->mapHeader.magic, "VH2004SCENO00004", 16));
    EXPECT_EQ(folder.Path("work.v2t"), doc->fileName);
    RemoveDirectoryA((blocked + ".tmp").c_str());
}

TEST_F(DocumentTest, AFailedSaveKeepsTheOldFileAndTheUnsavedMark) {
    TempFolder folder;
    const std::string path = folder.Path("keep.v2s");
    folder.WriteFile("keep.v2s", "old contents");
    // A folder where the temporary file would go makes the write fail.
    ASSERT_TRUE(CreateDirectoryA((path + ".tmp").c_str(), nullptr));
    doc->fileName = "before.v2s";
    for (bool intermediate : {false, true}) {
        doc->changesSaved = 0;
        prompts.Push(IDOK);  // the error message
        const bool saved = intermediate ? doc->SaveIntermediate(path.c_str()) : doc->SaveScenario(path.c_str(), true);
        EXPECT_FALSE(saved);
        EXPECT_EQ("old contents", folder.ReadFile("keep.v2s"));
        EXPECT_EQ("before.v2s", doc->fileName);
        EXPECT_EQ(0, doc->changesSaved);
    }
    EXPECT_EQ(2u, prompts.Prompts().size());
    RemoveDirectoryA((path + ".tmp").c_str());
}

TEST_F(DocumentTest, AFileThatCannotBeTakenLeavesTheDocument) {
    TempFolder folder;
    FillLand(kForest);
    Place(3, 3, 0, kTank);
    doc->fileName = "mine.v2s";
    const std::string before = Fingerprint();
    // A file of another kind, a damaged scenario, a troop of an unknown weapon, a missing file.
    Reset();
    std::vector<uint8_t> good = doc->BuildFileImage(true, false);
    std::vector<uint8_t> damaged = good;
    int32_t huge = 70000;
    std::memcpy(damaged.data() + 20 + 12 * 4 + 8, &huge, 4);  // cell count beyond any map
    Reset();
    SetLand(1, 1, kPlain);
    Place(1, 1, 0, kTank);
    doc->troopTables[0][0].weaponId = 9999;
    std::vector<uint8_t> unknownWeapon = doc->BuildFileImage(true, false);
    folder.WriteFile("other.v2s", "This is no map at all, only text.");
    folder.WriteFile("damaged.v2s", std::string(damaged.begin(), damaged.end()));
    folder.WriteFile("weapon.v2s", std::string(unknownWeapon.begin(), unknownWeapon.end()));

    Reset();
    FillLand(kForest);
    Place(3, 3, 0, kTank);
    doc->fileName = "mine.v2s";
    ASSERT_TRUE(before == Fingerprint());
    for (const char* name : {"other.v2s", "damaged.v2s", "weapon.v2s", "missing.v2s"}) {
        SCOPED_TRACE(name);
        prompts.Push(IDOK);
        doc->changesSaved = 0;
        EXPECT_FALSE(doc->OpenMapFile(folder.Path(name).c_str()));
        EXPECT_TRUE(before == Fingerprint());
        EXPECT_EQ("mine.v2s", doc->fileName);
        EXPECT_EQ(0, doc->changesSaved);
    }
    EXPECT_EQ(4u, prompts.Prompts().size());
    EXPECT_STREQ("本製品に含まれていない兵器データが使用されています。", prompts.Prompts()[2].text.c_str());
}

TEST_F(DocumentTest, OpeningResetsUndoAndRebuildsTheIndex) {
    TempFolder folder;
    FillLand(kPlain);
    TakePart(0);
    const int slot = Place(4, 4, 0, kTank);
    doc->SetLabel(6, 6, "拠点", true);
    ASSERT_TRUE(doc->SaveScenario(folder.Path("s.v2s").c_str(), true));
    Reset();
    Place(1, 1, 0, kTank);
    ASSERT_TRUE(doc->OpenMapFile(folder.Path("s.v2s").c_str()));
    EXPECT_FALSE(doc->CanUndo());
    EXPECT_FALSE(doc->CanRedo());
    EXPECT_TRUE(doc->IsCellSlotTroop(4, 4, 0, 0, slot));
    EXPECT_EQ(1, doc->GetCellLabel(6, 6));
    doc->Undo();  // nothing to undo after opening
    EXPECT_TRUE(doc->IsCellSlotTroop(4, 4, 0, 0, slot));
}

TEST_F(DocumentTest, ACampaignOfDocumentMapsReadsBack) {
    CampaignFileDescriptor c;
    std::strcpy(c.record.name, "二つの湾");
    c.record.userSide = 0;
    for (int slot : {0, 2}) {
        Reset();
        FillLand(slot ? kForest : kPlain);
        c.slots[slot].inUse = true;
        c.slots[slot].storedIndex = static_cast<int>(c.storedMaps.size());
        c.storedMaps.push_back(doc->BuildFileImage(true, false));
        ++c.record.mapCount;
    }
    TempFolder folder;
    ASSERT_TRUE(CampaignFileWriter(c).Write(folder.Path("c.v2c").c_str()));
    const std::string path = folder.Path("c.v2c");
    std::vector<uint8_t> record(2489), maps[CampaignFile::kMaps];
    QMRCCampaignFileReader::Table t = {};
    t.record = record.data();
    for (int slot : {0, 2}) {
        const int length = QMRCCampaignFileReader::GetMapLength(path.c_str(), slot);
        ASSERT_EQ(static_cast<int>(c.storedMaps[slot ? 1 : 0].size()), length);
        maps[slot].resize(length);
        t.maps[slot] = maps[slot].data();
        t.mapLengths[slot] = length;
    }
    EXPECT_EQ(0, QMRCCampaignFileReader::GetMapLength(path.c_str(), 1));
    ASSERT_TRUE(QMRCCampaignFileReader(&t).Read(path.c_str()));
    EXPECT_EQ(0, std::memcmp(record.data(), &c.record, 2489));
    EXPECT_TRUE(maps[0] == c.storedMaps[0]);
    EXPECT_TRUE(maps[2] == c.storedMaps[1]);
    // Each embedded map opens in the document as it was written.
    folder.WriteFile("m2.v2s", std::string(maps[2].begin(), maps[2].end()));
    ASSERT_TRUE(doc->OpenMapFile(folder.Path("m2.v2s").c_str()));
    EXPECT_EQ(kForest, doc->CellA(10, 10)->land);
}

TEST_F(DocumentTest, UnterminatedTextsFromAFileAreCutOnACharacter) {
    TempFolder folder;
    std::vector<uint8_t> image = doc->BuildFileImage(true, false);
    const size_t nameAt = 356 + 16063 + offsetof(MapHeaderRecord, mapName);
    const std::string wide = "あいうえおかきくけこさしすせそたちつてとな";  // 21 characters, 42 bytes
    ASSERT_EQ(42u, wide.size());
    std::memcpy(image.data() + nameAt, wide.data(), 42);
    folder.WriteFile("n.v2s", std::string(image.begin(), image.end()));
    ASSERT_TRUE(doc->OpenMapFile(folder.Path("n.v2s").c_str()));
    EXPECT_EQ(wide.substr(0, 40), std::string(doc->mapHeader.mapName));
}
