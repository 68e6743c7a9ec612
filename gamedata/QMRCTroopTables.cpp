#include "gamedata/QMRCTroopTables.h"

#include <algorithm>
#include <bitset>
#include <cstring>

namespace {

TroopRecord ZeroTroop() {
    TroopRecord t;
    std::memset(&t, 0, sizeof(t));
    return t;
}

}  // namespace

QMRCTroopTables::QMRCTroopTables() {
    for (auto& table : troops_) table.assign(kSlots, ZeroTroop());
    for (auto& table : missiles_) table.assign(kSlots, ZeroTroop());
    for (auto& list : destroyed_) list.resize(kDestroyedSlots);
    ClearAll();
}

void QMRCTroopTables::ClearAll() {
    for (auto& table : troops_) std::memset(table.data(), 0, table.size() * sizeof(TroopRecord));
    for (auto& table : missiles_) std::memset(table.data(), 0, table.size() * sizeof(TroopRecord));
    for (auto& list : destroyed_)
        std::memset(list.data(), 0, list.size() * sizeof(DestroyedTroopRecord));
    std::memset(usedCounts_, 0, sizeof(usedCounts_));
    std::memset(missileCounts_, 0, sizeof(missileCounts_));
}

void QMRCTroopTables::SetUsedCount(int side, int count) {
    if (count < 0) count = 0;
    if (count > kSlots) count = kSlots;
    if (side >= 0 && side < kSides) {
        usedCounts_[side] = count;
        return;
    }
    const int country = side - kMissileSideBase;
    if (country >= 0 && country < kCountries) missileCounts_[country] = count;
}

int QMRCTroopTables::AddTroop(int side, const TroopRecord& troop) {
    const int used = GetUsedCount(side);
    for (int i = 0; i < used; ++i) {
        TroopRecord* slot = GetTroop(side, i);
        if (slot && slot->IsEmpty()) {
            *slot = troop;
            return i;
        }
    }
    TroopRecord* slot = GetTroop(side, used);
    if (!slot) return -1;  // a table of 1000 troops, or no such side
    *slot = troop;
    SetUsedCount(side, used + 1);
    return used;
}

int QMRCTroopTables::CountTroops(int side) const {
    if (side < 0 || side >= kSides) return 0;
    int count = 0;
    for (int i = 0; i < usedCounts_[side]; ++i)
        if (!troops_[side][i].IsEmpty()) ++count;
    return count;
}

int QMRCTroopTables::CountTroopsOnMap(int side) const {
    if (side < 0 || side >= kSides) return 0;
    int count = 0;
    for (int i = 0; i < usedCounts_[side]; ++i)
        if (troops_[side][i].IsOnMap()) ++count;
    return count;
}

int QMRCTroopTables::CountSideMembers(int side) const {
    if (side < 0 || side >= kSides) return 0;
    int count = 0;
    for (int i = 0; i < usedCounts_[side]; ++i)
        if (troops_[side][i].IsOnMap()) count += troops_[side][i].CountMembers();
    return count;
}

bool QMRCTroopTables::HasGoalTroop(int side) const {
    if (side < 0 || side >= kSides) return false;
    for (int i = 0; i < usedCounts_[side]; ++i)
        if (troops_[side][i].condition & TroopRecord::kConditionTransport) return true;
    return false;
}

void QMRCTroopTables::ForEachAboard(int carrierSide, int carrierIndex,
                                    const std::function<void(int, int, TroopRecord&)>& visit) {
    if (carrierSide < 0 || carrierSide >= kSides || !GetTroop(carrierSide, carrierIndex)) return;
    // Cargo entries come from files; a visited set keeps a looping chain finite. Most
    // carriers carry nothing, so the list of carriers still to open starts empty.
    std::bitset<kSides * kSlots> seen;
    seen[carrierSide * kSlots + carrierIndex] = true;
    std::vector<std::pair<int, int>> pending;
    std::pair<int, int> carrier{carrierSide, carrierIndex};
    for (;;) {
        const TroopRecord* record = GetTroop(carrier.first, carrier.second);
        for (int e = 0; e < TroopRecord::kCargoEntries; ++e) {
            int side = carrier.first;
            const int ref = record->GetCargo(e, side);
            if (ref == 0 || ref > kSlots) continue;
            const int index = ref - 1;
            if (seen[side * kSlots + index]) continue;
            seen[side * kSlots + index] = true;
            visit(side, index, *GetTroop(side, index));
            pending.push_back({side, index});
        }
        if (pending.empty()) return;
        carrier = pending.back();
        pending.pop_back();
    }
}

int QMRCTroopTables::CountNestedCargo(int side, int index) {
    int count = 0;
    ForEachAboard(side, index, [&](int, int, TroopRecord&) { ++count; });
    return count;
}

bool QMRCTroopTables::IsAboard(int carrierSide, int carrierIndex, int side, int index) {
    bool found = false;
    ForEachAboard(carrierSide, carrierIndex, [&](int s, int i, TroopRecord&) {
        if (s == side && i == index) found = true;
    });
    return found;
}

bool QMRCTroopTables::CargoCountOk(int cargoSide, int cargoIndex, int carrierSide,
                                   int carrierIndex) {
    if (IsAboard(carrierSide, carrierIndex, cargoSide, cargoIndex)) return true;
    return CountNestedCargo(cargoSide, cargoIndex) + CountNestedCargo(carrierSide, carrierIndex) +
               1 <= kMaxCarryChain;
}

void QMRCTroopTables::MoveCargoAlong(int side, int index) {
    const TroopRecord* carrier = GetTroop(side, index);
    if (!carrier) return;
    const uint8_t column = carrier->column;
    const uint8_t row = carrier->row;
    ForEachAboard(side, index, [&](int, int, TroopRecord& troop) {
        troop.column = column;
        troop.row = row;
    });
}

void QMRCTroopTables::GetOutermostCarrier(int side, int index, int& outSide,
                                          int& outIndex) const {
    outSide = side;
    outIndex = index;
    // A chain longer than the limit can only be a loop in damaged data.
    for (int step = 0; step <= kMaxCarryChain; ++step) {
        const TroopRecord* troop = GetTroop(outSide, outIndex);
        if (!troop || !troop->HasFlag(TroopRecord::kCarried)) return;
        const int carrierSide = troop->carrierSide - 1;
        const int carrierIndex = troop->carrierRef - 1;
        if (!GetTroop(carrierSide, carrierIndex) || carrierSide >= kSides) return;
        outSide = carrierSide;
        outIndex = carrierIndex;
    }
}

DestroyedTroopRecord* QMRCTroopTables::GetDestroyedTroop(int country, int entry) {
    if (country < 0 || country >= kCountries || entry < 0 || entry >= kDestroyedSlots)
        return nullptr;
    return &destroyed_[country][entry];
}

void QMRCTroopTables::AddDestroyedTroop(int country, const TroopRecord& troop, int turn,
                                        int seenBy) {
    if (country < 0 || country >= kCountries) return;
    std::vector<DestroyedTroopRecord>& list = destroyed_[country];
    int slot = -1;
    for (int i = 0; i < kDestroyedSlots; ++i) {
        if (list[i].IsFree()) {
            slot = i;
            break;
        }
    }
    if (slot < 0) {
        std::memmove(&list[0], &list[1], (kDestroyedSlots - 1) * sizeof(DestroyedTroopRecord));
        slot = kDestroyedSlots - 1;
    }
    DestroyedTroopRecord& entry = list[slot];
    std::memset(&entry, 0, sizeof(entry));
    entry.turn = static_cast<uint8_t>(turn);
    entry.serial = static_cast<uint8_t>(troop.serial & 0xFF);
    std::memcpy(entry.name, troop.name, sizeof(entry.name));
    entry.value33 = troop.value33;
    entry.weaponId = troop.weaponId;
    entry.column = troop.column;
    entry.row = troop.row;
    entry.seenBy = static_cast<uint8_t>(seenBy);
    entry.inUse = 1;
}

void QMRCTroopTables::BuildSideTroopList(int side, int key, bool reverse, const TroopListLess& less) {
    if (side < 0 || side >= kSides) return;
    std::vector<int>& list = sideLists_[side];
    list.clear();
    for (int i = 0; i < usedCounts_[side]; ++i) list.push_back(i * 65536 + side);
    sideListKeys_[side] = key;
    if (key >= 0 && key <= 9 && less) std::stable_sort(list.begin(), list.end(), less);
    if (!reverse) return;
    size_t run = list.size();
    if (key != 0) {
        run = 0;
        while (run < list.size() && troops_[side][list[run] / 65536].IsOnMap()) ++run;
    }
    std::reverse(list.begin(), list.begin() + run);
}
