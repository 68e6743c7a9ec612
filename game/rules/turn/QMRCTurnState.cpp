#include "game/rules/turn/QMRCTurnState.h"

#include "gamedata/CountryRecord.h"
#include "gamedata/QMRCBoardQueries.h"

int QMRCTurnState::FindOrderSlot(int country) const {
    for (int s = 0; s < 8; ++s)
        if (currentOrder[s] == country) return s;
    return 8;
}

bool IsDelegatedTurn(const QMRCTurnState& turn, const QMRCBoardQueries& sides) {
    const int side = turn.currentCountry;
    return turn.delegated && side >= 0 && side < CountryCount && sides.IsHumanSide(side);
}
