// Finding a troop that can supply another from beside it.
#pragma once
#include "game/rules/movement/QMRCHexOccupancy.h"
#include "gamedata/QMRCTroopRules.h"

// The first troop of country c on the six neighbours of the hex (directions 0-5), then,
// with stacking on, on the hex itself, that can supply troop (c, t) at the hex; its index,
// or -1 when none can.
int FindAdjacentSupplier(const QMRCHexOccupancy& hexes, const QMRCTroopRules& rules,
                         const QMRCMapContents& map, const QMRCMapRules& game, int country,
                         int troop, int column, int row);
