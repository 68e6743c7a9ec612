// One troop standing in a hex's stack: the table it is in, its index there and the
// country that owns it, read from the stack codes the map and save files store.
#pragma once
#include <cstdint>

#pragma pack(push, 1)
struct HexStackEntry {
    int16_t code;   // country 0-8, or 100 + country for a missile (as GetTroop takes it)
    int16_t index;
    int16_t owner;  // country 0-8
};
#pragma pack(pop)
static_assert(sizeof(HexStackEntry) == 6, "stack entry is 6 bytes");

const int kHexStackSlots = 6;

// The stored slot that a stack slot 0-5 reads: with stacking off a hex holds one troop
// and every slot number means slot 0. -1 outside 0-5.
inline int StoredStackSlot(int slot, bool stacking) {
    if (slot < 0 || slot >= kHexStackSlots) return -1;
    return stacking ? slot : 0;
}

// Reads stored slot k (0-5) of a hex's codes and indexes; false when it names no troop
// (codes and indexes come from files: anything outside the tables reads as empty).
bool ReadHexStackSlot(const uint16_t* codes, const uint16_t* indexes, int k, HexStackEntry& entry);
