#include "gamedata/QMRCSaveGameFile.h"

#include <algorithm>
#include <cstring>

#include "framework/swError.h"
#include "gamedata/QMRCUserWeaponBlock.h"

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

int SaveGameImage::Width() const {
    uint16_t w;
    std::memcpy(&w, mapHeader.data() + 580, 2);
    return w;
}

int SaveGameImage::Height() const {
    uint16_t h;
    std::memcpy(&h, mapHeader.data() + 582, 2);
    return h;
}

size_t SaveGameImage::SightLayerBytes() const {
    if (!RuleSwitch(RuleSwitchId::Search)) return 0;
    size_t perLayer = static_cast<size_t>((Width() + 7) / 8) * Height();
    int layers = RuleSwitch(RuleSwitchId::LayeredSearch) ? kLayerCount : 1;
    int countriesTakingPart = 0;
    for (int c = 0; c < kCountries; ++c) countriesTakingPart += TakesPart(c) ? 1 : 0;
    return perLayer * layers * countriesTakingPart;
}

namespace {

void WriteSized(QMRCByteWriter& out, int size, const std::vector<uint8_t>& bytes) {
    out.WriteInt32(size);
    out.Write(bytes.data(), bytes.size());
}

void WriteCounted(QMRCByteWriter& out, int size, const std::vector<uint8_t>& records) {
    out.WriteInt32(size);
    out.WriteInt32(static_cast<int32_t>(records.size() / size));
    out.Write(records.data(), records.size());
}

// Reads count elements of the stored size into records of recordSize bytes each: the
// first min(stored, recordSize) bytes of an element are kept, the rest of a record is
// zero and the rest of a longer element skipped.
bool ReadElements(QMRCByteReader& in, int storedSize, int count, int recordSize,
                  std::vector<uint8_t>& out) {
    if (storedSize <= 0 || count < 0 || !in.Has(in.Position(), int64_t(storedSize) * count))
        return false;
    if (storedSize == recordSize) {  // the usual case: the elements are the records
        const uint8_t* from = in.At(in.Position(), int64_t(storedSize) * count);
        out.assign(from, from + static_cast<size_t>(count) * recordSize);
        return in.Skip(int64_t(storedSize) * count);
    }
    out.assign(static_cast<size_t>(count) * recordSize, 0);
    int keep = std::min(storedSize, recordSize);
    for (int i = 0; i < count; ++i) {
        in.Read(out.data() + static_cast<size_t>(i) * recordSize, keep);
        in.Skip(storedSize - keep);
    }
    return true;
}

// int32 size, then `count` elements into a section of fixed length.
bool ReadSized(QMRCByteReader& in, int recordSize, int count, std::vector<uint8_t>& out) {
    int32_t size = 0;
    return in.ReadInt32(size) && ReadElements(in, size, count, recordSize, out);
}

// int32 size, int32 count (at most maxCount), the elements.
bool ReadCounted(QMRCByteReader& in, int recordSize, int maxCount, std::vector<uint8_t>& out) {
    int32_t size = 0, count = 0;
    if (!in.ReadInt32(size) || !in.ReadInt32(count) || count < 0 || count > maxCount) return false;
    return ReadElements(in, size, count, recordSize, out);
}

}  // namespace

void WriteSaveGameImage(const SaveGameImage& s, QMRCByteWriter& out) {
    size_t bytes = 1024;  // the magic, the sizes and counts
    for (const std::vector<uint8_t>* section :
         {&s.gameHeader, &s.scenarioHeader, &s.mapHeader, &s.turnState, &s.countries, &s.neutral, &s.rules,
          &s.cells, &s.randomPool, &s.buildings, &s.labels, &s.pillboxes, &s.changeMarkers, &s.turnStats,
          &s.destroyed, &s.sightLayers, &s.productionTypes, &s.campaignPool, &s.userWeaponBlock})
        bytes += section->size();
    for (const auto& side : s.troops) bytes += side.size() + 4;
    for (const auto& country : s.missiles) bytes += country.size() + 4;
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
    if (valid) out.Write(s.randomPool.data(), kRandomPoolSize);
    WriteCounted(out, kBuildingSize, s.buildings);
    WriteCounted(out, kLabelSize, s.labels);
    WriteCounted(out, kPillboxSize, s.pillboxes);
    if (s.version != 1) WriteCounted(out, kChangeMarkerSize, s.changeMarkers);
    WriteCounted(out, kTurnStatsSize, s.turnStats);
    out.WriteInt32(kTroopSize);
    for (const auto& side : s.troops) {
        out.WriteInt32(static_cast<int32_t>(side.size() / kTroopSize));
        out.Write(side.data(), side.size());
    }
    out.WriteInt32(kTroopSize);
    for (const auto& country : s.missiles) {
        out.WriteInt32(static_cast<int32_t>(country.size() / kTroopSize));
        out.Write(country.data(), country.size());
    }
    out.WriteInt32(kDestroyedSize);
    for (int c = 0; c < kCountries; ++c) {
        out.WriteInt32(kDestroyedPerCountry);
        out.Write(s.destroyed.data() + c * kDestroyedPerCountry * kDestroyedSize,
                  kDestroyedPerCountry * kDestroyedSize);
    }
    if (s.RuleSwitch(RuleSwitchId::Search)) out.Write(s.sightLayers.data(), s.SightLayerBytes());
    out.WriteInt32(4);
    out.Write(&s.viewColumn, 2);
    out.Write(&s.viewRow, 2);
    WriteSized(out, kProductionTypeSize, s.productionTypes);
    if (s.IsCampaign()) WriteCounted(out, kTroopSize, s.campaignPool);
    if (!s.userWeaponBlock.empty()) out.Write(s.userWeaponBlock.data(), s.userWeaponBlock.size());
}

bool ReadSaveGameImage(QMRCByteReader& in, SaveGameImage& s) {
    char magic[16];
    if (!in.Read(magic, 16)) return false;
    s.version = GetSaveVersion(magic);
    if (s.version < 0) return false;
    if (!ReadSized(in, kGameHeaderSize, 1, s.gameHeader) ||
        !ReadSized(in, kScenarioHeaderSize, 1, s.scenarioHeader) ||
        !ReadSized(in, kMapHeaderSize, 1, s.mapHeader) ||
        !ReadSized(in, kTurnStateSize, 1, s.turnState) ||
        !ReadSized(in, kCountrySize, kCountries, s.countries) ||
        !ReadSized(in, kNeutralSize, 1, s.neutral) || !ReadSized(in, kRuleSize, 1, s.rules))
        return false;
    if (s.version == 1) std::fill_n(s.turnState.begin() + kNextOrderOffset, 8, 0);

    const int width = s.Width(), height = s.Height();
    if (width < 1 || height < 1 || width > 256 || height > 256) return false;
    const int hexes = width * height;
    if (!ReadSized(in, kCellSize, hexes, s.cells)) return false;

    uint8_t valid = 0;
    if (!in.Read(&valid, 1)) return false;
    s.randomPoolValid = valid == 1;
    s.randomPool.assign(s.randomPoolValid ? kRandomPoolSize : 0, 0);
    if (s.randomPoolValid && !in.Read(s.randomPool.data(), kRandomPoolSize)) return false;

    if (!ReadCounted(in, kBuildingSize, hexes, s.buildings) ||
        !ReadCounted(in, kLabelSize, kMaxLabels, s.labels) ||
        !ReadCounted(in, kPillboxSize, hexes, s.pillboxes))
        return false;
    s.changeMarkers.clear();
    if (s.version != 1 && !ReadCounted(in, kChangeMarkerSize, hexes, s.changeMarkers)) return false;
    if (!ReadCounted(in, kTurnStatsSize, kMaxTurnStats, s.turnStats)) return false;

    auto readTables = [&](std::vector<uint8_t>* tables, int n) {
        int32_t size = 0;
        if (!in.ReadInt32(size)) return false;
        for (int t = 0; t < n; ++t) {
            int32_t count = 0;
            if (!in.ReadInt32(count) || count < 0 || count > kMaxTroops ||
                !ReadElements(in, size, count, kTroopSize, tables[t]))
                return false;
        }
        return true;
    };
    if (!readTables(s.troops, kSides) || !readTables(s.missiles, kCountries)) return false;

    int32_t destroyedSize = 0;
    if (!in.ReadInt32(destroyedSize)) return false;
    s.destroyed.assign(kCountries * kDestroyedPerCountry * kDestroyedSize, 0);
    for (int c = 0; c < kCountries; ++c) {
        int32_t count = 0;
        std::vector<uint8_t> list;
        if (!in.ReadInt32(count) || count < 0 || count > kDestroyedPerCountry ||
            !ReadElements(in, destroyedSize, count, kDestroyedSize, list))
            return false;
        std::copy(list.begin(), list.end(), s.destroyed.begin() + c * kDestroyedPerCountry * kDestroyedSize);
    }

    s.sightLayers.assign(s.SightLayerBytes(), 0);
    if (!in.Read(s.sightLayers.data(), s.sightLayers.size())) return false;

    std::vector<uint8_t> view;
    if (!ReadSized(in, 4, 1, view)) return false;
    std::memcpy(&s.viewColumn, view.data(), 2);
    std::memcpy(&s.viewRow, view.data() + 2, 2);
    if (!ReadSized(in, kProductionTypeSize, kCountries, s.productionTypes)) return false;
    s.campaignPool.clear();
    if (s.IsCampaign() && !ReadCounted(in, kTroopSize, kMaxTroops, s.campaignPool)) return false;
    s.userWeaponBlock.clear();
    if (in.Remaining() == 0) return true;
    return ReadUserWeaponBlock(in, s.userWeaponBlock) && in.Remaining() == 0;
}

bool ReadSaveGamePreview(const uint8_t* data, size_t size, SaveGamePreview& out) {
    QMRCByteReader in(data, size);
    char magic[16];
    std::vector<uint8_t> skipped;
    if (!in.Read(magic, 16) || GetSaveVersion(magic) < 0) return false;
    std::vector<uint8_t> countries;
    if (!ReadSized(in, kGameHeaderSize, 1, out.gameHeader) ||
        !ReadSized(in, kScenarioHeaderSize, 1, skipped) ||
        !ReadSized(in, kMapHeaderSize, 1, out.mapHeader) ||
        !ReadSized(in, kTurnStateSize, 1, out.turnState) ||
        !ReadSized(in, kCountrySize, kCountries, countries) || !ReadSized(in, kNeutralSize, 1, skipped) ||
        !ReadSized(in, kRuleSize, 1, skipped))
        return false;
    out.countriesTakingPart = out.countriesAlive = 0;
    for (int c = 0; c < kCountries; ++c) {
        const uint8_t* country = countries.data() + c * kCountrySize;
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
    std::vector<uint8_t> cells, buildings;
    if (!ReadSized(in, kCellSize, width * height, cells)) return false;
    uint8_t valid = 0;
    if (!in.Read(&valid, 1) || (valid == 1 && !in.Skip(kRandomPoolSize))) return false;
    if (!ReadCounted(in, kBuildingSize, width * height, buildings)) return false;
    out.cells.assign(width * height, ScenarioCellRecord{});
    for (int k = 0; k < width * height; ++k) {
        const uint8_t* cell = cells.data() + k * kCellSize;
        ScenarioCellRecord& preview = out.cells[k];
        preview.land = cell[0];
        preview.roadLinks = cell[1];
        std::memcpy(&preview.image, cell + 2, 2);
        preview.river = cell[4];
    }
    for (size_t b = 0; b < buildings.size(); b += kBuildingSize) {
        int32_t column, row;
        std::memcpy(&column, buildings.data() + b + 2, 4);
        std::memcpy(&row, buildings.data() + b + 6, 4);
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
