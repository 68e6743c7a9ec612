// Who can supply a troop's arm exchange on one hex: on the troop's own hex a building that
// rearms its craft for its country (side 200, the building's index) and its own troops there
// or stored there with supply stock; on a neighbouring hex its own ground troop with supply
// stock.
#pragma once
#include <vector>

#include "game/rules/movement/QMRCHexOccupancy.h"

class QMRCCombatValues;

const int kArmSupplierBuilding = 200;

// Whether the building on (column, row) rearms the troop there: it rearms the troop's craft
// for the troop's country (its own building, or an ally's where the rules allow it), and
// with storage on it can take the troop in afterwards (the troop is stored in it already, or
// it has room). Another country's building never does: the troop would end up stored in it.
bool IsArmExchangeBuilding(const QMRCCombatValues& values, int country, int index, int column, int row);

// The suppliers on (column, row) for the troop standing at (fromColumn, fromRow).
std::vector<HexStackEntry> ListArmExchangeSuppliers(const QMRCCombatValues& values, int country, int index, int column,
                                                    int row, int fromColumn, int fromRow);
