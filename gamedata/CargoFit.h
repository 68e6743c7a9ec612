// Fitting troops into a carrier's carry slots: each slot takes one troop whose carried-by
// class bit is in the slot's class mask and whose live members fit the slot's capacity.
#pragma once
#include <cstdint>

struct CarrySlots {
    uint8_t classMask[8];
    uint8_t capacity[8];  // largest number of live members
};

struct CargoFit {
    uint8_t classBit;  // the cargo weapon's own carried-by bit
    int members;       // its live members
};

// The troops aboard are first given slots in order, each the tightest that takes it (the
// smallest class mask, then the smallest capacity); the newcomer fits when a slot is left
// that takes it.
bool HasFreeCargoSpace(const CarrySlots& slots, const CargoFit* aboard, int aboardCount,
                       const CargoFit& newcomer);
