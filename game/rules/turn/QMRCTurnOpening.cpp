#include "game/rules/turn/QMRCTurnOpening.h"

#include <algorithm>

#include "game/rules/supply/CountryFunds.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/QMRCTroopTables.h"

int CalcMarketPriceFactor(int32_t productionSpending, int income, int priceFactor) {
    uint32_t scaled = static_cast<uint32_t>(productionSpending) * 17u / 10u;
    int64_t x = static_cast<int32_t>(scaled);
    if (income > 0) x = x / income;
    int64_t factor = (x * 100 + priceFactor * 3) / 4;
    return static_cast<int>(std::min<int64_t>(200, std::max<int64_t>(70, factor)));
}

int CreditIncome(CountryRecord& country, int income, bool marketOn, int turn) {
    uint32_t funds = country.funds < 0 ? 0u : static_cast<uint32_t>(country.funds);
    uint32_t before = funds;
    uint32_t cap = country.fundsLimit < 0 ? 0u : static_cast<uint32_t>(country.fundsLimit);
    if (income > 0 && funds < cap) AddFunds(funds, static_cast<uint32_t>(income), cap);
    int credited = static_cast<int>(funds - before);
    country.funds = static_cast<int32_t>(funds);
    country.incomeTotal = static_cast<int64_t>(static_cast<uint64_t>(country.incomeTotal) +
                                               static_cast<uint64_t>(credited));
    if (marketOn && turn >= 4)
        country.priceFactor = static_cast<uint8_t>(
            CalcMarketPriceFactor(country.productionSpending, income, country.priceFactor));
    country.productionSpending = 0;
    return credited;
}

namespace {
template <class Visit>
void ForEachCountryTroop(QMRCTroopTables& troops, int country, Visit visit) {
    for (int i = 0; i < troops.GetUsedCount(country); ++i) {
        TroopRecord* t = troops.GetTroop(country, i);
        if (t) visit(i, *t);
    }
}
bool IsReady(const TroopRecord& t) { return t.IsOnMap() && !(t.flags & TroopRecord::kProducing); }
}  // namespace

void RecoverFatigue(QMRCTroopTables& troops, int country) {
    ForEachCountryTroop(troops, country, [](int, TroopRecord& t) {
        if (!IsReady(t)) return;
        if (t.flags & TroopRecord::kFought)
            t.flags &= ~TroopRecord::kFought;
        else
            t.fatigue = t.fatigue > 10 ? static_cast<uint16_t>(t.fatigue - 10) : 0;
        t.flags &= ~TroopRecord::kSupplyPhaseFlag;
    });
}

void CountDownTroopTimers(QMRCTroopTables& troops, int country) {
    ForEachCountryTroop(troops, country, [](int, TroopRecord& t) {
        if (!IsReady(t)) return;
        for (uint8_t& c : t.reloadCountdown)
            if (c > 0) --c;
    });
}

void RememberStartPositions(QMRCTroopTables& troops, int country) {
    ForEachCountryTroop(troops, country, [](int, TroopRecord& t) {
        if (!t.IsOnMap()) return;
        t.startColumn = t.column;
        t.startRow = t.row;
    });
}

void ClearJamming(QMRCTroopTables& troops, int country) {
    for (int side = 0; side < QMRCTroopTables::kSides; ++side)
        ForEachCountryTroop(troops, side, [country](int, TroopRecord& t) {
            t.jammedBy &= static_cast<uint8_t>(~(1u << (country & 7)));
        });
}
