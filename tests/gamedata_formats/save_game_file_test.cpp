#include <gtest/gtest.h>

#include <cstring>

#include "gamedata/QMRCFileRuns.h"
#include "gamedata/QMRCSaveGameFile.h"

namespace {

void Fill(std::vector<uint8_t>& bytes, int seed) {
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 31 + seed);
}

// A game on a 20 x 10 map, countries 0, 2 and 5 taking part, with every kind of record.
SaveGameImage SampleGame(bool campaign, bool sighting, bool layered) {
    SaveGameImage s;
    Fill(s.gameHeader, 1);
    s.gameHeader[0] = campaign ? 1 : 0;
    Fill(s.scenarioHeader, 2);
    Fill(s.mapHeader, 3);
    uint16_t w = 20, h = 10;
    std::memcpy(s.mapHeader.data() + 580, &w, 2);
    std::memcpy(s.mapHeader.data() + 582, &h, 2);
    Fill(s.turnState, 4);
    for (int c = 0; c < 8; ++c) s.countries[c * 158 + 43] = (c == 0 || c == 2 || c == 5) ? 1 : 0;
    Fill(s.neutral, 5);
    s.rules[1 + RuleSwitchIndex(RuleSwitchId::Search)] = sighting;
    s.rules[1 + RuleSwitchIndex(RuleSwitchId::LayeredSearch)] = layered;
    s.cells.resize(200 * 16);
    Fill(s.cells, 6);
    s.randomPoolValid = true;
    s.randomPool.resize(16400);
    Fill(s.randomPool, 7);
    s.buildings.resize(3 * 48);
    Fill(s.buildings, 8);
    s.labels.resize(2 * 37);
    s.pillboxes.resize(10);
    s.changeMarkers.resize(2 * 12);
    Fill(s.changeMarkers, 9);
    s.turnStats.resize(4 * 224);
    s.troops[0].resize(5 * 154);
    Fill(s.troops[0], 10);
    s.troops[8].resize(154);
    s.missiles[2].resize(2 * 154);
    Fill(s.destroyed, 11);
    s.sightLayers.resize(s.SightLayerBytes());
    Fill(s.sightLayers, 12);
    s.viewColumn = 7;
    s.viewRow = -1;
    Fill(s.productionTypes, 13);
    if (campaign) s.campaignPool.resize(3 * 154);
    return s;
}

std::vector<uint8_t> Bytes(const SaveGameImage& s) {
    QMRCByteWriter out;
    WriteSaveGameImage(s, out);
    return out.Bytes();
}

bool Read(const std::vector<uint8_t>& bytes, SaveGameImage& s) {
    QMRCByteReader in(bytes.data(), bytes.size());
    return ReadSaveGameImage(in, s);
}

}  // namespace

TEST(SaveGameFile, ExtensionsAndHistoryNames) {
    EXPECT_STREQ("v4c", SaveGameFile::GetSaveExtension(1, false));
    EXPECT_STREQ("v4s", SaveGameFile::GetSaveExtension(2, false));
    EXPECT_STREQ("v4m", SaveGameFile::GetSaveExtension(0, false));
    EXPECT_STREQ("s4m", SaveGameFile::GetSaveExtension(7, true));
    EXPECT_EQ("save\\a.h4m", SaveGameFile::GetHistoryFileName("save\\a.v4m", false));
    EXPECT_EQ("save\\a.i4m", SaveGameFile::GetHistoryFileName("save\\a.s4m", true));
    EXPECT_EQ("", SaveGameFile::GetHistoryFileName("ab", false));
}

TEST(SaveGameFile, WriteReadWriteGivesTheSameBytes) {
    struct Case { bool campaign, sighting, layered; } cases[] = {
        {false, false, false}, {true, true, false}, {false, true, true},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> first = Bytes(SampleGame(c.campaign, c.sighting, c.layered));
        SaveGameImage loaded;
        ASSERT_TRUE(Read(first, loaded)) << c.campaign << c.sighting << c.layered;
        EXPECT_EQ(first, Bytes(loaded));
    }
}

// A save is written as runs, its large sections referenced where they lie, and its sight
// bits filled in place: the file's bytes are those of the same sections written into one buffer.
TEST(SaveGameFile, RunsGiveTheBytesOfOneBuffer) {
    struct Case { bool sighting, layered, filled; } cases[] = {
        {false, false, false}, {true, false, false}, {true, true, true}, {true, false, true},
    };
    const auto fill = [](uint8_t* bits) { bits[0] = 0x81, bits[4] = 0x42; };
    for (const Case& c : cases) {
        SaveGameImage image = SampleGame(false, c.sighting, c.layered);
        image.randomPool.resize(QMRCFileRuns::kReferencedFrom + 16);  // a block referenced between copied ones
        Fill(image.randomPool, 14);
        SaveGameSections sections = image.Sections();
        if (c.filled) sections.sightLayers = SaveBytes{};  // zeroed, then filled in place
        const std::function<void(uint8_t*)> fillSight = c.filled ? fill : std::function<void(uint8_t*)>();
        QMRCByteWriter buffer;
        WriteSaveGameSections(sections, buffer, fillSight);
        QMRCFileRuns runs;
        WriteSaveGameSections(sections, runs, fillSight);
        std::vector<uint8_t> joined;
        for (const QMRCFileRuns::Span& span : runs.Spans()) joined.insert(joined.end(), span.data, span.data + span.size);
        EXPECT_EQ(buffer.Size(), runs.Size()) << c.sighting << c.layered << c.filled;
        EXPECT_EQ(buffer.Bytes(), joined) << c.sighting << c.layered << c.filled;
        EXPECT_GT(runs.Spans().size(), 2u);  // the pool lies between copied runs
    }
}

TEST(SaveGameFile, SightingSectionFollowsTheRules) {
    // Three countries take part; a 20-wide map has rows of 3 bytes.
    EXPECT_EQ(0u, SampleGame(false, false, true).SightLayerBytes());
    EXPECT_EQ(3u * 10 * 3, SampleGame(false, true, false).SightLayerBytes());
    EXPECT_EQ(3u * 10 * 3 * 6, SampleGame(false, true, true).SightLayerBytes());
    // Without sighting, the int32 after the destroyed troops is the view section's size 4.
    std::vector<uint8_t> bytes = Bytes(SampleGame(false, false, false));
    size_t view = bytes.size() - (4 + 8 * 2534) - 8;
    int32_t size;
    std::memcpy(&size, bytes.data() + view, 4);
    EXPECT_EQ(4, size);
}

TEST(SaveGameFile, VersionOneHasNoChangeMarkersAndNoNextOrder) {
    SaveGameImage s = SampleGame(false, false, false);
    s.version = 1;
    std::vector<uint8_t> bytes = Bytes(s);
    SaveGameImage loaded;
    ASSERT_TRUE(Read(bytes, loaded));
    EXPECT_EQ(1, loaded.version);
    EXPECT_TRUE(loaded.changeMarkers.empty());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(0, loaded.turnState[2204 + i]);
    EXPECT_EQ(s.turnState[2203], loaded.turnState[2203]);
    EXPECT_EQ(s.troops[0], loaded.troops[0]);
}

TEST(SaveGameFile, ShorterStoredRecordsAreZeroFilled) {
    // A building section written with 40-byte records.
    SaveGameImage s = SampleGame(false, false, false);
    std::vector<uint8_t> bytes = Bytes(s);
    size_t buildings = 16 + 4 + 2762 + 4 + 16063 + 4 + 586 + 4 + 2340 + 4 + 8 * 158 + 4 + 10 + 4 +
                       52 + 4 + 200 * 16 + 1 + 16400;
    std::vector<uint8_t> edited(bytes.begin(), bytes.begin() + buildings);
    QMRCByteWriter section;
    section.WriteInt32(40);
    section.WriteInt32(3);
    for (int b = 0; b < 3; ++b) section.Write(s.buildings.data() + b * 48, 40);
    edited.insert(edited.end(), section.Bytes().begin(), section.Bytes().end());
    edited.insert(edited.end(), bytes.begin() + buildings + 8 + 3 * 48, bytes.end());
    SaveGameImage loaded;
    ASSERT_TRUE(Read(edited, loaded));
    ASSERT_EQ(3u * 48, loaded.buildings.size());
    EXPECT_EQ(0, std::memcmp(loaded.buildings.data() + 48, s.buildings.data() + 48, 40));
    for (int i = 40; i < 48; ++i) EXPECT_EQ(0, loaded.buildings[48 + i]);
}

TEST(SaveGameFile, DamagedFilesAreRefused) {
    const std::vector<uint8_t> good = Bytes(SampleGame(true, true, true));
    SaveGameImage loaded;
    // Cut anywhere before the last section's end.
    for (size_t cut = 0; cut < good.size(); cut += 997) {
        std::vector<uint8_t> part(good.begin(), good.begin() + cut);
        EXPECT_FALSE(Read(part, loaded)) << cut;
    }
    struct Case { const char* what; size_t offset; int32_t value; } cases[] = {
        {"unknown magic", 15, '3'},
        {"game header size 0", 16, 0},
        {"map wider than 256", 16 + 4 + 2762 + 4 + 16063 + 4 + 580, 257},
        {"country size huge", 16 + 4 + 2762 + 4 + 16063 + 4 + 586 + 4 + 2340, 0x40000000},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = good;
        if (c.offset == 15)
            bad[15] = static_cast<uint8_t>(c.value);
        else if (c.what[0] == 'm')
            std::memcpy(bad.data() + c.offset, &c.value, 2);
        else
            std::memcpy(bad.data() + c.offset, &c.value, 4);
        EXPECT_FALSE(Read(bad, loaded)) << c.what;
    }
}
