// The campaign file (*.v2c): a header with 71 directory entries, the campaign record and
// up to 50 complete map or scenario files back to back.
#pragma once
#include <cstdint>

#include "gamedata/ScenarioFileFormat.h"

namespace CampaignFile {

const int kDirectoryEntries = 71;
const int kHeaderLength = 16 + 4 + kDirectoryEntries * 12;  // 872
const int kMaps = 50;
const int kRecordSize = 2489;
extern const char kMagic[17];  // "VH2004CAMP000001"

// What the game does at the end of a campaign map, by the map's result.
enum LinkKind { kEnd = 0, kEnding = 1, kRetry = 2, kGoTo = 3 };
enum Outcome { kWin = 0, kDraw = 1, kLoss = 2 };

}  // namespace CampaignFile

#pragma pack(push, 1)

struct CampaignFileHeader {
    char magic[16];
    int32_t headerLength;
    ScenarioDirectoryRecord entries[CampaignFile::kDirectoryEntries];
};
static_assert(sizeof(CampaignFileHeader) == 872, "campaign file header is 872 bytes");

struct CampaignMapRecord {
    uint8_t linkKind[3];   // after a win, a draw, a loss
    uint8_t linkTarget[3]; // follow-up map slot, for link kind 3
    char name[42];
    uint8_t linkSource;    // slot through whose link the map was added; 255 for slot 0
};
static_assert(sizeof(CampaignMapRecord) == 49, "campaign map record is 49 bytes");

struct CampaignRecord {
    char name[33];
    uint8_t reserved33;
    int8_t stageCount;     // also the experience divisor of a campaign game
    uint8_t mapCount;
    CampaignMapRecord maps[CampaignFile::kMaps];
    uint8_t userSide;      // 255 while no map is added
    uint8_t headlineTextColour;
    uint8_t headlineBackColour;
};
static_assert(sizeof(CampaignRecord) == 2489, "campaign record is 2489 bytes");

#pragma pack(pop)

namespace CampaignFile {

// The map slot that follows `map` for an outcome, or -1 when the campaign ends there.
int NextMap(const CampaignRecord& record, int map, int outcome);

// Breadth-first levels over the go-to links from slot 0; the deepest level reached.
int CountStages(const CampaignRecord& record, const bool* slotUsed);

}  // namespace CampaignFile
