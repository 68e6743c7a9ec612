// Damaged copies of every other kind of file a user can hand the programs go through their
// readers: the old map and scenario formats of the editor's import, campaigns the editor
// opens, production-type exchange files, rule files, bitmaps, sounds and picture archives.
// None may crash or hang; a refused file leaves what it would have replaced as it was.
// Counts, seed and hang limit come from the environment (mutation_support.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "editor/document/QMRMECDocument.h"
#include "editor/scenario_dialogs/QMRMECCampaign.h"
#include "editor_document/legacy_fixtures.h"
#include "framework/swBitmap.h"
#include "framework/swError.h"
#include "framework/swImageArchive.h"
#include "framework/swWave.h"
#include "game_fixture.h"
#include "gamedata/RuleRecord.h"
#include "mutation_support.h"
#include "support/temp_folder.h"

namespace {

using namespace mutation;

std::string AsText(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

class ReaderMutations : public LoadedGame {
protected:
    // Writes the damaged copy where a reader that takes a path finds it.
    std::string Put(const char* name, const std::vector<uint8_t>& bytes) {
        folder.WriteFile(name, AsText(bytes));
        return folder.Path(name);
    }
    TempFolder folder;
    std::mt19937 rng{static_cast<std::mt19937::result_type>(Setting("HEXFRONT_MUTATION_SEED", 20261212))};
    CopyWatch watch;
};

// What an import leaves must be a map the editor can show and save: every cell of a known
// terrain, every troop and label on the map.
void ExpectHoldable(const QMRMECDocument& doc, const std::string& what) {
    for (int i = 0; i < doc.Width() * doc.Height(); ++i)
        if (!doc.Land(doc.planeA[i].land)) {
            ADD_FAILURE() << what << ": cell " << i << " of unknown terrain " << doc.planeA[i].land;
            return;
        }
    for (int s = 0; s < QMRMECDocument::kSides; ++s)
        for (const TroopRecord& t : doc.troopTables[s])
            if (!t.IsEmpty() && !doc.IsInside(t.column, t.row)) {
                ADD_FAILURE() << what << ": a troop of side " << s << " off the map at " << int(t.column) << ","
                              << int(t.row);
                return;
            }
    for (const MapLabelRecord& label : doc.labels)
        if (label.text[0] && !doc.IsInside(label.column, label.row)) {
            ADD_FAILURE() << what << ": a label off the map at " << int(label.column) << "," << int(label.row);
            return;
        }
}

}  // namespace

// Every old format the import knows: what is taken is a map the document can hold.
TEST_F(ReaderMutations, LegacyImportFormats) {
    struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } fixtures[] = {
        {"TXMAP", TxMap(false).d},      {"TXMAP 6", TxMap(true).d},    {"MWMAP", MwMap(false).d},
        {"MWMAP 3", MwMap(true).d},     {"MV7MAP", Mv7Map().d},        {"KXMAP", KxMap().d},
        {"building list", BuildingListMap().d}, {"VH3SCENARIO", Vh3Scenario().d},
        {"QMRREALMAP", RealtimeMap().d}, {"QM2SCENARIO", SiblingScenario().d},
        {"QUILLMOORMAP", std::vector<uint8_t>()},
    };
    const std::string quill = QuillText();
    fixtures[10].bytes.assign(quill.begin(), quill.end());
    const long long count = Count(80);
    Tally tally;
    std::unique_ptr<QMRMECDocument> doc(new QMRMECDocument(*state));
    const std::string path = folder.Path("old.map");  // no file: the formats' side files are missing
    for (const auto& f : fixtures) {
        EachCopy(watch, f.name, count, tally, [&](long long i, Tally& t) {
            // Every other copy has its damage on a byte that is set.
            std::vector<uint8_t> bad = i % 2 ? DamageSetByte(f.bytes, rng) : Damage(f.bytes, rng, 64);
            if (bad.size() < 16) bad.insert(bad.begin(), f.bytes.begin(), f.bytes.begin() + 16);  // still recognised
            doc->BeginImport();  // the import's reset: nothing of the last copy stays
            const bool ok = doc->ImportLegacyImage(bad, path.c_str());
            doc->EndImport();
            ok ? ++t.taken : ++t.refused;
            if (!ok) return;
            ASSERT_GE(doc->Width(), 1) << f.name << " variant " << i;
            ASSERT_LE(doc->Width(), 256) << f.name << " variant " << i;
            ASSERT_GE(doc->Height(), 1) << f.name << " variant " << i;
            ASSERT_LE(doc->Height(), 256) << f.name << " variant " << i;
            for (int s = 0; s < QMRMECDocument::kSides; ++s) ASSERT_LE(doc->troopCounts[s], 1000) << f.name << " variant " << i;
            ExpectHoldable(*doc, std::string(f.name) + " variant " + std::to_string(i));
        });
    }
    ExpectBothOutcomes("old import formats", count * 11, tally, count, 80, 150);
}

// The campaign editor's open: a refused campaign takes nothing and names the file; a taken
// one holds only maps that lay whole inside the file.
TEST_F(ReaderMutations, CampaignsTheEditorOpens) {
    const std::vector<uint8_t> good = ReadGameFile("map\\three_bridges.v2c");
    const long long count = Count(300);
    Tally tally;
    EachCopy(watch, "campaign opened by the editor", count, tally, [&](long long i, Tally& t) {
        const std::vector<uint8_t> bad = Damage(good, rng, 872);
        const std::string path = Put("c.v2c", bad);
        QMRMECCampaign campaign;
        std::string refusal, notice;
        if (!campaign.Open(path.c_str(), &refusal, &notice)) {
            ++t.refused;
            ASSERT_EQ(0u, refusal.find(path + "\n")) << "variant " << i << ": " << refusal;
            ASSERT_TRUE(campaign.sourcePath.empty()) << "variant " << i;
            for (const auto& slot : campaign.slots) ASSERT_FALSE(slot.inUse) << "variant " << i;
            return;
        }
        // A damaged map inside a readable campaign is left out and told: the damage is
        // noticed as a refusal is, and the author keeps the whole maps.
        if (!notice.empty()) ++t.refused;
        else ++t.taken;
        for (int s = 0; s < CampaignFile::kMaps; ++s)
            ASSERT_LE(campaign.MapImage(s).size(), bad.size()) << "variant " << i << " slot " << s;
    });
    ExpectBothOutcomes("campaigns the editor opens", count, tally, count, 300, 50);
}

// A production type taken from an exchange file: a refused file leaves the slot as it was.
TEST_F(ReaderMutations, ProductionTypeExchangeFiles) {
    const int builtIn = 1, slot = FirstUserProductionType;
    ASSERT_NE(nullptr, state->GetProductionType(builtIn));
    const std::string exported = folder.Path("type.upd");
    ASSERT_TRUE(state->ExportProductionType(exported.c_str(), builtIn));
    std::string goodText = folder.ReadFile("type.upd");
    const std::vector<uint8_t> goodBytes(goodText.begin(), goodText.end());
    ASSERT_GT(goodBytes.size(), 20u);
    ASSERT_EQ(1, state->ImportProductionType(exported.c_str(), slot));
    const ProductionTypeRecord before = *state->GetProductionType(slot);
    const long long count = Count(600);
    Tally tally;
    EachCopy(watch, "production type exchange file", count, tally, [&](long long i, Tally& t) {
        const std::string path = Put("bad.upd", Damage(goodBytes, rng, 24));
        if (state->ImportProductionType(path.c_str(), slot) == 1) {
            ++t.taken;
            ASSERT_EQ(1, state->ImportProductionType(exported.c_str(), slot));  // back to the baseline
            return;
        }
        ++t.refused;
        ASSERT_EQ(0, std::memcmp(&before, state->GetProductionType(slot), sizeof before)) << "variant " << i;
    });
    ExpectBothOutcomes("production-type exchange files", count, tally, count, 600, 50);
}

namespace {

// Whether a line of the text sets `key` to `value` (the number at the start of what follows
// "key="): a switch read from a rule file must hold a number the file gives for it. A zero
// byte ends a line as a line end does.
bool TextGives(std::string text, const char* key, int value) {
    std::replace(text.begin(), text.end(), '\0', '\n');
    const std::string start = std::string(key) + "=";
    for (const std::string& line : Lines(text)) {
        if (line.compare(0, start.size(), start) != 0) continue;
        const char* v = line.c_str() + start.size();
        char* end = nullptr;
        const long number = std::strtol(v, &end, 10);
        if (end != v && number == value) return true;
    }
    return false;
}

}  // namespace

// Rule files are text: a damaged one is read to its end, its texts no longer than the file,
// and every switch keeps what it had or takes a number from 0 to 255 that the file gives it.
TEST_F(ReaderMutations, RuleFiles) {
    const std::vector<uint8_t> good = ReadGameFile("rule\\class0.rul");
    ASSERT_FALSE(good.empty());
    RuleSetRecord reference;
    ParseRuleText(reinterpret_cast<const char*>(good.data()), static_cast<int>(good.size()), reference);
    const RuleSetRecord fresh;
    const long long count = Count(1000);
    Tally tally;  // taken: read to other switches
    EachCopy(watch, "rule file", count, tally, [&](long long i, Tally& t) {
        // Byte damage and, for every other copy, damage to the values of the lines.
        const std::string badText = i % 2 ? AsText(Damage(good, rng, static_cast<int>(good.size())))
                                           : DamageText(AsText(good), rng);
        RuleSetRecord set;
        ParseRuleText(badText.data(), static_cast<int>(badText.size()), set);
        if (std::memcmp(&set.rules, &reference.rules, sizeof set.rules) != 0) ++t.taken;
        ASSERT_LE(set.name.size(), badText.size()) << "variant " << i;
        for (int s = 0; s < RuleSwitchCount; ++s) {
            const int value = set.rules.switches[s];
            if (value == fresh.rules.switches[s]) continue;
            ASSERT_TRUE(TextGives(badText, RuleSwitchKeys[s], value)) << "switch " << s << " read as " << value
                                                                       << ", variant " << i;
        }
    });
    if (HasFailure()) return;
    std::printf("[ counts   ] rule files: %lld copies, %lld read to other switches\n", count, tally.taken);
    EXPECT_GT(tally.taken, AtLeast(count, 1000, 50));
}

// Bitmaps: a damaged picture is refused with an error and the bitmap held before stays; one whose
// header is of another size, or whose rows are stored top row first, loads as no picture.
TEST_F(ReaderMutations, Bitmaps) {
    const std::vector<uint8_t> good = ReadGameFile("munit\\unit01_1.bmp");
    ASSERT_GT(good.size(), 54u);
    const long long count = Count(600);
    Tally tally;
    swCBitmap picture;
    const std::string goodPath = GameFolder() + "munit\\unit01_1.bmp";
    picture.LoadFile(goodPath.c_str(), 0);
    EachCopy(watch, "bitmap", count, tally, [&](long long i, Tally& t) {
        const std::vector<uint8_t> bad = Damage(good, rng, 54);
        const std::string path = Put("bad.bmp", bad);
        const HBITMAP held = picture.Handle();
        try {
            picture.LoadFile(path.c_str(), 0);
            ++t.taken;
        } catch (const swCError&) {
            ++t.refused;
            ASSERT_EQ(held, picture.Handle()) << "variant " << i;
        }
        if (!picture.Handle()) {
            auto le32 = [&bad](size_t at) {
                return static_cast<uint32_t>(bad[at] | bad[at + 1] << 8 | bad[at + 2] << 16 | bad[at + 3] << 24);
            };
            const bool hasFileHeader = bad[0] == 'B' && bad[1] == 'M';
            const size_t at = hasFileHeader ? 14 : 0;
            const uint32_t size = le32(at);
            const bool topDown = size == 40 && static_cast<int32_t>(le32(at + 8)) < 0;
            ASSERT_TRUE((size != 12 && size != 40) || topDown) << "no picture from a header it takes, variant " << i;
            picture.LoadFile(goodPath.c_str(), 0);
        }
    });
    ExpectBothOutcomes("bitmaps", count, tally, count, 600, 100);
}

// Sounds: a taken wave's samples lie inside the file.
TEST_F(ReaderMutations, Sounds) {
    const std::vector<uint8_t> good = ReadGameFile("wave\\button.wav");
    ASSERT_GT(good.size(), 44u);
    const long long count = Count(600);
    Tally tally;
    EachCopy(watch, "sound", count, tally, [&](long long i, Tally& t) {
        const std::vector<uint8_t> bad = Damage(good, rng, 44);
        const std::string path = Put("bad.wav", bad);
        try {
            swCWave wave(path.c_str());
            ++t.taken;
            ASSERT_LE(static_cast<size_t>(wave.GetDataSize()), bad.size()) << "variant " << i;
            ASSERT_NE(nullptr, wave.GetFormat());
        } catch (const swCError&) {
            ++t.refused;
        }
    });
    ExpectBothOutcomes("sounds", count, tally, count, 600, 100);
}

// Picture archives of both versions, each with a bitmap in two entries, stored and packed.
TEST_F(ReaderMutations, PictureArchives) {
    const std::vector<uint8_t> bitmap = ReadGameFile("munit\\unit01_1.bmp");
    ASSERT_GT(bitmap.size(), 200u);
    // The second version: a table of chunk offsets; entry 0 the first 100 bytes stored,
    // entry 1 a run of one byte value.
    FixtureImage archive;
    archive.Text(0, "FLINK2 ver.00");
    archive.Grow(16);
    const size_t tableAt = 16, firstAt = tableAt + 4 * 3;
    archive.Grow(firstAt);
    archive.I32(tableAt, static_cast<int32_t>(firstAt));
    archive.U16(firstAt, 100).U8(firstAt + 2, 2);
    archive.Grow(firstAt + 3 + 100);
    std::memcpy(archive.d.data() + firstAt + 3, bitmap.data(), 100);
    const size_t secondAt = archive.d.size();
    archive.I32(tableAt + 4, static_cast<int32_t>(secondAt));
    archive.U16(secondAt, 3).U8(secondAt + 2, 0).U8(secondAt + 3, 7).U8(secondAt + 4, 7).U8(secondAt + 5, 200);
    archive.I32(tableAt + 8, static_cast<int32_t>(archive.d.size()));
    // The first version: a directory of method, unpacked size, packed size and offset.
    FixtureImage first;
    first.Text(0, "FLINK Ver1.00");
    const size_t directoryAt = 20, storedAt = directoryAt + 16 * 2;
    first.I32(directoryAt, 2).I32(directoryAt + 4, 100).I32(directoryAt + 8, 100);
    first.I32(directoryAt + 12, static_cast<int32_t>(storedAt));
    first.Grow(storedAt + 100);
    std::memcpy(first.d.data() + storedAt, bitmap.data(), 100);
    const size_t runAt = first.d.size();
    first.I32(directoryAt + 16, swCFlinkArchive::RunBytes).I32(directoryAt + 20, 200).I32(directoryAt + 24, 3);
    first.I32(directoryAt + 28, static_cast<int32_t>(runAt));
    first.U8(runAt, 7).U8(runAt + 1, 7).U8(runAt + 2, 200);
    const struct {
        const char* name;
        const std::vector<uint8_t>& bytes;
        int headerBytes;
    } archives[] = {{"second version", archive.d, 28}, {"first version", first.d, 52}};
    for (const auto& a : archives) {
        const std::string path = Put("good.flk", a.bytes);
        swCFlinkArchive whole(path.c_str());
        unsigned char* entry = nullptr;
        ASSERT_EQ(100, whole.ReadEntry(0, &entry)) << a.name;
        ASSERT_EQ(0, std::memcmp(entry, bitmap.data(), 100)) << a.name;
        ASSERT_EQ(200, whole.ReadEntry(1, &entry)) << a.name;
    }
    const long long count = Count(600);
    Tally tally;
    for (const auto& a : archives) {
        EachCopy(watch, a.name, count, tally, [&](long long i, Tally& t) {
            const std::vector<uint8_t> bad = Damage(a.bytes, rng, a.headerBytes);
            const std::string path = Put("bad.flk", bad);
            try {
                swCFlinkArchive read(path.c_str());
                for (int e = 0; e < 3; ++e) {
                    unsigned char* entry = nullptr;
                    const int size = read.ReadEntry(e, &entry);
                    ASSERT_GE(size, 0) << a.name << " variant " << i;
                    if (size > 0) {
                        ASSERT_NE(nullptr, entry);
                    }
                }
                ++t.taken;
            } catch (const swCError&) {
                ++t.refused;
            }
        });
    }
    ExpectBothOutcomes("picture archives", count * 2, tally, count, 600, 50);
}
