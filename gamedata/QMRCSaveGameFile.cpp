#include "gamedata/QMRCSaveGameFile.h"

#include <algorithm>
#include <cstring>

#include "framework/swError.h"
#include "gamedata/QMRCFileRuns.h"

using namespace SaveGameFile;

namespace SaveGameFile {

const char kMagicV1[17] = "VH2004VHE0000001";
const char kMagicV2[17] = "VH2004VHE0000002";

int GetSaveVersion(const void* magic16) {
    if (std::memcmp(magic16, kMagicV1, 16) == 0) return 1;
    if (std::memcmp(magic16, kMagicV2, 16) == 0) return 2;
    return -1;
}

const char* GetSaveExtension(int gameKind, bool simpleMode) {
    if (gameKind == 1) return simpleMode ? "s4c" : "v4c";
    if (gameKind == 2) return simpleMode ? "s4s" : "v4s";
    return simpleMode ? "s4m" : "v4m";
}

std::string GetHistoryFileName(const std::string& savePath, bool simpleMode) {
    if (savePath.size() < 3) return std::string();
    std::string name = savePath;
    name[name.size() - 3] = simpleMode ? 'i' : 'h';
    return name;
}

}  // namespace SaveGameFile

SaveGameImage::SaveGameImage()
    : gameHeader(kGameHeaderSize),
      scenarioHeader(kScenarioHeaderSize),
      mapHeader(kMapHeaderSize),
      turnState(kTurnStateSize),
      countries(kCountries * kCountrySize),
      neutral(kNeutralSize),
      rules(kRuleSize),
      destroyed(kCountries * kDestroyedPerCountry * kDestroyedSize),
      productionTypes(kCountries * kProductionTypeSize) {}

namespace SaveGameFile {

int MapWidth(const uint8_t* mapHeader) {
    uint16_t w;
    std::memcpy(&w, mapHeader + 580, 2);
    return w;
}

int MapHeight(const uint8_t* mapHeader) {
    uint16_t h;
    std::memcpy(&h, mapHeader + 582, 2);
    return h;
}

size_t SightLayerBytes(const uint8_t* mapHeader, const uint8_t* rules, const uint8_t* countries) {
    if (!RuleSwitchOn(rules, RuleSwitchId::Search)) return 0;
    size_t perLayer = static_cast<size_t>((MapWidth(mapHeader) + 7) / 8) * MapHeight(mapHeader);
    int layers = RuleSwitchOn(rules, RuleSwitchId::LayeredSearch) ? kLayerCount : 1;
    int countriesTakingPart = 0;
    for (int c = 0; c < kCountries; ++c) countriesTakingPart += TakesPart(countries, c) ? 1 : 0;
    return perLayer * layers * countriesTakingPart;
}

}  // namespace SaveGameFile

std::vector<uint8_t>& SaveGameSections::Make(size_t size) {
    made.emplace_back(size, 0);  // a moved vector keeps its bytes where they are
    return made.back();
}

namespace {

SaveBytes Span(const std::vector<uint8_t>& bytes) { return SaveBytes{bytes.data(), bytes.size()}; }

void Copy(const SaveBytes& from, std::vector<uint8_t>& to) {
    to.assign(from.data, from.data + from.size);
}

}  // namespace

namespace {

// Each section an image holds as a vector, beside the same section's span.
template <class Image, class Sections, class Visit>
void ForEachHeldSection(Image& image, Sections& s, Visit visit) {
    visit(image.gameHeader, s.gameHeader);
    visit(image.scenarioHeader, s.scenarioHeader);
    visit(image.mapHeader, s.mapHeader);
    visit(image.turnState, s.turnState);
    visit(image.countries, s.countries);
    visit(image.neutral, s.neutral);
    visit(image.rules, s.rules);
    visit(image.cells, s.cells);
    visit(image.randomPool, s.randomPool);
    visit(image.buildings, s.buildings);
    visit(image.labels, s.labels);
    visit(image.pillboxes, s.pillboxes);
    visit(image.changeMarkers, s.changeMarkers);
    visit(image.turnStats, s.turnStats);
    visit(image.sightLayers, s.sightLayers);
    visit(image.productionTypes, s.productionTypes);
    visit(image.campaignPool, s.campaignPool);
    for (int side = 0; side < kSides; ++side) visit(image.troops[side], s.troops[side]);
    for (int c = 0; c < kCountries; ++c) visit(image.missiles[c], s.missiles[c]);
}

}  // namespace

SaveGameSections SaveGameImage::Sections() const {
    SaveGameSections s;
    s.version = version;
    s.randomPoolValid = randomPoolValid;
    s.viewColumn = viewColumn;
    s.viewRow = viewRow;
    ForEachHeldSection(*this, s, [](const std::vector<uint8_t>& held, SaveBytes& span) { span = Span(held); });
    const size_t list = kDestroyedPerCountry * kDestroyedSize;
    for (int c = 0; c < kCountries; ++c) s.destroyed[c] = SaveBytes{destroyed.data() + c * list, list};
    return s;
}

void SaveGameImage::Assign(const SaveGameSections& s) {
    version = s.version;
    randomPoolValid = s.randomPoolValid;
    viewColumn = s.viewColumn;
    viewRow = s.viewRow;
    ForEachHeldSection(*this, s, [](std::vector<uint8_t>& held, const SaveBytes& span) { Copy(span, held); });
    const size_t list = kDestroyedPerCountry * kDestroyedSize;
    destroyed.assign(kCountries * list, 0);
    for (int c = 0; c < kCountries; ++c)
        if (s.destroyed[c].size) std::memcpy(destroyed.data() + c * list, s.destroyed[c].data, s.destroyed[c].size);
}

namespace {

// The section's bytes, then zeros up to size when it holds fewer.
template <class Out>
void WritePadded(Out& out, const SaveBytes& bytes, size_t size) {
    const size_t kept = std::min(bytes.size, size);
    if (kept) out.Write(bytes.data, kept);
    if (size > kept) out.WriteZeros(size - kept);
}

template <class Out>
void WriteSized(Out& out, int size, const SaveBytes& bytes) {
    out.WriteInt32(size);
    if (bytes.size) out.Write(bytes.data, bytes.size);
}

template <class Out>
void WriteCounted(Out& out, int size, const SaveBytes& records) {
    out.WriteInt32(size);
    out.WriteInt32(static_cast<int32_t>(records.size / size));
    if (records.size) out.Write(records.data, records.size);
}

// Reads count elements of the stored size as records of recordSize bytes each: where they
// lie when the sizes agree; else made, the first min(stored, recordSize) bytes of an element
// kept, the rest of a record zero and the rest of a longer element skipped.
bool ReadElements(QMRCByteReader& in, int storedSize, int count, int recordSize, SaveGameSections& s,
                  SaveBytes& out) {
    if (storedSize <= 0 || count < 0 || !in.Has(in.Position(), int64_t(storedSize) * count))
        return false;
    if (storedSize == recordSize) {  // the usual case: the elements are the records
        out = SaveBytes{in.At(in.Position(), int64_t(storedSize) * count), static_cast<size_t>(count) * recordSize};
        return in.Skip(int64_t(storedSize) * count);
    }
    std::vector<uint8_t>& made = s.Make(static_cast<size_t>(count) * recordSize);
    int keep = std::min(storedSize, recordSize);
    for (int i = 0; i < count; ++i) {
        in.Read(made.data() + static_cast<size_t>(i) * recordSize, keep);
        in.Skip(storedSize - keep);
    }
    out = Span(made);
    return true;
}

// int32 size, then `count` elements into a section of fixed length.
bool ReadSized(QMRCByteReader& in, int recordSize, int count, SaveGameSections& s, SaveBytes& out) {
    int32_t size = 0;
    return in.ReadInt32(size) && ReadElements(in, size, count, recordSize, s, out);
}

// int32 size, int32 count (at most maxCount), the elements.
bool ReadCounted(QMRCByteReader& in, int recordSize, int maxCount, SaveGameSections& s, SaveBytes& out) {
    int32_t size = 0, count = 0;
    if (!in.ReadInt32(size) || !in.ReadInt32(count) || count < 0 || count > maxCount) return false;
    return ReadElements(in, size, count, recordSize, s, out);
}

// The next n bytes where they lie.
bool ReadInPlace(QMRCByteReader& in, size_t n, SaveBytes& out) {
    out = SaveBytes{in.At(in.Position(), n), n};
    return in.Skip(n);
}

}  // namespace

namespace {

// The sight section's zeroed bytes, to be filled where they lie.
uint8_t* WriteZerosToFill(QMRCByteWriter& out, size_t n) {
    out.WriteZeros(n);
    return out.Bytes().data() + out.Size() - n;
}

uint8_t* WriteZerosToFill(QMRCFileRuns& out, size_t n) { return out.WriteZerosToFill(n); }

template <class Out>
void WriteSections(const SaveGameSections& s, Out& out, const std::function<void(uint8_t*)>& fillSight) {
    const size_t sightBytes = s.RuleSwitch(RuleSwitchId::Search) ? s.SightLayerBytes() : 0;
    size_t bytes = 1024 + sightBytes + kCountries * kDestroyedPerCountry * kDestroyedSize;  // with the sizes and counts
    for (const SaveBytes* section :
         {&s.gameHeader, &s.scenarioHeader, &s.mapHeader, &s.turnState, &s.countries, &s.neutral, &s.rules,
          &s.cells, &s.randomPool, &s.buildings, &s.labels, &s.pillboxes, &s.changeMarkers, &s.turnStats,
          &s.productionTypes, &s.campaignPool})
        bytes += section->size;
    for (const auto& side : s.troops) bytes += side.size + 4;
    for (const auto& country : s.missiles) bytes += country.size + 4;
    out.Reserve(out.Size() + bytes);
    out.Write(s.version == 1 ? kMagicV1 : kMagicV2, 16);
    WriteSized(out, kGameHeaderSize, s.gameHeader);
    WriteSized(out, kScenarioHeaderSize, s.scenarioHeader);
    WriteSized(out, kMapHeaderSize, s.mapHeader);
    WriteSized(out, kTurnStateSize, s.turnState);
    WriteSized(out, kCountrySize, s.countries);
    WriteSized(out, kNeutralSize, s.neutral);
    WriteSized(out, kRuleSize, s.rules);
    WriteSized(out, kCellSize, s.cells);
    uint8_t valid = s.randomPoolValid ? 1 : 0;
    out.Write(&valid, 1);
    if (valid) WritePadded(out, s.randomPool, kRandomPoolSize);
    WriteCounted(out, kBuildingSize, s.buildings);
    WriteCounted(out, kLabelSize, s.labels);
    WriteCounted(out, kPillboxSize, s.pillboxes);
    if (s.version != 1) WriteCounted(out, kChangeMarkerSize, s.changeMarkers);
    WriteCounted(out, kTurnStatsSize, s.turnStats);
    out.WriteInt32(kTroopSize);
    for (const auto& side : s.troops) {
        out.WriteInt32(static_cast<int32_t>(side.size / kTroopSize));
        if (side.size) out.Write(side.data, side.size);
    }
    out.WriteInt32(kTroopSize);
    for (const auto& country : s.missiles) {
        out.WriteInt32(static_cast<int32_t>(country.size / kTroopSize));
        if (country.size) out.Write(country.data, country.size);
    }
    out.WriteInt32(kDestroyedSize);
    for (int c = 0; c < kCountries; ++c) {
        out.WriteInt32(kDestroyedPerCountry);
        WritePadded(out, s.destroyed[c], kDestroyedPerCountry * kDestroyedSize);
    }
    if (sightBytes) {
        if (!s.sightLayers.data && fillSight)
            fillSight(WriteZerosToFill(out, sightBytes));
        else
            WritePadded(out, s.sightLayers, sightBytes);
    }
    out.WriteInt32(4);
    out.Write(&s.viewColumn, 2);
    out.Write(&s.viewRow, 2);
    WriteSized(out, kProductionTypeSize, s.productionTypes);
    if (s.IsCampaign()) WriteCounted(out, kTroopSize, s.campaignPool);
}

}  // namespace

void WriteSaveGameSections(const SaveGameSections& s, QMRCByteWriter& out,
                           const std::function<void(uint8_t*)>& fillSight) {
    WriteSections(s, out, fillSight);
}

void WriteSaveGameSections(const SaveGameSections& s, QMRCFileRuns& out,
                           const std::function<void(uint8_t*)>& fillSight) {
    WriteSections(s, out, fillSight);
}

void WriteSaveGameImage(const SaveGameImage& image, QMRCByteWriter& out) {
    WriteSaveGameSections(image.Sections(), out);
}

bool ReadSaveGameSections(QMRCByteReader& in, SaveGameSections& s) {
    s = SaveGameSections();
    char magic[16];
    if (!in.Read(magic, 16)) return false;
    s.version = GetSaveVersion(magic);
    if (s.version < 0) return false;
    if (!ReadSized(in, kGameHeaderSize, 1, s, s.gameHeader) ||
        !ReadSized(in, kScenarioHeaderSize, 1, s, s.scenarioHeader) ||
        !ReadSized(in, kMapHeaderSize, 1, s, s.mapHeader) ||
        !ReadSized(in, kTurnStateSize, 1, s, s.turnState) ||
        !ReadSized(in, kCountrySize, kCountries, s, s.countries) ||
        !ReadSized(in, kNeutralSize, 1, s, s.neutral) || !ReadSized(in, kRuleSize, 1, s, s.rules))
        return false;
    if (s.version == 1) {  // a turn state without the next orders: they are zero
        std::vector<uint8_t>& turnState = s.Make(kTurnStateSize);
        std::memcpy(turnState.data(), s.turnState.data, kTurnStateSize);
        std::fill_n(turnState.begin() + kNextOrderOffset, 8, 0);
        s.turnState = Span(turnState);
    }

    const int width = s.Width(), height = s.Height();
    if (width < 1 || height < 1 || width > 256 || height > 256) return false;
    const int hexes = width * height;
    if (!ReadSized(in, kCellSize, hexes, s, s.cells)) return false;

    uint8_t valid = 0;
    if (!in.Read(&valid, 1)) return false;
    s.randomPoolValid = valid == 1;
    if (s.randomPoolValid && !ReadInPlace(in, kRandomPoolSize, s.randomPool)) return false;

    if (!ReadCounted(in, kBuildingSize, hexes, s, s.buildings) ||
        !ReadCounted(in, kLabelSize, kMaxLabels, s, s.labels) ||
        !ReadCounted(in, kPillboxSize, hexes, s, s.pillboxes))
        return false;
    if (s.version != 1 && !ReadCounted(in, kChangeMarkerSize, hexes, s, s.changeMarkers)) return false;
    if (!ReadCounted(in, kTurnStatsSize, kMaxTurnStats, s, s.turnStats)) return false;

    auto readTables = [&](SaveBytes* tables, int n) {
        int32_t size = 0;
        if (!in.ReadInt32(size)) return false;
        for (int t = 0; t < n; ++t) {
            int32_t count = 0;
            if (!in.ReadInt32(count) || count < 0 || count > kMaxTroops ||
                !ReadElements(in, size, count, kTroopSize, s, tables[t]))
                return false;
        }
        return true;
    };
    if (!readTables(s.troops, kSides) || !readTables(s.missiles, kCountries)) return false;

    int32_t destroyedSize = 0;
    if (!in.ReadInt32(destroyedSize)) return false;
    for (int c = 0; c < kCountries; ++c) {
        int32_t count = 0;
        if (!in.ReadInt32(count) || count < 0 || count > kDestroyedPerCountry ||
            !ReadElements(in, destroyedSize, count, kDestroyedSize, s, s.destroyed[c]))
            return false;
    }

    if (!ReadInPlace(in, s.SightLayerBytes(), s.sightLayers)) return false;

    SaveBytes view;
    if (!ReadSized(in, 4, 1, s, view)) return false;
    std::memcpy(&s.viewColumn, view.data, 2);
    std::memcpy(&s.viewRow, view.data + 2, 2);
    if (!ReadSized(in, kProductionTypeSize, kCountries, s, s.productionTypes)) return false;
    if (s.IsCampaign() && !ReadCounted(in, kTroopSize, kMaxTroops, s, s.campaignPool)) return false;
    // Whatever follows is the user-weapon block, which the game takes nothing from.
    return true;
}

bool ReadSaveGameImage(QMRCByteReader& in, SaveGameImage& image) {
    SaveGameSections s;
    if (!ReadSaveGameSections(in, s)) return false;
    image.Assign(s);
    return true;
}

bool ReadSaveGamePreview(const uint8_t* data, size_t size, SaveGamePreview& out) {
    QMRCByteReader in(data, size);
    char magic[16];
    SaveGameSections s;
    if (!in.Read(magic, 16) || GetSaveVersion(magic) < 0) return false;
    if (!ReadSized(in, kGameHeaderSize, 1, s, s.gameHeader) ||
        !ReadSized(in, kScenarioHeaderSize, 1, s, s.scenarioHeader) ||
        !ReadSized(in, kMapHeaderSize, 1, s, s.mapHeader) ||
        !ReadSized(in, kTurnStateSize, 1, s, s.turnState) ||
        !ReadSized(in, kCountrySize, kCountries, s, s.countries) || !ReadSized(in, kNeutralSize, 1, s, s.neutral) ||
        !ReadSized(in, kRuleSize, 1, s, s.rules))
        return false;
    Copy(s.gameHeader, out.gameHeader);
    Copy(s.mapHeader, out.mapHeader);
    Copy(s.turnState, out.turnState);
    const uint8_t* countries = s.countries.data;
    out.countriesTakingPart = out.countriesAlive = 0;
    for (int c = 0; c < kCountries; ++c) {
        const uint8_t* country = countries + c * kCountrySize;
        if (!country[43]) continue;
        ++out.countriesTakingPart;
        uint16_t inGame;
        std::memcpy(&inGame, country + 54, 2);
        if (inGame == 1) ++out.countriesAlive;
    }
    uint16_t width, height;
    std::memcpy(&width, out.mapHeader.data() + 580, 2);
    std::memcpy(&height, out.mapHeader.data() + 582, 2);
    if (width < 1 || height < 1 || width > 256 || height > 256) return false;
    if (!ReadSized(in, kCellSize, width * height, s, s.cells)) return false;
    uint8_t valid = 0;
    if (!in.Read(&valid, 1) || (valid == 1 && !in.Skip(kRandomPoolSize))) return false;
    if (!ReadCounted(in, kBuildingSize, width * height, s, s.buildings)) return false;
    const uint8_t* cells = s.cells.data;
    const uint8_t* buildings = s.buildings.data;
    out.cells.assign(width * height, ScenarioCellRecord{});
    for (int k = 0; k < width * height; ++k) {
        const uint8_t* cell = cells + k * kCellSize;
        ScenarioCellRecord& preview = out.cells[k];
        preview.land = cell[0];
        preview.roadLinks = cell[1];
        std::memcpy(&preview.image, cell + 2, 2);
        preview.river = cell[4];
    }
    for (size_t b = 0; b < s.buildings.size; b += kBuildingSize) {
        int32_t column, row;
        std::memcpy(&column, buildings + b + 2, 4);
        std::memcpy(&row, buildings + b + 6, 4);
        if (column >= 0 && row >= 0 && column < width && row < height)
            out.cells[row * width + column].owner = buildings[b + 1];
    }
    return true;
}

bool ReadSaveGameHeader(const char* path, SaveGamePreview& out) {
    std::vector<uint8_t> bytes;
    if (!TryReadWholeFile(path, bytes)) return false;
    return ReadSaveGamePreview(bytes.data(), bytes.size(), out);
}
