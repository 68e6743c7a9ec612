// The troop list's sort keys.
#include "game/info/QMRCTroopSorting.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "gamedata/QMRCTroopTables.h"
#include "gamedata/TroopExperience.h"

namespace {

const int kSideMask = 0xFFFF;

// The presence step every comparison starts with: 1 a before b, 0 b before a, -1 both
// present (the key decides). Both absent keep the current best.
int PresenceOrder(const TroopRecord* a, const TroopRecord* b) {
    if (a && b) return -1;
    if (a) return 1;
    if (b) return 0;
    return 1;
}

template <typename Key>
bool ByKeyThenSerial(const QMRCTroopSortView& view, int a, int b, Key key) {
    const TroopRecord* ta = view.Present(a);
    const TroopRecord* tb = view.Present(b);
    const int presence = PresenceOrder(ta, tb);
    if (presence >= 0) return presence == 1;
    const long long ka = key(view, *ta), kb = key(view, *tb);
    if (ka != kb) return ka < kb;
    return view.TieBreak(a, *ta) < view.TieBreak(b, *tb);
}

bool ByText(const QMRCTroopSortView& view, int a, int b, bool weaponName) {
    const TroopRecord* ta = view.Present(a);
    const TroopRecord* tb = view.Present(b);
    const int presence = PresenceOrder(ta, tb);
    if (presence >= 0) return presence == 1;
    char na[40] = {}, nb[40] = {};
    if (weaponName) {
        const WeaponRecord* wa = view.Weapon(ta->weaponId);
        const WeaponRecord* wb = view.Weapon(tb->weaponId);
        if (wa) std::memcpy(na, wa->name, sizeof wa->name);
        if (wb) std::memcpy(nb, wb->name, sizeof wb->name);
    } else {
        std::memcpy(na, ta->name, sizeof ta->name);
        std::memcpy(nb, tb->name, sizeof tb->name);
    }
    return lstrcmpA(na, nb) < 0;
}

long long WeaponClass(const QMRCTroopSortView& view, const TroopRecord& t) {
    const WeaponRecord* w = view.Weapon(t.weaponId);
    return w ? w->unitClass : 0;
}
long long StateRank(const QMRCTroopSortView& view, const TroopRecord& t) { return view.StateRank(t); }
long long PoolStateRank(const QMRCTroopSortView&, const TroopRecord& t) { return PoolTroopStateRank(t); }
long long Serial(const QMRCTroopSortView&, const TroopRecord&) { return 0; }
long long Position(const QMRCTroopSortView&, const TroopRecord& t) { return t.column * 256 + t.row; }
long long Members(const QMRCTroopSortView&, const TroopRecord& t) { return t.CountMembers(); }
long long Experience(const QMRCTroopSortView&, const TroopRecord& t) { return GetExperienceRank(t.experience); }
long long Fatigue(const QMRCTroopSortView&, const TroopRecord& t) { return t.fatigue; }
long long Fuel(const QMRCTroopSortView&, const TroopRecord& t) { return t.fuel; }

}  // namespace

int QMRCTroopSortView::StateRank(const TroopRecord& troop) const { return TroopStateRank(troop); }
int QMRCTroopSortView::TieBreak(int, const TroopRecord& troop) const { return troop.serial; }

const TroopRecord* QMRCSideTroopSortView::Present(int id) const {
    const int side = id & kSideMask;
    const int index = (id >> 16) & kSideMask;
    if (side >= QMRCTroopTables::kCountries || index >= tables_.GetUsedCount(side)) return nullptr;
    const TroopRecord* troop = tables_.GetTroop(side, index);
    return troop && troop->IsOnMap() ? troop : nullptr;
}

const TroopRecord* QMRCPoolTroopSortView::Present(int id) const {
    if (!pool_ || id < 0 || id >= count_) return nullptr;
    return pool_[id].IsEmpty() ? nullptr : &pool_[id];
}

int TroopStateRank(const TroopRecord& t) {
    int rank = 0;
    if (t.HasFlag(TroopRecord::kProducing)) rank = 10;
    else if (t.HasFlag(TroopRecord::kStored)) rank = 2;
    else if (t.HasFlag(TroopRecord::kCarried)) rank = 4;
    else if (t.HasFlag(TroopRecord::kCarries)) rank = 6;
    if (t.HasFlag(TroopRecord::kActed)) rank = rank == 0 ? 8 : rank + 1;
    return rank;
}

int PoolTroopStateRank(const TroopRecord& t) {
    if (t.HasFlag(TroopRecord::kCarried)) return 4;
    if (t.HasFlag(TroopRecord::kCarries)) return 6;
    return 0;
}

bool CompareTroopsBySerial(const QMRCTroopSortView& v, int a, int b) { return ByKeyThenSerial(v, a, b, Serial); }
bool CompareTroopsByWeaponClass(const QMRCTroopSortView& v, int a, int b) {
    return ByKeyThenSerial(v, a, b, WeaponClass);
}
bool CompareTroopsByState(const QMRCTroopSortView& v, int a, int b) { return ByKeyThenSerial(v, a, b, StateRank); }
bool CompareTroopsByPosition(const QMRCTroopSortView& v, int a, int b) {
    return ByKeyThenSerial(v, a, b, Position);
}
bool CompareTroopsByName(const QMRCTroopSortView& v, int a, int b) { return ByText(v, a, b, false); }
bool CompareTroopsByWeaponName(const QMRCTroopSortView& v, int a, int b) { return ByText(v, a, b, true); }
bool CompareTroopsByUnitCount(const QMRCTroopSortView& v, int a, int b) { return ByKeyThenSerial(v, a, b, Members); }
bool CompareTroopsByExperience(const QMRCTroopSortView& v, int a, int b) {
    return ByKeyThenSerial(v, a, b, Experience);
}
bool CompareTroopsByFatigue(const QMRCTroopSortView& v, int a, int b) { return ByKeyThenSerial(v, a, b, Fatigue); }
bool CompareTroopsByFuel(const QMRCTroopSortView& v, int a, int b) { return ByKeyThenSerial(v, a, b, Fuel); }

// The pool view decides presence; only the state rank differs from the side lists.
bool CompareDeployTroopsBySerial(const QMRCTroopSortView& v, int a, int b) { return CompareTroopsBySerial(v, a, b); }
bool CompareDeployTroopsByWeaponClass(const QMRCTroopSortView& v, int a, int b) {
    return CompareTroopsByWeaponClass(v, a, b);
}
bool CompareDeployTroopsByState(const QMRCTroopSortView& v, int a, int b) {
    return ByKeyThenSerial(v, a, b, PoolStateRank);
}
bool CompareDeployTroopsByPosition(const QMRCTroopSortView& v, int a, int b) {
    return CompareTroopsByPosition(v, a, b);
}
bool CompareDeployTroopsByName(const QMRCTroopSortView& v, int a, int b) { return CompareTroopsByName(v, a, b); }
bool CompareDeployTroopsByWeaponName(const QMRCTroopSortView& v, int a, int b) {
    return CompareTroopsByWeaponName(v, a, b);
}
bool CompareDeployTroopsByUnitCount(const QMRCTroopSortView& v, int a, int b) {
    return CompareTroopsByUnitCount(v, a, b);
}
bool CompareDeployTroopsByExperience(const QMRCTroopSortView& v, int a, int b) {
    return CompareTroopsByExperience(v, a, b);
}
bool CompareDeployTroopsByFatigue(const QMRCTroopSortView& v, int a, int b) {
    return CompareTroopsByFatigue(v, a, b);
}
bool CompareDeployTroopsByFuel(const QMRCTroopSortView& v, int a, int b) { return CompareTroopsByFuel(v, a, b); }

QMRCTroopComparison SideTroopComparison(int key) {
    static const QMRCTroopComparison table[TroopSortKeyCount] = {
        CompareTroopsBySerial,     CompareTroopsByWeaponClass, CompareTroopsByState,
        CompareTroopsByPosition,   CompareTroopsByName,        CompareTroopsByWeaponName,
        CompareTroopsByUnitCount,  CompareTroopsByExperience,  CompareTroopsByFatigue,
        CompareTroopsByFuel,
    };
    return key >= 0 && key < TroopSortKeyCount ? table[key] : nullptr;
}

QMRCTroopComparison PoolTroopComparison(int key) {
    static const QMRCTroopComparison table[TroopSortKeyCount] = {
        CompareDeployTroopsBySerial,    CompareDeployTroopsByWeaponClass, CompareDeployTroopsByState,
        CompareDeployTroopsByPosition,  CompareDeployTroopsByName,        CompareDeployTroopsByWeaponName,
        CompareDeployTroopsByUnitCount, CompareDeployTroopsByExperience,  CompareDeployTroopsByFatigue,
        CompareDeployTroopsByFuel,
    };
    return key >= 0 && key < TroopSortKeyCount ? table[key] : nullptr;
}

namespace {

void SortAndTurn(const QMRCTroopSortView& view, QMRCTroopComparison compare, int key, bool descending,
                 std::vector<int>& out) {
    if (compare) SortByComparator(out, [&](int a, int b) { return compare(view, a, b); });
    if (!descending) return;
    size_t run = out.size();
    if (key != TroopSortSerial) {
        run = 0;
        while (run < out.size() && view.Present(out[run])) ++run;
    }
    std::reverse(out.begin(), out.begin() + run);
}

}  // namespace

void BuildSortedSideTroopList(const QMRCTroopTables& tables, const QMRCWeaponLookup& weapons, int side, int key,
                              bool descending, std::vector<int>& out) {
    out.clear();
    if (side < 0 || side >= QMRCTroopTables::kCountries) return;
    const int used = tables.GetUsedCount(side);
    for (int i = 0; i < used; ++i) out.push_back((i << 16) | side);
    QMRCSideTroopSortView view(tables, weapons);
    SortAndTurn(view, SideTroopComparison(key), key, descending, out);
}

void SortTroopIds(const QMRCTroopSortView& view, int key, bool descending, std::vector<int>& out) {
    SortAndTurn(view, SideTroopComparison(key), key, descending, out);
}

void BuildSortedPoolTroopList(const TroopRecord* pool, int count, const QMRCWeaponLookup& weapons, int key,
                              bool descending, std::vector<int>& out) {
    out.clear();
    for (int i = 0; i < count; ++i) out.push_back(i);
    QMRCPoolTroopSortView view(pool, count, weapons);
    SortAndTurn(view, PoolTroopComparison(key), key, descending, out);
}
