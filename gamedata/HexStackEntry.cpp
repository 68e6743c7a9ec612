#include "gamedata/HexStackEntry.h"

#include "gamedata/QMRCTroopTables.h"

bool ReadHexStackSlot(const uint16_t* codes, const uint16_t* indexes, int k, HexStackEntry& entry) {
    const int stored = codes[k];
    const int index = indexes[k];
    if (index >= QMRCTroopTables::kSlots) return false;
    if (stored >= 1 && stored <= QMRCTroopTables::kSides) {
        entry.code = static_cast<int16_t>(stored - 1);
        entry.owner = static_cast<int16_t>(stored - 1);
    } else if (stored >= QMRCTroopTables::kMissileSideBase &&
               stored < QMRCTroopTables::kMissileSideBase + QMRCTroopTables::kCountries) {
        entry.code = static_cast<int16_t>(stored);
        entry.owner = static_cast<int16_t>(stored - QMRCTroopTables::kMissileSideBase);
    } else {
        return false;
    }
    entry.index = static_cast<int16_t>(index);
    return true;
}
