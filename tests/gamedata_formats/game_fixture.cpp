#include "game_fixture.h"

#include <cstdlib>

#include "framework/swApplication.h"
#include "framework/swError.h"
#include "framework/swPrompt.h"
#include "framework/swSettings.h"
#include "gamedata/QMRCByteStream.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCSaveGameFile.h"

std::vector<uint8_t> ReadGameFile(const std::string& relative) {
    std::vector<uint8_t> bytes;
    try {
        ReadWholeFile((GameFolder() + relative).c_str(), bytes);
    } catch (const swCError&) {
        ADD_FAILURE() << "cannot read " << relative;
    }
    return bytes;
}

int CountedPrompts::count = 0;
std::string CountedPrompts::lastText;
HWND CountedPrompts::lastOwner = nullptr;
namespace {
swPromptHook previousHook;
int AnswerOk(const swCPromptRequest& request) {
    ++CountedPrompts::count;
    CountedPrompts::lastText = request.text ? request.text : "";
    CountedPrompts::lastOwner = request.owner;
    return IDOK;
}
}  // namespace
CountedPrompts::CountedPrompts() {
    count = 0;
    lastText.clear();
    lastOwner = nullptr;
    previousHook = swSetPromptHook(AnswerOk);
}
CountedPrompts::~CountedPrompts() { swSetPromptHook(previousHook); }

void LoadedGame::SetUp() {
    prompts.reset(new CountedPrompts);
    swCSettings("SimpleMode").WriteInt(0);
    state.reset(new QMRCGameState);
    theApp.document = state.get();
    SetDataFolderOverride(GameFolder().c_str());
    state->Initialize();
    map = &state->mapContents;
    loaded.reset(new QMRCLoadedGame);
    loader.reset(new QMRCGameLoader(*state, *loaded));
}

void LoadedGame::TearDown() {
    loader.reset();
    state.reset();
    theApp.document = nullptr;
    SetDataFolderOverride(nullptr);
    prompts.reset();
}

std::vector<uint8_t> LoadedGame::Fingerprint() const {
    SaveGameImage image;
    loader->BuildSaveImage(image);
    // Every load of a map draws a random pool of its own: the game it loaded is the rest.
    image.randomPoolValid = false;
    image.randomPool.clear();
    QMRCByteWriter out;
    WriteSaveGameImage(image, out);
    return out.Bytes();
}

void ExpectPlayableGame(const QMRCGameState& state, const QMRCMapContents& constMap,
                        QMRCGameLoader& loader, const std::string& what) {
    QMRCMapContents& map = const_cast<QMRCMapContents&>(constMap);
    EXPECT_TRUE(loader.AllTroopWeaponsKnown()) << what;
    int capitals[9] = {}, owned[9] = {};
    for (const BuildingRecord& b : map.buildings) {
        if (b.owner > 9) ADD_FAILURE() << what << ": building owner " << int(b.owner);
        if (!b.owner) continue;
        ++owned[b.owner - 1];
        if (state.FindLand(b.landType)->kind == LandKindCapital) ++capitals[b.owner - 1];
    }
    int takingPart = 0;
    for (int c = 0; c < 8; ++c) {
        if (state.GetCountry(c).player) {
            ++takingPart;
            EXPECT_EQ(1, capitals[c]) << what << ": capitals of country " << c;
        } else {
            EXPECT_EQ(0, owned[c]) << what << ": buildings of country " << c << ", which stays out";
            EXPECT_EQ(0, map.troops.CountTroops(c)) << what << ": troops of country " << c;
        }
    }
    EXPECT_GE(takingPart, 2) << what;
    for (int side = 0; side < 9; ++side)
        for (int i = 0; i < map.troops.GetUsedCount(side); ++i) {
            const TroopRecord& t = *map.troops.GetTroop(side, i);
            if (!t.IsOnMap() || t.HasFlag(TroopRecord::kNotOnOwnHex)) continue;  // aboard or stored
            const MapCellRecord* cell = map.planes.Cell(t.column, t.row);
            ASSERT_NE(nullptr, cell) << what << ": troop off the map";
            const WeaponRecord* w = state.FindWeapon(t.weaponId);
            ASSERT_NE(nullptr, w);
            int land = loader.GetEffectiveLandType(*cell);
            EXPECT_GT(state.FindLand(land)->moveCost[w->moveType], 0)
                << what << ": side " << side << " troop " << i << " on impassable terrain";
            const HexOccupancyRecord* hex = map.planes.Occupancy(t.column, t.row);
            bool inStack = false;
            for (int slot = 0; slot < 6; ++slot)
                inStack = inStack || (hex->slotSide[slot] == side + 1 && hex->slotIndex[slot] == i);
            EXPECT_TRUE(inStack) << what << ": side " << side << " troop " << i << " not in its hex";
        }
}
