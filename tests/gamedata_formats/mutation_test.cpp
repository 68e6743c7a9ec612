// Thousands of damaged copies of the bundled files go through every reader: none may crash
// or hang, and a refused file leaves the game exactly as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "game_fixture.h"
#include "gamedata/QMRCCampaignFileReader.h"
#include "gamedata/QMRCClashreelUnitTable.h"
#include "gamedata/QMRCSaveGameFile.h"
#include "gamedata/QMRCScenarioReader.h"

namespace {

// One damaged copy: flipped bytes anywhere or in the header, a cut, or a number of the
// header or directory set to an extreme.
std::vector<uint8_t> Damage(const std::vector<uint8_t>& good, std::mt19937& rng, int headerBytes) {
    std::vector<uint8_t> bad = good;
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % (n ? n : 1)); };
    switch (rng() % 4) {
    case 0:
        for (int i = 0, n = 1 + rng() % 4; i < n && !bad.empty(); ++i) bad[pick(bad.size())] ^= 1 << (rng() % 8);
        break;
    case 1:
        for (int i = 0, n = 1 + rng() % 3; i < n && !bad.empty(); ++i)
            bad[pick(std::min<size_t>(headerBytes, bad.size()))] = static_cast<uint8_t>(rng());
        break;
    case 2:
        bad.resize(pick(bad.size()));
        break;
    default: {
        static const int32_t extremes[] = {-1, 0, 1, 257, 1001, 0x10000, 0x7FFFFFFF, INT32_MIN};
        size_t at = 16 + 4 * pick((std::min<size_t>(headerBytes, bad.size()) - 16) / 4);
        if (at + 4 <= bad.size()) std::memcpy(bad.data() + at, &extremes[rng() % 8], 4);
    }
    }
    return bad;
}

class Mutations : public LoadedGame {
protected:
    void SetUp() override {
        LoadedGame::SetUp();
        ASSERT_TRUE(loader->LoadScenarioFile((GameFolder() + "map\\bay32.v2m").c_str()));
        baseline = Fingerprint();
    }
    // After a damaged file was taken, the baseline game comes back for the next one.
    void Restore() {
        loader->ClearGameHeader();
        state->campaignPoolCount = 0;
        ASSERT_TRUE(loader->LoadScenarioFile((GameFolder() + "map\\bay32.v2m").c_str()));
    }
    std::vector<uint8_t> baseline;
    std::mt19937 rng{20261212};
};

}  // namespace

TEST_F(Mutations, MapAndScenarioFiles) {
    int refused = 0, taken = 0;
    for (const char* file : {"map\\bay32.v2m", "map\\strait_crisis.v2s"}) {
        const std::vector<uint8_t> good = ReadGameFile(file);
        for (int i = 0; i < 600; ++i) {
            std::vector<uint8_t> bad = Damage(good, rng, 356);
            if (loader->LoadScenarioMemory(bad.data(), bad.size())) {
                ++taken;
                Restore();
                continue;
            }
            ++refused;
            ASSERT_EQ(baseline, Fingerprint()) << file << " variant " << i;
        }
    }
    EXPECT_GT(refused, 400);
    EXPECT_GT(taken, 100);  // damage inside the sections is no reason to refuse
}

TEST_F(Mutations, CampaignFiles) {
    const std::vector<uint8_t> good = ReadGameFile("map\\three_bridges.v2c");
    const int length0 = QMRCCampaignFileReader::GetMapLengthFromMemory(good.data(), good.size(), 0);
    ASSERT_GT(length0, 0);
    for (int i = 0; i < 600; ++i) {
        std::vector<uint8_t> bad = Damage(good, rng, 872);
        CampaignRecord record;
        std::vector<uint8_t> map(length0);
        QMRCCampaignFileReader::Table table = {};
        table.record = &record;
        table.maps[0] = map.data();
        table.mapLengths[0] = length0;
        int length = QMRCCampaignFileReader::GetMapLengthFromMemory(bad.data(), bad.size(), 0);
        ASSERT_LE(length, static_cast<int>(bad.size()));
        if (!QMRCCampaignFileReader(&table).ReadMemory(bad.data(), bad.size())) continue;
        if (loader->LoadScenarioMemory(map.data(), std::min(length, length0))) {
            Restore();
            continue;
        }
        ASSERT_EQ(baseline, Fingerprint()) << "variant " << i;
    }
}

TEST_F(Mutations, SavedGames) {
    ASSERT_EQ(1, state->activeRules.switches[3]);  // the save has its sighting section
    ASSERT_EQ(1, state->activeRules.switches[4]);
    SaveGameImage image;
    loader->BuildSaveImage(image);
    QMRCByteWriter out;
    WriteSaveGameImage(image, out);
    const std::vector<uint8_t> good = out.Bytes();
    int refused = 0;
    for (int i = 0; i < 600; ++i) {
        std::vector<uint8_t> bad = Damage(good, rng, 16 + 4 + 2762 + 4 + 16063 + 4 + 586);
        SaveGameImage parsed;
        QMRCByteReader in(bad.data(), bad.size());
        if (ReadSaveGameImage(in, parsed) && loader->ApplySaveImage(parsed)) {
            Restore();
            continue;
        }
        ++refused;
        std::vector<uint8_t> now = Fingerprint();
        size_t at = 0;
        while (at < now.size() && at < baseline.size() && now[at] == baseline[at]) ++at;
        ASSERT_EQ(baseline.size(), now.size()) << "variant " << i;
        ASSERT_EQ(baseline.size(), at) << "variant " << i << " differs at " << at;
    }
    EXPECT_GT(refused, 150);
}

TEST_F(Mutations, UnitTableAndHistoryBlocks) {
    std::vector<uint8_t> units(QMRCClashreelUnitTable::kMagic, QMRCClashreelUnitTable::kMagic + 16);
    units.resize(16 + 58 * 20, 0x22);
    QMRCHistoryLog log;
    for (int i = 0; i < 30; ++i) log.Append(HistoryRecord{});
    QMRCByteWriter history;
    log.Save(history);
    for (int i = 0; i < 2000; ++i) {
        std::vector<uint8_t> bad = Damage(units, rng, 64);
        QMRCClashreelUnitTable table;
        table.LoadFileImage(bad.data(), bad.size());
        table.CompleteFor({1, 2, 14999, 20000});
        ASSERT_NE(nullptr, table.Find(14999));

        std::vector<uint8_t> block = Damage(history.Bytes(), rng, 8);
        QMRCHistoryLog loaded;
        QMRCByteReader in(block.data(), block.size());
        if (loaded.Load(in)) {
            ASSERT_LE(in.Position(), block.size());
        }
    }
}
