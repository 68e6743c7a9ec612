// Weapon modes and the refills of every troop when a map starts or a game is loaded.
#include <algorithm>

#include "gamedata/QMRCTroopRules.h"

void QMRCTroopRules::SetWeaponMode(int side, int index, int mode) {
    const Troop t = Find(side, index);
    if (!t || mode < 0 || mode >= kWeaponModes) return;
    t.record->weaponMode = static_cast<uint8_t>(mode);
    TroopWeapon target;
    const bool hasTarget = TransformTarget(t, target);
    for (int i = 0; i < kArmamentSlots; ++i) {
        int ammo = t.weapon->modes[mode].ammunition[i];
        if (hasTarget) ammo = std::max(ammo, target.modes[mode].ammunition[i]);
        t.record->ammo[i] = static_cast<uint8_t>(ammo);
    }
    t.record->fuel = static_cast<uint16_t>(t.weapon->modes[mode].fuel);
}

void QMRCTroopRules::RefillAllTroops() {
    for (int side = 0; side < QMRCTroopTables::kCountries; ++side) {
        const int used = map_.troops.GetUsedCount(side);
        for (int index = 0; index < used; ++index) {
            const Troop t = Find(side, index);
            if (!t || t.record->IsEmpty()) continue;
            const int members = std::max(0, std::min(t.weapon->membersPerTroop, TroopRecord::kMaxMembers));
            for (int i = 0; i < TroopRecord::kMaxMembers; ++i) {
                uint8_t& m = t.record->members[i];
                m = i < members && m != 0 ? static_cast<uint8_t>(t.weapon->strengthPerMember) : 0;
            }
            SetWeaponMode(side, index, t.record->weaponMode < kWeaponModes ? t.record->weaponMode : 0);
            t.record->memberComplement = static_cast<uint8_t>(t.record->CountMembers());
        }
    }
}

void QMRCTroopRules::ClampTroopsToWeapons() {
    for (int side = 0; side < QMRCTroopTables::kCountries; ++side) {
        const int used = map_.troops.GetUsedCount(side);
        for (int index = 0; index < used; ++index) {
            const Troop t = Find(side, index);
            if (!t || t.record->IsEmpty()) continue;
            const int members = std::max(0, std::min(t.weapon->membersPerTroop, TroopRecord::kMaxMembers));
            for (int i = 0; i < TroopRecord::kMaxMembers; ++i) {
                uint8_t& m = t.record->members[i];
                if (i >= members)
                    m = 0;
                else if (m > t.weapon->strengthPerMember)
                    m = static_cast<uint8_t>(t.weapon->strengthPerMember);
            }
            for (int i = 0; i < kArmamentSlots; ++i) {
                const int most = GetMaxSlotAmmo(side, index, i);
                if (t.record->ammo[i] > most) t.record->ammo[i] = static_cast<uint8_t>(most);
            }
            const int fuel = Mode(t).fuel;
            if (t.record->fuel > fuel) t.record->fuel = static_cast<uint16_t>(fuel);
        }
    }
}

int QMRCTroopRules::FindCargoOfClass(int side, int index, int unitClass) const {
    const TroopRecord* carrier = map_.troops.GetTroop(side, index);
    if (!carrier) return 0;
    for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
        int cargoSide = side;
        const int ref = carrier->GetCargo(e, cargoSide);
        if (ref == 0) continue;
        const Troop cargo = Find(cargoSide, ref - 1);
        if (cargo && cargo.weapon->unitClass == unitClass) return carrier->cargo[e];
    }
    return 0;
}
