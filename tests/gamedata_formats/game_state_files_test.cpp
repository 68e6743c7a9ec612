// The game state's own loading and saving: the bundled maps, scenarios and campaign go in
// through the game state, a saved game comes back as it was written, and a damaged file
// leaves the game untouched.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "framework/swBitmap.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game_fixture.h"
#include "image_edit.h"
#include "gamedata/QMRCByteStream.h"
#include "gamedata/QMRCMapLayers.h"
#include "gamedata/QMRCSaveGameFile.h"
#include "game/rules/gamestate/QMRCGameStateServices.h"
#include "support/temp_folder.h"

namespace {

class GameStateFiles : public LoadedGame {
protected:
    // The game state's whole game as saved-game bytes: equal bytes, equal game.
    std::vector<uint8_t> StateBytes() const {
        SaveGameImage image;
        QMRCGameLoader(*state, state->loadedGame).BuildSaveImage(image);
        QMRCByteWriter out;
        WriteSaveGameImage(image, out);
        return out.Bytes();
    }
    bool Open(const std::string& file) {
        std::string path = GameFolder() + file;
        return file.size() > 4 && file.substr(file.size() - 4) == ".v2c" ? state->OpenCampaign(path.c_str())
                                                                         : state->LoadScenarioFile(path.c_str());
    }
};

struct BundledGame {
    const char* file;
    int width, height;
    bool hasText;
    const char* saveExtension;
} const kBundledGames[] = {
    {"map\\bay32.v2m", 32, 32, false, "v4m"},
    {"map\\isles64.v2m", 64, 64, false, "v4m"},
    {"map\\continent128.v2m", 128, 128, false, "v4m"},
    {"map\\strait_crisis.v2s", 64, 48, true, "v4s"},
    {"map\\five_rivers.v2s", 80, 64, true, "v4s"},
    {"map\\northern_front.v2s", 256, 256, true, "v4s"},
    // Campaigns last: a new game clears the campaign header first, which Open does not.
    {"map\\three_bridges.v2c", 0, 0, true, "v4c"},  // size: whatever map 0 has
    {"map\\winter_passes.v2c", 0, 0, true, "v4c"},
};

// A 2 x 1 bitmap of 24 bits per pixel, as a BMP file image.
std::vector<uint8_t> TinyBmp() {
    std::vector<uint8_t> bmp(14 + 40 + 8, 0);
    auto put32 = [&bmp](size_t at, uint32_t v) { std::memcpy(&bmp[at], &v, 4); };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, static_cast<uint32_t>(bmp.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, 2);   // width
    put32(22, 1);   // height
    bmp[26] = 1;    // planes
    bmp[28] = 24;   // bits per pixel
    put32(34, 8);   // image size: one row padded to 8 bytes
    bmp[54] = 0xFF;
    return bmp;
}

}  // namespace

TEST_F(GameStateFiles, BundledGamesLoadIntoTheGameStateItself) {
    for (const BundledGame& g : kBundledGames) {
        ASSERT_TRUE(Open(g.file)) << g.file;
        if (g.width) {
            EXPECT_EQ(g.width, state->mapContents.planes.Width()) << g.file;
            EXPECT_EQ(g.height, state->mapContents.planes.Height()) << g.file;
        } else {
            EXPECT_GT(state->mapContents.planes.Width(), 0) << g.file;
        }
        EXPECT_EQ(g.hasText, state->HasScenarioText()) << g.file;
        EXPECT_STREQ(g.saveExtension, state->GetSaveExtension()) << g.file;
        EXPECT_EQ(std::string(g.saveExtension) == "v4c" ? 1 : 0, state->loadedGame.gameHeader.campaign) << g.file;
        QMRCGameLoader checker(*state, state->loadedGame);
        ExpectPlayableGame(*state, state->mapContents, checker, g.file);
    }
    EXPECT_EQ(0, CountedPrompts::count);
}

TEST_F(GameStateFiles, ASavedGameReadsBackAsItWasWritten) {
    TempFolder folder;
    for (const BundledGame& g : kBundledGames) {
        ASSERT_TRUE(Open(g.file)) << g.file;
        state->turn = 7;  // a game under way, not a fresh map
        state->loadedGame.history.Clear();
        std::string path = folder.Path((std::string("game.") + state->GetSaveExtension()).c_str());
        ASSERT_TRUE(state->WriteSaveGame(path.c_str(), true)) << g.file;
        EXPECT_EQ(path, state->loadedGame.lastSavePath) << g.file;
        std::vector<uint8_t> saved = StateBytes();

        // Something else in between.
        ASSERT_TRUE(Open(g.file == std::string("map\\bay32.v2m") ? "map\\isles64.v2m" : "map\\bay32.v2m"));
        ASSERT_NE(saved, StateBytes());
        ASSERT_TRUE(state->ReadSaveGame(path.c_str())) << g.file;
        EXPECT_EQ(saved, StateBytes()) << g.file;
        EXPECT_STREQ(g.saveExtension, state->GetSaveExtension()) << g.file;
    }
    EXPECT_EQ(0, CountedPrompts::count);
}

// A load keeps its large buffers for the next one: what a map puts in the game must not
// depend on the map loaded before it, which here has more troops, labels and buildings.
TEST_F(GameStateFiles, ALoadedMapHoldsNothingOfTheOneBefore) {
    auto wholeTables = [&] {
        std::vector<uint8_t> bytes;
        auto add = [&bytes](const void* data, size_t size) {
            const uint8_t* p = static_cast<const uint8_t*>(data);
            bytes.insert(bytes.end(), p, p + size);
        };
        const QMRCMapContents& contents = state->mapContents;
        const size_t hexes = static_cast<size_t>(contents.planes.Width()) * contents.planes.Height();
        add(contents.planes.Cell(0, 0), hexes * sizeof(MapCellRecord));
        add(contents.planes.Occupancy(0, 0), hexes * sizeof(HexOccupancyRecord));
        for (int side = 0; side < QMRCTroopTables::kSides; ++side)
            add(contents.troops.GetTroop(side, 0), QMRCTroopTables::kSlots * sizeof(TroopRecord));
        for (int slot = 0; slot < QMRCMapPlanes::kLabelSlots; ++slot)
            add(state->mapContents.planes.GetMapLabel(slot), sizeof(MapLabelRecord));
        add(state->countries, sizeof state->countries);
        add(contents.buildings.data(), contents.buildings.size() * sizeof(BuildingRecord));
        add(contents.pillboxes.data(), contents.pillboxes.size() * sizeof(PillboxRecord));
        add(contents.changeMarkers.data(), contents.changeMarkers.size() * sizeof(ChangeMarkerRecord));
        return bytes;
    };
    for (const char* file : {"map\\bay32.v2m", "map\\strait_crisis.v2s", "map\\five_rivers.v2s"}) {
        ASSERT_TRUE(Open(file)) << file;
        const std::vector<uint8_t> alone = wholeTables();
        ASSERT_TRUE(Open("map\\northern_front.v2s"));
        ASSERT_TRUE(Open(file)) << file;
        EXPECT_TRUE(alone == wholeTables()) << file;
    }
    EXPECT_EQ(0, CountedPrompts::count);
}

// The sight layers go into the file country by country (those taking part), layer by layer,
// row by row, one bit per hex and each row padded to a byte; a read puts every bit back.
TEST_F(GameStateFiles, SightLayersAreSavedBitByBitAndReadBack) {
    TempFolder folder;
    for (bool layered : {false, true}) {
        ASSERT_TRUE(Open("map\\five_rivers.v2s"));
        state->activeRules.Set(RuleSwitchId::Search, 1);
        state->activeRules.Set(RuleSwitchId::LayeredSearch, layered ? 1 : 0);
        state->CreateMapLayers();
        QMRCCountryMaskLayers& sight = *state->sightingMap;
        for (int layer = 0; layer < QMRCCountryMaskLayers::kLayers; ++layer) sight.ZeroLayer(layer);
        const int width = state->mapContents.planes.Width(), height = state->mapContents.planes.Height();
        SaveGameImage image;
        QMRCGameLoader(*state, state->loadedGame).BuildSaveImage(image);
        std::vector<int> countries;
        for (int c = 0; c < 8; ++c)
            if (image.TakesPart(c)) countries.push_back(c);
        ASSERT_GE(countries.size(), 2u);
        const int layers = layered ? SaveGameFile::kLayerCount : 1, rowBytes = (width + 7) / 8;
        struct Point {
            size_t country;  // among those taking part
            int column, row, layer;
        };
        const Point points[] = {{0, 0, 0, 0},
                                {0, width - 1, height - 1, 0},
                                {0, 8, 5, layers - 1},
                                {1, 7, 1, layers - 1},
                                {1, 9, 1, 0},
                                {countries.size() - 1, width / 2, height / 2, layers / 2}};
        std::vector<uint8_t> expected(image.SightLayerBytes(), 0);
        for (const Point& p : points) {
            sight.SetBit(countries[p.country], p.column, p.row, p.layer);
            const size_t layerBytes = static_cast<size_t>(rowBytes) * height;
            expected[(p.country * layers + p.layer) * layerBytes + p.row * rowBytes + p.column / 8] |=
                static_cast<uint8_t>(1 << (p.column % 8));
        }
        QMRCGameLoader(*state, state->loadedGame).BuildSaveImage(image);
        EXPECT_EQ(expected, image.sightLayers) << "layered " << layered;

        const std::string path = folder.Path("sight.v4s");
        ASSERT_TRUE(state->WriteSaveGame(path.c_str(), false));
        ASSERT_TRUE(Open("map\\bay32.v2m"));
        ASSERT_TRUE(state->ReadSaveGame(path.c_str()));
        const QMRCCountryMaskLayers& back = *state->sightingMap;
        int set = 0, wrong = 0;
        for (size_t k = 0; k < countries.size(); ++k)
            for (int layer = 0; layer < layers; ++layer)
                for (int row = 0; row < height; ++row)
                    for (int column = 0; column < width; ++column) {
                        bool want = false;
                        for (const Point& p : points)
                            want |= p.country == k && p.column == column && p.row == row && p.layer == layer;
                        const bool got = back.TestBit(countries[k], column, row, layer);
                        set += got ? 1 : 0;
                        wrong += got != want ? 1 : 0;
                    }
        EXPECT_EQ(0, wrong) << "layered " << layered;
        EXPECT_EQ(static_cast<int>(sizeof points / sizeof points[0]), set) << "layered " << layered;
    }
    EXPECT_EQ(0, CountedPrompts::count);
}

TEST_F(GameStateFiles, DamagedFilesLeaveTheGameAsItWas) {
    TempFolder folder;
    ASSERT_TRUE(Open("map\\strait_crisis.v2s"));
    ASSERT_TRUE(state->WriteSaveGame(folder.Path("good.v4s").c_str(), false));
    std::string save = folder.ReadFile("good.v4s");
    // A save whose first or last cell has a terrain type past the table: every cell is checked.
    using namespace SaveGameFile;
    const size_t firstCell = 16 + 8 * 4 + kGameHeaderSize + kScenarioHeaderSize + kMapHeaderSize + kTurnStateSize +
                             kCountries * kCountrySize + kNeutralSize + kRuleSize;
    const size_t lastCell =
        firstCell + (size_t(state->mapContents.planes.Width()) * state->mapContents.planes.Height() - 1) * kCellSize;
    std::string firstUnknown = save, lastUnknown = save;
    firstUnknown[firstCell] = lastUnknown[lastCell] = char(255);
    std::vector<uint8_t> scenario = ReadGameFile("map\\five_rivers.v2s");
    ASSERT_TRUE(Open("map\\isles64.v2m"));
    const std::vector<uint8_t> before = StateBytes();

    struct Case {
        const char* name;
        std::string bytes;
        bool isSave;
        int prompts;  // every refused file is shown
    } const cases[] = {
        {"cut.v4s", save.substr(0, save.size() / 2), true, 1},
        {"magic.v4s", "VH2004VHE0000009" + save.substr(16), true, 1},
        {"first cell unknown.v4s", firstUnknown, true, 1},
        {"last cell unknown.v4s", lastUnknown, true, 1},
        {"cut.v2s", std::string(scenario.begin(), scenario.begin() + scenario.size() / 2), false, 1},
        {"empty.v2s", "", false, 1},
    };
    for (const Case& c : cases) {
        CountedPrompts::count = 0;
        folder.WriteFile(c.name, c.bytes);
        std::string path = folder.Path(c.name);
        EXPECT_FALSE(c.isSave ? state->ReadSaveGame(path.c_str()) : state->LoadScenarioFile(path.c_str())) << c.name;
        EXPECT_EQ(c.prompts, CountedPrompts::count) << c.name;
        EXPECT_EQ(before, StateBytes()) << c.name;
    }
    // A save that is not there is false without a word.
    CountedPrompts::count = 0;
    EXPECT_FALSE(state->ReadSaveGame(folder.Path("missing.v4s").c_str()));
    EXPECT_EQ(0, CountedPrompts::count);
    EXPECT_EQ(before, StateBytes());
}

TEST_F(GameStateFiles, ScenarioTextsAreCopiedTerminated) {
    ScenarioHeader& header = state->loadedGame.scenarioHeader;
    std::memset(&header, 0, sizeof header);
    EXPECT_FALSE(state->HasScenarioText());
    header.endingBody[0] = 'E';  // the last of the nine texts counts too
    EXPECT_TRUE(state->HasScenarioText());

    std::memset(&header, 'x', sizeof header);  // every text fills its field
    ScenarioHeader copy;
    state->CopyScenarioHeader(copy);
    const char* const texts[] = {copy.briefingHeadline, copy.briefingSubheading, copy.briefingBody,
                                 copy.orderName, copy.orderBody, copy.conditions,
                                 copy.participants, copy.endingHeadline, copy.endingBody};
    const size_t sizes[] = {sizeof copy.briefingHeadline, sizeof copy.briefingSubheading,
                            sizeof copy.briefingBody, sizeof copy.orderName, sizeof copy.orderBody,
                            sizeof copy.conditions, sizeof copy.participants,
                            sizeof copy.endingHeadline, sizeof copy.endingBody};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(sizes[i] - 1, std::strlen(texts[i])) << "text " << i;
    EXPECT_EQ('x', copy.endingShown);  // the bytes after the texts are copied as they are
    EXPECT_EQ('x', header.briefingHeadline[sizeof header.briefingHeadline - 1]);  // source untouched
}

TEST_F(GameStateFiles, BriefingPicturesBecomeBitmapsOnlyWhenTheyAreBitmaps) {
    state->loadedGame.pictures[0] = TinyBmp();
    state->loadedGame.pictures[1].clear();
    const QMRCGamePictures pictures(*state);
    std::unique_ptr<swCBitmap> first(pictures.CreateBriefingBitmap1());
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(2, first->GetSize().cx);
    EXPECT_EQ(1, first->GetSize().cy);
    EXPECT_EQ(nullptr, std::unique_ptr<swCBitmap>(pictures.CreateBriefingBitmap2()));

    state->loadedGame.pictures[1].assign(40, 'B');  // no bitmap at all
    EXPECT_EQ(nullptr, std::unique_ptr<swCBitmap>(pictures.CreateBriefingBitmap2()));
    // A painter's newer header (124 bytes) or rows stored top row first: shown as none.
    for (int variant = 0; variant < 2; ++variant) {
        std::vector<uint8_t> newer = TinyBmp();
        if (variant == 0) {
            newer[14] = 124;
        } else {
            const uint32_t height = static_cast<uint32_t>(-1);
            for (int i = 0; i < 4; ++i) newer[22 + i] = static_cast<uint8_t>(height >> (8 * i));
        }
        state->loadedGame.pictures[1] = newer;
        EXPECT_EQ(nullptr, std::unique_ptr<swCBitmap>(pictures.CreateBriefingBitmap2())) << variant;
    }
    EXPECT_EQ(0, CountedPrompts::count);
}

TEST_F(GameStateFiles, BattleAnimationTableIsMadeEmptyThenFilledForEveryWeapon) {
    ASSERT_NE(nullptr, state->clashreelUnits);
    int id = state->GetWeaponAt(0).id;
    EXPECT_EQ(nullptr, state->clashreelUnits->Find(id));
    state->clashreelUnits->Load(0, *state);
    for (int i = 0; i < state->GetWeaponCount(); ++i)
        EXPECT_NE(nullptr, state->clashreelUnits->Find(state->GetWeaponAt(i).id)) << state->GetWeaponAt(i).id;
    EXPECT_EQ(0, CountedPrompts::count);  // the game folder has no unitdata.dat yet: no error
}

// What a resumed game works out again from what was saved: the territory borders of every
// hex (closed borders and the border lines read them), and each country's music by the file
// name it had, wherever the music list now holds it.
TEST_F(GameStateFiles, AResumedGameHasItsTerritoryBordersAndItsMusic) {
    TempFolder folder;
    ASSERT_TRUE(Open("map\\strait_crisis.v2s"));
    QMRCMapPlanes& planes = state->mapContents.planes;
    const int width = planes.Width(), height = planes.Height();
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            planes.Cell(column, row)->territory = static_cast<uint8_t>(column < width / 2 ? 1 : 2);
    planes.ResetAllCells();
    auto borders = [&] {
        std::vector<uint8_t> masks;
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column) masks.push_back(planes.Occupancy(column, row)->territoryBorder);
        return masks;
    };
    const std::vector<uint8_t> before = borders();
    ASSERT_NE(0, planes.Occupancy(width / 2, 3)->territoryBorder);
    // A closed line on the border between the two territories, and one inside the first.
    const int kEast = 3, kClosed = 3;
    const HexPos border{width / 2 - 1, 3}, inside{width / 4, 3};
    planes.Cell(border.column, border.row)->SetBorderKind(kEast, kClosed);
    planes.Cell(inside.column, inside.row)->SetBorderKind(kEast, kClosed);

    std::vector<int> playing;
    for (int c = 0; c < 8; ++c)
        if (state->countries[c].TakesPart()) playing.push_back(c);
    ASSERT_GE(playing.size(), 2u);
    state->musicNames = {"march.mid", "storm.wav", "dawn.mid"};
    state->countries[playing[0]].anthem = 51;  // storm.wav
    state->countries[playing[1]].anthem = 52;  // dawn.mid
    QMRCGameLoader(*state, state->loadedGame).StoreAnthemFiles();
    state->turn = 4;
    const std::string path = folder.Path("borders.v4s");
    ASSERT_TRUE(state->WriteSaveGame(path.c_str(), false));

    ASSERT_TRUE(Open("map\\bay32.v2m"));
    state->musicNames = {"storm.wav", "march.mid"};  // dawn.mid is gone, the others moved
    ASSERT_TRUE(state->ReadSaveGame(path.c_str()));
    EXPECT_TRUE(before == borders());
    // The movement rules see the closed border, from either side, and only there.
    QMRCGameStateServices services(*state);
    const QMRCHexOccupancy& hexes = services.Occupancy();
    EXPECT_FALSE(hexes.CanCrossSide(border.column, border.row, kEast));
    EXPECT_FALSE(hexes.CanCrossSide(border.column + 1, border.row, OppositeHexSide(kEast)));
    EXPECT_TRUE(hexes.CanCrossSide(inside.column, inside.row, kEast)) << "no border there";
    EXPECT_EQ(50, state->countries[playing[0]].anthem);
    EXPECT_EQ(0, state->countries[playing[1]].anthem);
}

// A scenario's troop comes in fitted to its weapon: its mode applied again, so that it holds
// the mode's ammunition and fuel whatever the file stored.
TEST_F(GameStateFiles, AScenarioTroopHoldsItsModesAmmunitionAndFuel) {
    std::vector<uint8_t> image = ReadGameFile("map\\strait_crisis.v2s");
    const ScenarioDirectoryRecord troops = HeaderOf(image).entries[ScenarioFile::kFirstTroops];
    ASSERT_GT(troops.count, 0);
    TroopRecord first;
    std::memcpy(&first, image.data() + troops.offset, sizeof first);
    const WeaponRecord* weapon = state->FindWeapon(first.weaponId);
    ASSERT_NE(nullptr, weapon);
    const int mode = first.weaponMode < WeaponModeCount ? first.weaponMode : 0;
    ASSERT_GT(weapon->modes[mode].fuel + weapon->modes[mode].ammunition[0], 0);
    first.fuel = 0;
    std::memset(first.ammo, 0, sizeof first.ammo);
    std::memcpy(image.data() + troops.offset, &first, sizeof first);

    ASSERT_TRUE(state->LoadScenarioMemory(image.data(), image.size()));
    const TroopRecord& loaded = *state->GetTroop(0, 0);
    EXPECT_EQ(weapon->modes[mode].fuel, loaded.fuel);
    EXPECT_EQ(weapon->modes[mode].ammunition[0], loaded.ammo[0]);
}
