#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "game_fixture.h"
#include "framework/swApplication.h"
#include "framework/swFile.h"
#include "framework/swWindow.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/CampaignFileFormat.h"
#include "gamedata/QMRCByteStream.h"
#include "gamedata/QMRCCampaignFileReader.h"
#include "gamedata/QMRCClashreelUnitTable.h"
#include "gamedata/QMRCSaveGameFile.h"
#include "gamedata/ScenarioFileFormat.h"
#include "support/temp_folder.h"

namespace {

struct BundledMap {
    const char* file;
    int width, height, countries;
    bool scenario;
    bool facilities = true;  // cities, airports, ports and factories
} const kBundledMaps[] = {
    {"map\\bay32.v2m", 32, 32, 2, false},
    {"map\\isles64.v2m", 64, 64, 4, false},
    {"map\\continent128.v2m", 128, 128, 6, false},
    {"map\\strait_crisis.v2s", 64, 48, 4, true},
    {"map\\five_rivers.v2s", 80, 64, 5, true},
    {"map\\northern_front.v2s", 256, 256, 2, true},
    {"map\\ridge_skirmish.v2s", 16, 12, 2, true, false},  // two capitals on a small front
    {"map\\river_crossing.v2s", 20, 12, 2, true, false},  // two temporary bridges
};

// Every bundled campaign: its maps' sizes in the order a player who wins every map meets them.
struct BundledCampaign {
    const char* file;
    int stages;
    int widths[3], heights[3];
} const kBundledCampaigns[] = {
    {"map\\three_bridges.v2c", 3, {40, 48, 56}, {32, 36, 40}},
    {"map\\winter_passes.v2c", 3, {32, 36, 44}, {24, 28, 32}},
};

int CountTakingPart(const QMRCGameState& state) {
    int n = 0;
    for (int c = 0; c < 8; ++c) n += state.GetCountry(c).player ? 1 : 0;
    return n;
}

// A scenario written out for the player: a comment for the new-game dialog and every part of
// its briefing (headline, subheading, story, order, conditions, participants).
void ExpectWrittenScenario(const QMRCLoadedGame& game, const char* what) {
    const ScenarioHeader& h = game.scenarioHeader;
    struct Text {
        const char* name;
        const char* text;
    } const texts[] = {
        {"comment", game.mapHeader.comment},        {"headline", h.briefingHeadline},
        {"subheading", h.briefingSubheading},       {"body", h.briefingBody},
        {"order name", h.orderName},                {"order", h.orderBody},
        {"conditions", h.conditions},               {"participants", h.participants},
    };
    for (const Text& t : texts) EXPECT_NE('\0', t.text[0]) << what << " has no " << t.name;
}

class BundledMaps : public LoadedGame {};

}  // namespace

TEST_F(BundledMaps, EveryMapAndScenarioLoadsReadyForPlay) {
    for (const BundledMap& m : kBundledMaps) {
        ASSERT_TRUE(loader->LoadScenarioFile((GameFolder() + m.file).c_str())) << m.file;
        EXPECT_EQ(m.width, map->planes.Width()) << m.file;
        EXPECT_EQ(m.height, map->planes.Height()) << m.file;
        EXPECT_EQ(m.countries, CountTakingPart(*state)) << m.file;
        ExpectPlayableGame(*state, *map, *loader, m.file);
        int troops = 0;
        for (int c = 0; c < 8; ++c) troops += map->troops.CountTroops(c);
        if (m.scenario) {
            EXPECT_GT(troops, 0) << m.file;
            ExpectWrittenScenario(*loaded, m.file);
        } else {
            EXPECT_NE('\0', loaded->mapHeader.comment[0]) << m.file << " has no comment";
        }
        if (!m.facilities) continue;
        // Cities, airports, ports and factories on every larger map.
        bool kinds[LandKindCount] = {};
        for (const BuildingRecord& b : map->buildings) kinds[state->FindLand(b.landType)->kind] = true;
        for (int kind : {LandKindCapital, LandKindSmallCity, LandKindAirport, LandKindPort, LandKindFactory})
            EXPECT_TRUE(kinds[kind]) << m.file << " lacks land kind " << kind;
    }
    EXPECT_EQ(0, CountedPrompts::count);
}

// Rivers are lines: no three river hexes that all join one another (the wide rivers drew a
// bar between every pair of neighbours), and every river, with its tributaries, runs into a
// lake or shallows that it joins rather than ending in open land.
TEST_F(BundledMaps, RiversAreLinesThatRunIntoWater) {
    for (const BundledMap& m : kBundledMaps) {
        ASSERT_TRUE(loader->LoadScenarioFile((GameFolder() + m.file).c_str())) << m.file;
        const int w = map->planes.Width(), h = map->planes.Height();
        auto isRiver = [&](int c, int r) { return map->planes.Cell(c, r)->HasRiver(); };
        std::vector<int> component(static_cast<size_t>(w) * h, -1);
        std::vector<bool> reachesWater;
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col) {
                if (!isRiver(col, row) || component[row * w + col] >= 0) continue;
                const int id = static_cast<int>(reachesWater.size());
                reachesWater.push_back(false);
                std::vector<HexPos> todo{HexPos{col, row}};
                component[row * w + col] = id;
                while (!todo.empty()) {
                    const HexPos p = todo.back();
                    todo.pop_back();
                    const MapCellRecord* cell = map->planes.Cell(p.column, p.row);
                    HexPos joined[6];
                    int rivers = 0;
                    for (int d = 0; d < 6; ++d) {
                        if (!(cell->river & (1 << d))) continue;
                        HexPos n;
                        GetHexNeighbor(n, p.column, p.row, d, w, h);
                        ASSERT_GE(n.column, 0) << m.file;
                        if (!isRiver(n.column, n.row)) {
                            reachesWater[id] = true;
                            continue;
                        }
                        joined[rivers++] = n;
                        if (component[n.row * w + n.column] < 0) {
                            component[n.row * w + n.column] = id;
                            todo.push_back(n);
                        }
                    }
                    for (int a = 0; a < rivers; ++a)
                        for (int b = a + 1; b < rivers; ++b)
                            EXPECT_GT(GetHexDistance(joined[a], joined[b]), 1)
                                << m.file << ": river hexes (" << p.column << "," << p.row << "), (" << joined[a].column
                                << "," << joined[a].row << ") and (" << joined[b].column << "," << joined[b].row
                                << ") all join";
                }
            }
        for (size_t id = 0; id < reachesWater.size(); ++id)
            EXPECT_TRUE(reachesWater[id]) << m.file << ": river " << id << " ends in open land";
    }
}

// A map's temporary bridge starts whole, at the bridge type's full durability, as a newly laid
// one: the cell's last byte is spare and never read, whatever a file holds there.
TEST_F(BundledMaps, TemporaryBridgesStartWholeWhateverTheCellsSpareByteHolds) {
    const int kTempBridgeLand = 53, kRiverLand = 14;
    const int full = state->FindLand(kTempBridgeLand)->durability;
    const HexPos north{10, 3};
    for (int stored : {-1, 0, 1, 6, full, 255}) {
        SCOPED_TRACE(stored);
        std::vector<uint8_t> scenario = ReadGameFile("map\\river_crossing.v2s");
        ScenarioFileHeader h;
        std::memcpy(&h, scenario.data(), sizeof h);
        const size_t cell = h.entries[4].offset + (north.row * 20 + north.column) * sizeof(ScenarioCellRecord);
        if (stored >= 0) scenario[cell + offsetof(ScenarioCellRecord, spare)] = static_cast<uint8_t>(stored);
        ASSERT_TRUE(loader->LoadScenarioMemory(scenario.data(), scenario.size()));
        ASSERT_EQ(2u, map->changeMarkers.size());
        const ChangeMarkerRecord& m = map->changeMarkers[0];
        EXPECT_EQ(north.column, m.column);
        EXPECT_EQ(north.row, m.row);
        EXPECT_EQ(full, m.durability);
        EXPECT_EQ(kRiverLand, m.formerLandType);
        EXPECT_EQ(kTempBridgeLand, map->planes.Cell(north.column, north.row)->landType);
        EXPECT_EQ(full, map->changeMarkers[1].durability);  // the southern bridge too
    }
}

// The scenario's minefields come through the map builder and the loader with their charges
// and the countries that know them from the start.
TEST_F(BundledMaps, ScenarioMinesLoadWithTheCountriesThatKnowThem) {
    ASSERT_TRUE(loader->LoadScenarioFile((GameFolder() + "map\\five_rivers.v2s").c_str()));
    const uint8_t kBlueAndRed = 0x03;
    struct Case {
        int column, row, kind, count;
        uint8_t knownBy;
    } const cases[] = {
        {62, 26, MapCellRecord::kLandMine, 3, kBlueAndRed},  // the charted field
        {66, 22, MapCellRecord::kLandMine, 2, 0},            // uncharted
        {66, 14, MapCellRecord::kSeaMine, 2, kBlueAndRed},
        {61, 26, MapCellRecord::kNoMine, 0, 0},              // beside the field
    };
    for (const Case& c : cases) {
        const MapCellRecord* cell = map->planes.Cell(c.column, c.row);
        ASSERT_TRUE(cell);
        EXPECT_EQ(c.kind, cell->mineKind) << c.column << "," << c.row;
        EXPECT_EQ(c.count, cell->mineCount) << c.column << "," << c.row;
        EXPECT_EQ(c.knownBy, cell->mineKnownBy) << c.column << "," << c.row;
        EXPECT_EQ(c.knownBy, cell->mineKnownAtStart) << c.column << "," << c.row;
    }
}

// Every country of the five-rivers scenario plays for destroying the others' marked troop:
// one rocket battery each, marked as the editor marks a troop whose loss counts.
TEST_F(BundledMaps, FiveRiversMarksOneRocketBatteryPerCountryForDestruction) {
    ASSERT_TRUE(loader->LoadScenarioFile((GameFolder() + "map\\five_rivers.v2s").c_str()));
    const uint8_t kDestroyBits = 0x05;
    const int kRocketArtilleryClass = 26;
    for (int c = 0; c < 5; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(1, state->GetCountry(c).destructionCondition);
        EXPECT_EQ(1, state->GetCountry(c).occupationCondition);
        int marked = 0;
        for (int i = 0; i < map->troops.GetUsedCount(c); ++i) {
            const TroopRecord* t = map->troops.GetTroop(c, i);
            if (!t || !t->condition) continue;
            ++marked;
            EXPECT_EQ(kDestroyBits, t->condition);
            const WeaponRecord* w = state->GetWeapon(t->weaponId);
            ASSERT_TRUE(w);
            EXPECT_EQ(kRocketArtilleryClass, w->unitClass);
        }
        EXPECT_EQ(1, marked);
    }
}

TEST_F(BundledMaps, CampaignMapsFollowOneAnotherWithTheirTroops) {
    std::string path = GameFolder() + "map\\three_bridges.v2c";
    ASSERT_TRUE(loader->OpenCampaign(path.c_str()));
    EXPECT_EQ(1, loaded->gameHeader.campaign);
    EXPECT_EQ(1, loaded->gameHeader.campaignMap);
    EXPECT_EQ(0, loaded->gameHeader.campaignPlayer);
    EXPECT_EQ(3, loaded->gameHeader.campaignRecord.stageCount);
    EXPECT_EQ(TurnState::kKindCampaign, loaded->TurnWord(TurnState::kGameKind));
    ExpectPlayableGame(*state, *map, *loader, "campaign map 0");

    // The player won the first map: the second follows, carrying the surviving troops.
    state->GetCountry(0).result = 3;
    EXPECT_EQ(1, loader->ChooseNextCampaignMap());
    state->GetCountry(0).result = 111;
    EXPECT_EQ(0, loader->ChooseNextCampaignMap());  // a loss retries the first map
    state->GetCountry(0).result = 3;
    int survivors = map->troops.CountTroops(0);
    ASSERT_GT(survivors, 0);
    loader->PoolPlayerTroops();
    EXPECT_EQ(survivors, state->campaignPoolCount);
    loaded->nextCampaignMap = loader->ChooseNextCampaignMap();
    ASSERT_TRUE(loader->LoadNextCampaignMap());
    EXPECT_EQ(2, loaded->gameHeader.campaignMap);
    EXPECT_EQ(48, map->planes.Width());
    ExpectPlayableGame(*state, *map, *loader, "campaign map 1");
    loader->CompactCampaignPool();
    EXPECT_EQ(survivors, state->campaignPoolCount);
    const TroopRecord* pooled = reinterpret_cast<const TroopRecord*>(state->campaignPool);
    for (int i = 0; i < survivors; ++i) EXPECT_EQ(TroopRecord::kInCampaignPool, pooled[i].GetState());

    // The third map ends the campaign with its ending.
    loaded->nextCampaignMap = 2;
    ASSERT_TRUE(loader->LoadNextCampaignMap());
    EXPECT_EQ(3, loaded->gameHeader.campaignMap);
    EXPECT_EQ(2, loader->ChooseNextCampaignMap());  // a draw plays it again
    state->GetCountry(0).result = 3;
    EXPECT_EQ(-1, loader->ChooseNextCampaignMap());
    EXPECT_EQ(0, CountedPrompts::count);
}

TEST_F(BundledMaps, EveryCampaignIsWonMapByMapToItsEnding) {
    for (const BundledCampaign& c : kBundledCampaigns) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(loader->OpenCampaign((GameFolder() + c.file).c_str()));
        EXPECT_EQ(c.stages, loaded->gameHeader.campaignRecord.stageCount);
        for (int m = 0; m < c.stages; ++m) {
            SCOPED_TRACE(m);
            EXPECT_EQ(m + 1, loaded->gameHeader.campaignMap);
            EXPECT_EQ(c.widths[m], map->planes.Width());
            EXPECT_EQ(c.heights[m], map->planes.Height());
            ExpectPlayableGame(*state, *map, *loader, c.file);
            ExpectWrittenScenario(*loaded, c.file);
            // Something for the player to take: a victory target on a building.
            bool target = false;
            for (int slot = 0; slot < map->planes.GetMapLabelCount(); ++slot) {
                const MapLabelRecord* label = map->planes.IsMapLabelUsed(slot) ? map->planes.GetMapLabel(slot) : nullptr;
                target = target || (label && label->objective && map->GetHexBuilding(label->column, label->row));
            }
            EXPECT_TRUE(target);
            state->GetCountry(0).result = 3;  // the player won this map
            loaded->nextCampaignMap = loader->ChooseNextCampaignMap();
            if (m + 1 == c.stages) {
                EXPECT_EQ(-1, loaded->nextCampaignMap);  // the last map ends the campaign
            } else {
                EXPECT_EQ(m + 1, loaded->nextCampaignMap);
                loader->PoolPlayerTroops();
                ASSERT_TRUE(loader->LoadNextCampaignMap());
            }
        }
    }
    EXPECT_EQ(0, CountedPrompts::count);
}

// The 256 x 256 scenario ends at its turn limit in the defender's favour.
TEST_F(BundledMaps, NorthernFrontDecidesAtItsTurnLimit) {
    ASSERT_TRUE(loader->LoadScenarioFile((GameFolder() + "map\\northern_front.v2s").c_str()));
    EXPECT_EQ(40, loaded->mapHeader.turnLimit);
    EXPECT_EQ(2, state->GetCountry(0).turnLimitOutcome);  // blue loses
    EXPECT_EQ(1, state->GetCountry(1).turnLimitOutcome);  // red wins
}

TEST_F(BundledMaps, ChangedCampaignFileStopsTheCampaign) {
    TempFolder folder;
    std::vector<uint8_t> campaign = ReadGameFile("map\\three_bridges.v2c");
    folder.WriteFile("c.v2c", std::string(campaign.begin(), campaign.end()));
    ASSERT_TRUE(loader->OpenCampaign(folder.Path("c.v2c").c_str()));
    DeleteFileA(folder.Path("c.v2c").c_str());
    loaded->nextCampaignMap = 1;
    EXPECT_FALSE(loader->LoadNextCampaignMap());
    EXPECT_EQ(1, CountedPrompts::count);
    EXPECT_EQ(0, map->troops.CountTroops(0));  // the game is cleared
}

// A campaign opens with its first map: a later map outside the file does not stop it from
// starting. When play reaches a damaged map (its write time kept) the campaign stops with a
// word about the damage, not about a missing file.
TEST_F(BundledMaps, DamagedCampaignMapsAreToldApart) {
    TempFolder folder;
    const std::vector<uint8_t> whole = ReadGameFile("map\\three_bridges.v2c");
    const size_t secondOffset = offsetof(CampaignFileHeader, entries) + 2 * sizeof(ScenarioDirectoryRecord);
    struct Case {
        const char* name;
        size_t cutTo;  // 0: whole length
        size_t field;  // 0: no field changed
    } const cases[] = {
        {"cut in half", whole.size() / 2, 0},
        {"second map's offset past the end", 0, secondOffset},
        {"second map's size past the end", 0, secondOffset + 4},
    };
    const std::string path = folder.Path("c.v2c");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes(whole.begin(), c.cutTo ? whole.begin() + c.cutTo : whole.end());
        const int32_t past = 0x7fffffff;
        if (c.field) std::memcpy(&bytes[c.field], &past, 4);
        folder.WriteFile("c.v2c", std::string(bytes.begin(), bytes.end()));
        const bool firstMapWhole = QMRCCampaignFileReader::GetMapLengthFromMemory(bytes.data(), bytes.size(), 0) > 0;
        EXPECT_EQ(firstMapWhole, loader->OpenCampaign(path.c_str()));

        // Started whole, then damaged in place with the file's time kept.
        folder.WriteFile("c.v2c", std::string(whole.begin(), whole.end()));
        ASSERT_TRUE(loader->OpenCampaign(path.c_str()));
        WIN32_FILE_ATTRIBUTE_DATA data;
        ASSERT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data));
        folder.WriteFile("c.v2c", std::string(bytes.begin(), bytes.end()));
        HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        ASSERT_TRUE(SetFileTime(file, nullptr, nullptr, &data.ftLastWriteTime));
        CloseHandle(file);
        loaded->nextCampaignMap = 1;
        const int before = CountedPrompts::count;
        EXPECT_FALSE(loader->LoadNextCampaignMap());
        EXPECT_EQ(before + 1, CountedPrompts::count);
        EXPECT_NE(std::string::npos, CountedPrompts::lastText.find("キャンペーンファイルのマップが壊れている"))
            << CountedPrompts::lastText;
    }
}

// The loader's own cautions, a troop of a weapon this product lacks and a campaign that cannot
// go on, stand over the main window when its thread loads, as every box of the program does;
// without a main window they have none.
TEST_F(BundledMaps, TheLoadersCautionsStandOverTheMainWindow) {
    std::vector<uint8_t> scenario = ReadGameFile("map\\strait_crisis.v2s");
    ScenarioFileHeader header;
    ASSERT_GE(scenario.size(), sizeof header);
    std::memcpy(&header, scenario.data(), sizeof header);
    const ScenarioDirectoryRecord& troops = header.entries[ScenarioFile::kFirstTroops];
    bool changed = false;
    for (int i = 0; i < troops.count && !changed; ++i) {
        uint8_t* at = &scenario[troops.offset + static_cast<size_t>(i) * troops.elementSize];
        TroopRecord troop;
        std::memcpy(&troop, at, sizeof troop);
        if (troop.IsEmpty()) continue;
        troop.weaponId = 9999;  // no weapon of the product
        std::memcpy(at, &troop, sizeof troop);
        changed = true;
    }
    ASSERT_TRUE(changed) << "a troop of the first side";
    TempFolder folder;
    const std::vector<uint8_t> campaign = ReadGameFile("map\\three_bridges.v2c");
    const std::string path = folder.Path("c.v2c");

    auto* main = new swCWindow("HexfrontLoaderMainWindow", nullptr, 0);  // deleted with its window
    main->style = WS_POPUP;
    main->width = main->height = 100;
    ASSERT_TRUE(main->Create());
    const HWND frame = main->hwnd;
    for (const bool withMain : {true, false}) {
        SCOPED_TRACE(withMain ? "with a main window" : "without one");
        theApp.mainWindow = withMain ? main : nullptr;
        CountedPrompts::count = 0;
        EXPECT_FALSE(loader->LoadScenarioMemory(scenario.data(), scenario.size()));
        EXPECT_EQ(1, CountedPrompts::count);
        EXPECT_NE(std::string::npos, CountedPrompts::lastText.find("本製品に含まれていない兵器データ"));
        EXPECT_EQ(withMain ? frame : nullptr, CountedPrompts::lastOwner);

        folder.WriteFile("c.v2c", std::string(campaign.begin(), campaign.end()));
        ASSERT_TRUE(loader->OpenCampaign(path.c_str()));
        DeleteFileA(path.c_str());
        loaded->nextCampaignMap = 1;
        CountedPrompts::count = 0;
        EXPECT_FALSE(loader->LoadNextCampaignMap());
        EXPECT_EQ(1, CountedPrompts::count);
        EXPECT_NE(std::string::npos, CountedPrompts::lastText.find("中止します"));
        EXPECT_EQ(withMain ? frame : nullptr, CountedPrompts::lastOwner);
    }
    theApp.mainWindow = nullptr;
    main->Destroy();
}

TEST_F(BundledMaps, SaveLoadSaveGivesTheSameBytes) {
    TempFolder folder;
    for (const char* file : {"map\\strait_crisis.v2s", "map\\bay32.v2m"}) {
        ASSERT_TRUE(loader->LoadScenarioFile((GameFolder() + file).c_str()));
        state->turn = 4;
        state->currentSide = 2;
        state->randomPool.Fill();
        std::string first = folder.Path("first.v4s"), second = folder.Path("second.v4s");
        ASSERT_TRUE(loader->WriteSaveGame(first.c_str(), true));
        EXPECT_EQ(first, loaded->lastSavePath);
        std::vector<uint8_t> before = Fingerprint();

        ASSERT_TRUE(loader->LoadScenarioFile((GameFolder() + "map\\isles64.v2m").c_str()));
        ASSERT_TRUE(loader->ReadSaveGame(first.c_str())) << file;
        EXPECT_EQ(4, state->turn);
        EXPECT_EQ(2, state->currentSide);
        ASSERT_TRUE(loader->WriteSaveGame(second.c_str(), false));
        EXPECT_EQ(folder.ReadFile("first.v4s"), folder.ReadFile("second.v4s")) << file;
        EXPECT_EQ(before, Fingerprint());
    }
}

TEST_F(BundledMaps, CampaignSaveKeepsThePool) {
    TempFolder folder;
    ASSERT_TRUE(loader->OpenCampaign((GameFolder() + "map\\three_bridges.v2c").c_str()));
    loader->PoolPlayerTroops();
    int pooled = state->campaignPoolCount;
    ASSERT_GT(pooled, 0);
    ASSERT_TRUE(loader->WriteSaveGame(folder.Path("c.v4c").c_str(), false));
    state->campaignPoolCount = 0;
    ASSERT_TRUE(loader->ReadSaveGame(folder.Path("c.v4c").c_str()));
    EXPECT_EQ(pooled, state->campaignPoolCount);
    EXPECT_EQ(1, loaded->gameHeader.campaign);
}

TEST_F(BundledMaps, HistoryCompanionFileRoundTrips) {
    TempFolder folder;
    ASSERT_TRUE(loader->LoadScenarioFile((GameFolder() + "map\\bay32.v2m").c_str()));
    HistoryRecord r = {};
    r.kind = 14;
    r.turn = 3;
    std::strcpy(r.name0, "戦車");
    loaded->history.Append(r);
    loaded->history.Append(r);
    std::string save = folder.Path("h.v4m");

    state->options.writeHistory = false;
    ASSERT_TRUE(loader->WriteSaveGame(save.c_str(), false));
    EXPECT_FALSE(FileExists(folder.Path("h.h4m").c_str()));
    ASSERT_TRUE(loader->ReadSaveGame(save.c_str()));
    EXPECT_EQ(0, loaded->history.Count());  // no companion: an empty history

    loaded->history.Append(r);
    loaded->history.Append(r);
    state->options.writeHistory = true;
    ASSERT_TRUE(loader->WriteSaveGame(save.c_str(), false));
    ASSERT_TRUE(FileExists(folder.Path("h.h4m").c_str()));
    EXPECT_EQ(8u + 2 * 96, folder.ReadFile("h.h4m").size());
    loaded->history.Clear();
    state->options.writeHistory = false;  // reading does not depend on the setting
    ASSERT_TRUE(loader->ReadSaveGame(save.c_str()));
    ASSERT_EQ(2, loaded->history.Count());
    EXPECT_STREQ("戦車", loaded->history.Get(1)->name0);
}

// A history companion is read only when it is a file: a folder of its name is no history, and
// a file that is there but cannot be read refuses the save before the game changes.
TEST_F(BundledMaps, HistoryCompanionThatIsNoReadableFile) {
    TempFolder folder;
    ASSERT_TRUE(loader->LoadScenarioFile((GameFolder() + "map\\bay32.v2m").c_str()));
    const std::string save = folder.Path("h.v4m"), companion = folder.Path("h.h4m");
    ASSERT_TRUE(loader->WriteSaveGame(save.c_str(), false));
    loaded->history.Append(HistoryRecord{});

    ASSERT_TRUE(CreateDirectoryA(companion.c_str(), nullptr));
    EXPECT_TRUE(loader->ReadSaveGame(save.c_str()));
    EXPECT_EQ(0, loaded->history.Count());
    EXPECT_EQ(0, CountedPrompts::count);
    RemoveDirectoryA(companion.c_str());

    folder.WriteFile("h.h4m", std::string(8, '\0'));
    HANDLE held = CreateFileA(companion.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    loaded->history.Append(HistoryRecord{});
    EXPECT_FALSE(loader->ReadSaveGame(save.c_str()));
    CloseHandle(held);
    EXPECT_EQ(1, CountedPrompts::count);
    EXPECT_NE(std::string::npos, CountedPrompts::lastText.find("h.h4m")) << CountedPrompts::lastText;
    EXPECT_EQ(1, loaded->history.Count());  // the game as it was
}

TEST_F(BundledMaps, FailedSaveKeepsTheOldFile) {
    TempFolder folder;
    ASSERT_TRUE(loader->LoadScenarioFile((GameFolder() + "map\\bay32.v2m").c_str()));
    std::string save = folder.Path("keep.v4m");
    folder.WriteFile("keep.v4m", "old game");
    CreateDirectoryA((save + ".tmp").c_str(), nullptr);  // the new file cannot be written
    EXPECT_FALSE(loader->WriteSaveGame(save.c_str(), true));
    EXPECT_EQ(1, CountedPrompts::count);
    EXPECT_EQ("old game", folder.ReadFile("keep.v4m"));
    EXPECT_TRUE(loaded->lastSavePath.empty());
    RemoveDirectoryA((save + ".tmp").c_str());
}

TEST_F(BundledMaps, RefusedFilesLeaveTheGameAsItWas) {
    ASSERT_TRUE(loader->LoadScenarioFile((GameFolder() + "map\\bay32.v2m").c_str()));
    const std::vector<uint8_t> before = Fingerprint();
    std::vector<uint8_t> scenario = ReadGameFile("map\\strait_crisis.v2s");
    scenario[3] = 'X';  // not a map file
    EXPECT_FALSE(loader->LoadScenarioMemory(scenario.data(), scenario.size()));
    EXPECT_EQ(before, Fingerprint());

    // A troop of a weapon the game lacks: the notice, and nothing changes.
    scenario = ReadGameFile("map\\strait_crisis.v2s");
    ScenarioFileHeader h;
    std::memcpy(&h, scenario.data(), sizeof h);
    uint16_t unknown = 14999;
    std::memcpy(scenario.data() + h.entries[6].offset + 36, &unknown, 2);
    EXPECT_FALSE(loader->LoadScenarioMemory(scenario.data(), scenario.size()));
    EXPECT_EQ(1, CountedPrompts::count);
    EXPECT_EQ(before, Fingerprint());

    TempFolder folder;
    folder.WriteFile("bad.v4m", "VH2004VHE0000002 and nothing more");
    EXPECT_FALSE(loader->ReadSaveGame(folder.Path("bad.v4m").c_str()));
    EXPECT_FALSE(loader->ReadSaveGame(folder.Path("missing.v4m").c_str()));
    EXPECT_EQ(before, Fingerprint());
}

TEST_F(BundledMaps, EveryWeaponHasABattleAnimationRecord) {
    QMRCClashreelUnitTable table;
    table.Load(0, *state);
    for (int i = 0; i < state->GetWeaponCount(); ++i)
        EXPECT_NE(nullptr, table.Find(state->GetWeaponAt(i).id)) << state->GetWeaponAt(i).id;
    QMRCClashreelUnitTable skipped;
    skipped.Load(1, *state);
    EXPECT_EQ(nullptr, skipped.Find(state->GetWeaponAt(0).id));
}

TEST_F(BundledMaps, GameKindChoosesTheSaveExtension) {
    struct Case { const char* file; int kind; const char* extension; } cases[] = {
        {"map\\bay32.v2m", TurnState::kKindMap, "v4m"},
        {"map\\five_rivers.v2s", TurnState::kKindScenario, "v4s"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(loader->LoadScenarioFile((GameFolder() + c.file).c_str()));
        EXPECT_EQ(c.kind, loaded->TurnWord(TurnState::kGameKind)) << c.file;
        EXPECT_STREQ(c.extension, SaveGameFile::GetSaveExtension(c.kind, false));
    }
    ASSERT_TRUE(loader->OpenCampaign((GameFolder() + "map\\three_bridges.v2c").c_str()));
    EXPECT_STREQ("v4c", SaveGameFile::GetSaveExtension(loaded->TurnWord(TurnState::kGameKind), false));
}

TEST_F(BundledMaps, SavePreviewShowsMapTurnAndOwners) {
    TempFolder folder;
    ASSERT_TRUE(loader->LoadScenarioFile((GameFolder() + "map\\strait_crisis.v2s").c_str()));
    state->turn = 9;
    state->GetCountry(2).inGame = 2;  // eliminated
    ASSERT_TRUE(loader->WriteSaveGame(folder.Path("p.v4s").c_str(), false));
    SaveGamePreview preview;
    ASSERT_TRUE(ReadSaveGameHeader(folder.Path("p.v4s").c_str(), preview));
    EXPECT_EQ(0, std::memcmp(preview.mapHeader.data(), &loaded->mapHeader, 586));
    int16_t turn;
    std::memcpy(&turn, preview.turnState.data(), 2);
    EXPECT_EQ(9, turn);
    EXPECT_EQ(4, preview.countriesTakingPart);
    EXPECT_EQ(3, preview.countriesAlive);
    ASSERT_EQ(64u * 48, preview.cells.size());
    for (const BuildingRecord& b : map->buildings) {
        const ScenarioCellRecord& cell = preview.cells[b.row * 64 + b.column];
        EXPECT_EQ(b.owner, cell.owner);
        EXPECT_EQ(b.landType, cell.land);
    }
    EXPECT_FALSE(ReadSaveGameHeader(folder.Path("none.v4s").c_str(), preview));
}
