#include "gamedata/TroopRecord.h"

#include <cstring>

#include "gamedata/BuildingStorage.h"
#include "gamedata/QMRCLegacyWeaponIds.h"

int TroopRecord::SumMemberStrength() const {
    int sum = 0;
    for (int i = 0; i < kMaxMembers; ++i) sum += members[i];
    return sum;
}

int TroopRecord::CountMembers() const {
    int count = 0;
    for (int i = 0; i < kMaxMembers; ++i)
        if (members[i] != 0) ++count;
    return count;
}

int TroopRecord::GetCarrySize(int membersPerTroop, int strengthPerMember) const {
    if (membersPerTroop == 1) {
        if (strengthPerMember <= 0) return members[0] ? 10 : 0;  // no full strength to scale by
        return (members[0] * 10 + strengthPerMember - 1) / strengthPerMember;
    }
    if (membersPerTroop <= 0) return 0;
    return CountMembers() * 10 / membersPerTroop;
}

int TroopRecord::GetCargo(int entry, int& side) const {
    if (entry < 0 || entry >= kCargoEntries) return 0;
    const uint16_t value = cargo[entry];
    if (value & kNeutralCargo) side = 8;
    return value & 0x7FFF;
}

void TroopRecord::SetCargo(int entry, int index) {
    if (entry >= 0 && entry < kCargoEntries) cargo[entry] = static_cast<uint16_t>((index + 1) & 0x7FFF);
}

void TroopRecord::SetNeutralCargo(int entry, int index) {
    if (entry >= 0 && entry < kCargoEntries)
        cargo[entry] = static_cast<uint16_t>(((index + 1) & 0x7FFF) | kNeutralCargo);
}

void TroopRecord::ClearCargo(int entry) {
    if (entry >= 0 && entry < kCargoEntries) cargo[entry] = 0;
}

bool TroopRecord::CarriesNeutralTroop() const {
    for (int i = 0; i < kCargoEntries; ++i)
        if (cargo[i] & kNeutralCargo) return true;
    return false;
}

bool TroopRecord::PutCargo(int index, bool neutral) {
    for (int i = 0; i < kCargoEntries; ++i) {
        if (cargo[i] != 0) continue;
        if (neutral)
            SetNeutralCargo(i, index);
        else
            SetCargo(i, index);
        flags |= kCarries;
        return true;
    }
    return false;
}

void TroopRecord::UnloadTroop(int side, int index, int carrierSide) {
    bool anyLeft = false;
    for (int i = 0; i < kCargoEntries; ++i) {
        int entrySide = carrierSide;
        const int ref = GetCargo(i, entrySide);
        if (ref == 0) continue;
        if (ref == index + 1 && entrySide == side)
            cargo[i] = 0;
        else
            anyLeft = true;
    }
    if (!anyLeft) flags &= static_cast<uint16_t>(~kCarries);
}

void TroopRecord::ClearCounters() { std::memset(orders, 0, sizeof(orders)); }

void TroopRecord::ClearAutoMove() {
    autoMove = 0;
    zero119 = 0;
    std::memset(waypoints, 0, sizeof(waypoints));
    waypointCount = 0;
    autoTargetKind = 0;
    autoTargetColumn = 0;
    autoTargetRow = 0;
    followValue = 0;
}

void TroopRecord::AddExperience(int amount) {
    int value = experience + amount;
    if (value < 0) value = 0;
    if (value > kMaxExperience) value = kMaxExperience;
    experience = static_cast<uint16_t>(value);
}

// Buildings ---------------------------------------------------------------------------------

int BuildingRecord::CountStoredTroops() const {
    int count = 0;
    for (int i = 0; i < kStorageSlots; ++i)
        if (storage[i].side != 0) ++count;
    return count;
}

bool BuildingRecord::HasFreeStorage(int capacity) const {
    capacity = UsableStorage(capacity);
    for (int i = 0; i < capacity; ++i)
        if (storage[i].side == 0) return true;
    return false;
}

bool BuildingRecord::StoreTroop(int side, int index, int capacity) {
    capacity = UsableStorage(capacity);
    for (int i = 0; i < capacity; ++i) {
        if (storage[i].side != 0) continue;
        storage[i].side = static_cast<uint16_t>(side + 1);
        storage[i].index = static_cast<uint16_t>(index);
        return true;
    }
    return false;
}

void BuildingRecord::RemoveStoredTroop(int side, int index) {
    for (int i = 0; i < kStorageSlots; ++i) {
        if (storage[i].side == side + 1 && storage[i].index == index) {
            storage[i].side = 0;
            storage[i].index = 0;
            return;
        }
    }
}

int BuildingRecord::GetProductId() const {
    const int id = weapon;
    if (id == 0 || id >= 4000) return id;
    return ConvertLegacyMissileProduct(id);  // maps of older versions numbered them from 738
}
