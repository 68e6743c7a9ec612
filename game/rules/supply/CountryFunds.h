// A country's money and the registers around its troops and buildings.
#pragma once
#include <cstdint>

#include "gamedata/QMRCMapContents.h"
#include "gamedata/QMRCMapRules.h"

// Takes the amount, or all there is when it is more; the spent total grows by what was
// taken. Returns the new funds.
uint32_t SpendFunds(uint32_t& funds, uint64_t& spentTotal, uint32_t amount);
// Adds the amount, never past the ceiling. Returns the new funds.
uint32_t AddFunds(uint32_t& funds, uint32_t amount, uint32_t ceiling);

// Whether spending sounds the low-funds warning: the option is on, the country is the
// current one and played by a user, and its funds fell from the threshold to below it.
struct MoneyAlarm {
    bool enabled;
    uint32_t threshold;
};
// The warning's sound-effect slot. Its own setting switches it, not the effects switch.
const int kMoneyAlarmSoundSlot = 18;
bool ShouldSoundMoneyAlarm(const MoneyAlarm& alarm, bool currentCountry, bool playedByUser,
                           uint32_t before, uint32_t after);

// Income of the intact buildings the country owns (0 while building income is off).
int CalcBuildingIncome(const QMRCMapContents& map, const QMRCMapRules& rules, int country,
                       bool buildingIncomeOn);
int CountBuildings(const QMRCMapContents& map, int country);
// Live members times price per member over the country's troops on the map.
int64_t CalcTroopValue(const QMRCMapContents& map, const QMRCMapRules& rules, int country);

// Records troop (country, index) in the country's destroyed list, with the countries that
// could see it.
void RecordDestroyedTroop(QMRCMapContents& map, const QMRCMapRules& rules, int country,
                          int index, int turn);
