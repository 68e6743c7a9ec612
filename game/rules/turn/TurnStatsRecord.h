// Per-turn counters of the eight countries: one record at the start of the game and one at
// the opening of every turn; the latest is kept up to date as the turn goes on.
#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#pragma pack(push, 1)
struct TurnStatsCountry {
    int32_t buildings;
    int32_t buildingIncome;
    int32_t enemyMembersDestroyed;
    int32_t membersLost;
    int32_t troops;
    int32_t troopValue;
    int32_t valueLost;
};
struct TurnStatsRecord {
    TurnStatsCountry country[8];
};
#pragma pack(pop)
static_assert(sizeof(TurnStatsCountry) == 28, "a country's statistics block is 28 bytes");
static_assert(sizeof(TurnStatsRecord) == 224, "a statistics record is stored as 224 bytes");

// The windows read the records while the game thread adds and updates them.
class QMRCTurnStats {
public:
    void Push(const TurnStatsRecord& record);
    int GetCount() const;
    // Callers ask only for 0 <= t < count; anything else gets an empty record.
    TurnStatsRecord Get(int t) const;
    // Every record, copied under one hold of the lock: one game's list, whole.
    std::vector<TurnStatsRecord> Records() const;
    void Clear();

    // Updates of the latest record; nothing while there is none. Countries are 0-7; the
    // civilian side and anything else is not counted. Owner codes are country + 1, 0 none.
    void AddKills(int country, int members);
    void AddLosses(int country, int members, int value);
    void MoveBuilding(int newOwnerCode, int newIncome, int oldOwnerCode, int oldIncome,
                      bool withIncome);
    void AddBuildingIncome(int ownerCode, int income);  // negative to take it away
    // Troop count and value of each country (inactive countries get 0).
    void RefreshTroops(const int troops[8], const int values[8]);

    std::atomic<bool> changed{false};  // set by the game thread, taken by the windows

private:
    TurnStatsCountry* Latest(int country);  // with the lock held
    mutable std::mutex mutex_;
    std::vector<TurnStatsRecord> records_;
};
