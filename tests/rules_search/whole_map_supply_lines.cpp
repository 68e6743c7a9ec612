#include "whole_map_supply_lines.h"

#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/search/QMRCLinkDistanceMap.h"
#include "gamedata/MapCellRecord.h"
#include "gamedata/TroopRecord.h"

using namespace rules;

namespace fixture {

namespace {

void WholeMapFlood(QMRCRulesContext& game, int country) {
    QMRCLinkDistanceMap map(game, country);
    int hqColumn, hqRow;
    if (GetHqHex(game, country, hqColumn, hqRow)) map.Flood(hqColumn, hqRow);
    const int largeCity = LargeCityLandType(game);
    for (int b = 0; b < BuildingCount(game); ++b) {
        const BuildingRecord* building = Building(game, b);
        if (building->owner != country + 1 || largeCity < 0 || building->landType != largeCity) continue;
        if (building->destroyed != 0 || !IsOnMap(game, building->column, building->row)) continue;
        if (!map.IsReached(building->column, building->row)) map.Flood(building->column, building->row);
    }
    const uint16_t ownBits = BuildingRecord::kOnOwnersSupplyLine | BuildingRecord::kOnPlayersSupplyLine;
    if (country != CurrentSide(game)) {
        for (int b = 0; b < BuildingCount(game); ++b) {
            BuildingRecord* building = Building(game, b);
            if (building->owner != country + 1) continue;
            if (map.IsReached(building->column, building->row)) building->flags |= BuildingRecord::kOnOwnersSupplyLine;
            else building->flags &= ~BuildingRecord::kOnOwnersSupplyLine;
        }
        return;
    }
    for (int row = 0; row < MapHeight(game); ++row) {
        for (int column = 0; column < MapWidth(game); ++column) {
            const bool reached = map.IsReached(column, row);
            HexOccupancyRecord* hex = Occupancy(game, column, row);
            hex->supplyLinks = static_cast<uint8_t>(reached ? map.GetNetworkLinks(column, row) : 0);
            hex->supplyLinksReached = static_cast<uint8_t>(map.GetReachedLinks(column, row));
            BuildingRecord* building = Building(game, HexBuildingIndex(game, column, row));
            if (!building || building->owner == 0) continue;
            const int owner = building->owner - 1;
            if (owner == country) {
                if (reached) building->flags |= ownBits;
                else building->flags &= ~ownBits;
            } else if (reached && IsAllied(game, country, owner)) {
                building->flags |= BuildingRecord::kOnPlayersSupplyLine;
            } else {
                building->flags &= ~BuildingRecord::kOnPlayersSupplyLine;
            }
        }
    }
}

}  // namespace

void WholeMapSupplyLines(QMRCRulesContext& game) {
    for (int row = 0; row < MapHeight(game); ++row)
        for (int column = 0; column < MapWidth(game); ++column) {
            Occupancy(game, column, row)->supplyLinks = 0;
            Occupancy(game, column, row)->supplyLinksReached = 0;
        }
    if (RuleOn(game, RuleSwitchId::SupplyLine)) {
        for (int c = 0; c < 8; ++c)
            if (TakesPart(game, c)) WholeMapFlood(game, c);
    } else {
        for (int b = 0; b < BuildingCount(game); ++b) Building(game, b)->flags |= BuildingRecord::kOnOwnersSupplyLine;
    }
}

SupplyLinePicture TakeSupplyLinePicture(QMRCRulesContext& game) {
    SupplyLinePicture picture;
    for (int row = 0; row < MapHeight(game); ++row)
        for (int column = 0; column < MapWidth(game); ++column) {
            picture.links.push_back(Occupancy(game, column, row)->supplyLinks);
            picture.reached.push_back(Occupancy(game, column, row)->supplyLinksReached);
        }
    for (int b = 0; b < BuildingCount(game); ++b) picture.buildingFlags.push_back(Building(game, b)->flags);
    return picture;
}

void RestoreBuildingFlags(QMRCRulesContext& game, const SupplyLinePicture& picture) {
    for (int b = 0; b < BuildingCount(game) && b < static_cast<int>(picture.buildingFlags.size()); ++b)
        Building(game, b)->flags = picture.buildingFlags[b];
}

}  // namespace fixture
