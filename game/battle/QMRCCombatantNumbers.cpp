#include "game/battle/QMRCCombatantNumbers.h"

namespace {

const int kThreeDigits = 18;  // three 6-pixel digits

}  // namespace

RECT MemberStrengthBox(int b, int k) {
    // Starts where the 16-pixel icon ends, so that erasing the number leaves the icon whole.
    const int left = b + 84 + 44 * (k % 5), top = 76 + 24 * (k / 5);
    return RECT{left, top, left + kThreeDigits, top + 12};
}

RECT ArmamentValueBox(int b, ArmamentValueColumn column, int y) {
    const int right = b + 248 + 20 * static_cast<int>(column);
    return RECT{right - kThreeDigits, y, right, y + 12};
}
