#include "game/rules/gamestate/QMRCGameStateThreadHost.h"
#include "game/rules/victory/QMRCHqHex.h"
#include "gamedata/QMRCGameState.h"

void QMRCGameStateThreadHost::UpdateHqHexes() {
    for (int c = 0; c < CountryCount; ++c)
        if (state_.TakesPart(c)) UpdateCapitalHex(context_, state_.GetCountry(c), c);
    context_.ClearDistanceCache();
}
