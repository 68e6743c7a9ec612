#include "game/info/QMRCWeaponComparators.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace {

// Weapons missing from the table sort last, keeping their order among themselves.
template <typename Key>
bool ByKeyThenId(const QMRCWeaponLookup& weapons, int a, int b, Key key) {
    const WeaponRecord* wa = weapons(a);
    const WeaponRecord* wb = weapons(b);
    if (!wa || !wb) return wa != nullptr || wb == nullptr;
    const long long ka = key(*wa), kb = key(*wb);
    if (ka != kb) return ka < kb;
    return wa->id < wb->id;
}

}  // namespace

bool CompareWeaponsByClass(const QMRCWeaponLookup& weapons, int a, int b) {
    return ByKeyThenId(weapons, a, b, [](const WeaponRecord& w) { return static_cast<long long>(w.unitClass); });
}

bool CompareWeaponsByName(const QMRCWeaponLookup& weapons, int a, int b) {
    const WeaponRecord* wa = weapons(a);
    const WeaponRecord* wb = weapons(b);
    if (!wa || !wb) return wa != nullptr || wb == nullptr;
    char na[sizeof wa->name + 1] = {}, nb[sizeof wb->name + 1] = {};
    std::memcpy(na, wa->name, sizeof wa->name);
    std::memcpy(nb, wb->name, sizeof wb->name);
    return lstrcmpA(na, nb) < 0;
}

bool CompareWeaponsByByteKey(const QMRCWeaponLookup& weapons, int a, int b) {
    return ByKeyThenId(weapons, a, b, [](const WeaponRecord& w) { return static_cast<long long>(w.members); });
}

bool CompareWeaponsByProductKey(const QMRCWeaponLookup& weapons, int a, int b) {
    // The troop price as the game computes it, in 32 bits.
    return ByKeyThenId(weapons, a, b, [](const WeaponRecord& w) {
        return static_cast<long long>(static_cast<int32_t>(static_cast<uint32_t>(w.members) *
                                                           static_cast<uint32_t>(w.price)));
    });
}

bool CompareWeaponsKeepOrder(const QMRCWeaponLookup&, int, int) { return true; }

QMRCWeaponComparison WeaponComparison(int mode) {
    static const QMRCWeaponComparison table[5] = {CompareWeaponsByClass, CompareWeaponsByName,
                                                  CompareWeaponsByByteKey, CompareWeaponsByProductKey,
                                                  CompareWeaponsKeepOrder};
    return mode >= 0 && mode < 5 ? table[mode] : CompareWeaponsKeepOrder;
}

void SortWeaponList(std::vector<int>& ids, const QMRCWeaponLookup& weapons, int mode, bool reverse) {
    if (reverse) {
        std::reverse(ids.begin(), ids.end());
        return;
    }
    const QMRCWeaponComparison compare = WeaponComparison(mode);
    SortByComparator(ids, [&](int a, int b) { return compare(weapons, a, b); });
}
