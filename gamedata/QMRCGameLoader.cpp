#include "gamedata/QMRCGameLoader.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

#include "framework/swApplication.h"
#include "framework/swError.h"
#include "framework/swFile.h"
#include "framework/swPrompt.h"
#include "gamedata/QMRCByteStream.h"
#include "gamedata/QMRCCampaignFileReader.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/QMRCHexLooks.h"
#include "gamedata/QMRCLoadRefusal.h"
#include "gamedata/QMRCOnePageLoop.h"
#include "gamedata/QMRCReusedBuffer.h"
#include "gamedata/QMRCScenarioReader.h"
#include "gamedata/QMRCScenarioStaging.h"

namespace {

const int kCapitalKind = 12;
const int kPillboxKind = 7;
const int kBridgeLandType = 49;
const int kChangeMarkerLandType = 53;

// The game takes the map's cells a row at a time from the file (PutScenarioCells).
struct ScenarioStaging : QMRCScenarioStaging {
    ScenarioStaging() : QMRCScenarioStaging(Cells::TakenByRows) {}
};

// The buffers a scenario load keeps for the next one (QMRCReusedBuffer).
struct ScenarioFileBytes;
struct ReusedStaging;

// How many records of each kind the file holds: the staging's records past them are never
// read, so a kept staging need not be cleared.
struct SectionCounts {
    int labels = 0;
    int troops[ScenarioFile::kSides] = {};
};

SectionCounts CountSections(const ScenarioFileHeader& header) {
    SectionCounts counts;
    counts.labels = std::min(std::max(header.entries[ScenarioFile::kLabels].count, 0), ScenarioFile::kMaxLabels);
    for (int side = 0; side < ScenarioFile::kSides; ++side)
        counts.troops[side] = std::min(std::max(header.entries[ScenarioFile::kFirstTroops + side].count, 0),
                                       ScenarioFile::kMaxTroopsPerSide);
    return counts;
}

void ConvertCountry(const ScenarioCountryRecord& s, int country, CountryRecord& c) {
    std::memset(&c, 0, sizeof c);
    std::memcpy(c.name, s.name, sizeof c.name);
    c.name[sizeof c.name - 1] = '\0';
    c.attitude = s.attitude;
    c.player = s.player;
    c.allianceMask = s.allianceMask;
    if (s.player) c.allianceMask |= static_cast<uint8_t>(1 << country);
    c.productionType = s.productionType;
    c.anthem = s.anthem;
    c.troopLimit = s.troopLimit;
    c.funds = s.funds;
    c.startingFunds = s.funds;
    c.occupationCondition = s.buildingVictory;
    c.destructionCondition = s.troopVictory;
    c.transportPercent = s.transportVictory;
    c.conditionFlags = s.transportIncludesCivilians;
    c.turnLimitOutcome = s.victorySetting58;
    c.productionLimit = s.productionLimit;
    c.pactMask = s.pactMask;
    c.fundsLimit = static_cast<uint32_t>(s.fundsCap) >= static_cast<uint32_t>(s.funds) ? s.fundsCap : s.funds;
    if (s.player) {
        c.inGame = 1;
        c.result = 0;
        c.priceFactor = 100;
    }
}

// The cell written whole, with this picture, and into a cleared hex what the file gives but
// the building, which BuildHexBuilding makes of the owner.
void ConvertCell(const ScenarioCellRecord& s, int image, MapCellRecord& cell, HexOccupancyRecord& hex) {
    MapCellRecord c;  // made whole first: the compiler writes it at once
    c.landType = s.land;
    c.roadLinks = s.roadLinks;
    c.image = static_cast<int16_t>(image);
    c.river = s.river;
    c.territory = s.borderOwner;
    std::memcpy(c.borders, s.borderKinds, 3);
    c.mineKind = s.mineKind;
    c.mineCount = s.mineCount;
    c.mineKnownBy = s.mineKnownBy;
    c.flags = static_cast<uint8_t>((s.placementArea == 1 ? 1 : 0) | (s.destroyed == 1 ? 2 : 0));
    c.mineKnownAtStart = s.mineKnownBy;
    c.layerMarks = s.temporaryBridge;
    cell = c;
    if (s.product | s.attribute1 | s.attribute2 | s.attribute3) {  // most hexes have none: left untouched
        hex.buildingWeapon = static_cast<int16_t>(s.product);
        hex.buildingReload = s.attribute1;
        hex.buildingMissiles = s.attribute2;
        hex.buildingLayers = s.attribute3;
    }
}

// Per terrain type and river kind, what a scenario's hex that makes nothing gets: the
// picture (the file's own, & fileBits, or'ed with image) and its coast class; whether the type
// makes a building or a pillbox, which the hex's own step handles. Eight bytes: an entry is
// found with a shift.
struct ScenarioHexLook {
    uint16_t fileBits;
    uint16_t image;
    HexCoastClass coast;
    uint8_t makes;
    uint8_t unused[2];
};

uint32_t Load32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

void Store32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

// The scenario cell's bytes: 0 land, 1 owner, 2-3 image, 4 roads, 5 river, 6-7 product, 8-10
// attributes, 11 border owner, 12-14 border kinds, 15-17 mines, 18 placement area, 19
// destroyed, 20 temporary bridge, 21 spare (not read).
static_assert(sizeof(ScenarioCellRecord) == 22 && sizeof(MapCellRecord) == 16, "the cell layouts below");

// The hex's look: its row of the table (by river kind) and its terrain type.
struct ScenarioHexTable {
    uint32_t rowOf[256];  // per river byte, the first entry of its row
    uint8_t isOne[256];   // the file's flags count only when 1
    ScenarioHexLook looks[QMRCHexLooks::kRows * 256];
    const ScenarioHexLook& Of(const uint8_t* from) const { return looks[rowOf[from[5]] + from[0]]; }
};

// Whether a hex needs more than its cell: it makes something (a building, pillbox or change
// marker) or gives a building its weapon, reload or layers.
bool NeedsMore(const uint8_t* from, const ScenarioHexLook& look) {
    return (look.makes | from[20] | from[10] | Load32(from + 6)) != 0;
}

// A cell that makes nothing, written whole: 0 land, 1 roads, 2-3 image, 4-5 river, 6
// territory, 7-9 borders, 10-12 mines, 13 flags, 14 mines known at the start, 15 layer marks
// (none here).
void PutPlainCell(const uint8_t* from, const ScenarioHexLook& look, const ScenarioHexTable& table,
                  MapCellRecord& cell, HexCoastClass& coast) {
    const uint32_t image = (Load32(from + 2) & look.fileBits) | look.image;
    const uint32_t flags = table.isOne[from[18]] | table.isOne[from[19]] << 1;
    uint8_t* to = reinterpret_cast<uint8_t*>(&cell);
    Store32(to, from[0] | from[4] << 8 | image << 16);
    Store32(to + 4, from[5] | (Load32(from + 9) & 0xFFFF0000u));
    Store32(to + 8, Load32(from + 13));
    Store32(to + 12, from[17] * 0x10001u | flags << 8);
    coast = look.coast;
}

// The hexes from `from` on that need nothing more than their cell, up to `end` or the first
// that does: a function of its own so that the loop holds its few values in registers (and
// lies within one page of code: about 300 bytes).
HEXFRONT_ONE_PAGE_LOOP(512) const uint8_t* PutPlainCells(const uint8_t* from, const uint8_t* end, const ScenarioHexTable& table,
                             MapCellRecord*& cell, HexCoastClass*& coast) {
    MapCellRecord* c = cell;
    HexCoastClass* k = coast;
    for (; from != end; from += sizeof(ScenarioCellRecord), ++c, ++k) {
        const ScenarioHexLook& look = table.Of(from);
        if (NeedsMore(from, look)) break;
        PutPlainCell(from, look, table, *c, *k);
    }
    cell = c;
    coast = k;
    return from;
}

}  // namespace

QMRCGameLoader::QMRCGameLoader(QMRCGameState& game, QMRCLoadedGame& loaded)
    : game_(game), map_(game.mapContents), loaded_(loaded) {}

int QMRCGameLoader::LandKind(int landType) const {
    const LandRecord* land = game_.FindLand(landType);
    return land ? land->kind : -1;
}

int QMRCGameLoader::GetEffectiveLandType(const MapCellRecord& cell) const {
    return game_.GetEffectiveLandType(cell);
}

void QMRCGameLoader::ClearGameHeader() { std::memset(&loaded_.gameHeader, 0, sizeof loaded_.gameHeader); }

void QMRCGameLoader::ClearScenarioData(LoadWrites writes) {
    std::memset(&loaded_.scenarioHeader, 0, sizeof loaded_.scenarioHeader);
    if (writes == LoadWrites::Nothing)
        map_.planes.ClearAll();
    else
        map_.planes.ClearAllButMapCells();
    map_.troops.ClearAll();
    map_.buildings.clear();
    map_.pillboxes.clear();
    map_.changeMarkers.clear();
    loaded_.pictures[0].clear();
    loaded_.pictures[1].clear();
    loaded_.turnStats.clear();
    loaded_.history.Clear();
    std::memset(loaded_.turnState, 0, sizeof loaded_.turnState);
    loaded_.SetTurnWord(TurnState::kTurnCounter, 1);
    loaded_.SetTurnWord(TurnState::kCurrentSide, 8);
    game_.turn = 0;
    game_.phase = 0;
    game_.currentSide = 8;
    game_.DeleteMapLayers();
    // Every new map draws from a pool of its own, which its saves carry on; a saved game
    // being loaded replaces it by the one it kept.
    game_.randomPool.Fill();
}

namespace {
const char* const kContentFault = "ファイルの内容が壊れています（マップの大きさ、地形、部隊などの数が範囲外です）。";
const char* const kUnknownWeapon = "本製品に含まれていない兵器データが使用されています。";
}  // namespace

std::vector<ScenarioLandInfo> QMRCGameLoader::LandInfos() const {
    std::vector<ScenarioLandInfo> lands;
    for (const LandRecord& l : game_.lands) lands.push_back({l.kind, l.image});
    return lands;
}

bool QMRCGameLoader::CheckScenarioFile(const char* path) const {
    std::vector<uint8_t> image;
    if (!ReadChosenFile(path, image)) return false;
    const char* fault = QMRCScenarioReader::FileFault(image.data(), image.size());
    if (!fault) fault = ScenarioImageFault(image.data(), image.size(), true);
    if (fault) ShowLoadRefusal(path, fault);
    return !fault;
}

const char* QMRCGameLoader::ScenarioImageFault(const uint8_t* image, size_t length, bool fromFile) const {
    const std::vector<ScenarioLandInfo> lands = LandInfos();
    if (!QMRCScenarioReader::Check(image, length, lands.data(), static_cast<int>(lands.size())))
        return kContentFault;  // refused before the large staging buffers are made
    std::unique_ptr<ScenarioStaging> s(new ScenarioStaging);
    return StageScenario(CheckedScenario(image, length, lands), fromFile, *s);
}

bool QMRCGameLoader::LoadScenarioFile(const char* path) {
    QMRCReusedBuffer<std::vector<uint8_t>, ScenarioFileBytes> kept;
    std::vector<uint8_t>& image = *kept;
    if (!ReadChosenFile(path, image)) return false;
    if (const char* fault = QMRCScenarioReader::FileFault(image.data(), image.size())) {
        ShowLoadRefusal(path, fault);
        return false;
    }
    const std::vector<ScenarioLandInfo> lands = LandInfos();
    if (!QMRCScenarioReader::Check(image.data(), image.size(), lands.data(), static_cast<int>(lands.size()))) {
        ShowLoadRefusal(path, kContentFault);
        return false;
    }
    return PutScenarioImage(CheckedScenario(image.data(), image.size(), lands), true);
}

bool QMRCGameLoader::LoadScenarioMemory(const void* image, size_t length) {
    return LoadScenarioImage(static_cast<const uint8_t*>(image), length, false);
}

QMRCGameLoader::CheckedScenario::CheckedScenario(const uint8_t* bytes, size_t size,
                                                 const std::vector<ScenarioLandInfo>& landTable)
    : image(bytes), length(size), lands(landTable) {
    ScenarioFile::ReadHeader(image, length, header, version);
}

const char* QMRCGameLoader::StageScenario(const CheckedScenario& checked, bool fromFile,
                                          QMRCScenarioStaging& s) const {
    // Every section but the cells, which the game takes a row at a time (TakeCells).
    QMRCScenarioReader::Table table = s.Table();
    table.slots[QMRCScenarioReader::kSlotCells] = nullptr;
    QMRCScenarioReader reader(table);
    reader.SetLandTable(checked.lands.data(), static_cast<int>(checked.lands.size()));
    // In simple mode the one rule set held is the simple-mode set.
    const RuleRecord& simpleRules = game_.GetRuleSet(0).rules;
    if (game_.IsSimpleMode()) reader.SetSimpleModeRules(reinterpret_cast<const uint8_t*>(&simpleRules));
    reader.TakeChecked(checked.image, checked.header, checked.version);
    if (fromFile && checked.version == 1) {
        // Version-1 files earn building income; their sides had no funds ceiling.
        s.map.buildingIncome = 1;
        for (auto& c : s.countries)
            if (c.player) c.fundsCap = 99999999;
    }
    // Troops of weapons this game does not have refuse the map before anything changes.
    const SectionCounts counts = CountSections(checked.header);
    for (int country = 0; country < 8; ++country)
        for (int i = 0; i < counts.troops[country]; ++i) {
            const TroopRecord& t = s.troops[country][i];
            if (t.IsEmpty()) continue;
            const WeaponRecord* w = game_.FindWeapon(t.weaponId);
            if (!w || w->available != 1) return kUnknownWeapon;
        }
    return nullptr;
}

bool QMRCGameLoader::LoadScenarioImage(const uint8_t* image, size_t length, bool fromFile) {
    const std::vector<ScenarioLandInfo> lands = LandInfos();
    if (!QMRCScenarioReader::Check(image, length, lands.data(), static_cast<int>(lands.size())))
        return false;  // refused before the large staging buffers are made
    return PutScenarioImage(CheckedScenario(image, length, lands), fromFile);
}

bool QMRCGameLoader::PutScenarioImage(const CheckedScenario& checked, bool fromFile) {
    QMRCReusedBuffer<ScenarioStaging, ReusedStaging> s;
    // The reader fills every section but the side records, labels and troops only as far as
    // the file has them; of these, only the side records are read past that.
    std::memset(s->countries, 0, sizeof s->countries);
    const SectionCounts counts = CountSections(checked.header);
    if (const char* fault = StageScenario(checked, fromFile, *s)) {
        if (fault == kUnknownWeapon)
            swMessageBox(theApp.MessageOwner(), kUnknownWeapon, "注意", MB_OK | MB_ICONWARNING);
        return false;
    }
    map_.planes.SetMapSize(s->map.width, s->map.height);
    ClearScenarioData(LoadWrites::MapCells);
    loaded_.scenarioHeader = s->header;
    loaded_.mapHeader = s->map;
    game_.dayNightPeriod = static_cast<uint16_t>(s->map.dayNightPeriodLow | (s->map.dayNightPeriodHigh << 8));
    game_.startsAtNight = s->map.startTime;

    game_.activeRules = s->rules;
    for (int c = 0; c < 8; ++c) {
        ConvertCountry(s->countries[c], c, game_.countries[c]);
        game_.countryProductionTypes[c] = s->productionTypes[c];
        int number = s->countries[c].productionType;
        if (number < FirstUserProductionType && number < game_.GetProductionTypeCount() &&
            game_.productionTypes[number].name[0] != '\0')
            game_.countryProductionTypes[c] = game_.productionTypes[number];
    }
    std::memcpy(game_.neutralSide, &s->civilians, sizeof game_.neutralSide);

    PutScenarioCells(checked);
    // Labels and troops past the file's own are left as ClearScenarioData made them: empty.
    for (int slot = 0; slot < counts.labels; ++slot) {
        MapLabelRecord& label = *map_.planes.GetMapLabel(slot);
        label = s->labels[slot];
        label.text[sizeof label.text - 1] = '\0';
    }
    for (int side = 0; side < ScenarioFile::kSides; ++side) {
        if (counts.troops[side] > 0)
            std::memcpy(map_.troops.GetTroop(side, 0), s->troops[side].data(), counts.troops[side] * sizeof(TroopRecord));
        map_.troops.SetUsedCount(side, counts.troops[side]);  // PlaceTroops counts the slots used
    }

    for (int p = 0; p < 2; ++p) {
        int pictureLength = 0;
        const uint8_t* picture = QMRCScenarioReader::RawSectionBytes(checked.image, checked.length, checked.header,
                                                                     ScenarioFile::kPicture1 + p, pictureLength);
        if (picture) loaded_.pictures[p].assign(picture, picture + pictureLength);
    }
    // A scenario carries its scenario header; a map leaves that section out.
    int kind = checked.header.entries[ScenarioFile::kScenarioHeader].elementSize > 0 ? TurnState::kKindScenario
                                                                                : TurnState::kKindMap;
    loaded_.SetTurnWord(TurnState::kGameKind, static_cast<int16_t>(kind));
    return FinishScenarioLoad();
}

bool QMRCGameLoader::AllTroopWeaponsKnown() const {
    for (int country = 0; country < 8; ++country)
        for (int i = 0; i < QMRCTroopTables::kSlots; ++i) {
            const TroopRecord* t = map_.troops.GetTroop(country, i);
            if (t->IsEmpty()) continue;
            const WeaponRecord* w = game_.FindWeapon(t->weaponId);
            if (!w || w->available != 1) return false;
        }
    return true;
}

bool QMRCGameLoader::FinishScenarioLoad() {
    NumberMapLabels();
    PlaceTroops(false);
    FitTroopsToWeapons();
    RestrictAlliances();
    game_.CreateMapLayers();
    return true;
}

// Within one page of code (about 1,000 bytes): the loop runs once per troop.
HEXFRONT_ONE_PAGE_LOOP(2048) void QMRCGameLoader::FitTroopsToWeapons() {
    for (int side = 0; side < 9; ++side)
        for (int i = 0; i < map_.troops.GetUsedCount(side); ++i) {
            TroopRecord* t = map_.troops.GetTroop(side, i);
            if (t->IsEmpty()) continue;
            const WeaponRecord* w = game_.FindWeapon(t->weaponId);
            if (!w) continue;
            for (int m = 0; m < TroopRecord::kMaxMembers; ++m) {
                if (m >= w->members) t->members[m] = 0;
                else if (t->members[m] > w->memberStrength) t->members[m] = w->memberStrength;
            }
            // The mode applied again: its ammunition (the transform target's when larger) and fuel.
            const int mode = t->weaponMode < WeaponModeCount ? t->weaponMode : 0;
            const WeaponRecord* target = w->transformTarget ? game_.FindWeapon(w->transformTarget - 1) : nullptr;
            t->weaponMode = static_cast<uint8_t>(mode);
            for (int a = 0; a < ArmamentSlotCount; ++a)
                t->ammo[a] = std::max(w->modes[mode].ammunition[a], target ? target->modes[mode].ammunition[a] : uint8_t(0));
            t->fuel = w->modes[mode].fuel;
            t->memberComplement = static_cast<uint8_t>(t->CountMembers());
        }
}

void QMRCGameLoader::RestrictAlliances() {
    uint8_t takingPart = 0;
    for (int c = 0; c < 8; ++c)
        if (game_.countries[c].player) takingPart |= static_cast<uint8_t>(1 << c);
    for (int c = 0; c < 8; ++c)
        if (game_.countries[c].player) game_.countries[c].allianceMask &= takingPart;
}

void QMRCGameLoader::PutScenarioCells(const CheckedScenario& checked) {
    const int width = map_.planes.Width(), height = map_.planes.Height();
    QMRCScenarioReader reader{QMRCScenarioReader::Table{}};
    reader.SetLandTable(checked.lands.data(), static_cast<int>(checked.lands.size()));
    // Most hexes are open ground that makes nothing: one look in this table, by river kind
    // and terrain type, gives such a hex's picture and coast class without a branch.
    const QMRCHexLooks looks(game_);
    ScenarioHexTable table;
    for (int river = 0; river < 256; ++river) table.rowOf[river] = 256u * QMRCHexLooks::Row(river);
    for (int v = 0; v < 256; ++v) table.isOne[v] = v == 1;
    int32_t taken[256];
    for (int t = 0; t < 256; ++t) {
        const LandRecord* land = game_.FindLand(t);
        const uint8_t makes = land && (land->kind >= kCapitalKind || land->kind == kPillboxKind);
        taken[t] = reader.TakenImage(static_cast<uint8_t>(t));
        for (int r = 0; r < QMRCHexLooks::kRows; ++r) {
            const QMRCHexLooks::Look& look = looks.At(r, static_cast<uint8_t>(t));
            // A terrain that keeps the hex's picture keeps the one the cell slot gives it.
            uint16_t fileBits = look.keptBits, image = look.image;
            if (fileBits && taken[t] >= 0) {
                fileBits = 0;
                image = static_cast<uint16_t>(taken[t]);
            }
            table.looks[r * 256 + t] = ScenarioHexLook{fileBits, image, look.coast, makes, {}};
        }
    }
    const LandRecord* markerLand = game_.FindLand(kChangeMarkerLandType);
    QMRCHexCoasts coasts(width * height);
    // The planes hold the hexes row by row, as the file does. Each hex is made whole in one
    // visit, from the image itself where the file stores the cells as they are taken.
    MapCellRecord* const cells = map_.planes.Cell(0, 0);
    HexOccupancyRecord* const hexes = map_.planes.Occupancy(0, 0);
    MapCellRecord* cell = cells;
    HexCoastClass* coast = coasts.Classes();
    ScenarioCellRecord buffer[ScenarioFile::kMaxSide];
    for (int r = 0, k = 0; r < height; ++r, k += width) {
        const ScenarioCellRecord* row = reader.CellsInPlace(checked.image, checked.header, checked.version, k);
        if (!row) {
            reader.TakeCells(checked.image, checked.header, checked.version, k, width, buffer);
            row = buffer;
        }
        const uint8_t* const first = reinterpret_cast<const uint8_t*>(row);
        const uint8_t* const end = first + width * sizeof(ScenarioCellRecord);
        for (const uint8_t* from = first; (from = PutPlainCells(from, end, table, cell, coast)) != end;
             from += sizeof(ScenarioCellRecord), ++cell, ++coast) {
            const int column = static_cast<int>((from - first) / sizeof(ScenarioCellRecord));
            const ScenarioCellRecord& record = row[column];
            HexOccupancyRecord& hex = hexes[cell - cells];
            const ScenarioHexLook& look = table.Of(from);
            if (look.makes | record.temporaryBridge) {
                const int given = taken[record.land] >= 0 ? taken[record.land] : record.image;
                PutMakingHex(column, r, record, given, *cell, hex, markerLand, looks, *coast);
                continue;
            }
            PutPlainCell(from, look, table, *cell, *coast);
            hex.buildingWeapon = static_cast<int16_t>(record.product);
            hex.buildingReload = record.attribute1;
            hex.buildingMissiles = record.attribute2;
            hex.buildingLayers = record.attribute3;
        }
    }
    coasts.WriteCoasts(map_.planes);
}

void QMRCGameLoader::PutMakingHex(int column, int row, const ScenarioCellRecord& from, int image,
                                  MapCellRecord& cell, HexOccupancyRecord& hex, const LandRecord* markerLand,
                                  const QMRCHexLooks& looks, HexCoastClass& coast) {
    ConvertCell(from, image, cell, hex);
    BuildHexBuilding(column, row, cell, hex, from.owner, markerLand);
    // The building may have changed the terrain: the picture and class are the new terrain's.
    const QMRCHexLooks::Look& look = looks.Of(cell.landType, cell.river);
    cell.image = static_cast<int16_t>((cell.image & look.keptBits) | look.image);
    coast = look.coast;
}

void QMRCGameLoader::BuildHexBuilding(int col, int row, MapCellRecord& cell, HexOccupancyRecord& hex, int owner,
                                      const LandRecord* markerLand) {
    const LandRecord* land = game_.FindLand(cell.landType);
    const int kind = land ? land->kind : 0;
    if (land && kind >= kCapitalKind) {
        BuildingRecord b = {};
        const int fileOwner = owner;
        if (owner >= 1 && owner <= 8 && !game_.countries[owner - 1].player) owner = 0;
        if (owner > 9) owner = 0;
        if (owner == 0 && fileOwner != 0 && kind == kCapitalKind && game_.GetSpecialLands().largeCity >= 0) {
            cell.landType = static_cast<uint8_t>(game_.GetSpecialLands().largeCity);
            land = game_.FindLand(cell.landType);
            cell.image = static_cast<int16_t>(land->image);
        }
        b.landType = cell.landType;
        b.owner = static_cast<uint8_t>(owner);
        b.column = col;
        b.row = row;
        b.durability = land->durability;
        if (cell.flags & 2) {
            b.durability = 0;
            b.destroyed = 1;
        }
        b.captureDurability = land->captureDurability;
        if (hex.buildingWeapon != 0) {
            b.weapon = static_cast<uint16_t>(hex.buildingWeapon);
            b.missileStock = hex.buildingMissiles;
        }
        b.reloadTime = hex.buildingReload;
        b.directionOrReload = cell.landType == kBridgeLandType ? hex.buildingReload : 0;
        b.ownerAtStart = static_cast<uint8_t>(owner);
        b.layerMask = hex.buildingLayers;
        map_.buildings.push_back(b);
        hex.building = static_cast<uint16_t>(map_.buildings.size());
    } else if (land && kind == kPillboxKind) {
        map_.pillboxes.push_back({col, row, land->durability, 0});
    }
    if (cell.layerMarks > 0) {
        ChangeMarkerRecord marker = {col, row, markerLand ? markerLand->durability : uint8_t(0), cell.landType,
                                     static_cast<uint8_t>(cell.image & 0xFF), static_cast<uint8_t>(cell.river & 0xFF)};
        map_.changeMarkers.push_back(marker);
        cell.landType = kChangeMarkerLandType;
        cell.image = static_cast<int16_t>(cell.layerMarks - 1);
        cell.river = 0;
        cell.layerMarks = 0;
    }
}

namespace {

// Each cell taken from `from` (where it may lie unaligned) with its picture from its terrain,
// and its coast class noted: a function of its own so that the loop holds its values in
// registers (and lies within one page of code: about 200 bytes).
HEXFRONT_ONE_PAGE_LOOP(512) void PutDerivedCells(const uint8_t* from, MapCellRecord* cells, int count,
                                               const QMRCHexLooks& looks, HexCoastClass* classes) {
    // The cell as four words, copied as they are but the picture: 0 land, 1 roads, 2-3 picture,
    // 4-5 river, then the rest.
    static_assert(offsetof(MapCellRecord, image) == 2 && offsetof(MapCellRecord, river) == 4, "the words");
    for (int k = 0; k < count; ++k, from += sizeof(MapCellRecord)) {
        const uint32_t first = Load32(from), second = Load32(from + 4);
        const QMRCHexLooks::Look& look = looks.Of(static_cast<uint8_t>(first), second & 0xFFFF);
        const uint32_t image = ((first >> 16) & look.keptBits) | look.image;
        uint8_t* to = reinterpret_cast<uint8_t*>(&cells[k]);
        Store32(to, (first & 0xFFFF) | image << 16);
        Store32(to + 4, second);
        Store32(to + 8, Load32(from + 8));
        Store32(to + 12, Load32(from + 12));
        classes[k] = look.coast;
    }
}

}  // namespace

void QMRCGameLoader::PutSavedCells(const uint8_t* saved) {
    const int width = map_.planes.Width(), height = map_.planes.Height();
    if (width <= 0 || height <= 0) return;
    const QMRCHexLooks looks(game_);
    QMRCHexCoasts coasts(width * height);
    MapCellRecord* cells = map_.planes.Cell(0, 0);  // the planes hold the hexes row by row
    PutDerivedCells(saved ? saved : reinterpret_cast<const uint8_t*>(cells), cells, width * height, looks,
                    coasts.Classes());
    coasts.WriteCoasts(map_.planes);
}

void QMRCGameLoader::NumberMapLabels() {
    for (int slot = 0; slot < QMRCMapPlanes::kLabelSlots; ++slot) {
        if (!map_.planes.IsMapLabelUsed(slot)) continue;
        const MapLabelRecord* label = map_.planes.GetMapLabel(slot);
        if (HexOccupancyRecord* hex = map_.planes.Occupancy(label->column, label->row))
            hex->label = static_cast<uint16_t>(slot + 1);
    }
}

// Within one page of code (about 1,300 bytes): the loops run once per troop.
HEXFRONT_ONE_PAGE_LOOP(2048) void QMRCGameLoader::PlaceTroops(bool placementOnly) {
    const bool stacking = game_.GetRuleOption(RuleSwitchId::Stacking) != 0;
    auto enter = [&](TroopRecord& t, int code, int index) {
        HexOccupancyRecord* hex = map_.planes.Occupancy(t.column, t.row);
        if (!hex) return;
        const WeaponRecord* w = game_.FindWeapon(t.weaponId);
        int slot = stacking && w ? std::min<int>(w->altitude, 5) : 0;
        uint16_t* sides = t.HasFlag(TroopRecord::kProducing) ? hex->pendingSide : hex->slotSide;
        uint16_t* indexes = t.HasFlag(TroopRecord::kProducing) ? hex->pendingIndex : hex->slotIndex;
        sides[slot] = static_cast<uint16_t>(code);
        indexes[slot] = static_cast<uint16_t>(index);
    };
    // The load has cleared the slots past each table's used count: a table's slots in use end
    // with its last troop below that count.
    const auto lastUsed = [this](int side) {
        int used = map_.troops.GetUsedCount(side);
        while (used > 0 && map_.troops.GetTroop(side, used - 1)->IsEmpty()) --used;
        return used;
    };
    for (int side = 0; side < 9; ++side) {
        const int used = lastUsed(side);
        map_.troops.SetUsedCount(side, used);
        for (int i = 0; i < used; ++i) {
            TroopRecord& t = *map_.troops.GetTroop(side, i);
            if (!t.IsOnMap()) continue;
            if (!t.HasFlag(TroopRecord::kNotOnOwnHex)) {
                enter(t, side + 1, i);
            } else if (t.HasFlag(TroopRecord::kStored)) {
                if (!placementOnly) {
                    BuildingRecord* b = map_.GetHexBuilding(t.column, t.row);
                    const LandRecord* land = b ? game_.FindLand(b->landType) : nullptr;
                    if (b && land) b->StoreTroop(side, i, land->storage);
                }
            } else if (t.HasFlag(TroopRecord::kCarried) && t.carrierSide == 0) {
                t.carrierSide = static_cast<uint8_t>(side + 1);
            }
            if (!placementOnly) t.memberComplement = static_cast<uint8_t>(t.CountMembers());
        }
    }
    for (int country = 0; country < 8; ++country) {
        const int code = QMRCTroopTables::kMissileSideBase + country;
        const int used = lastUsed(code);
        map_.troops.SetUsedCount(code, used);
        for (int i = 0; i < used; ++i) {
            TroopRecord& t = *map_.troops.GetTroop(code, i);
            if (t.IsOnMap() && !t.HasFlag(TroopRecord::kNotOnOwnHex)) enter(t, code, i);
        }
    }
}
