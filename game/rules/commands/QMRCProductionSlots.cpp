#include "game/rules/commands/QMRCProductionSlots.h"

#include "gamedata/QMRCTroopTables.h"

int FindFreeTroopSlot(const QMRCTroopTables& troops, int country) {
    for (int i = 0; i < troops.GetUsedCount(country); ++i) {
        const TroopRecord* t = troops.GetTroop(country, i);
        if (t && t->IsEmpty()) return i;
    }
    return -1;
}

namespace {
std::vector<bool> UsedSerials(const QMRCTroopTables& troops, int country, int limit) {
    std::vector<bool> used(static_cast<size_t>(limit > 0 ? limit + 1 : 1), false);
    for (int i = 0; i < troops.GetUsedCount(country); ++i) {
        const TroopRecord* t = troops.GetTroop(country, i);
        if (t && !t->IsEmpty() && t->serial >= 1 && t->serial <= limit) used[t->serial] = true;
    }
    return used;
}
}  // namespace

int FindFreeSerial(const QMRCTroopTables& troops, int country, int limit) {
    std::vector<bool> used = UsedSerials(troops, country, limit);
    for (int s = 1; s <= limit; ++s)
        if (!used[s]) return s;
    return -1;
}

void AssignFreeSerials(const QMRCTroopTables& troops, int country, int limit,
                       std::vector<int>& out) {
    std::vector<bool> used = UsedSerials(troops, country, limit);
    for (int s = 1; s <= limit; ++s)
        if (!used[s]) out.push_back(s);
}
