// Carriers a troop may board: the own troops on a hex and in its building, and the own
// carriers aboard them, with room for the troop's class and members.
#pragma once
#include <vector>

#include "game/rules/movement/QMRCHexOccupancy.h"

class QMRCCombatValues;

// The carriers on the hex (and in its building, and aboard those) that can take the troop.
std::vector<HexStackEntry> ListBoardableCarriers(const QMRCCombatValues& values, int country, int index, int column,
                                                 int row);
// A carried troop that has not acted could board a carrier on its hex other than its own.
bool HasOtherCarrier(const QMRCCombatValues& values, int country, int index);
