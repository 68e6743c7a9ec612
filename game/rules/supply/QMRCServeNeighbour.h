// Serving from beside: whether a troop standing on a hex could supply one of its own side's
// troops on a neighbour, or be supplied by one of them. A move that may stop early asks
// this of the hexes of its route.
#pragma once
#include "game/rules/board/QMRCRulesContext.h"

namespace rules {

// The pieces of a game the two questions read (the route walk holds these, not a context).
struct ServeNeighbourView {
    const QMRCMapContents& map;
    const QMRCHexOccupancy& occupancy;
    const QMRCTroopRules& troopRules;
};
bool CanServeNeighbour(const ServeNeighbourView& game, int column, int row, int code, int index);
bool HasServingNeighbour(const ServeNeighbourView& game, int column, int row, int code, int index);

// The troop (code, index), standing at (column, row), can supply another troop of its side
// on one of the six neighbours (the supplier's landing checks read the given hex).
bool CanServeNeighbour(const QMRCRulesContext& game, int column, int row, int code, int index);
// Another troop of the side on one of the six neighbours can supply the troop (code, index)
// standing at (column, row).
bool HasServingNeighbour(const QMRCRulesContext& game, int column, int row, int code, int index);
// Another troop of the country on the source hex, with supplies left, can supply the troop
// (country, index) standing at (column, row).
bool HexHasServingTroop(const QMRCRulesContext& game, int country, int index, int sourceColumn, int sourceRow,
                        int column, int row);
// The first such troop on the source hex (its index), or -1.
int FindServingTroop(const QMRCRulesContext& game, int country, int index, int sourceColumn, int sourceRow,
                     int column, int row);
// The building on (column, row) can refuel the troop (country, index) when it needs fuel, or
// rearm it when it needs ammunition: the supply command then takes from the building.
bool BuildingAccepts(const QMRCRulesContext& game, int country, int index, int column, int row);

}  // namespace rules
