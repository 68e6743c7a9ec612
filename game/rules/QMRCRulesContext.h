// One game as these rules see it: the map with its troops and buildings, the game's
// services, and the occupancy and troop rules built on them.
#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "game/rules/QMRCHexOccupancy.h"
#include "game/rules/QMRCRulesServices.h"
#include "gamedata/QMRCMapContents.h"
#include "gamedata/QMRCTroopRules.h"

struct QMRCRulesContext {
    QMRCRulesContext(QMRCMapContents& mapContents, QMRCRulesServices& gameServices)
        : map(mapContents), services(gameServices), occupancy(mapContents, gameServices),
          troopRules(mapContents, gameServices) {}
    QMRCRulesContext(const QMRCRulesContext&) = delete;
    QMRCRulesContext& operator=(const QMRCRulesContext&) = delete;

    QMRCMapContents& map;
    QMRCRulesServices& services;
    QMRCHexOccupancy occupancy;
    QMRCTroopRules troopRules;

    // Costs from each country's headquarters by movement type, built when first asked.
    mutable std::map<std::pair<int, int>, std::vector<int32_t>> capitalDistances;
    void ClearDistanceCache() { capitalDistances.clear(); }
};
