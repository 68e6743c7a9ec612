#include "game/ai/QMRCThinkWorld.h"

#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/board/QMRCRulesContext.h"

int QMRCThinkWorld::Width() const { return state.mapContents.planes.Width(); }
int QMRCThinkWorld::Height() const { return state.mapContents.planes.Height(); }

int QMRCThinkWorld::Random(int lo, int hi) const {
    // The pool advances on every draw, a one-value range included, so that each later
    // decision reads the value it always reads.
    const int value = state.Random(lo, hi);
    return hi < lo ? lo : value;
}

HexPos QMRCThinkWorld::CapitalHex(int country) const {
    if (country >= 0 && country < CountryCount) {
        // The stored headquarters hex, whatever stands there now: it may be a troop's hex or
        // the country's most valued building when the headquarters fell.
        const CountryRecord& record = state.GetCountry(country);
        if (OnMap(record.hqColumn, record.hqRow)) return HexPos{record.hqColumn, record.hqRow};
    }
    return HexPos{Width() / 2, Height() / 2};
}

int QMRCThinkWorld::TroopCount(int side) const { return state.mapContents.troops.GetUsedCount(side); }

bool QMRCThinkWorld::IsTroopVisibleTo(int country, int side, int index) const {
    return game.services.IsTroopVisibleTo(country, side, index);
}

int QMRCThinkWorld::GetCarrySize(int side, int index) const { return game.troopRules.GetCarrySize(side, index); }

int QMRCThinkWorld::ListCountryKeyHexes(int country, std::vector<HexPos>& out) const {
    int capitals = 0;
    for (const BuildingRecord& b : state.mapContents.buildings) {
        const LandRecord* land = state.FindLand(b.landType);
        if (b.owner != country + 1 || !b.IsIntact() || !land || land->kind != LandKindCapital) continue;
        out.push_back(HexPos{b.column, b.row});
        ++capitals;
    }
    for (int i = 0; i < TroopCount(country); ++i) {
        const TroopRecord* t = Troop(country, i);
        if (IsActive(t)) out.push_back(HexPos{t->column, t->row});
    }
    return capitals;
}
