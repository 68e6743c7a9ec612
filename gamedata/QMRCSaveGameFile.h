// The saved-game file (*.v4m, *.v4s, *.v4c; *.s4? in simple mode) as a set of sections
// held apart from the game state, and its byte layout. Reading checks the whole file
// before the game state sees any of it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gamedata/QMRCByteStream.h"
#include "gamedata/RuleSwitchId.h"
#include "gamedata/ScenarioFileFormat.h"

namespace SaveGameFile {

extern const char kMagicV1[17];  // "VH2004VHE0000001", still read
extern const char kMagicV2[17];  // "VH2004VHE0000002", written

const int kGameHeaderSize = 2762;
const int kScenarioHeaderSize = 16063;
const int kMapHeaderSize = 586;
const int kTurnStateSize = 2340;
const int kCountrySize = 158;
const int kCountries = 8;
const int kSides = 9;
const int kNeutralSize = 10;
const int kRuleSize = 52;
const int kCellSize = 16;
const int kRandomPoolSize = 16384 + 16;  // the pool and its draw state
const int kBuildingSize = 48;
const int kLabelSize = 37;
const int kMaxLabels = 1000;
const int kPillboxSize = 10;
const int kChangeMarkerSize = 12;
const int kTurnStatsSize = 224;
const int kMaxTurnStats = 100000;
const int kTroopSize = 154;
const int kMaxTroops = 1000;
const int kDestroyedSize = 42;
const int kDestroyedPerCountry = 100;
const int kProductionTypeSize = 2534;
const int kNextOrderOffset = 2204;  // 8 bytes of the turn state that version 1 lacks
const int kLayerCount = 6;

// 1 or 2 for the two magics, -1 otherwise.
int GetSaveVersion(const void* magic16);

// Game kind 1 campaign, 2 scenario, any other a map game.
const char* GetSaveExtension(int gameKind, bool simpleMode);
// The history companion: the path with its third-last character 'h' ('i' in simple
// mode); empty for a path shorter than three characters.
std::string GetHistoryFileName(const std::string& savePath, bool simpleMode);

// What the sections say of the map, rules and countries, read from their bytes.
int MapWidth(const uint8_t* mapHeader);
int MapHeight(const uint8_t* mapHeader);
inline bool RuleSwitchOn(const uint8_t* rules, RuleSwitchId id) { return rules[1 + RuleSwitchIndex(id)] != 0; }
inline bool TakesPart(const uint8_t* countries, int country) { return countries[country * kCountrySize + 43] != 0; }
// Bytes of the sighting section for this map, rules and countries.
size_t SightLayerBytes(const uint8_t* mapHeader, const uint8_t* rules, const uint8_t* countries);

}  // namespace SaveGameFile

// A section's bytes where they lie: in a file's image, in a SaveGameImage or in the game.
struct SaveBytes {
    const uint8_t* data = nullptr;
    size_t size = 0;
};

// Every section of a saved game where it lies, so that a game is written and a file read
// without copying the large sections out. The fixed sections are whole; a list of destroyed
// troops may be shorter than its 100 entries, the rest being empty.
struct SaveGameSections {
    int version = 2;
    SaveBytes gameHeader, scenarioHeader, mapHeader, turnState, countries, neutral, rules;
    SaveBytes cells;
    bool randomPoolValid = false;
    SaveBytes randomPool;
    SaveBytes buildings, labels, pillboxes, changeMarkers, turnStats;
    SaveBytes troops[SaveGameFile::kSides];
    SaveBytes missiles[SaveGameFile::kCountries];
    SaveBytes destroyed[SaveGameFile::kCountries];
    SaveBytes sightLayers;  // with rule switch 3; none: the writer's caller fills them in
    int16_t viewColumn = 0, viewRow = 0;
    SaveBytes productionTypes, campaignPool;
    // Sections made for these spans (a reader's records of another size, a writer's few
    // sections that the game does not hold as they are written); each keeps its place.
    std::vector<std::vector<uint8_t>> made;

    // Room for a made section of this many zero bytes.
    std::vector<uint8_t>& Make(size_t size);
    int Width() const { return SaveGameFile::MapWidth(mapHeader.data); }
    int Height() const { return SaveGameFile::MapHeight(mapHeader.data); }
    bool IsCampaign() const { return gameHeader.size && gameHeader.data[0] == 1; }
    bool RuleSwitch(RuleSwitchId id) const { return SaveGameFile::RuleSwitchOn(rules.data, id); }
    bool TakesPart(int country) const { return SaveGameFile::TakesPart(countries.data, country); }
    size_t SightLayerBytes() const {
        return SaveGameFile::SightLayerBytes(mapHeader.data, rules.data, countries.data);
    }
};

// Every section of a saved game, each record kept at its full size.
struct SaveGameImage {
    int version = 2;
    std::vector<uint8_t> gameHeader, scenarioHeader, mapHeader, turnState;
    std::vector<uint8_t> countries;        // 8 x 158
    std::vector<uint8_t> neutral, rules;
    std::vector<uint8_t> cells;            // width x height x 16, row by row
    bool randomPoolValid = false;
    std::vector<uint8_t> randomPool;       // 16400 when valid
    std::vector<uint8_t> buildings, labels, pillboxes, changeMarkers, turnStats;
    std::vector<uint8_t> troops[SaveGameFile::kSides];
    std::vector<uint8_t> missiles[SaveGameFile::kCountries];
    std::vector<uint8_t> destroyed;        // 8 x 100 x 42
    std::vector<uint8_t> sightLayers;      // present when rule switch 3 is on
    int16_t viewColumn = 0, viewRow = 0;
    std::vector<uint8_t> productionTypes;  // 8 x 2534
    std::vector<uint8_t> campaignPool;     // a campaign game only

    SaveGameImage();  // every fixed section zeroed at its size

    int Width() const { return SaveGameFile::MapWidth(mapHeader.data()); }
    int Height() const { return SaveGameFile::MapHeight(mapHeader.data()); }
    bool IsCampaign() const { return !gameHeader.empty() && gameHeader[0] == 1; }
    bool RuleSwitch(RuleSwitchId id) const { return SaveGameFile::RuleSwitchOn(rules.data(), id); }
    bool TakesPart(int country) const { return SaveGameFile::TakesPart(countries.data(), country); }
    size_t SightLayerBytes() const {
        return SaveGameFile::SightLayerBytes(mapHeader.data(), rules.data(), countries.data());
    }

    // The image's sections where they lie in it, and every section copied from others.
    SaveGameSections Sections() const;
    void Assign(const SaveGameSections& sections);
};

// What the load and save dialogs show of a saved game: its headers, how many countries
// take part and live, and the map with the owners of its buildings.
struct SaveGamePreview {
    std::vector<uint8_t> gameHeader, mapHeader, turnState;
    int countriesTakingPart = 0;
    int countriesAlive = 0;
    std::vector<ScenarioCellRecord> cells;  // land, image, road, river and owner
};
// Reads only the sections up to the buildings; false for a missing or damaged file.
bool ReadSaveGamePreview(const uint8_t* data, size_t size, SaveGamePreview& out);
bool ReadSaveGameHeader(const char* path, SaveGamePreview& out);

// The file's bytes of these sections. Without sighting bytes of their own (and with rule
// switch 3), the section is written zeroed and fillSight sets its bits in place.
void WriteSaveGameSections(const SaveGameSections& sections, QMRCByteWriter& out,
                           const std::function<void(uint8_t* sightBytes)>& fillSight = nullptr);
// The same as runs, the large sections referenced where they lie (QMRCFileRuns).
void WriteSaveGameSections(const SaveGameSections& sections, QMRCFileRuns& out,
                           const std::function<void(uint8_t* sightBytes)>& fillSight = nullptr);
void WriteSaveGameImage(const SaveGameImage& image, QMRCByteWriter& out);
// False, with the sections in an unspecified state, for a file that is not a whole saved
// game: an unknown magic, a size or count beyond its table, a map above 256 x 256, or
// sections that run past the end, or bytes after the sections that are not one whole
// user-weapon block. The sections lie in the reader's bytes, which must outlive them.
bool ReadSaveGameSections(QMRCByteReader& in, SaveGameSections& sections);
// The same, copied into an image.
bool ReadSaveGameImage(QMRCByteReader& in, SaveGameImage& image);
