// Weapon numbers of older production-type exchange files, and the ids of our weapon
// set they stand for.
#pragma once
#include <cstdint>

struct LegacyWeaponPair {
    int16_t key;    // old weapon number + 1
    int16_t value;  // current weapon id
};

// Table by exchange-file kind (1, 2, 3); null and 0 for other kinds.
const LegacyWeaponPair* GetLegacyWeaponTable(int kind, int& count);
// The current id of an old weapon number, or 0 when it has none.
int ConvertLegacyWeaponNumber(int kind, int oldNumber);

// Missile-base products of older maps and scenarios (warhead numbers 738-746): the weapon id + 1
// of the warhead of our weapon set that stands for each; 0 for any other number. One table for
// every reader, so that one file gives one troop however it is read.
int ConvertLegacyMissileProduct(int oldProduct);
