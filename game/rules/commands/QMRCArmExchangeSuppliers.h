// Who can supply a troop's arm exchange from one hex, for the map window's choice of supplier.
#pragma once
#include <vector>

#include "game/rules/movement/QMRCHexOccupancy.h"

class QMRCCombatValues;

// A building source: side 200, the building's index, its owner.
const int kArmSupplierBuilding = 200;

// The suppliers on (column, row) for the troop standing at (fromColumn, fromRow): its own hex
// or a neighbour (QMRCCommandTargets::ListSupplySources); none elsewhere.
std::vector<HexStackEntry> ListArmExchangeSuppliers(QMRCCombatValues& values, int country, int index, int column,
                                                    int row, int fromColumn, int fromRow);
