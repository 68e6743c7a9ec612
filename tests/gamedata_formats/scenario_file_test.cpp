#include <gtest/gtest.h>

#include <cstring>

#include "image_edit.h"
#include "sample_scenario.h"
#include "support/temp_folder.h"

namespace {

// Reads from memory, or through a file when asked (only files get the version-1 fixes).
bool ReadAll(const std::vector<uint8_t>& image, ScenarioDestinations& d, int* version = nullptr,
             const uint8_t* simpleRules = nullptr, bool throughFile = false) {
    QMRCScenarioReader reader(d.Table());
    reader.SetLandTable(FakeLands().data(), static_cast<int>(FakeLands().size()));
    if (simpleRules) reader.SetSimpleModeRules(simpleRules);
    bool ok;
    if (throughFile) {
        TempFolder folder;
        folder.WriteFile("map.v2s", std::string(image.begin(), image.end()));
        ok = reader.ReadFile(folder.Path("map.v2s").c_str());
    } else {
        ok = reader.ReadMemory(image.data(), image.size());
    }
    if (version) *version = reader.Version();
    return ok;
}

template <typename T>
const T& As(const std::vector<uint8_t>& bytes, size_t offset = 0) {
    return *reinterpret_cast<const T*>(bytes.data() + offset);
}

}  // namespace

TEST(ScenarioFileLayout, DirectoryOfScenarioAndMap) {
    SampleScenario s;
    std::vector<uint8_t> image = s.Image();
    ScenarioFileHeader h = HeaderOf(image);
    EXPECT_EQ(0, std::memcmp(h.magic, "VH2004SCENO00004", 16));
    EXPECT_EQ(356, h.headerLength);
    EXPECT_EQ(356, h.entries[0].offset);
    EXPECT_EQ(16063, h.entries[0].elementSize);
    EXPECT_EQ(356 + 16063, h.entries[1].offset);
    EXPECT_EQ(20, h.entries[4].count);
    EXPECT_EQ(2, h.entries[5].count);
    EXPECT_EQ(2, h.entries[6].count);
    EXPECT_EQ(0, h.entries[7].count);
    EXPECT_EQ(1, h.entries[14].count);
    EXPECT_EQ(5, h.entries[17].elementSize);
    EXPECT_EQ(0, h.entries[18].elementSize);
    EXPECT_EQ(1, h.entries[18].count);
    EXPECT_EQ(h.entries[17].offset + 5, h.entries[18].offset);
    // Every section follows the one before it without a gap.
    for (int n = 2; n < 19; ++n)
        EXPECT_EQ(h.entries[n - 1].offset + h.entries[n - 1].elementSize * h.entries[n - 1].count,
                  h.entries[n].offset) << "entry " << n;
    for (int n = 19; n < 28; ++n) {
        EXPECT_EQ(0, h.entries[n].offset);
        EXPECT_EQ(0, h.entries[n].count);
    }
    int32_t trailer;
    std::memcpy(&trailer, image.data() + image.size() - 4, 4);
    EXPECT_EQ(static_cast<int32_t>(image.size() - 4), trailer);
    EXPECT_EQ(image.size() - 4, size_t(h.entries[18].offset));

    // The same document saved as a map: no scenario header, no pictures.
    s.asScenario = false;
    ScenarioFileHeader m = HeaderOf(s.Image());
    EXPECT_EQ(0, m.entries[0].offset);
    EXPECT_EQ(0, m.entries[0].elementSize);
    EXPECT_EQ(0, m.entries[0].count);
    EXPECT_EQ(356, m.entries[1].offset);
    EXPECT_EQ(0, m.entries[17].elementSize);
    EXPECT_EQ(1, m.entries[17].count);
}

TEST(ScenarioFileLayout, IntermediateFileMarksItsMapHeader) {
    SampleScenario s;
    s.asScenario = false;  // even without scenario settings section 0 is there
    ScenarioFileSources sources = s.Sources();
    sources.intermediate = true;
    std::vector<uint8_t> image = ScenarioFileWriter(sources).BuildImage();
    EXPECT_EQ(0, std::memcmp(image.data(), "VH2004SCENO00004", 16));
    EXPECT_EQ(16063, HeaderOf(image).entries[0].elementSize);
    EXPECT_EQ(0, std::memcmp(image.data() + 16419, "VHS2003TMP000000", 16));
    EXPECT_EQ(0, std::memcmp(s.map.magic, "VH2004SCENO00004", 16));  // the source is untouched
}

TEST(ScenarioFileLayout, SmallestAndLargestMaps) {
    for (int side : {1, 256}) {
        SampleScenario s(side, side);
        ScenarioFileHeader h = HeaderOf(s.Image());
        EXPECT_EQ(side * side, h.entries[4].count);
        ScenarioDestinations d;
        EXPECT_TRUE(ReadAll(s.Image(), d)) << side;
    }
}

TEST(ScenarioReader, CurrentVersionReadsBackWhatWasWritten) {
    SampleScenario s;
    ScenarioDestinations d;
    int version = 0;
    ASSERT_TRUE(ReadAll(s.Image(), d, &version));
    EXPECT_EQ(4, version);
    EXPECT_EQ(0, std::memcmp(d.header.data(), &s.header, sizeof s.header));
    EXPECT_EQ(0, std::memcmp(d.map.data(), &s.map, sizeof s.map));
    EXPECT_EQ(0, std::memcmp(d.countries.data(), s.countries, sizeof s.countries));
    EXPECT_EQ(0, std::memcmp(d.rules.data(), s.rules, 52));
    EXPECT_EQ(0, std::memcmp(d.cells.data(), s.cells.data(), s.cells.size() * 22));
    EXPECT_EQ(0, std::memcmp(d.labels.data(), s.labels.data(), s.labels.size()));
    EXPECT_EQ(0, std::memcmp(d.troops[0].data(), s.troops[0].data(), s.troops[0].size()));
    EXPECT_EQ(0, std::memcmp(d.troops[8].data(), s.troops[8].data(), s.troops[8].size()));
    EXPECT_EQ(s.productionTypes, d.productionTypes);
    EXPECT_EQ(0, std::memcmp(d.civilians.data(), &s.civilians, 10));
}

TEST(ScenarioReader, TroopSerialsAreNumberedBySlot) {
    SampleScenario s;
    s.troops[0][152] = 77;  // whatever the file holds
    ScenarioDestinations d;
    ASSERT_TRUE(ReadAll(s.Image(), d));
    EXPECT_EQ(1, As<uint16_t>(d.troops[0], 152));
    EXPECT_EQ(2, As<uint16_t>(d.troops[0], 154 + 152));
}

TEST(ScenarioReader, CellImagesComeFromTheTerrainBelowBuildingKinds) {
    SampleScenario s;
    for (auto& c : s.cells) c.image = 40;
    ScenarioDestinations d;
    ASSERT_TRUE(ReadAll(s.Image(), d));
    const ScenarioCellRecord* cells = reinterpret_cast<const ScenarioCellRecord*>(d.cells.data());
    EXPECT_EQ(0, cells[0].image);   // kind 0
    EXPECT_EQ(1, cells[1].image);   // kind 1
    EXPECT_EQ(40, cells[2].image);  // kind 11 keeps its stored image
    EXPECT_EQ(40, cells[3].image);  // a building too
}

TEST(ScenarioReader, OlderVersionsAreConverted) {
    struct Case {
        int version;
        bool incomeForced, fundsCapRaised, presetRaised, land53Replaced;
    } cases[] = {
        {1, true, true, true, true},
        {2, false, false, true, true},
        {3, false, false, false, false},
        {4, false, false, false, false},
    };
    for (const Case& c : cases) {
        SampleScenario s;
        s.cells[7].land = 53;
        s.cells[7].image = 9;
        s.countries[2].player = 0;
        std::vector<uint8_t> image = AsOldVersion(s.Image(), c.version);
        ScenarioDestinations d;
        int version = 0;
        ASSERT_TRUE(ReadAll(image, d, &version, nullptr, true)) << c.version;
        EXPECT_EQ(c.version, version);
        const MapHeaderRecord& map = As<MapHeaderRecord>(d.map);
        EXPECT_EQ(c.incomeForced ? 1 : 0, map.buildingIncome) << c.version;
        const ScenarioCountryRecord* side = &As<ScenarioCountryRecord>(d.countries);
        EXPECT_EQ(c.fundsCapRaised ? 99999999 : 999999, side[0].fundsCap) << c.version;
        EXPECT_EQ(c.fundsCapRaised ? 99999999 : 999999, side[1].fundsCap);
        EXPECT_EQ(999999, side[2].fundsCap);  // not taking part
        EXPECT_EQ(c.presetRaised ? 6 : 5, d.rules[0]) << c.version;
        const ScenarioCellRecord& cell = reinterpret_cast<const ScenarioCellRecord*>(d.cells.data())[7];
        EXPECT_EQ(c.land53Replaced ? 1 : 53, cell.land) << c.version;
        if (c.land53Replaced) {
            EXPECT_EQ(1, cell.image);
        }
        // The texts land in their version-4 places.
        const ScenarioHeader& h = As<ScenarioHeader>(d.header);
        EXPECT_STREQ("作戦概要", h.briefingHeadline);
        EXPECT_STREQ("北の橋を確保せよ。", h.briefingBody);
        EXPECT_STREQ("終わり", h.endingBody);
        EXPECT_EQ(1, h.briefingDisplay);
        EXPECT_EQ(2, h.orderDisplay);
        EXPECT_EQ(1, h.endingShown);
    }
}

TEST(ScenarioReader, PresetsBelowThreeStayInOldFiles) {
    SampleScenario s;
    s.rules[0] = 2;
    ScenarioDestinations d;
    ASSERT_TRUE(ReadAll(AsOldVersion(s.Image(), 2), d));
    EXPECT_EQ(2, d.rules[0]);
}

TEST(ScenarioReader, EmbeddedVersionOneMapKeepsIncomeAndFunds) {
    // Campaign maps are read from memory without the version-1 fixes of files.
    SampleScenario s;
    ScenarioDestinations d;
    ASSERT_TRUE(ReadAll(AsOldVersion(s.Image(), 1), d));
    EXPECT_EQ(0, As<MapHeaderRecord>(d.map).buildingIncome);
    EXPECT_EQ(999999, As<ScenarioCountryRecord>(d.countries).fundsCap);
}

TEST(ScenarioReader, LongerAndShorterElementsKeepTheirRecordSize) {
    SampleScenario s;
    std::vector<uint8_t> image = s.Image();
    std::vector<uint8_t> longRules(60, 7);
    image = ReplaceSection(image, 3, longRules, 60, 1);
    // Cells of 20 bytes: the last two bytes of each record stay zero.
    std::vector<uint8_t> shortCells;
    for (const auto& c : s.cells) {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&c);
        shortCells.insert(shortCells.end(), p, p + 20);
    }
    image = ReplaceSection(image, 4, shortCells, 20, 20);
    ScenarioDestinations d;
    ASSERT_TRUE(ReadAll(image, d));
    EXPECT_EQ(std::vector<uint8_t>(52, 7), d.rules);
    const ScenarioCellRecord* cells = reinterpret_cast<const ScenarioCellRecord*>(d.cells.data());
    EXPECT_EQ(s.cells[5].roadLinks, cells[5].roadLinks);
    EXPECT_EQ(0, cells[5].spare);
}

TEST(ScenarioReader, NullSlotsAreSkipped) {
    SampleScenario s;
    ScenarioDestinations d;
    QMRCScenarioReader::Table t = d.Table();
    t.slots[0] = t.slots[2] = t.slots[7] = nullptr;
    QMRCScenarioReader reader(t);
    std::vector<uint8_t> image = s.Image();
    ASSERT_TRUE(reader.ReadMemory(image.data(), image.size()));
    EXPECT_EQ(std::vector<uint8_t>(16063, 0xAB), d.header);
    EXPECT_EQ(std::vector<uint8_t>(8 * 328, 0xAB), d.countries);
    EXPECT_EQ(0, std::memcmp(d.map.data(), &s.map, 586));
}

TEST(ScenarioReader, SimpleModeRules) {
    uint8_t simple[52];
    for (int i = 0; i < 52; ++i) simple[i] = 200;
    simple[0] = 0;
    SampleScenario s;
    for (int i = 1; i < 52; ++i) s.rules[i] = static_cast<uint8_t>(i);

    s.rules[0] = 7;  // a preset: the simple set whole
    ScenarioDestinations d;
    ASSERT_TRUE(ReadAll(s.Image(), d, nullptr, simple));
    EXPECT_EQ(0, std::memcmp(d.rules.data(), simple, 52));

    s.rules[0] = 24;  // custom: six switches stay
    ScenarioDestinations c;
    ASSERT_TRUE(ReadAll(s.Image(), c, nullptr, simple));
    EXPECT_EQ(24, c.rules[0]);
    for (int sw = 0; sw < 51; ++sw) {
        bool kept = sw == 3 || sw == 12 || sw == 20 || sw == 22 || sw == 31 || sw == 35;
        EXPECT_EQ(kept ? 1 + sw : 200, c.rules[1 + sw]) << "switch " << sw;
    }
}

TEST(ScenarioReader, PicturesAreRawSections) {
    SampleScenario s;
    std::vector<uint8_t> image = s.Image();
    int length = -1;
    uint8_t* first = QMRCScenarioReader::ReadPicture1FromMemory(image.data(), image.size(), length);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(5, length);
    EXPECT_EQ(0, std::memcmp(first, s.pictures[0].data(), 5));
    delete[] first;
    uint8_t* second = QMRCScenarioReader::ReadPicture2FromMemory(image.data(), image.size(), length);
    EXPECT_EQ(nullptr, second);
    EXPECT_EQ(0, length);
    // A picture whose length runs past the file is not read.
    ScenarioFileHeader h = HeaderOf(image);
    h.entries[17].elementSize = 1 << 20;
    PutHeader(image, h);
    EXPECT_EQ(nullptr, QMRCScenarioReader::ReadPicture1FromMemory(image.data(), image.size(), length));
    EXPECT_EQ(0, length);
}

TEST(ScenarioReader, DamagedFilesAreRefusedBeforeAnythingChanges) {
    SampleScenario s;
    const std::vector<uint8_t> good = s.Image();
    const ScenarioFileHeader h0 = HeaderOf(good);
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&, ScenarioFileHeader&)> damage;
    } cases[] = {
        {"unknown magic", [](auto& img, auto&) { img[15] = '5'; }},
        {"header length short", [](auto&, auto& h) { h.headerLength = 19; }},
        {"header length long", [](auto&, auto& h) { h.headerLength = 357; }},
        {"section past the end", [&](auto&, auto& h) { h.entries[4].offset = int(good.size()) - 10; }},
        {"negative offset", [](auto&, auto& h) { h.entries[6].offset = -4; }},
        {"negative count", [](auto&, auto& h) { h.entries[2].count = -1; }},
        {"size times count overflows", [](auto&, auto& h) { h.entries[5].elementSize = 0x10000; h.entries[5].count = 0x10000; }},
        {"too many sides", [](auto&, auto& h) { h.entries[2].count = 9; h.entries[2].elementSize = 1; }},
        {"too many labels", [](auto&, auto& h) { h.entries[5].count = 1001; h.entries[5].elementSize = 0; }},
        {"too many troops", [](auto&, auto& h) { h.entries[8].count = 1001; h.entries[8].elementSize = 0; }},
        {"too many production types", [](auto&, auto& h) { h.entries[15].count = 9; h.entries[15].elementSize = 1; }},
        {"two civilian records", [](auto&, auto& h) { h.entries[16].count = 2; h.entries[16].elementSize = 1; }},
        {"map wider than 256", [&](auto& img, auto&) { Poke<uint16_t>(img, h0.entries[1].offset + 580, 257); }},
        {"map of no rows", [&](auto& img, auto&) { Poke<uint16_t>(img, h0.entries[1].offset + 582, 0); }},
        {"cells fewer than the map", [](auto&, auto& h) { h.entries[4].count = 19; }},
        {"land beyond the table", [&](auto& img, auto&) { img[h0.entries[4].offset + 22 * 3] = 60; }},
        {"land beyond the table in the last cell",
         [&](auto& img, auto&) { img[h0.entries[4].offset + 22 * (h0.entries[4].count - 1)] = 60; }},
        {"no map header", [](auto&, auto& h) { h.entries[1].count = 0; }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> image = good;
        ScenarioFileHeader h = HeaderOf(image);
        c.damage(image, h);
        if (std::memcmp(&h, &h0, sizeof h) != 0) PutHeader(image, h);
        ScenarioDestinations d;
        ScenarioDestinations untouched;
        EXPECT_FALSE(ReadAll(image, d)) << c.what;
        EXPECT_TRUE(d == untouched) << c.what;
    }
    // Truncated anywhere: refused (the sections reach to the trailer).
    for (size_t cut : {size_t(0), size_t(19), size_t(100), size_t(356), good.size() - 5}) {
        std::vector<uint8_t> image(good.begin(), good.begin() + cut);
        ScenarioDestinations d;
        EXPECT_FALSE(ReadAll(image, d)) << "cut at " << cut;
    }
}
