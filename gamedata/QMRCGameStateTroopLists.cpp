// The troop and destroyed-troop lists as a game starts.
#include "gamedata/QMRCGameState.h"

void QMRCGameState::RebuildTroopLists() {
    for (int c = 0; c < CountryCount; ++c) {
        mapContents.troops.BuildSideTroopList(c, 0, false, nullptr);  // table order
        for (int e = 0; e < DestroyedTroopSlotCount; ++e)
            destroyedTroopList[c][e] = {static_cast<uint8_t>(c), static_cast<uint8_t>(e)};
    }
}
