#include "game/rules/supply/QMRCSupplyLines.h"

#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/search/QMRCLinkDistanceMap.h"
#include "game/rules/supply/QMRCSupplyLineMemo.h"
#include "gamedata/MapCellRecord.h"
#include "gamedata/TroopRecord.h"

using namespace rules;

namespace {

QMRCSupplyLineMemo& Memo(QMRCRulesContext& game) {
    std::shared_ptr<QMRCSupplyLineMemo>& memo = game.supplyLineMemo;
    if (!memo || !memo->Fits(game)) memo = std::make_shared<QMRCSupplyLineMemo>(game);
    return *memo;
}

// Step one of the update: no hex shows a supply line.
void ClearSupplyBytes(QMRCRulesContext& game, QMRCSupplyLineMemo& memo) {
    // The map's hex records are one array, row after row.
    HexOccupancyRecord* hexes = Occupancy(game, 0, 0);
    if (!hexes) return;
    if (!memo.wholeMapClear) {
        const int count = MapWidth(game) * MapHeight(game);
        for (int i = 0; i < count; ++i) {
            hexes[i].supplyLinks = 0;
            hexes[i].supplyLinksReached = 0;
        }
        memo.wholeMapClear = true;
    } else {
        for (int i : memo.writtenHexes) {
            hexes[i].supplyLinks = 0;
            hexes[i].supplyLinksReached = 0;
        }
    }
    memo.writtenHexes.clear();
}

// The current country's network into its hexes: only the hexes its flood touched can differ
// from the cleared bytes.
void WriteCurrentCountryHexes(QMRCRulesContext& game, QMRCSupplyLineMemo& memo) {
    ClearSupplyBytes(game, memo);  // nothing left to clear when called from the update
    HexOccupancyRecord* hexes = Occupancy(game, 0, 0);
    const QMRCLinkDistanceMap& map = memo.map;
    if (!hexes) return;
    for (int i : map.TouchedHexes()) {
        const int column = i % map.Width(), row = i / map.Width();
        const int network = map.IsReached(column, row) ? map.GetNetworkLinks(column, row) : 0;
        const int reached = map.GetReachedLinks(column, row);
        hexes[i].supplyLinks = static_cast<uint8_t>(network);
        hexes[i].supplyLinksReached = static_cast<uint8_t>(reached);
        if (network != 0 || reached != 0) memo.writtenHexes.push_back(i);
    }
}

// The flags of the building standing on the hex, as the current country's flood left it.
void MarkBuildingForCurrentCountry(QMRCRulesContext& game, int country, BuildingRecord& building, bool reached) {
    const uint16_t ownBits = BuildingRecord::kOnOwnersSupplyLine | BuildingRecord::kOnPlayersSupplyLine;
    if (building.owner == 0) return;
    const int owner = building.owner - 1;
    if (owner == country) {
        if (reached) building.flags |= ownBits;
        else building.flags &= ~ownBits;
    } else if (reached && IsAllied(game, country, owner)) {
        building.flags |= BuildingRecord::kOnPlayersSupplyLine;
    } else {
        building.flags &= ~BuildingRecord::kOnPlayersSupplyLine;
    }
}

// Every building a hex of the map points at: the loaders point a hex only at a building
// standing on it, so a building counts when its own hex points back at it.
void MarkBuildingsForCurrentCountry(QMRCRulesContext& game, const QMRCLinkDistanceMap& map, int country) {
    for (int b = 0; b < BuildingCount(game); ++b) {
        BuildingRecord* building = Building(game, b);
        if (HexBuildingIndex(game, building->column, building->row) != b) continue;
        MarkBuildingForCurrentCountry(game, country, *building, map.IsReached(building->column, building->row));
    }
}

}  // namespace

void QMRCSupplyLines::ForgetWrittenHexes(QMRCRulesContext& game) { game.supplyLineMemo.reset(); }

void QMRCSupplyLines::UpdateSupplyLines(QMRCRulesContext& game) {
    ClearSupplyBytes(game, Memo(game));
    if (RuleOn(game, RuleSwitchId::SupplyLine)) {
        for (int c = 0; c < 8; ++c)
            if (TakesPart(game, c)) FloodSupplyLine(game, c);
    } else {
        for (int b = 0; b < BuildingCount(game); ++b) Building(game, b)->flags |= BuildingRecord::kOnOwnersSupplyLine;
    }
    game.extras.OnSupplyLinesUpdated();
}

void QMRCSupplyLines::FloodSupplyLine(QMRCRulesContext& game, int country) {
    QMRCSupplyLineMemo& memo = Memo(game);
    QMRCLinkDistanceMap& map = memo.map;
    map.Restart(country);
    int hqColumn, hqRow;
    if (GetHqHex(game, country, hqColumn, hqRow)) map.Flood(hqColumn, hqRow);
    const int largeCity = LargeCityLandType(game);
    for (int b = 0; b < BuildingCount(game); ++b) {
        const BuildingRecord* building = Building(game, b);
        if (building->owner != country + 1 || largeCity < 0 || building->landType != largeCity) continue;
        if (building->destroyed != 0 || !IsOnMap(game, building->column, building->row)) continue;
        if (!map.IsReached(building->column, building->row)) map.Flood(building->column, building->row);
    }

    if (country != CurrentSide(game)) {
        for (int b = 0; b < BuildingCount(game); ++b) {
            BuildingRecord* building = Building(game, b);
            if (building->owner != country + 1) continue;
            if (map.IsReached(building->column, building->row)) building->flags |= BuildingRecord::kOnOwnersSupplyLine;
            else building->flags &= ~BuildingRecord::kOnOwnersSupplyLine;
        }
        return;
    }
    WriteCurrentCountryHexes(game, memo);
    MarkBuildingsForCurrentCountry(game, map, country);
}
