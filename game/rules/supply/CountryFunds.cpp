#include "game/rules/supply/CountryFunds.h"

uint32_t SpendFunds(uint32_t& funds, uint64_t& spentTotal, uint32_t amount) {
    const uint32_t before = funds;
    funds = amount > funds ? 0 : funds - amount;
    spentTotal += before - funds;
    return funds;
}

uint32_t AddFunds(uint32_t& funds, uint32_t amount, uint32_t ceiling) {
    const uint64_t sum = uint64_t(funds) + amount;
    funds = sum > ceiling ? ceiling : static_cast<uint32_t>(sum);
    return funds;
}

bool ShouldSoundMoneyAlarm(const MoneyAlarm& alarm, bool currentCountry, bool playedByUser,
                           uint32_t before, uint32_t after) {
    return alarm.enabled && currentCountry && playedByUser && before >= alarm.threshold &&
           after < alarm.threshold;
}

int CalcBuildingIncome(const QMRCMapContents& map, const QMRCMapRules& rules, int country,
                       bool buildingIncomeOn) {
    if (!buildingIncomeOn) return 0;
    int income = 0;
    for (const BuildingRecord& building : map.buildings) {
        LandTraits land;
        if (building.owner == country + 1 && building.IsIntact() &&
            rules.GetLandTraits(building.landType, land))
            income += land.income;
    }
    return income;
}

int CountBuildings(const QMRCMapContents& map, int country) {
    int count = 0;
    for (const BuildingRecord& building : map.buildings)
        if (building.owner == country + 1) ++count;
    return count;
}

int64_t CalcTroopValue(const QMRCMapContents& map, const QMRCMapRules& rules, int country) {
    if (country < 0 || country >= QMRCTroopTables::kCountries) return 0;
    int64_t value = 0;
    const int used = map.troops.GetUsedCount(country);
    for (int i = 0; i < used; ++i) {
        const TroopRecord* troop = map.troops.GetTroop(country, i);
        if (troop->IsOnMap())
            value += int64_t(troop->CountMembers()) * rules.GetWeaponPricePerMember(troop->weaponId);
    }
    return value;
}

void RecordDestroyedTroop(QMRCMapContents& map, const QMRCMapRules& rules, int country,
                          int index, int turn) {
    const TroopRecord* troop = map.troops.GetTroop(country, index);
    if (!troop) return;
    int seenBy = 0;
    for (int j = 0; j < QMRCTroopTables::kCountries; ++j)
        if (rules.IsTroopVisibleTo(j, country, index)) seenBy |= 1 << j;
    map.troops.AddDestroyedTroop(country, *troop, turn, seenBy);
}
