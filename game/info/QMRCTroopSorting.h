// Sorting of the troop lists: one selection sort over a list of ids with a comparison that
// answers "may a stay before b", and the ten troop keys for a side's troops and for the
// campaign pool. Present troops always come before empty slots.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "gamedata/TroopRecord.h"
#include "gamedata/WeaponRecord.h"

class QMRCTroopTables;

// Selection sort: the comparison is called with the current best first; among ids it cannot
// tell apart the last one met is taken first (the sort is not stable).
template <typename Id, typename Compare>
void SortByComparator(std::vector<Id>& list, Compare&& mayStayBefore) {
    const size_t n = list.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        size_t at = i;
        for (size_t j = i + 1; j < n; ++j)
            if (!mayStayBefore(list[at], list[j])) at = j;
        if (at != i) std::swap(list[i], list[at]);
    }
}

using QMRCWeaponLookup = std::function<const WeaponRecord*(int weaponId)>;

// What the troop comparisons read of a list's ids.
class QMRCTroopSortView {
public:
    virtual ~QMRCTroopSortView() = default;
    // The troop an id names when it counts as present, else null.
    virtual const TroopRecord* Present(int id) const = 0;
    // The rank the state key orders by, and the last tie-break of equal keys (the serial
    // number in the game; the editor lists by slot and ranks reinforcements by turn).
    virtual int StateRank(const TroopRecord& troop) const;
    virtual int TieBreak(int id, const TroopRecord& troop) const;
    const WeaponRecord* Weapon(int weaponId) const { return weapons_ ? weapons_(weaponId) : nullptr; }

protected:
    explicit QMRCTroopSortView(QMRCWeaponLookup weapons) : weapons_(std::move(weapons)) {}

private:
    QMRCWeaponLookup weapons_;
};

// Ids (troop index << 16 | side): present are troops in play of a country's used slots.
class QMRCSideTroopSortView : public QMRCTroopSortView {
public:
    QMRCSideTroopSortView(const QMRCTroopTables& tables, QMRCWeaponLookup weapons)
        : QMRCTroopSortView(std::move(weapons)), tables_(tables) {}
    const TroopRecord* Present(int id) const override;

private:
    const QMRCTroopTables& tables_;
};

// Ids are pool indexes: present is every non-empty entry (not yet arrived ones too).
class QMRCPoolTroopSortView : public QMRCTroopSortView {
public:
    QMRCPoolTroopSortView(const TroopRecord* pool, int count, QMRCWeaponLookup weapons)
        : QMRCTroopSortView(std::move(weapons)), pool_(pool), count_(count) {}
    const TroopRecord* Present(int id) const override;

private:
    const TroopRecord* pool_;
    int count_;
};

using QMRCTroopComparison = bool (*)(const QMRCTroopSortView& view, int a, int b);

// The sort keys, in the order of the troop list's columns.
enum QMRCTroopSortKey {
    TroopSortSerial, TroopSortWeaponClass, TroopSortState, TroopSortPosition, TroopSortName,
    TroopSortWeaponName, TroopSortMembers, TroopSortExperience, TroopSortFatigue, TroopSortFuel,
    TroopSortKeyCount,
};

bool CompareTroopsBySerial(const QMRCTroopSortView& view, int a, int b);
bool CompareTroopsByWeaponClass(const QMRCTroopSortView& view, int a, int b);
bool CompareTroopsByState(const QMRCTroopSortView& view, int a, int b);
bool CompareTroopsByPosition(const QMRCTroopSortView& view, int a, int b);
bool CompareTroopsByName(const QMRCTroopSortView& view, int a, int b);
bool CompareTroopsByWeaponName(const QMRCTroopSortView& view, int a, int b);
bool CompareTroopsByUnitCount(const QMRCTroopSortView& view, int a, int b);
bool CompareTroopsByExperience(const QMRCTroopSortView& view, int a, int b);
bool CompareTroopsByFatigue(const QMRCTroopSortView& view, int a, int b);
bool CompareTroopsByFuel(const QMRCTroopSortView& view, int a, int b);

// The pool's keys: the same but for the state rank, which knows only aboard and carrying.
bool CompareDeployTroopsBySerial(const QMRCTroopSortView& view, int a, int b);
bool CompareDeployTroopsByWeaponClass(const QMRCTroopSortView& view, int a, int b);
bool CompareDeployTroopsByState(const QMRCTroopSortView& view, int a, int b);
bool CompareDeployTroopsByPosition(const QMRCTroopSortView& view, int a, int b);
bool CompareDeployTroopsByName(const QMRCTroopSortView& view, int a, int b);
bool CompareDeployTroopsByWeaponName(const QMRCTroopSortView& view, int a, int b);
bool CompareDeployTroopsByUnitCount(const QMRCTroopSortView& view, int a, int b);
bool CompareDeployTroopsByExperience(const QMRCTroopSortView& view, int a, int b);
bool CompareDeployTroopsByFatigue(const QMRCTroopSortView& view, int a, int b);
bool CompareDeployTroopsByFuel(const QMRCTroopSortView& view, int a, int b);

// The comparison of a key (0-9), or null for another key.
QMRCTroopComparison SideTroopComparison(int key);
QMRCTroopComparison PoolTroopComparison(int key);

// The state ranks the state key orders by.
int TroopStateRank(const TroopRecord& troop);
int PoolTroopStateRank(const TroopRecord& troop);

// A side's list: one id per used slot, sorted by the key. Descending turns the leading run
// of troops in play around (the whole list for the serial key), so that empty slots stay last.
void BuildSortedSideTroopList(const QMRCTroopTables& tables, const QMRCWeaponLookup& weapons, int side,
                              int key, bool descending, std::vector<int>& out);
// Sorts any list of the view's ids by the key; descending as above.
void SortTroopIds(const QMRCTroopSortView& view, int key, bool descending, std::vector<int>& out);
void BuildSortedPoolTroopList(const TroopRecord* pool, int count, const QMRCWeaponLookup& weapons,
                              int key, bool descending, std::vector<int>& out);
