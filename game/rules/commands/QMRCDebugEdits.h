// The developer's edits of a running game from the map: the strength and fuel of every
// troop on a hex, and the ruin of the building on it. They change the game outside the
// turn order, so the caller makes sure the game thread is parked waiting for the user.
#pragma once
#include "game/rules/combat/QMRCCombatValues.h"
#include "game/rules/commands/QMRCCommandHost.h"
#include "game/rules/commands/QMRCCommandRules.h"
#include "game/rules/commands/QMRCCommandState.h"

class QMRCDebugEdits {
public:
    static const int kMaxMembers = 10;
    static const int kMaxTenths = 10;

    QMRCDebugEdits(QMRCCombatValues& values, QMRCCommandState& state) : values_(values), state_(state) {}

    // Every troop on the hex gets `members` (1-10) full members, never more than its weapon
    // fields; a one-member weapon's single member gets members tenths of full strength.
    // False when the hex is off the map or the count out of range.
    bool SetHexStrength(int column, int row, int members);
    // Every troop on the hex gets `tenths` (0-10) tenths of its weapon mode's fuel capacity.
    bool SetHexFuel(int column, int row, int tenths);
    // The building on the hex is ruined: what it stores is destroyed, and with the ruins
    // rule it loses its owner. A capital keeps 1 durability, stands and keeps its owner,
    // as the destruction command never ruins one either. False when the hex holds no building.
    bool DestroyBuilding(int column, int row);

private:
    QMRCCombatValues& values_;
    QMRCCommandState& state_;
};
