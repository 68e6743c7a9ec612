#include "game/rules/turn/TurnStatsRecord.h"

void QMRCTurnStats::Push(const TurnStatsRecord& record) {
    std::lock_guard<std::mutex> lock(mutex_);
    records_.push_back(record);
    changed = true;
}

int QMRCTurnStats::GetCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(records_.size());
}

TurnStatsRecord QMRCTurnStats::Get(int t) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (t < 0 || t >= static_cast<int>(records_.size())) return TurnStatsRecord{};
    return records_[t];
}

std::vector<TurnStatsRecord> QMRCTurnStats::Records() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return records_;
}

void QMRCTurnStats::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    records_.clear();
}

TurnStatsCountry* QMRCTurnStats::Latest(int country) {
    if (records_.empty() || country < 0 || country > 7) return nullptr;
    changed = true;
    return &records_.back().country[country];
}

void QMRCTurnStats::AddKills(int country, int members) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (TurnStatsCountry* c = Latest(country)) c->enemyMembersDestroyed += members;
}

void QMRCTurnStats::AddLosses(int country, int members, int value) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (TurnStatsCountry* c = Latest(country)) {
        c->membersLost += members;
        c->valueLost += value;
    }
}

void QMRCTurnStats::MoveBuilding(int newOwnerCode, int newIncome, int oldOwnerCode,
                                 int oldIncome, bool withIncome) {
    std::lock_guard<std::mutex> lock(mutex_);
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
    std::lock_guard<std::mutex> lock(mutex_);
    if (TurnStatsCountry* c = Latest(ownerCode - 1)) c->buildingIncome += income;
}

void QMRCTurnStats::RefreshTroops(const int troops[8], const int values[8]) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (records_.empty()) return;
    changed = true;
    for (int c = 0; c < 8; ++c) {
        records_.back().country[c].troops = troops[c];
        records_.back().country[c].troopValue = values[c];
    }
}
