// Who can supply a troop's arm exchange on one hex: on the troop's own hex a building that
// rearms its craft (side 200, the building's index) and its own troops there or stored
// there with supply stock; on a neighbouring hex its own ground troop with supply stock.
#pragma once
#include <vector>

#include "game/rules/movement/QMRCHexOccupancy.h"

class QMRCCombatValues;

const int kArmSupplierBuilding = 200;

// The suppliers on (column, row) for the troop standing at (fromColumn, fromRow).
std::vector<HexStackEntry> ListArmExchangeSuppliers(const QMRCCombatValues& values, int country, int index, int column,
                                                    int row, int fromColumn, int fromRow);
