#include "game/battle/QMRCCombatantNumbers.h"

#include "game/rules/combat/QMRCCombatValues.h"
#include "game/rules/combat/QMRCCombatantPair.h"

namespace {

const int kThreeDigits = 18;  // three 6-pixel digits

}  // namespace

RECT MemberStrengthBox(int b, int k) {
    // Written from its left edge: two digits fill the first 12 pixels, and a third still has room
    // before the next member's icon (24 pixels on), so a strength of 100 does not read "00".
    const int left = b + 88 + 44 * (k % 5), top = 76 + 24 * (k / 5);
    return RECT{left, top, left + kThreeDigits, top + 12};
}

RECT ArmamentValueBox(int b, ArmamentValueColumn column, int y) {
    const int right = b + 248 + 20 * static_cast<int>(column);
    return RECT{right - kThreeDigits, y, right, y + 12};
}

int ArmamentRowAttackValue(const QMRCCombatValues& values, const QMRCCombatantPair& pair, int side, int slot) {
    const CombatantRecord& s = pair.side[side];
    const CombatantRecord& o = pair.side[1 - side];
    int targetClass = 3;
    TroopRecord* otherTroop;
    TroopWeapon otherWeapon;
    if (pair.IsSideValid(1 - side) && !pair.IsSpecial(1 - side) && values.GetTroop(o.owner, o.index, otherTroop, otherWeapon))
        targetClass = otherWeapon.targetClass;
    return values.Troops().GetAttackValue(s.owner, s.index, slot, targetClass);
}
