#include "game/rules/turn/QMRCTurnState.h"

#include "gamedata/CountryRecord.h"

int QMRCTurnState::FindOrderSlot(int country) const {
    for (int s = 0; s < 8; ++s)
        if (currentOrder[s] == country) return s;
    return 8;
}

