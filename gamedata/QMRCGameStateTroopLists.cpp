// The troop and destroyed-troop lists as a game starts.
#include "gamedata/QMRCGameState.h"

void QMRCGameState::RebuildTroopLists() {
    for (int c = 0; c < CountryCount; ++c) {
        mapContents.troops.BuildSideTroopList(c, 0, false, nullptr);  // table order
        for (int e = 0; e < DestroyedTroopSlotCount; ++e)
            destroyedTroopList[c][e] = {static_cast<uint8_t>(c), static_cast<uint8_t>(e)};
    }
}

// A troop counts as soon as it exists: a reinforcement still to arrive will stand on the map.
bool QMRCGameState::AllTroopsHeld() const {
    const QMRCTroopTables& troops = mapContents.troops;
    for (int side = 0; side < QMRCTroopTables::kSides; ++side)
        for (int i = 0; i < troops.GetUsedCount(side); ++i) {
            const TroopRecord* t = troops.GetTroop(side, i);
            if (t && !t->IsEmpty() && !t->HasFlag(TroopRecord::kNotOnOwnHex)) return false;
        }
    return true;
}
