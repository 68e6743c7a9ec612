// What the supply-line update keeps between updates: one link distance map reused for every
// country's flood (reset at the cost of what it reached), and the hexes whose supply bytes the
// last update left non-zero, so that the next update clears those instead of the whole map.
#pragma once
#include <vector>

#include "game/rules/search/QMRCLinkDistanceMap.h"

struct HexOccupancyRecord;
struct QMRCRulesContext;

struct QMRCSupplyLineMemo {
    explicit QMRCSupplyLineMemo(const QMRCRulesContext& game);
    // The hex records the written list refers to; another map (a next campaign map) or other
    // records make the memo start over.
    bool Fits(const QMRCRulesContext& game) const;

    const HexOccupancyRecord* hexes;
    int width, height;
    // False until an update has cleared the whole map: hexes may hold a loaded game's bytes.
    bool wholeMapClear = false;
    std::vector<int> writtenHexes;  // column + row * width
    QMRCLinkDistanceMap map;
};
