#include "gamedata/CargoFit.h"

namespace {

bool Takes(const CarrySlots& slots, int i, const CargoFit& cargo) {
    return (slots.classMask[i] & cargo.classBit) != 0 && slots.capacity[i] >= cargo.members;
}

}  // namespace

bool HasFreeCargoSpace(const CarrySlots& slots, const CargoFit* aboard, int aboardCount,
                       const CargoFit& newcomer) {
    bool assigned[8] = {};
    for (int t = 0; t < aboardCount; ++t) {
        int best = -1;
        for (int i = 0; i < 8; ++i) {
            if (assigned[i] || !Takes(slots, i, aboard[t])) continue;
            if (best < 0 || slots.classMask[i] < slots.classMask[best] ||
                (slots.classMask[i] == slots.classMask[best] &&
                 slots.capacity[i] < slots.capacity[best]))
                best = i;
        }
        if (best >= 0) assigned[best] = true;
    }
    for (int i = 0; i < 8; ++i)
        if (!assigned[i] && Takes(slots, i, newcomer)) return true;
    return false;
}
