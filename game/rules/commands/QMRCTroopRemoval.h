// The ways troops leave the game and countries lose their ties. A destroyed troop counts
// as a loss (statistics, destroyed-troop list, victory checks); a removed one leaves
// without one. Both take what the troop carries with it, carried troops first. Neither
// takes the troop off its hex slot, building or carrier: the caller does that first.
#pragma once
#include "game/rules/combat/QMRCCombatValues.h"
#include "game/rules/commands/QMRCCommandHost.h"
#include "game/rules/commands/QMRCCommandRules.h"
#include "game/rules/commands/QMRCCommandState.h"

class QMRCTroopRemoval {
public:
    QMRCTroopRemoval(QMRCCombatValues& values, QMRCCommandState& state) : values_(values), state_(state) {}

    void DestroyTroop(int country, int index);
    void RemoveTroop(int country, int index);
    // Off its hex slot (where it holds it), out of its building and carrier; then destroyed.
    void DetachAndDestroyTroop(int code, int index);
    void ClearHexSlotOf(int code, int index) const;

    void LeaveAlliances(int country);
    void LeaveCivilianAlliance(int country);
    void BreakPact(int a, int b);
    void Surrender(int country);

private:
    // `depth` bounds a cargo chain that loops in damaged data.
    void DestroyAt(int country, int index, int depth);
    void GiveUpCapital(int country);

    QMRCCombatValues& values_;
    QMRCCommandState& state_;
};
