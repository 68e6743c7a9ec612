// The sort keys of the weapon list: class, name, machines per troop, troop price, and the
// stored order. Each answers whether weapon a may stay before weapon b, for SortByComparator.
#pragma once
#include <vector>

#include "game/info/QMRCTroopSorting.h"

using QMRCWeaponComparison = bool (*)(const QMRCWeaponLookup& weapons, int a, int b);

bool CompareWeaponsByClass(const QMRCWeaponLookup& weapons, int a, int b);
bool CompareWeaponsByName(const QMRCWeaponLookup& weapons, int a, int b);
bool CompareWeaponsByByteKey(const QMRCWeaponLookup& weapons, int a, int b);     // machines per troop
bool CompareWeaponsByProductKey(const QMRCWeaponLookup& weapons, int a, int b);  // troop price
bool CompareWeaponsKeepOrder(const QMRCWeaponLookup& weapons, int a, int b);

// The comparison of a mode 0-4 (others keep the order).
QMRCWeaponComparison WeaponComparison(int mode);

// Sorts weapon ids by a mode, or turns the list around.
void SortWeaponList(std::vector<int>& ids, const QMRCWeaponLookup& weapons, int mode, bool reverse);
