#include "editor/lists/QMRMECAttackPreview.h"

#include <algorithm>

#include "game/rules/combat/QMRCCombatFormulas.h"

using namespace QMRCCombatFormulas;

namespace {
const int kGuided = 0x40;

int DefenceAgainst(const TroopWeapon& weapon, int attackerBasicClass) {
    return attackerBasicClass >= 0 && attackerBasicClass < 7 ? weapon.defence[attackerBasicClass] : 0;
}
int TerrainPercent(const AttackPreviewSide& side) {
    const int move = side.weapon ? side.weapon->moveType : -1;
    return move >= 0 && move < kMoveTypes ? side.terrainDefence[move] : 0;
}
int TargetValue(const TroopWeapon& own, int slot, int targetClass) {
    if (slot < 0 || slot >= kArmamentSlots || !own.slots[slot].present) return 0;
    return targetClass >= 0 && targetClass < kTargetClasses ? own.slots[slot].targetValue[targetClass] : 0;
}
}  // namespace

bool PreviewSlotUsable(const TroopWeapon& own, int slot, const TroopWeapon& other) {
    return TargetValue(own, slot, other.targetClass) > 0;
}

AttackPreviewRecord ComputeAttackPreview(const AttackPreviewSide& own, const AttackPreviewSide& other) {
    AttackPreviewRecord r;
    if (!own.weapon || !other.weapon) return r;
    const TroopWeapon& w = *own.weapon;
    const TroopWeapon& o = *other.weapon;
    if (own.slot >= 0 && own.slot < kArmamentSlots && w.slots[own.slot].present) {
        const TroopArmament& a = w.slots[own.slot];
        r.damagePerHit = a.hitDamage;
        r.shots = a.shots;
        r.machines = w.membersPerTroop;
        r.attackValue = TargetValue(w, own.slot, o.targetClass);
        if (a.flags & kGuided)
            for (const TroopWeaponMode& mode : o.modes) r.reductionPercent = std::max(r.reductionPercent, mode.ecmEvasion);
        r.otherDefence = std::min(AddPercent(DefenceAgainst(o, w.basicTargetClass), TerrainPercent(other)), 100);
        // A full reduction leaves nothing: the comparison shows what the armament can do.
        r.attack = r.reductionPercent > 0 ? LessPercent(r.attackValue, r.reductionPercent) : r.attackValue;
        r.hitValue = LessPercent(r.attack, r.otherDefence);
    }
    r.defenceValue = DefenceAgainst(w, o.basicTargetClass);
    r.terrainBonusPercent = TerrainPercent(own);
    r.defenceWithTerrain = AddPercent(r.defenceValue, r.terrainBonusPercent);
    return r;
}

int ExpectedPreviewDamage(const AttackPreviewRecord& attacker, const AttackPreviewSide& attackerSide,
                          const TroopWeapon& defender) {
    if (attackerSide.slot < 0) return 0;
    // The hit value is whole first; every hit takes at least a point, even from an armament
    // whose damage per hit is 0.
    const int hits = attacker.hitValue * attacker.machines * attacker.shots / 100;
    const int perHit = std::max(std::min(attacker.damagePerHit * 3 / 4, defender.strengthPerMember), 1);
    return std::max(0, hits * perHit);
}

std::vector<int> SpreadPreviewDamage(int damage, const TroopWeapon& defender) {
    std::vector<int> left;
    for (int m = 0; m < defender.membersPerTroop; ++m) {
        const int strength = defender.strengthPerMember;
        if (strength > damage) {
            left.push_back(strength - damage);
            damage = 0;
        } else {
            left.push_back(0);
            damage -= strength;
        }
    }
    return left;
}
