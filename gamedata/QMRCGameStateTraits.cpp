// The terrain and weapon values of the master data, in the forms the map and troop rules
// read them (LandTraits, TroopWeapon).
#include <cstring>

#include "gamedata/QMRCGameState.h"

bool QMRCGameState::GetLandTraits(int landType, LandTraits& out) const {
    const LandRecord* land = FindLand(landType);
    if (!land) return false;
    out = LandTraits();
    out.kind = land->kind;
    out.flags = land->flags;
    out.mineFlags = land->mineFlags;
    for (int t = 0; t < kMoveTypes; ++t) out.moveCost[t] = land->moveCost[t];
    for (int t = 0; t < kMoveTypes; ++t) out.defence[t] = land->defence[t];
    out.durability = land->durability;
    out.reinforcedDurability = land->reinforcedDurability;
    out.captureDurability = land->captureDurability;
    out.image = land->image;
    out.storageCapacity = land->storage;
    out.fuelSupplyMask = land->fuelMask;
    out.ammunitionSupplyMask = land->ammunitionMask;
    out.replenishMask = land->replenishMask;
    out.repairMask = land->repairMask;
    out.income = land->income;
    return true;
}

bool QMRCGameState::GetTroopWeapon(int weaponId, TroopWeapon& out) const {
    const WeaponRecord* w = FindWeapon(weaponId);
    if (!w) return false;
    out = TroopWeapon();
    out.id = w->id;
    out.altitude = w->altitude;
    out.moveType = w->moveType;
    out.unitClass = w->unitClass;
    out.craftCategory = w->GetCraftCategory();
    out.membersPerTroop = w->members;
    out.strengthPerMember = w->memberStrength;
    out.flags = w->flags;
    out.nightPercent = w->nightPercent;
    for (int layer = 0; layer < AltitudeLayerCount; ++layer) out.sight[layer] = w->sight[layer];
    std::memcpy(out.carry.classMask, w->carryClass, sizeof out.carry.classMask);
    std::memcpy(out.carry.capacity, w->carryMembers, sizeof out.carry.capacity);
    out.carriedBy = w->carriedBy;
    out.supplyFlags = w->supplyFlags;
    out.pricePerMember = w->price;
    for (int m = 0; m < WeaponModeCount; ++m) {
        for (int k = 0; k < ArmamentSlotCount; ++k) out.modes[m].ammunition[k] = w->modes[m].ammunition[k];
        out.modes[m].move = w->modes[m].move;
        out.modes[m].halfFuelMove = w->modes[m].fastMove;
        out.modes[m].fuel = w->modes[m].fuel;
        out.modes[m].ecmEvasion = w->modes[m].ecmEvasion;
    }
    out.transformTarget = w->transformTarget;
    out.targetClass = w->GetTargetClass();
    out.basicTargetClass = w->GetTargetClassBasic();
    for (int c = 0; c < DefenceClassCount && c < 7; ++c) out.defence[c] = w->defence[c];
    out.ecmRadius = w->ecmRadius;
    for (int layer = 0; layer < AltitudeLayerCount; ++layer) out.intercept[layer] = w->intercept[layer];
    out.moveGroup = w->GetMoveGroup();
    out.defaultMode = w->defaultMode;
    out.moveSound = w->moveSound;
    for (int k = 0; k < ArmamentSlotCount; ++k) {
        TroopArmament& slot = out.slots[k];
        const ArmamentRecord* a = w->GetSlotArmament(*this, k);
        slot.present = a != nullptr;
        slot.kind = w->GetSlotKindOrLinked(*this, k);
        if (!a) continue;
        slot.range = a->range;
        slot.flags = a->flags;
        for (int t = 0; t < TargetClassCount; ++t) slot.targetValue[t] = a->attack[t];
        slot.price = a->shotPrice;
        slot.usable = a->missileWeapon;
        slot.hitDamage = a->hitDamage;
        slot.shots = w->GetSlotShots(k);
        slot.buildingDamage = a->buildingDamage;
        slot.missileWeapon = w->IsMissileSlot(*this, k) ? a->missileWeapon : 0;
        slot.reload = a->reload;
    }
    return true;
}
