// The arithmetic of the combat rules, apart from where its inputs come from: the game's
// combat values and the editor's battle comparison both work it out here, so that the two
// always agree. Integer divisions truncate toward zero, as everywhere in the rules.
#pragma once
#include <algorithm>

namespace QMRCCombatFormulas {

const int kMaxAttack = 999;

// A bonus of `percent` on top of the value (experience, terrain defence).
inline int AddPercent(int value, int percent) { return value + value * percent / 100; }
// The value less `percent` of it (ECM evasion, cover, encirclement).
inline int LessPercent(int value, int percent) { return (100 - percent) * value / 100; }
// An attack strength once its reductions are applied: a positive raw value never falls to
// nothing, and no strength passes the cap.
inline int FinishAttack(int value) { return value <= 0 ? 1 : std::min(value, kMaxAttack); }
// The expected damage of a fire in hits: shots x members x attack against a defence percent.
inline int ExpectedHits(int shots, int members, int attack, int defence) {
    return shots * members * (100 - defence) * attack / 10000;
}
// What one hit takes off a member: three quarters of the armament's damage, at least 1,
// at most a member's full strength; an armament without damage takes nothing.
inline int LossPerHit(int hitDamage, int strengthPerMember) {
    if (hitDamage <= 0) return hitDamage;
    return std::min(std::max(1, 3 * hitDamage / 4), strengthPerMember);
}

}  // namespace QMRCCombatFormulas
