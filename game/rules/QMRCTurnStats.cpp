#include "game/rules/TurnStatsRecord.h"

void QMRCTurnStats::Push(const TurnStatsRecord& record) {
    records_.push_back(record);
    changed = true;
}

const TurnStatsRecord& QMRCTurnStats::Get(int t) const {
    static const TurnStatsRecord empty = {};
    return t >= 0 && t < GetCount() ? records_[t] : empty;
}

TurnStatsCountry* QMRCTurnStats::Latest(int country) {
    if (records_.empty() || country < 0 || country > 7) return nullptr;
    changed = true;
    return &records_.back().country[country];
}

void QMRCTurnStats::AddKills(int country, int members) {
    if (TurnStatsCountry* c = Latest(country)) c->enemyMembersDestroyed += members;
}

void QMRCTurnStats::AddLosses(int country, int members, int value) {
    if (TurnStatsCountry* c = Latest(country)) {
        c->membersLost += members;
        c->valueLost += value;
    }
}

void QMRCTurnStats::MoveBuilding(int newOwnerCode, int newIncome, int oldOwnerCode,
                                 int oldIncome, bool withIncome) {
    if (TurnStatsCountry* c = Latest(oldOwnerCode - 1)) {
        c->buildings -= 1;
        if (withIncome) c->buildingIncome -= oldIncome;
    }
    if (TurnStatsCountry* c = Latest(newOwnerCode - 1)) {
        c->buildings += 1;
        if (withIncome) c->buildingIncome += newIncome;
    }
}

void QMRCTurnStats::AddBuildingIncome(int ownerCode, int income) {
    if (TurnStatsCountry* c = Latest(ownerCode - 1)) c->buildingIncome += income;
}

void QMRCTurnStats::RefreshTroops(const int troops[8], const int values[8]) {
    if (records_.empty()) return;
    changed = true;
    for (int c = 0; c < 8; ++c) {
        records_.back().country[c].troops = troops[c];
        records_.back().country[c].troopValue = values[c];
    }
}
