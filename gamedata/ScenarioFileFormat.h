// The records of the map and scenario files (*.v2m, *.v2s, *.smp, intermediate *.v2t) as
// they lie on disk. The game's reader and the editor's writer share them, so the layout
// is written down once.
#pragma once
#include <cstdint>

namespace ScenarioFile {

const int kMagicLength = 16;
const int kDirectoryEntries = 28;   // written by version 4
const int kReadEntries = 19;        // the sections the game reads
const int kHeaderLength = 16 + 4 + kDirectoryEntries * 12;  // 356, also the longest read
const int kMinHeaderLength = 20;
const int kCurrentVersion = 4;
const int kMaxSide = 256;           // a map is at most 256 x 256 hexes
const int kMaxCells = kMaxSide * kMaxSide;
const int kMaxLabels = 1000;
const int kMaxTroopsPerSide = 1000;
const int kSides = 9;
const int kCountries = 8;

// Section numbers (directory entries).
enum Section {
    kScenarioHeader = 0,
    kMapHeader = 1,
    kCountryRecords = 2,
    kRules = 3,
    kCells = 4,
    kLabels = 5,
    kFirstTroops = 6,  // sides 0-8: entries 6-14
    kProductionTypes = 15,
    kCivilians = 16,
    kPicture1 = 17,
    kPicture2 = 18,
};

// Record sizes that the readers keep per element.
const int kScenarioHeaderSize = 16063;
const int kOldScenarioHeaderSize = 8131;  // versions 1-3
const int kMapHeaderSize = 586;
const int kCountrySize = 328;
const int kRuleSize = 52;
const int kCellSize = 22;
const int kLabelSize = 37;
const int kTroopSize = 154;
const int kProductionTypeSize = 2534;
const int kCivilianSize = 10;

extern const char* const kMagics[4];          // "VH2004SCENO0000n", versions 1-4
extern const char kIntermediateMarker[17];    // in the map header of an intermediate file

// 1-4 for a known magic, -1 otherwise (the 16 bytes compared exactly).
int CheckMagic(const void* magic16);

}  // namespace ScenarioFile

#pragma pack(push, 1)

struct ScenarioDirectoryRecord {
    int32_t offset;
    int32_t elementSize;
    int32_t count;
};
static_assert(sizeof(ScenarioDirectoryRecord) == 12, "directory entry is 12 bytes");

struct ScenarioFileHeader {
    char magic[16];
    int32_t headerLength;
    ScenarioDirectoryRecord entries[ScenarioFile::kDirectoryEntries];
};
static_assert(sizeof(ScenarioFileHeader) == 356, "scenario file header is 356 bytes");

// The briefing, operation order, conditions and ending texts of a scenario.
struct ScenarioHeader {
    char briefingHeadline[24];
    char briefingSubheading[42];
    char briefingBody[4802];
    char orderName[62];
    char orderBody[4802];
    char conditions[562];
    char participants[902];
    char endingHeadline[62];
    char endingBody[4802];
    uint8_t endingShown;
    uint8_t briefingDisplay;   // 0 off, 1 by pages, 2 scrolling
    uint8_t orderDisplay;
};
static_assert(sizeof(ScenarioHeader) == 16063, "scenario header is 16063 bytes");

struct MapHeaderRecord {
    char magic[16];
    char comment[512];
    uint16_t commentEnd;
    uint8_t headlineTextColour;
    uint8_t headlineBackColour;
    uint8_t buildingIncome;       // 1: buildings earn income
    uint8_t dayNightPeriodLow;
    uint8_t startTime;            // 1: the map starts at night
    uint8_t difficulty;
    uint16_t turnLimit;
    char mapName[42];
    uint16_t width;
    uint16_t height;
    uint8_t dayNightPeriodHigh;
    uint8_t zero585;
};
static_assert(sizeof(MapHeaderRecord) == 586, "map header is 586 bytes");

struct ScenarioCountryRecord {
    char name[42];
    uint8_t attitude;
    uint8_t player;           // 0 not taking part, 1 user, 2 computer
    uint8_t allianceMask;
    uint8_t productionType;   // 150 and above: user types
    uint8_t anthem;
    uint8_t spare47;
    uint16_t troopLimit;
    int32_t funds;
    uint8_t buildingVictory;
    uint8_t troopVictory;
    uint8_t transportVictory;
    uint8_t transportIncludesCivilians;  // VictoryFlag bits (gamedata/CountryRecord.h)
    uint8_t victorySetting58;
    uint8_t spare59;
    uint16_t productionLimit;
    uint8_t pactMask;
    uint8_t spare63;
    int32_t fundsCap;
    uint8_t spare68[260];
};
static_assert(sizeof(ScenarioCountryRecord) == 328, "side record is 328 bytes");

struct ScenarioCellRecord {
    uint8_t land;
    uint8_t owner;            // side + 1 of the building's owner, 0 neutral
    uint16_t image;
    uint8_t roadLinks;
    uint8_t river;            // bits 0-5 joins, bits 6-7 river kind
    uint16_t product;
    uint8_t attribute1;
    uint8_t attribute2;
    uint8_t attribute3;
    uint8_t borderOwner;
    uint8_t borderKinds[3];
    uint8_t mineKind;
    uint8_t mineCount;
    uint8_t mineKnownBy;
    uint8_t placementArea;
    uint8_t destroyed;
    uint8_t temporaryBridge;  // change marker: picture variant + 1
    uint8_t spare;  // kept and copied, never read: a temporary bridge starts whole
};
static_assert(sizeof(ScenarioCellRecord) == 22, "scenario cell is 22 bytes");

// The civilian side's settings (section 16).
struct CivilianRecord {
    uint8_t allianceMask;
    uint8_t evacuationCol[2];
    uint8_t evacuationRow[2];
    uint8_t spare[3];
    uint8_t evacuationEnabled[2];
};
static_assert(sizeof(CivilianRecord) == 10, "civilian record is 10 bytes");

#pragma pack(pop)

namespace ScenarioFile {

// Where the nine texts of the older 8131-byte scenario header sit, and where version 4
// keeps them; the three display bytes close both.
struct TextFieldMove {
    int oldOffset, oldSize, newOffset;
};
extern const TextFieldMove kOldHeaderTexts[9];
const int kOldDisplayBytes = 8128;
const int kNewDisplayBytes = 16060;

// Copies an old scenario header into a cleared version-4 header.
void UpgradeScenarioHeader(const uint8_t* oldHeader, uint8_t* newHeader);

}  // namespace ScenarioFile
