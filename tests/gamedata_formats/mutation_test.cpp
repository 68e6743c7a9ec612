// Thousands of damaged copies of the bundled files go through every reader: none may crash
// or hang, and a refused file leaves the game exactly as it was.
// A long run takes its settings from the environment:
//   HEXFRONT_MUTATIONS      damaged copies of each file (default: each test's own count)
//   HEXFRONT_MUTATION_SEED  seed of the damage (default 20261212)
//   HEXFRONT_MUTATION_HANG  seconds a reader may spend on one copy (default 10)
// A copy that keeps a reader busy longer is reported as a hang. The default is far above a
// load's time even on a busy machine under the emulator; a fast machine may set 1.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "game_fixture.h"
#include "gamedata/QMRCCampaignFileReader.h"
#include "gamedata/QMRCClashreelUnitTable.h"
#include "gamedata/QMRCSaveGameFile.h"
#include "gamedata/QMRCScenarioReader.h"
#include "mutation_support.h"

namespace {

using namespace mutation;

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
    std::mt19937 rng{static_cast<std::mt19937::result_type>(Setting("HEXFRONT_MUTATION_SEED", 20261212))};
    CopyWatch watch;
};

}  // namespace

TEST_F(Mutations, MapAndScenarioFiles) {
    const long long count = Count(600);
    long long refused = 0, taken = 0;
    for (const char* file : {"map\\bay32.v2m", "map\\strait_crisis.v2s"}) {
        const std::vector<uint8_t> good = ReadGameFile(file);
        for (long long i = 0; i < count; ++i) {
            std::vector<uint8_t> bad = Damage(good, rng, 356);
            watch.Begin(file, i);
            const bool loaded = loader->LoadScenarioMemory(bad.data(), bad.size());
            if (loaded) {
                ++taken;
                Restore();
                watch.End();
                continue;
            }
            watch.End();
            ++refused;
            ASSERT_EQ(baseline, Fingerprint()) << file << " variant " << i;
        }
    }
    EXPECT_GT(refused, AtLeast(count, 600, 400));
    EXPECT_GT(taken, AtLeast(count, 600, 100));  // damage inside the sections is no reason to refuse
}

TEST_F(Mutations, CampaignFiles) {
    const std::vector<uint8_t> good = ReadGameFile("map\\three_bridges.v2c");
    const int length0 = QMRCCampaignFileReader::GetMapLengthFromMemory(good.data(), good.size(), 0);
    ASSERT_GT(length0, 0);
    const long long count = Count(600);
    for (long long i = 0; i < count; ++i) {
        std::vector<uint8_t> bad = Damage(good, rng, 872);
        watch.Begin("map\\three_bridges.v2c", i);
        CampaignRecord record;
        std::vector<uint8_t> map(length0);
        QMRCCampaignFileReader::Table table = {};
        table.record = &record;
        table.maps[0] = map.data();
        table.mapLengths[0] = length0;
        int length = QMRCCampaignFileReader::GetMapLengthFromMemory(bad.data(), bad.size(), 0);
        ASSERT_LE(length, static_cast<int>(bad.size()));
        if (!QMRCCampaignFileReader(&table).ReadMemory(bad.data(), bad.size())) {
            watch.End();
            continue;
        }
        const bool loaded = loader->LoadScenarioMemory(map.data(), std::min(length, length0));
        if (loaded) Restore();
        watch.End();
        if (loaded) continue;
        ASSERT_EQ(baseline, Fingerprint()) << "variant " << i;
    }
}

TEST_F(Mutations, SavedGames) {
    ASSERT_EQ(1, state->activeRules.Get(RuleSwitchId::Search));  // the save has its sighting section
    ASSERT_EQ(1, state->activeRules.Get(RuleSwitchId::LayeredSearch));
    SaveGameImage image;
    loader->BuildSaveImage(image);
    QMRCByteWriter out;
    WriteSaveGameImage(image, out);
    const std::vector<uint8_t> good = out.Bytes();
    const long long count = Count(600);
    long long refused = 0;
    for (long long i = 0; i < count; ++i) {
        std::vector<uint8_t> bad = Damage(good, rng, 16 + 4 + 2762 + 4 + 16063 + 4 + 586);
        SaveGameImage parsed;
        QMRCByteReader in(bad.data(), bad.size());
        watch.Begin("saved game", i);
        const bool loaded = ReadSaveGameImage(in, parsed) && loader->ApplySaveImage(parsed);
        if (loaded) Restore();
        watch.End();
        if (loaded) continue;
        ++refused;
        std::vector<uint8_t> now = Fingerprint();
        size_t at = 0;
        while (at < now.size() && at < baseline.size() && now[at] == baseline[at]) ++at;
        ASSERT_EQ(baseline.size(), now.size()) << "variant " << i;
        ASSERT_EQ(baseline.size(), at) << "variant " << i << " differs at " << at;
    }
    EXPECT_GT(refused, AtLeast(count, 600, 150));
}

TEST_F(Mutations, UnitTableAndHistoryBlocks) {
    std::vector<uint8_t> units(QMRCClashreelUnitTable::kMagic, QMRCClashreelUnitTable::kMagic + 16);
    units.resize(16 + 58 * 20, 0x22);
    QMRCHistoryLog log;
    for (int i = 0; i < 30; ++i) log.Append(HistoryRecord{});
    QMRCByteWriter history;
    log.Save(history);
    const long long count = Count(2000);
    for (long long i = 0; i < count; ++i) {
        std::vector<uint8_t> bad = Damage(units, rng, 64);
        watch.Begin("unit table and history block", i);
        QMRCClashreelUnitTable table;
        table.LoadFileImage(bad.data(), bad.size());
        table.CompleteFor({1, 2, 14999, 20000});
        ASSERT_NE(nullptr, table.Find(14999));

        std::vector<uint8_t> block = Damage(history.Bytes(), rng, 8);
        QMRCHistoryLog loaded;
        QMRCByteReader in(block.data(), block.size());
        const bool read = loaded.Load(in);
        watch.End();
        if (read) {
            ASSERT_LE(in.Position(), block.size());
        }
    }
}
