// An experience gain that may lift the troop to a new rank shows the level effect on the
// map; the display decides whether the rank changed and whether the viewer may see it.
#pragma once
#include "game/rules/combat/QMRCCombatValues.h"
#include "game/rules/commands/QMRCCommandHost.h"
#include "game/rules/commands/QMRCCommandRules.h"

using QMRCExperienceGain = void (QMRCTroopRules::*)(int side, int index);

inline void GainExperienceShown(QMRCCombatValues& values, int code, int index, QMRCExperienceGain gain) {
    const TroopRecord* troop = values.Map().troops.GetTroop(code, index);
    if (!troop) return;
    const int before = troop->experience;
    (values.Troops().*gain)(code, index);
    values.Host().Windows().ShowStrengthChange(code, index, before, troop->experience, values.Host().GameThreadStop());
}
