// The bookkeeping of the turn-opening phases that needs no window: income with the market
// price, fatigue recovery and the per-troop countdowns.
#pragma once
#include <cstdint>

class QMRCTroopTables;
struct CountryRecord;

// The market's new price factor from the production spending since the last income and
// this income; always within 70-200.
int CalcMarketPriceFactor(int32_t productionSpending, int income, int priceFactor);

// Credits a turn's income up to the funds cap; the income total grows by what was credited.
// With the market on (from turn 4) the price factor follows the spending. Returns the
// amount credited.
int CreditIncome(CountryRecord& country, int income, bool marketOn, int turn);

// Fatigue recovery of the supply phase: 10 a troop, except a troop that exerted itself,
// which only loses its mark.
void RecoverFatigue(QMRCTroopTables& troops, int country);

// The fill phase's countdowns: every countdown byte above 0 of a troop on the map.
void CountDownTroopTimers(QMRCTroopTables& troops, int country);

// Start phase: every troop on the map remembers where it stood at the start of the turn.
void RememberStartPositions(QMRCTroopTables& troops, int country);

// Start phase: the country's jamming of other sides' troops ends.
void ClearJamming(QMRCTroopTables& troops, int country);

// Start phase, with production taking turns: counts down the country's troops in
// production. A finished troop inside a carrier or building completes at once; one that
// stands free completes only when place(index) puts it on its hex (false: slot taken).
template <class Place, class Done>
void CompleteProduction(QMRCTroopTables& troops, int country, Place place, Done done);

#include "gamedata/QMRCTroopTables.h"

template <class Place, class Done>
void CompleteProduction(QMRCTroopTables& troops, int country, Place place, Done done) {
    for (int i = 0; i < troops.GetUsedCount(country); ++i) {
        TroopRecord* t = troops.GetTroop(country, i);
        if (!t || !t->IsOnMap() || !(t->flags & TroopRecord::kProducing)) continue;
        // A countdown of 0 would never come round again: it counts as finished.
        if (t->productionCountdown > 1) {
            --t->productionCountdown;
            continue;
        }
        if (!(t->flags & TroopRecord::kNotOnOwnHex) && !place(i)) continue;
        t->flags &= ~(TroopRecord::kActed | TroopRecord::kProducing);
        t->productionCountdown = 0;
        done(i);
    }
}
