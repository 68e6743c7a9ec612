// The troops on the hexes around a hex: one walk for the rules that look at their
// neighbours (area fire, encirclement, ambush, zones of control...).
#pragma once
#include <vector>

#include "gamedata/HexGeometry.h"
#include "gamedata/QMRCMapPlanes.h"
#include "game/rules/movement/QMRCHexOccupancy.h"

// Which hexes a walk takes in: the six around, or those and then the hex itself.
enum class QMRCNeighbourWalk { Around, AroundThenCentre };

// Calls visit(neighbour, entry) for each troop standing on the on-map hexes around
// (column, row), direction 0 to 5 (then the hex itself), each hex's troops in slot order.
// A hex's troops are listed just before they are visited, so what the visit changes on one
// hex is seen on the next. The walk stops as soon as visit returns false; returns false then.
template <class Visit>
bool ForEachNeighbourTroop(const QMRCHexOccupancy& occupancy, const QMRCMapPlanes& planes, int column,
                           int row, Visit visit, QMRCNeighbourWalk walk = QMRCNeighbourWalk::Around) {
    const int directions = walk == QMRCNeighbourWalk::AroundThenCentre ? kHexDirections + 1 : kHexDirections;
    HexStackEntry entries[QMRCHexOccupancy::kSlots];  // on the stack: walks run for every hex of a route
    for (int d = 0; d < directions; ++d) {
        HexPos n;
        planes.GetHexNeighbor(n, column, row, d);  // direction 6: the hex itself
        if (n.column < 0) continue;
        const int count = occupancy.ListHexTroops(n.column, n.row, entries);
        for (int i = 0; i < count; ++i)
            if (!visit(n, entries[i])) return false;
    }
    return true;
}
