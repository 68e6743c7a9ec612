// Saved games: the game as the sections of the saved-game file, and back.
#include <windows.h>

#include <cstring>

#include "framework/swError.h"
#include "framework/swFile.h"
#include "gamedata/QMRCCheckedSaveGame.h"
#include "gamedata/QMRCFileRuns.h"
#include "gamedata/QMRCGameLoader.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/QMRCLoadRefusal.h"
#include "gamedata/QMRCMemoryFile.h"
#include "gamedata/QMRCOnePageLoop.h"
#include "gamedata/QMRCRefusedBytes.h"
#include "gamedata/QMRCReusedBuffer.h"
#include "gamedata/QMRCSaveGameFile.h"

namespace {

// The buffers a save or a load of a saved game keeps for the next one (QMRCReusedBuffer).
struct SaveFileWriter;
struct SaveGameToRead;

template <typename T>
SaveBytes Bytes(const T& value) {
    return SaveBytes{reinterpret_cast<const uint8_t*>(&value), sizeof value};
}

// A run of records where they lie.
template <typename T>
SaveBytes Records(const T* records, size_t count) {
    return SaveBytes{reinterpret_cast<const uint8_t*>(records), count * sizeof(T)};
}

template <typename T>
void Take(const SaveBytes& bytes, T& value) {
    std::memcpy(&value, bytes.data, sizeof value);
}

// The saved sight layers in their order: the countries taking part, then their layers (all
// of them only with rule 4) and rows, each row padded to a byte. Walked a layer's row at a
// time, with the countries taking part and where that row's bytes start for each of them, so
// that a hex's mask of countries is read or written once for all of them.
struct SightRow {
    int layer, row;
    int countryCount;
    int countries[8];
    size_t starts[8];
};

template <class Visit>
void ForEachSightRow(const SaveGameSections& s, int width, int height, Visit visit) {
    const size_t rowBytes = (width + 7) / 8;
    const int layers = s.RuleSwitch(RuleSwitchId::LayeredSearch) ? SaveGameFile::kLayerCount : 1;
    SightRow at = {};
    for (int c = 0; c < 8; ++c)
        if (s.TakesPart(c)) at.countries[at.countryCount++] = c;
    for (at.layer = 0; at.layer < layers; ++at.layer)
        for (at.row = 0; at.row < height; ++at.row) {
            for (int i = 0; i < at.countryCount; ++i)
                at.starts[i] = ((size_t(i) * layers + at.layer) * height + at.row) * rowBytes;
            visit(at);
        }
}

}  // namespace

void QMRCGameLoader::GameSections(SaveGameSections& s) const {
    s = SaveGameSections();
    s.gameHeader = Bytes(loaded_.gameHeader);
    s.scenarioHeader = Bytes(loaded_.scenarioHeader);
    s.mapHeader = Bytes(loaded_.mapHeader);
    std::vector<uint8_t>& turnState = s.Make(TurnState::kSize);
    std::memcpy(turnState.data(), loaded_.turnState, TurnState::kSize);
    const int16_t turnWords[3] = {static_cast<int16_t>(game_.turn), static_cast<int16_t>(game_.phase),
                                  static_cast<int16_t>(game_.currentSide)};
    std::memcpy(turnState.data() + TurnState::kTurn, &turnWords[0], 2);
    std::memcpy(turnState.data() + TurnState::kPhase, &turnWords[1], 2);
    std::memcpy(turnState.data() + TurnState::kCurrentSide, &turnWords[2], 2);
    s.turnState = SaveBytes{turnState.data(), turnState.size()};
    s.countries = SaveBytes{reinterpret_cast<const uint8_t*>(game_.countries),
                            SaveGameFile::kCountries * SaveGameFile::kCountrySize};
    s.neutral = Bytes(game_.neutralSide);
    s.rules = Bytes(game_.activeRules);

    const int width = map_.planes.Width(), height = map_.planes.Height();
    if (width > 0 && height > 0)  // the planes hold the hexes row by row
        s.cells = Records(map_.planes.Cell(0, 0), static_cast<size_t>(width) * height);

    s.randomPoolValid = game_.randomPool.IsValid();
    if (s.randomPoolValid) {
        QMRCMemoryFile pool;
        game_.randomPool.Save(pool, 0);
        std::vector<uint8_t>& bytes = s.Make(0);
        bytes.assign(pool.Bytes().begin() + 1, pool.Bytes().end());  // past its "valid" byte
        s.randomPool = SaveBytes{bytes.data(), bytes.size()};
    }

    s.buildings = Records(map_.buildings.data(), map_.buildings.size());
    QMRCMapPlanes& planes = const_cast<QMRCMapPlanes&>(map_.planes);
    s.labels = Records(planes.GetMapLabel(0), planes.GetMapLabelCount());  // the slots lie in order
    s.pillboxes = Records(map_.pillboxes.data(), map_.pillboxes.size());
    s.changeMarkers = Records(map_.changeMarkers.data(), map_.changeMarkers.size());
    s.turnStats = SaveBytes{loaded_.turnStats.data(), loaded_.turnStats.size()};
    QMRCTroopTables& troops = const_cast<QMRCTroopTables&>(map_.troops);
    for (int side = 0; side < 9; ++side) s.troops[side] = Records(troops.GetTroop(side, 0), troops.GetUsedCount(side));
    for (int c = 0; c < 8; ++c) {
        const int code = QMRCTroopTables::kMissileSideBase + c;
        s.missiles[c] = Records(troops.GetTroop(code, 0), troops.GetUsedCount(code));
        s.destroyed[c] = Records(troops.GetDestroyedTroop(c, 0), QMRCTroopTables::kDestroyedSlots);
    }
    s.viewColumn = loaded_.viewColumn;
    s.viewRow = loaded_.viewRow;
    s.productionTypes = SaveBytes{reinterpret_cast<const uint8_t*>(game_.countryProductionTypes),
                                  SaveGameFile::kCountries * SaveGameFile::kProductionTypeSize};
    if (s.IsCampaign())
        s.campaignPool = SaveBytes{game_.campaignPool, game_.campaignPoolCount * sizeof(TroopRecord)};
}

// Within one page of code (about 1,400 bytes): the loop runs once per hex and layer.
HEXFRONT_ONE_PAGE_LOOP(2048) void QMRCGameLoader::WriteSightBits(const SaveGameSections& s, uint8_t* bits) const {
    if (!game_.sightingMap) return;
    const int width = map_.planes.Width(), height = map_.planes.Height();
    const QMRCCountryMaskLayers& sight = *game_.sightingMap;
    const bool whole = sight.EntryCount() == width * height;
    ForEachSightRow(s, width, height, [&](const SightRow& at) {
        if (whole) {  // each layer holds a mask of countries per hex, row by row
            const uint16_t* masks = sight.LayerData(at.layer) + static_cast<size_t>(at.row) * width;
            for (int col = 0; col < width; ++col) {
                // Most hexes are seen by no one: sixteen of them are passed with one look.
                if (col % 16 == 0 && col + 16 <= width) {
                    uint64_t sixteen[4];
                    std::memcpy(sixteen, masks + col, sizeof sixteen);
                    if (!(sixteen[0] | sixteen[1] | sixteen[2] | sixteen[3])) {
                        col += 15;
                        continue;
                    }
                }
                if (!masks[col]) continue;
                for (int i = 0; i < at.countryCount; ++i)
                    if ((masks[col] >> at.countries[i]) & 1)
                        bits[at.starts[i] + col / 8] |= static_cast<uint8_t>(1 << (col % 8));
            }
            return;
        }
        for (int i = 0; i < at.countryCount; ++i)
            for (int col = 0; col < width; ++col)
                if (sight.TestBit(at.countries[i], col, at.row, at.layer))
                    bits[at.starts[i] + col / 8] |= static_cast<uint8_t>(1 << (col % 8));
    });
}

// Within one page of code (about 1,000 bytes): the loop runs once per saved byte of sight.
HEXFRONT_ONE_PAGE_LOOP(2048) void QMRCGameLoader::PutSightBits(const SaveGameSections& s) {
    const int width = s.Width(), height = s.Height();
    // Only the bytes with a bit set reach the layers, bit by bit as they lie.
    QMRCCountryMaskLayers& sight = *game_.sightingMap;
    const bool whole = sight.EntryCount() == width * height;
    ForEachSightRow(s, width, height, [&](const SightRow& at) {
        // Written where SetBit writes: without rule 4 every layer's bits go to layer 0.
        const int layer = sight.IsLayered() ? at.layer : 0;
        uint16_t* masks = nullptr;  // taken at the row's first bit: a layer with none stays unwritten
        for (int i = 0; i < at.countryCount; ++i) {
            const uint8_t* bits = s.sightLayers.data + at.starts[i];
            const int c = at.countries[i];
            for (int col = 0; col < width; ++col) {
                // Most hexes are unseen: 32 of them are passed with one look.
                if (col % 32 == 0 && col + 32 <= width) {
                    uint32_t four;
                    std::memcpy(&four, bits + col / 8, 4);
                    if (!four) {
                        col += 31;
                        continue;
                    }
                }
                if (!bits[col / 8]) {
                    col |= 7;
                    continue;
                }
                if (!(bits[col / 8] & (1 << (col % 8)))) continue;
                if (whole && !masks) masks = sight.LayerData(layer) + static_cast<size_t>(at.row) * width;
                if (masks)
                    masks[col] |= static_cast<uint16_t>(1u << c);
                else
                    sight.SetBit(c, col, at.row, at.layer);
            }
        }
    });
}

void QMRCGameLoader::BuildSaveImage(SaveGameImage& image) const {
    SaveGameSections s;
    GameSections(s);
    image.Assign(s);
    image.sightLayers.assign(image.SightLayerBytes(), 0);
    if (!image.sightLayers.empty()) WriteSightBits(s, image.sightLayers.data());
}

bool QMRCGameLoader::SaveImageFits(const SaveGameImage& image) const { return SectionsFit(image.Sections()); }

bool QMRCGameLoader::SectionsFit(const SaveGameSections& s) const {
    const int lands = game_.GetLandCount();
    uint8_t refused[256];
    for (int land = 0; land < 256; ++land) refused[land] = land >= lands;
    const size_t cells = (s.cells.size + sizeof(MapCellRecord) - 1) / sizeof(MapCellRecord);
    if (AnyRefusedByte(s.cells.data, sizeof(MapCellRecord), cells, refused)) return false;
    for (size_t b = 0; b < s.buildings.size; b += sizeof(BuildingRecord))
        if (s.buildings.data[b] >= lands) return false;
    return true;
}

bool QMRCGameLoader::ApplySaveImage(const SaveGameImage& image) { return ApplySaveSections(image.Sections()); }

bool QMRCGameLoader::ApplySaveSections(const SaveGameSections& s) {
    if (!SectionsFit(s)) return false;  // checked before anything changes
    PutFittingSections(s);
    return true;
}

void QMRCGameLoader::PutFittingSections(const SaveGameSections& s) {
    const int width = s.Width(), height = s.Height();

    // The map's cells are the saved ones, copied whole below.
    const bool sized = map_.planes.SetMapSize(width, height);
    ClearScenarioData(sized ? LoadWrites::MapCells : LoadWrites::Nothing);
    Take(s.gameHeader, loaded_.gameHeader);
    Take(s.scenarioHeader, loaded_.scenarioHeader);
    Take(s.mapHeader, loaded_.mapHeader);
    std::memcpy(loaded_.turnState, s.turnState.data, TurnState::kSize);
    game_.turn = loaded_.TurnWord(TurnState::kTurn);
    game_.phase = loaded_.TurnWord(TurnState::kPhase);
    game_.currentSide = loaded_.TurnWord(TurnState::kCurrentSide);
    std::memcpy(game_.countries, s.countries.data, s.countries.size);
    std::memcpy(game_.neutralSide, s.neutral.data, sizeof game_.neutralSide);
    Take(s.rules, game_.activeRules);
    game_.dayNightPeriod = static_cast<uint16_t>(loaded_.mapHeader.dayNightPeriodLow |
                                                 (loaded_.mapHeader.dayNightPeriodHigh << 8));
    game_.startsAtNight = loaded_.mapHeader.startTime;
    // The saved cells are copied with their pictures and coasts taken in the same visit; a map
    // the planes cannot hold leaves them as cleared.
    PutSavedCells(sized ? s.cells.data : nullptr);

    // The pool reader wants its "valid" byte in front of the saved state.
    std::vector<uint8_t> pool(1 + (s.randomPoolValid ? s.randomPool.size : 0));
    pool[0] = s.randomPoolValid ? 1 : 0;
    if (pool.size() > 1) std::memcpy(pool.data() + 1, s.randomPool.data, s.randomPool.size);
    QMRCMemoryFile poolFile(pool.data(), pool.size());
    game_.randomPool.Load(poolFile, 0);

    map_.buildings.resize(s.buildings.size / sizeof(BuildingRecord));
    if (!map_.buildings.empty())
        std::memcpy(map_.buildings.data(), s.buildings.data, map_.buildings.size() * sizeof(BuildingRecord));
    for (size_t b = 0; b < map_.buildings.size(); ++b)
        if (HexOccupancyRecord* hex = map_.planes.Occupancy(map_.buildings[b].column, map_.buildings[b].row))
            hex->building = static_cast<uint16_t>(b + 1);
    // Empty slots close up: the labels fill the cleared slots from the first, in their order.
    int slot = 0;
    for (size_t l = 0; l < s.labels.size && slot < QMRCMapPlanes::kLabelSlots; l += sizeof(MapLabelRecord)) {
        if (!s.labels.data[l]) continue;  // the text's first byte
        MapLabelRecord& label = *map_.planes.GetMapLabel(slot++);
        std::memcpy(&label, s.labels.data + l, sizeof label);
        label.text[sizeof label.text - 1] = '\0';
    }
    NumberMapLabels();
    map_.pillboxes.resize(s.pillboxes.size / sizeof(PillboxRecord));
    if (!map_.pillboxes.empty())
        std::memcpy(map_.pillboxes.data(), s.pillboxes.data, map_.pillboxes.size() * sizeof(PillboxRecord));
    map_.changeMarkers.resize(s.changeMarkers.size / sizeof(ChangeMarkerRecord));
    if (!map_.changeMarkers.empty())
        std::memcpy(map_.changeMarkers.data(), s.changeMarkers.data,
                    map_.changeMarkers.size() * sizeof(ChangeMarkerRecord));
    loaded_.turnStats.assign(s.turnStats.data, s.turnStats.data + s.turnStats.size);
    for (int side = 0; side < 9; ++side) {
        int n = static_cast<int>(s.troops[side].size / sizeof(TroopRecord));
        if (n > 0) std::memcpy(map_.troops.GetTroop(side, 0), s.troops[side].data, n * sizeof(TroopRecord));
        map_.troops.SetUsedCount(side, n);
    }
    for (int c = 0; c < 8; ++c) {
        const int code = QMRCTroopTables::kMissileSideBase + c;
        int n = static_cast<int>(s.missiles[c].size / sizeof(TroopRecord));
        if (n > 0) std::memcpy(map_.troops.GetTroop(code, 0), s.missiles[c].data, n * sizeof(TroopRecord));
        map_.troops.SetUsedCount(code, n);
        // The entries past the list's own are left as the load cleared them: empty.
        if (s.destroyed[c].size)
            std::memcpy(map_.troops.GetDestroyedTroop(c, 0), s.destroyed[c].data, s.destroyed[c].size);
    }

    game_.CreateMapLayers();  // fresh sighting and detection layers for the loaded map
    if (s.sightLayers.size) PutSightBits(s);
    loaded_.viewColumn = s.viewColumn;
    loaded_.viewRow = s.viewRow;
    std::memcpy(game_.countryProductionTypes, s.productionTypes.data, s.productionTypes.size);
    game_.campaignPoolCount = static_cast<int>(s.campaignPool.size / sizeof(TroopRecord));
    std::memset(game_.campaignPool, 0, QMRCGameState::TroopSlotCount * sizeof(TroopRecord));
    if (s.campaignPool.size) std::memcpy(game_.campaignPool, s.campaignPool.data, s.campaignPool.size);

    PlaceTroops(true);
    // The territory borders of every hex, which closed borders and the border lines read, are
    // not saved: they are worked out again as for a new game.
    map_.planes.ResetAllCells();
    FindAnthemFiles();
}

bool QMRCGameLoader::WriteSaveGame(const char* path, bool remember, bool quiet, std::exception_ptr* failure) {
    try {
        SaveGameSections sections;
        GameSections(sections);
        // The map's cells and the troop tables reach the file from where they lie.
        QMRCReusedBuffer<QMRCFileRuns, SaveFileWriter> out;
        out->Clear();
        WriteSaveGameSections(sections, *out, [&](uint8_t* bits) { WriteSightBits(sections, bits); });
        WriteWholeFile(path, *out);
        if (game_.options.writeHistory) {
            std::string companion = SaveGameFile::GetHistoryFileName(path, game_.IsSimpleMode());
            if (!companion.empty()) {
                QMRCByteWriter history;
                loaded_.history.Save(history);
                WriteWholeFile(companion.c_str(), history.Bytes().data(), history.Size());
            }
        }
    } catch (const swCError& error) {
        if (failure)
            *failure = std::current_exception();
        else if (!quiet)
            error.Show(nullptr, nullptr);
        return false;
    }
    if (remember) loaded_.lastSavePath = path;
    return true;
}

bool QMRCGameLoader::ReadSaveGame(const char* path) {
    // A kept checked game keeps the room of its file's bytes.
    QMRCReusedBuffer<QMRCCheckedSaveGame, SaveGameToRead> save;
    return CheckSaveGame(path, *save) && PutCheckedSaveGame(*save);
}

bool QMRCGameLoader::CheckSaveGame(const char* path, QMRCCheckedSaveGame& out) const {
    std::vector<uint8_t>& bytes = out.bytes;
    std::vector<uint8_t> historyBytes;
    // A save that is not there is false without a word; one that cannot be read is told.
    if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) return false;
    if (!ReadChosenFile(path, bytes)) return false;
    std::string companion = SaveGameFile::GetHistoryFileName(path, game_.IsSimpleMode());
    if (!companion.empty() && !ReadCompanionFile(companion.c_str(), historyBytes)) return false;
    QMRCByteReader in(bytes.data(), bytes.size());
    if (!ReadSaveGameSections(in, out.sections)) {
        const bool saveMagic = bytes.size() >= 16 && SaveGameFile::GetSaveVersion(bytes.data()) > 0;
        ShowLoadRefusal(path, bytes.empty() ? "ファイルが空です（0バイト）。"
                              : !saveMagic  ? "セーブデータではありません（識別子が違います）。"
                                            : "セーブデータが途中で切れているか、データの数や大きさが壊れています。");
        return false;
    }
    if (!SectionsFit(out.sections)) {
        ShowLoadRefusal(path, "セーブデータの内容が壊れています（この製品の兵器やマップと合いません）。");
        return false;
    }
    QMRCByteReader historyIn(historyBytes.data(), historyBytes.size());
    // A companion that cannot be read leaves the history empty; the game itself loads.
    out.history.Clear();
    if (!historyBytes.empty() && !out.history.Load(historyIn)) out.history.Clear();
    out.path = path;
    return true;
}

bool QMRCGameLoader::PutCheckedSaveGame(QMRCCheckedSaveGame& save) {
    PutFittingSections(save.sections);  // CheckSaveGame found them fitting
    loaded_.history.TakeRecords(save.history);
    return true;
}
