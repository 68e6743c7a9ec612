// The troop tables of one game: 1000 troops per side (countries 0-7 and the civilian side
// 8), 1000 missiles per country (reached as side 100 + country), and the 100 latest
// destroyed troops of each country.
#pragma once
#include <functional>
#include <vector>

#include "gamedata/TroopRecord.h"

class QMRCTroopTables {
public:
    static const int kSides = 9;
    static const int kCountries = 8;
    static const int kSlots = 1000;
    static const int kDestroyedSlots = 100;
    static const int kMissileSideBase = 100;
    // A carrier and everything aboard it, at every depth, hold at most this many troops.
    static const int kMaxCarryChain = 35;

    QMRCTroopTables();
    QMRCTroopTables(const QMRCTroopTables&) = delete;
    QMRCTroopTables& operator=(const QMRCTroopTables&) = delete;

    void ClearAll();

    // Null for a side or index outside the tables, so numbers from a file never reach past.
    // Inline: the rules ask for troops in their innermost loops.
    TroopRecord* GetTroop(int side, int index) {
        if (index < 0 || index >= kSlots) return nullptr;
        if (side >= 0 && side < kSides) return &troops_[side][index];
        const int country = side - kMissileSideBase;
        if (country >= 0 && country < kCountries) return &missiles_[country][index];
        return nullptr;
    }
    const TroopRecord* GetTroop(int side, int index) const {
        return const_cast<QMRCTroopTables*>(this)->GetTroop(side, index);
    }

    int GetUsedCount(int side) const {
        if (side >= 0 && side < kSides) return usedCounts_[side];
        const int country = side - kMissileSideBase;
        if (country >= 0 && country < kCountries) return missileCounts_[country];
        return 0;
    }
    void SetUsedCount(int side, int count);  // kept within 0 and 1000
    // Into the first empty slot below the used count, else at the end; -1 when full.
    int AddTroop(int side, const TroopRecord& troop);

    int CountTroops(int side) const;
    int CountTroopsOnMap(int side) const;
    int CountSideMembers(int side) const;
    bool HasGoalTroop(int side) const;

    // Every troop aboard a carrier at every depth, each once, even in a damaged table
    // where cargo references loop.
    void ForEachAboard(int carrierSide, int carrierIndex,
                       const std::function<void(int side, int index, TroopRecord&)>& visit);
    // Empties the troop and, before it, every troop aboard it at every depth (a damaged
    // table's loop stops at the carry chain's limit). `removing`, when given, sees each
    // troop just before it is emptied.
    void RemoveWithCargo(int side, int index,
                         const std::function<void(int side, int index, TroopRecord&)>& removing = nullptr);
    int CountNestedCargo(int side, int index);
    bool IsAboard(int carrierSide, int carrierIndex, int side, int index);
    // The cargo is already aboard, or the chain stays within the limit with it.
    bool CargoCountOk(int cargoSide, int cargoIndex, int carrierSide, int carrierIndex);
    // Every troop aboard takes the carrier's column and row.
    void MoveCargoAlong(int side, int index);
    // The outermost carrier of a carried troop (the troop itself when not carried).
    void GetOutermostCarrier(int side, int index, int& outSide, int& outIndex) const;

    // The side's troop list: (index x 65536 + side) for every slot below the used count,
    // sorted by one of the troop list's ten keys (`less` compares two entries; a key outside
    // 0-9 keeps the table order). Reversing turns the leading run of troops on the map
    // around, or the whole list for key 0.
    using TroopListLess = std::function<bool(int a, int b)>;
    void BuildSideTroopList(int side, int key, bool reverse, const TroopListLess& less);
    const std::vector<int>& GetSideTroopList(int side) const {
        return sideLists_[side >= 0 && side < kSides ? side : 0];
    }
    int GetSideTroopListKey(int side) const {
        return side >= 0 && side < kSides ? sideListKeys_[side] : 0;
    }

    DestroyedTroopRecord* GetDestroyedTroop(int country, int entry);
    // Fills the first free entry; a full list drops its oldest entry.
    void AddDestroyedTroop(int country, const TroopRecord& troop, int turn, int seenBy);

private:
    std::vector<TroopRecord> troops_[kSides];
    std::vector<TroopRecord> missiles_[kCountries];
    int usedCounts_[kSides] = {};
    int missileCounts_[kCountries] = {};
    std::vector<DestroyedTroopRecord> destroyed_[kCountries];
    std::vector<int> sideLists_[kSides];
    int sideListKeys_[kSides] = {};
};
