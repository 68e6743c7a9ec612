#include "gamedata/QMRCTroopRules.h"

#include <algorithm>

namespace {

const int kArmamentFlag4 = 0x04;

bool IsFlyingMissile(int kind) {
    return kind == kArmamentCruiseMissile || kind == kArmamentBallisticMissile;
}

}  // namespace

QMRCTroopRules::Troop QMRCTroopRules::Find(int side, int index) const {
    Troop t;
    TroopRecord* record = map_.troops.GetTroop(side, index);
    t.weapon = record ? game_.FindTroopWeapon(record->weaponId) : nullptr;
    if (t.weapon) t.record = record;
    return t;
}

const TroopWeaponMode& QMRCTroopRules::Mode(const Troop& t) const {
    const int mode = t.record->weaponMode;
    return t.weapon->modes[mode < kWeaponModes ? mode : 0];  // the mode byte comes from files
}

bool QMRCTroopRules::TransformTarget(const Troop& t, TroopWeapon& out) const {
    return t.weapon->transformTarget != 0 && game_.GetTroopWeapon(t.weapon->transformTarget - 1, out);
}

// Armaments --------------------------------------------------------------------------------

bool QMRCTroopRules::CanUseWeapons(int side, int index) const {
    const TroopRecord* troop = map_.troops.GetTroop(side, index);
    if (!troop) return false;
    return !(game_.Board().GetRuleOption(RuleSwitchId::Fatigue) != 0 && troop->IsWornOut());
}

bool QMRCTroopRules::CanAttackClass(int side, int index, int targetClass) const {
    const Troop t = Find(side, index);
    if (!t || !CanUseWeapons(side, index) || targetClass < 0 || targetClass >= kTargetClasses)
        return false;
    for (int i = 0; i < kArmamentSlots; ++i) {
        const TroopArmament& a = t.weapon->slots[i];
        if (a.present && t.record->ammo[i] > 0 && a.targetValue[targetClass] > 0) return true;
    }
    return false;
}

bool QMRCTroopRules::AttackSlotQualifies(const Troop& t, int slot, int targetClass,
                                         int whileMoving, int required, int excluded) const {
    const TroopArmament& a = t.weapon->slots[slot];
    if (whileMoving == 1) required |= kArmamentWhileMoving;
    return a.present && !IsFlyingMissile(a.kind) && t.record->ammo[slot] > 0 &&
           (a.flags & required) == required && (a.flags & excluded) == 0 &&
           a.targetValue[targetClass] > 0;
}

int QMRCTroopRules::GetBestAttackRange(int side, int index, int targetClass, int whileMoving,
                                       int required, int excluded) const {
    const Troop t = Find(side, index);
    if (!t || !CanUseWeapons(side, index) || targetClass < 0 || targetClass >= kTargetClasses)
        return 0;
    int best = 0;
    for (int i = 0; i < kArmamentSlots; ++i)
        if (AttackSlotQualifies(t, i, targetClass, whileMoving, required, excluded))
            best = std::max(best, t.weapon->slots[i].range);
    return best;
}

int QMRCTroopRules::GetRangeNotWhileMoving(int side, int index, int targetClass) const {
    return GetBestAttackRange(side, index, targetClass, 0, 0, kArmamentWhileMoving);
}

int QMRCTroopRules::GetRangeWhileMoving(int side, int index, int targetClass) const {
    return GetBestAttackRange(side, index, targetClass, 1, 0, 0);
}

int QMRCTroopRules::GetRangeWithFlag4(int side, int index, int targetClass, int whileMoving) const {
    return GetBestAttackRange(side, index, targetClass, whileMoving, kArmamentFlag4, 0);
}

int QMRCTroopRules::GetRangeWithoutFlag4(int side, int index, int targetClass,
                                         int whileMoving) const {
    return GetBestAttackRange(side, index, targetClass, whileMoving, 0, kArmamentFlag4);
}

int QMRCTroopRules::FindAttackSlot(int side, int index, int targetClass, int minimumRange,
                                   int whileMoving, int required, int excluded) const {
    const Troop t = Find(side, index);
    if (!t || !CanUseWeapons(side, index) || targetClass < 0 || targetClass >= kTargetClasses)
        return -1;
    for (int i = 0; i < kArmamentSlots; ++i)
        if (AttackSlotQualifies(t, i, targetClass, whileMoving, required, excluded) &&
            t.weapon->slots[i].range >= minimumRange)
            return i;
    return -1;
}

int QMRCTroopRules::GetRangeOfKind(int side, int index, int kind, bool whileMovingOnly) const {
    const Troop t = Find(side, index);
    if (!t || !CanUseWeapons(side, index)) return 0;
    int best = 0;
    for (int i = 0; i < kArmamentSlots; ++i) {
        const TroopArmament& a = t.weapon->slots[i];
        if (!a.present || a.kind != kind || t.record->ammo[i] == 0) continue;
        if (whileMovingOnly && !(a.flags & kArmamentWhileMoving)) continue;
        best = std::max(best, a.range);
    }
    return best;
}

bool QMRCTroopRules::ListUsableSlots(int side, int index, bool skipReloading,
                                     std::vector<int>& slots, bool whileMovingOnly) const {
    const Troop t = Find(side, index);
    if (!t || !CanUseWeapons(side, index)) return false;
    bool any = false;
    for (int i = 0; i < kArmamentSlots; ++i) {
        if (!SlotUsable(t, i, skipReloading, whileMovingOnly)) continue;
        slots.push_back(i);
        any = true;
    }
    return any;
}

bool QMRCTroopRules::HasUsableSlot(int side, int index, bool skipReloading, bool whileMovingOnly) const {
    const Troop t = Find(side, index);
    if (!t || !CanUseWeapons(side, index)) return false;
    for (int i = 0; i < kArmamentSlots; ++i)
        if (SlotUsable(t, i, skipReloading, whileMovingOnly)) return true;
    return false;
}

bool QMRCTroopRules::SlotUsable(const Troop& t, int slot, bool skipReloading, bool whileMovingOnly) const {
    const TroopArmament& a = t.weapon->slots[slot];
    if (!a.present || t.record->ammo[slot] == 0 || a.usable < 1) return false;
    if (skipReloading && t.record->reloadCountdown[slot] != 0) return false;
    return !whileMovingOnly || (a.flags & kArmamentWhileMoving);
}

int QMRCTroopRules::GetMinSlotValue(int side, int index) const {
    const TroopRecord* troop = map_.troops.GetTroop(side, index);
    if (!troop || !CanUseWeapons(side, index)) return 0;
    int least = 0;
    for (int i = 0; i < kArmamentSlots; ++i) {
        const int v = troop->reloadCountdown[i];
        if (v != 0 && (least == 0 || v < least)) least = v;
    }
    return least;
}

int QMRCTroopRules::GetEcmSlot(int side, int index) const {
    const Troop t = Find(side, index);
    if (!t || !CanUseWeapons(side, index)) return -1;
    for (int i = 0; i < kArmamentSlots; ++i)
        if (t.weapon->slots[i].present && t.weapon->slots[i].kind == kArmamentEcm &&
            t.record->ammo[i] > 0)
            return i;
    return -1;
}

int QMRCTroopRules::GetSelfDestructSlot(int side, int index) const {
    const Troop t = Find(side, index);
    if (!t || !CanUseWeapons(side, index)) return -1;
    for (int i = kArmamentSlots - 1; i >= 0; --i)
        if (t.weapon->slots[i].present && t.weapon->slots[i].kind == kArmamentSelfDestruct &&
            t.record->ammo[i] > 0)
            return i;
    return -1;
}

// Sight and movement -----------------------------------------------------------------------

int QMRCTroopRules::GetSightRange(int side, int index, int layer) const {
    const Troop t = Find(side, index);
    if (!t) return 0;
    if (t.record->jammedBy != 0) return 1;
    int sight = 0;
    if (game_.Board().GetRuleOption(RuleSwitchId::LayeredSearch) != 0)
        sight = layer >= 0 && layer < 6 ? t.weapon->sight[layer] : 0;
    else
        sight = t.weapon->MaxSight();
    if (game_.IsNight()) {
        sight = sight * t.weapon->nightPercent / 100;
        if (sight <= 0) sight = 1;
    }
    return sight;
}

void QMRCTroopRules::GetSightRanges(int side, int index, int (&out)[6]) const {
    const Troop t = Find(side, index);
    const bool layered = game_.Board().GetRuleOption(RuleSwitchId::LayeredSearch) != 0;
    const bool night = game_.IsNight();
    for (int layer = 0; layer < 6; ++layer) {
        int sight = 0;
        if (!t) {
            sight = 0;
        } else if (t.record->jammedBy != 0) {
            sight = 1;
        } else {
            sight = layered ? t.weapon->sight[layer] : t.weapon->MaxSight();
            if (night) {
                sight = sight * t.weapon->nightPercent / 100;
                if (sight <= 0) sight = 1;
            }
        }
        out[layer] = sight;
    }
}

int QMRCTroopRules::GetAttackValue(int side, int index, int slot, int targetClass) const {
    const Troop t = Find(side, index);
    if (!t || slot < 0 || slot >= kArmamentSlots || targetClass < 0 ||
        targetClass >= kTargetClasses)
        return 0;
    int value = t.weapon->slots[slot].targetValue[targetClass];
    if (value > 0 && game_.IsNight()) value = std::max(1, value * t.weapon->nightPercent / 100);
    return value;
}

int QMRCTroopRules::GetMovePoints(int side, int index) const {
    const Troop t = Find(side, index);
    return t ? std::min<int>(Mode(t).move, t.record->fuel) : 0;
}

int QMRCTroopRules::GetHalfFuelMove(int side, int index) const {
    const Troop t = Find(side, index);
    return t ? std::min<int>(Mode(t).halfFuelMove, t.record->fuel / 2) : 0;
}
