#pragma once

#include "gamedata/TroopRecord.h"

// A land type may list more room than a building has slots; the slots are the limit.
inline int UsableStorage(int landCapacity) {
    return landCapacity < BuildingRecord::kStorageSlots ? landCapacity : BuildingRecord::kStorageSlots;
}
