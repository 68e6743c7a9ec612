// What a loaded map, scenario, campaign or saved game brings beyond what the game state
// holds (master data, countries, the map with its troops, the random pool and the map
// layers): the file headers, the turn-state block, the briefing pictures and the action
// history.
#pragma once
#include <atomic>
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <memory>
#include <vector>

#include "gamedata/CampaignFileFormat.h"
#include "gamedata/QMRCHistoryLog.h"
#include "gamedata/QMRCMapLayers.h"
#include "gamedata/QMRCRandomPool.h"
#include "gamedata/ScenarioFileFormat.h"

#pragma pack(push, 1)
struct GameHeaderRecord {
    uint8_t campaign;            // 1: a campaign game
    CampaignRecord campaignRecord;
    uint8_t campaignPlayer;      // the country the user plays in every map
    uint8_t campaignMap;         // map slot + 1
    int16_t playerTroopLimit;
    char campaignPath[260];
    FILETIME campaignFileTime;
};
#pragma pack(pop)
static_assert(sizeof(GameHeaderRecord) == 2762, "game header is 2762 bytes");

// Offsets of the turn-state block that the loaders read and write.
namespace TurnState {
const int kSize = 2340;
const int kTurn = 0;
const int kPhase = 2;
const int kCurrentSide = 4;
const int kGameKind = 6;      // 1 campaign, 2 scenario, otherwise a map game
const int kViewingCountry = 8;
const int kTurnCounter = 10;
enum { kKindMap = 0, kKindCampaign = 1, kKindScenario = 2 };
}  // namespace TurnState

struct QMRCLoadedGame {
    GameHeaderRecord gameHeader = {};
    ScenarioHeader scenarioHeader = {};
    MapHeaderRecord mapHeader = {};
    uint8_t turnState[TurnState::kSize] = {};
    std::vector<uint8_t> pictures[2];
    QMRCHistoryLog history;
    std::vector<uint8_t> turnStats;  // 224 bytes each
    int16_t viewColumn = 0;
    int16_t viewRow = 0;
    int nextCampaignMap = -1;
    std::atomic<bool> deployWindowOpen{false};  // the deployment step waits for its window
    // The deployment step: altitudes that may be placed by hand (bit a), and the troop
    // allowance at its start and what is left of it.
    int deployClassMask = 8;
    int deployAllowance = 0;
    int deployRemaining = 0;
    std::string lastSavePath;

    int16_t TurnWord(int offset) const {
        int16_t v;
        std::memcpy(&v, turnState + offset, 2);
        return v;
    }
    void SetTurnWord(int offset, int16_t v) { std::memcpy(turnState + offset, &v, 2); }
};
