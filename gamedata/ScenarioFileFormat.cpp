#include "gamedata/ScenarioFileFormat.h"

#include <cstring>

#include "gamedata/CampaignFileFormat.h"

namespace ScenarioFile {

const char* const kMagics[4] = {"VH2004SCENO00001", "VH2004SCENO00002", "VH2004SCENO00003",
                                "VH2004SCENO00004"};
const char kIntermediateMarker[17] = "VHS2003TMP000000";

int CheckMagic(const void* magic16) {
    for (int v = 0; v < 4; ++v)
        if (std::memcmp(magic16, kMagics[v], kMagicLength) == 0) return v + 1;
    return -1;
}

const TextFieldMove kOldHeaderTexts[9] = {
    {0, 24, 0},        {24, 42, 24},       {66, 2402, 66},
    {2468, 62, 4868},  {2530, 2402, 4930}, {4932, 282, 9732},
    {5214, 450, 10294}, {5664, 62, 11196}, {5726, 2402, 11258},
};

void UpgradeScenarioHeader(const uint8_t* oldHeader, uint8_t* newHeader) {
    for (const TextFieldMove& f : kOldHeaderTexts)
        std::memcpy(newHeader + f.newOffset, oldHeader + f.oldOffset, f.oldSize);
    std::memcpy(newHeader + kNewDisplayBytes, oldHeader + kOldDisplayBytes, 3);
}

}  // namespace ScenarioFile

namespace CampaignFile {

const char kMagic[17] = "VH2004CAMP000001";

int NextMap(const CampaignRecord& record, int map, int outcome) {
    if (map < 0 || map >= kMaps || outcome < 0 || outcome > 2) return -1;
    const CampaignMapRecord& m = record.maps[map];
    switch (m.linkKind[outcome]) {
    case kRetry: return map;
    case kGoTo: return m.linkTarget[outcome] < kMaps ? m.linkTarget[outcome] : -1;
    default: return -1;
    }
}

int CountStages(const CampaignRecord& record, const bool* slotUsed) {
    int level[kMaps] = {};
    int queue[kMaps];
    int head = 0, tail = 0, deepest = 1;
    level[0] = 1;
    queue[tail++] = 0;
    while (head < tail) {
        int map = queue[head++];
        for (int outcome = 0; outcome < 3; ++outcome) {
            if (record.maps[map].linkKind[outcome] != kGoTo) continue;
            int next = record.maps[map].linkTarget[outcome];
            if (next >= kMaps || level[next] || (slotUsed && !slotUsed[next])) continue;
            level[next] = level[map] + 1;
            if (level[next] > deepest) deepest = level[next];
            queue[tail++] = next;
        }
    }
    return deepest;
}

}  // namespace CampaignFile
