#include "game/ai/QMRCThinkWorld.h"

#include "game/rules/QMRCRulesAccess.h"
#include "game/rules/QMRCRulesContext.h"

int QMRCThinkWorld::Width() const { return state.mapContents.planes.Width(); }
int QMRCThinkWorld::Height() const { return state.mapContents.planes.Height(); }

int QMRCThinkWorld::Random(int lo, int hi) const {
    if (hi <= lo) return lo;
    return state.Random(lo, hi);
}

bool QMRCThinkWorld::TakesPart(int country) const {
    if (country < 0 || country >= CountryCount) return false;
    const CountryRecord& record = state.GetCountry(country);
    return record.player != PlayerNone && record.inGame == 1;
}

HexPos QMRCThinkWorld::CapitalHex(int country) const {
    int column = -1, row = -1;
    if (country >= 0 && country < CountryCount && rules::GetHqHex(game, country, column, row) && OnMap(column, row))
        return HexPos{column, row};
    return HexPos{Width() / 2, Height() / 2};
}

int QMRCThinkWorld::TroopCount(int side) const { return state.mapContents.troops.GetUsedCount(side); }

bool QMRCThinkWorld::IsTroopVisibleTo(int country, int side, int index) const {
    return game.services.IsTroopVisibleTo(country, side, index);
}

int QMRCThinkWorld::GetCarrySize(int side, int index) const { return game.troopRules.GetCarrySize(side, index); }
