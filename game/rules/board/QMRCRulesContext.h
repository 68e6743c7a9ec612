// One game as these rules see it: the map with its troops and buildings, the game's
// services (those of the troop rules and the further ones of these rules), and the
// occupancy and troop rules built on them.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/rules/movement/QMRCHexOccupancy.h"
#include "game/rules/board/QMRCRulesServices.h"
#include "gamedata/QMRCGameServices.h"
#include "gamedata/QMRCMapContents.h"
#include "gamedata/QMRCTroopRules.h"

struct QMRCSearchAreaMemo;
struct QMRCSightMemo;
struct QMRCSupplyLineMemo;

struct QMRCRulesContext {
    QMRCRulesContext(QMRCMapContents& mapContents, QMRCGameServices& gameServices, QMRCRulesServices& rulesServices)
        : map(mapContents), services(gameServices), extras(rulesServices), occupancy(mapContents, gameServices),
          troopRules(mapContents, gameServices) {}
    QMRCRulesContext(const QMRCRulesContext&) = delete;
    QMRCRulesContext& operator=(const QMRCRulesContext&) = delete;

    QMRCMapContents& map;
    QMRCGameServices& services;
    QMRCRulesServices& extras;
    QMRCHexOccupancy occupancy;
    QMRCTroopRules troopRules;

    // Costs from each country's headquarters by movement type, built when first asked. After
    // ClearDistanceCache they are checked when next asked: kept while the headquarters and the
    // ground they were worked out over (each hex's terrain and borders) are as they were.
    struct CapitalDistances {
        std::vector<int32_t> costs;
        bool checked = false;  // since the last ClearDistanceCache
        int hqColumn = -1, hqRow = -1;
        int width = 0;
        std::vector<uint64_t> ground;
    };
    mutable std::map<std::pair<int, int>, CapitalDistances> capitalDistances;
    void ClearDistanceCache() {
        for (auto& kept : capitalDistances) kept.second.checked = false;
    }

    // What the attack-area update painted last, troop by troop (QMRCFogOfWar).
    std::shared_ptr<QMRCSearchAreaMemo> searchAreas;
    // What the sight map's buildings and troops painted last (QMRCFogOfWar).
    std::shared_ptr<QMRCSightMemo> sightMemo;
    // The supply lines' reused flood map and the hexes they wrote last (QMRCSupplyLines).
    std::shared_ptr<QMRCSupplyLineMemo> supplyLineMemo;
};
