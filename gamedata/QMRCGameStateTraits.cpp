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

const TroopWeapon* QMRCGameState::FindTroopWeapon(int weaponId) const {
    const WeaponRecord* w = FindWeapon(weaponId);
    if (!w) return nullptr;
    const size_t position = static_cast<size_t>(w - weapons.data());
    const uint32_t edits = masterEdits_.load(std::memory_order_acquire);
    TroopWeaponEntry* kept = position < troopWeapons_.size() ? troopWeapons_[position].get() : nullptr;
    // No edit ended since the copies were compared, and the record is where it was.
    if (kept && kept->checkedAt.load(std::memory_order_relaxed) == edits && kept->sources.weapon == w)
        return &kept->values;
    const TroopWeaponSources sources = FindTroopWeaponSources(*w);
    if (kept && SameSources(*kept, sources)) {
        kept->checkedAt.store(edits, std::memory_order_relaxed);
        return &kept->values;
    }
    // Put in or edited after the tables loaded: tests and the editor change records while no
    // other thread reads them, so only the writers meet here.
    std::lock_guard<std::mutex> hold(troopWeaponsLock_);
    if (position >= troopWeapons_.size()) troopWeapons_.resize(position + 1);
    std::unique_ptr<TroopWeaponEntry>& entry = troopWeapons_[position];
    if (!entry) entry = std::make_unique<TroopWeaponEntry>();
    if (!SameSources(*entry, sources)) FillTroopWeaponEntry(*entry, sources);
    entry->checkedAt.store(edits, std::memory_order_relaxed);
    return &entry->values;
}

QMRCMasterRecordEdit<WeaponRecord> QMRCGameState::EditWeapon(int id) {
    return QMRCMasterRecordEdit<WeaponRecord>(const_cast<WeaponRecord*>(FindWeapon(id)), masterEdits_);
}

QMRCMasterRecordEdit<ArmamentRecord> QMRCGameState::EditArmament(int id) {
    return QMRCMasterRecordEdit<ArmamentRecord>(const_cast<ArmamentRecord*>(FindArmament(id)), masterEdits_);
}

bool QMRCGameState::GetTroopWeapon(int weaponId, TroopWeapon& out) const {
    const TroopWeapon* values = FindTroopWeapon(weaponId);
    if (!values) return false;
    out = *values;
    return true;
}

void QMRCGameState::BuildTroopWeapons() {
    std::lock_guard<std::mutex> hold(troopWeaponsLock_);
    troopWeapons_.clear();
    troopWeapons_.resize(weapons.size());
    for (size_t i = 0; i < weapons.size(); ++i) {
        troopWeapons_[i] = std::make_unique<TroopWeaponEntry>();
        FillTroopWeaponEntry(*troopWeapons_[i], FindTroopWeaponSources(weapons[i]));
    }
}

void QMRCGameState::FillTroopWeaponEntry(TroopWeaponEntry& entry, const TroopWeaponSources& sources) const {
    entry.sources = sources;
    entry.checkedAt.store(masterEdits_.load(std::memory_order_acquire), std::memory_order_relaxed);
    MakeTroopWeapon(sources, entry.values);
    // Byte copies: the comparison reads the bytes.
    std::memcpy(&entry.weapon, sources.weapon, sizeof(WeaponRecord));
    for (int k = 0; k < ArmamentSlotCount; ++k) {
        const ArmamentRecord* a = sources.own[k] ? sources.own[k] : sources.linked[k];
        if (a) std::memcpy(&entry.armaments[k], a, sizeof(ArmamentRecord));
    }
}

QMRCGameState::TroopWeaponSources QMRCGameState::FindTroopWeaponSources(const WeaponRecord& w) const {
    TroopWeaponSources sources;
    sources.weapon = &w;
    const WeaponRecord* target = w.GetTransformTarget(*this);
    for (int k = 0; k < ArmamentSlotCount; ++k) {
        sources.own[k] = w.GetSlotArmament(*this, k);
        if (!sources.own[k] && target && target != &w) sources.linked[k] = target->GetSlotArmament(*this, k);
    }
    return sources;
}

bool QMRCGameState::SameSources(const TroopWeaponEntry& entry, const TroopWeaponSources& now) {
    if (entry.sources.weapon != now.weapon || std::memcmp(&entry.weapon, now.weapon, sizeof(WeaponRecord)) != 0)
        return false;
    for (int k = 0; k < ArmamentSlotCount; ++k) {
        if (entry.sources.own[k] != now.own[k] || entry.sources.linked[k] != now.linked[k]) return false;
        const ArmamentRecord* a = now.own[k] ? now.own[k] : now.linked[k];
        if (a && std::memcmp(&entry.armaments[k], a, sizeof(ArmamentRecord)) != 0) return false;
    }
    return true;
}

void QMRCGameState::MakeTroopWeapon(const TroopWeaponSources& sources, TroopWeapon& out) const {
    const WeaponRecord* w = sources.weapon;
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
    out.severalModes = w->HasSeveralModes();
    out.moveSound = w->moveSound;
    for (int k = 0; k < ArmamentSlotCount; ++k) {
        TroopArmament& slot = out.slots[k];
        // As WeaponRecord::GetSlotKindOrLinked and IsMissileSlot, from the sources found.
        const ArmamentRecord* a = sources.own[k];
        slot.present = a != nullptr;
        slot.kind = a ? a->kind : sources.linked[k] ? sources.linked[k]->kind : kArmamentNone;
        if (!a) continue;
        slot.range = a->range;
        slot.flags = a->flags;
        for (int t = 0; t < TargetClassCount; ++t) slot.targetValue[t] = a->attack[t];
        slot.price = a->shotPrice;
        slot.usable = a->missileWeapon;
        slot.hitDamage = a->hitDamage;
        slot.shots = w->GetSlotShots(k);
        slot.buildingDamage = a->buildingDamage;
        const bool missile = a->kind == ArmamentCruiseMissile || a->kind == ArmamentBallisticMissile;
        slot.missileWeapon = missile ? a->missileWeapon : 0;
        slot.reload = a->reload;
    }
}
