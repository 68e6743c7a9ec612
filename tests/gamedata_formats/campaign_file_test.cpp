#include <gtest/gtest.h>

#include <cstring>

#include "editor/document/CampaignFileWriter.h"
#include "gamedata/QMRCCampaignFileReader.h"
#include "sample_scenario.h"
#include "support/temp_folder.h"

namespace {

CampaignFileHeader HeaderOf(const std::vector<uint8_t>& image) {
    CampaignFileHeader h;
    std::memcpy(&h, image.data(), sizeof h);
    return h;
}

// A campaign of maps in the given slots, each a different small scenario in memory.
CampaignFileDescriptor MakeCampaign(std::initializer_list<int> slots) {
    CampaignFileDescriptor c;
    std::strcpy(c.record.name, "三つの橋");
    c.record.userSide = 0;
    for (int slot : slots) {
        SampleScenario s(3 + slot, 2);
        c.slots[slot].inUse = true;
        c.slots[slot].storedIndex = static_cast<int>(c.storedMaps.size());
        c.storedMaps.push_back(s.Image());
        ++c.record.mapCount;
    }
    return c;
}

struct CampaignDestinations {
    std::vector<uint8_t> record = std::vector<uint8_t>(2489, 0xAB);
    std::vector<uint8_t> maps[CampaignFile::kMaps];
    QMRCCampaignFileReader::Table table = {};

    void WantRecord() { table.record = record.data(); }
    void WantMap(int i, int length) {
        maps[i].assign(length, 0xAB);
        table.maps[i] = maps[i].data();
        table.mapLengths[i] = length;
    }
};

}  // namespace

TEST(CampaignFileLayout, HeaderOfMapsWithAGap) {
    CampaignFileDescriptor c = MakeCampaign({0, 2});
    std::vector<uint8_t> image = CampaignFileWriter(c).BuildImage();
    CampaignFileHeader h = HeaderOf(image);
    EXPECT_EQ(0, std::memcmp(h.magic, "VH2004CAMP000001", 16));
    EXPECT_EQ(872, h.headerLength);
    EXPECT_EQ(872, h.entries[0].offset);
    EXPECT_EQ(2489, h.entries[0].elementSize);
    EXPECT_EQ(872 + 2489, h.entries[1].offset);
    EXPECT_EQ(int(c.storedMaps[0].size()), h.entries[1].elementSize);
    EXPECT_EQ(0, h.entries[2].elementSize);  // slot 1 is empty
    EXPECT_EQ(1, h.entries[2].count);
    EXPECT_EQ(h.entries[3].offset, h.entries[2].offset);
    EXPECT_EQ(int(c.storedMaps[1].size()), h.entries[3].elementSize);
    EXPECT_EQ(int(image.size()), h.entries[50].offset);  // empty slots sit at the end
    for (int n = 51; n < 71; ++n) {
        EXPECT_EQ(0, h.entries[n].offset);
        EXPECT_EQ(0, h.entries[n].elementSize);
        EXPECT_EQ(0, h.entries[n].count);
    }
    EXPECT_EQ(872 + 2489 + c.storedMaps[0].size() + c.storedMaps[1].size(), image.size());
}

TEST(CampaignFileReader, ReadsTheRecordAndTheWantedMaps) {
    CampaignFileDescriptor c = MakeCampaign({0, 1, 2});
    std::vector<uint8_t> image = CampaignFileWriter(c).BuildImage();
    EXPECT_EQ(int(c.storedMaps[1].size()),
              QMRCCampaignFileReader::GetMapLengthFromMemory(image.data(), image.size(), 1));
    EXPECT_EQ(0, QMRCCampaignFileReader::GetMapLengthFromMemory(image.data(), image.size(), 3));

    CampaignDestinations d;  // no record wanted, only map 2
    d.WantMap(2, static_cast<int>(c.storedMaps[2].size()));
    QMRCCampaignFileReader reader(&d.table);
    ASSERT_TRUE(reader.ReadMemory(image.data(), image.size()));
    EXPECT_EQ(c.storedMaps[2], d.maps[2]);
    EXPECT_EQ(std::vector<uint8_t>(2489, 0xAB), d.record);

    // The embedded map reads as a scenario of its own.
    ScenarioDestinations s;
    QMRCScenarioReader scenario(s.Table());
    ASSERT_TRUE(scenario.ReadMemory(d.maps[2].data(), d.maps[2].size()));
    EXPECT_EQ(5, reinterpret_cast<const MapHeaderRecord*>(s.map.data())->width);
}

TEST(CampaignFileReader, ThroughAFile) {
    TempFolder folder;
    const std::vector<uint8_t> first = SampleScenario(6, 6).Image();
    folder.WriteFile("first.v2s", std::string(first.begin(), first.end()));
    CampaignFileDescriptor c = MakeCampaign({1});
    c.slots[0].inUse = true;
    c.slots[0].sourcePath = folder.Path("first.v2s");
    std::string path = folder.Path("c.v2c");
    ASSERT_TRUE(CampaignFileWriter(c).Write(path.c_str()));

    int length = QMRCCampaignFileReader::GetMapLength(path.c_str(), 0);
    EXPECT_EQ(int(first.size()), length);
    CampaignDestinations d;
    d.WantRecord();
    d.WantMap(0, length);
    QMRCCampaignFileReader reader(&d.table);
    ASSERT_TRUE(reader.Read(path.c_str()));
    EXPECT_EQ(first, d.maps[0]);
    EXPECT_STREQ("三つの橋", reinterpret_cast<const CampaignRecord*>(d.record.data())->name);
    EXPECT_EQ(0, QMRCCampaignFileReader::GetMapLength(folder.Path("missing.v2c").c_str(), 0));
}

TEST(CampaignFileReader, DamagedFilesAreRefusedBeforeAnythingChanges) {
    CampaignFileDescriptor c = MakeCampaign({0, 1});
    const std::vector<uint8_t> good = CampaignFileWriter(c).BuildImage();
    const int length0 = static_cast<int>(c.storedMaps[0].size());
    struct Case {
        const char* what;
        std::function<void(CampaignFileHeader&)> damage;
        int bufferLength;
    } cases[] = {
        {"wrong magic", [](CampaignFileHeader& h) { h.magic[4] = 'X'; }, length0},
        {"header too long", [](CampaignFileHeader& h) { h.headerLength = 873; }, length0},
        {"header too short", [](CampaignFileHeader& h) { h.headerLength = 12; }, length0},
        {"record too long", [](CampaignFileHeader& h) { h.entries[0].elementSize = 2490; }, length0},
        {"map past the end", [](CampaignFileHeader& h) { h.entries[1].offset += 1 << 20; }, length0},
        {"negative map length", [](CampaignFileHeader& h) { h.entries[1].elementSize = -5; }, length0},
        {"map longer than its buffer", [](CampaignFileHeader&) {}, length0 - 1},
    };
    for (const Case& k : cases) {
        std::vector<uint8_t> image = good;
        CampaignFileHeader h = HeaderOf(image);
        k.damage(h);
        std::memcpy(image.data(), &h, sizeof h);
        CampaignDestinations d;
        d.WantRecord();
        d.WantMap(0, k.bufferLength);
        std::vector<uint8_t> before = d.maps[0];
        QMRCCampaignFileReader reader(&d.table);
        EXPECT_FALSE(reader.ReadMemory(image.data(), image.size())) << k.what;
        EXPECT_EQ(std::vector<uint8_t>(2489, 0xAB), d.record) << k.what;
        EXPECT_EQ(before, d.maps[0]) << k.what;
    }
}

TEST(CampaignLinks, NextMapByOutcome) {
    CampaignRecord r = {};
    r.maps[0] = {{3, 0, 3}, {1, 9, 2}};  // win: map 1, draw: end, loss: map 2
    r.maps[1] = {{2, 1, 0}, {7, 7, 7}};  // win: retry (target ignored), draw: ending
    r.maps[2] = {{3, 3, 3}, {50, 2, 2}}; // a target beyond the table ends the campaign
    struct Case { int map, outcome, next; } cases[] = {
        {0, 0, 1}, {0, 1, -1}, {0, 2, 2}, {1, 0, 1}, {1, 1, -1}, {1, 2, -1},
        {2, 0, -1}, {2, 1, 2}, {50, 0, -1}, {0, 3, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.next, CampaignFile::NextMap(r, c.map, c.outcome)) << c.map << "/" << c.outcome;
}

TEST(CampaignLinks, StageCountIsTheDeepestFirstReach) {
    CampaignRecord r = {};
    r.maps[0] = {{3, 0, 3}, {1, 0, 2}};
    r.maps[1] = {{3, 0, 0}, {3, 0, 0}};
    r.maps[3] = {{3, 0, 0}, {0, 0, 0}};  // a cycle back to map 0 adds nothing
    EXPECT_EQ(3, CampaignFile::CountStages(r, nullptr));
    CampaignRecord single = {};
    EXPECT_EQ(1, CampaignFile::CountStages(single, nullptr));
}
