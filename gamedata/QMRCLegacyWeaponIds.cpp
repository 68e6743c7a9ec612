#include "gamedata/QMRCLegacyWeaponIds.h"

// Placeholder until the weapon set exists.
namespace {
const LegacyWeaponPair TableA[] = {{1, 1}};
const LegacyWeaponPair TableB[] = {{1, 1}};
const LegacyWeaponPair TableC[] = {{2, 1}};
}  // namespace

const LegacyWeaponPair* GetLegacyWeaponTable(int kind, int& count) {
    switch (kind) {
    case 1: count = sizeof TableA / sizeof TableA[0]; return TableA;
    case 2: count = sizeof TableB / sizeof TableB[0]; return TableB;
    case 3: count = sizeof TableC / sizeof TableC[0]; return TableC;
    default: count = 0; return nullptr;
    }
}

int ConvertLegacyWeaponNumber(int kind, int oldNumber) {
    int count = 0;
    const LegacyWeaponPair* table = GetLegacyWeaponTable(kind, count);
    for (int i = 0; i < count; ++i)
        if (table[i].key == oldNumber + 1) return table[i].value > 0 ? table[i].value : 0;
    return 0;
}
