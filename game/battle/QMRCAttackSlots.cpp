#include "game/battle/QMRCAttackSlots.h"

#include "game/rules/combat/QMRCCombatValues.h"
#include "game/rules/combat/QMRCCombatantPair.h"
#include "game/rules/commands/QMRCCommandHost.h"

namespace {
const int kTorpedo = 5;
const int kFlagAdjacent = 0x01, kFlagOnAttack = 0x08, kFlagOnCounter = 0x10;
}  // namespace

bool IsAttackSlotUsable(const QMRCCombatValues& values, const QMRCCombatantPair& pair, bool movesFirst, int a,
                        int i) {
    if (a < 0 || a > 1 || i < 0 || i >= kArmamentSlots || !pair.IsSideValid(a)) return false;
    const CombatantRecord& me = pair.side[a];
    const CombatantRecord& other = pair.side[1 - a];
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!values.GetTroop(me.owner, me.index, troop, weapon)) return false;
    int targetClass = 3;
    if (!pair.IsSpecial(1 - a)) {
        TroopRecord* otherTroop;
        TroopWeapon otherWeapon;
        if (values.GetTroop(other.owner, other.index, otherTroop, otherWeapon)) targetClass = otherWeapon.targetClass;
    }
    const int distance = GetHexDistance(HexPos{me.column, me.row}, HexPos{other.column, other.row});
    const TroopArmament& arm = weapon.slots[i];
    if (!arm.present || !values.Troops().CanUseWeapons(me.owner, me.index) || troop->ammo[i] == 0 ||
        targetClass < 0 || targetClass >= kTargetClasses || arm.targetValue[targetClass] <= 0 ||
        arm.range < distance || arm.missileWeapon != 0)
        return false;
    if (!(arm.flags & (a == 0 ? kFlagOnAttack : kFlagOnCounter))) return false;
    if (a == 0 && movesFirst && !(arm.flags & kArmamentWhileMoving)) return false;
    if (arm.kind == kTorpedo) {
        const int cost = values.Host().GetTorpedoPathCost(me.owner, me.index, me.column, me.row, other.column,
                                                          other.row, arm.range);
        if (cost < 0 || cost > arm.range) return false;
    }
    if (distance == 1 && !(arm.flags & kFlagAdjacent)) return false;
    if (a == 1 && !values.Host().IsTroopSeenAt(me.country, other.owner, other.index, other.column, other.row))
        return false;
    return true;
}
