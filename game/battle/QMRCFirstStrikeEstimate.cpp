#include "game/battle/QMRCFirstStrikeEstimate.h"

#include "gamedata/TroopRecord.h"
#include "gamedata/TroopWeapon.h"

void FirstStrikeStrengths(const TroopRecord& troop, const TroopWeapon& weapon, int destroyed, int16_t out[10]) {
    for (int k = 0; k < 10; ++k) out[k] = troop.members[k];
    if (destroyed <= 0) return;
    const int size = troop.GetCarrySize(weapon.membersPerTroop, weapon.strengthPerMember);
    if (destroyed >= size) {
        for (int k = 0; k < 10; ++k) out[k] = 0;
        return;
    }
    if (weapon.membersPerTroop == 1) {
        out[0] = static_cast<int16_t>((size - destroyed) * weapon.strengthPerMember / 10);
        return;
    }
    const int first = (size - destroyed) * weapon.membersPerTroop / 10;
    for (int k = first; k >= 0 && k < 10; ++k) out[k] = 0;
}
