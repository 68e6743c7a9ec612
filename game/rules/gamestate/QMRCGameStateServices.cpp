#include "game/rules/gamestate/QMRCGameStateServices.h"

#include "game/rules/supply/CountryFunds.h"

bool QMRCGameStateServices::IsTroopVisibleTo(int country, int code, int index) const {
    if (troopVisible) return troopVisible(country, code, index);
    const int owner = code >= QMRCTroopTables::kMissileSideBase ? code - QMRCTroopTables::kMissileSideBase
                                                                 : code;
    return owner == country || state_.IsAllied(country, owner);
}

int QMRCGameStateServices::GetWeaponLayer(int weaponId) const {
    const WeaponRecord* weapon = state_.FindWeapon(weaponId);
    return weapon ? weapon->altitude : -1;
}

int QMRCGameStateServices::GetWeaponPricePerMember(int weaponId) const {
    const WeaponRecord* weapon = state_.FindWeapon(weaponId);
    return weapon ? weapon->price : 0;
}

uint32_t QMRCGameStateServices::GetFunds(int country) const {
    return IsCountry(country) ? static_cast<uint32_t>(state_.countries[country].funds) : 0;
}

uint32_t QMRCGameStateServices::SpendFunds(int country, uint32_t amount) {
    if (!IsCountry(country)) return 0;
    CountryRecord& record = state_.countries[country];
    uint32_t funds = static_cast<uint32_t>(record.funds);
    const uint32_t before = funds;
    uint64_t spent = static_cast<uint64_t>(record.spendingTotal);
    ::SpendFunds(funds, spent, amount);
    record.funds = static_cast<int32_t>(funds);
    record.spendingTotal = static_cast<int64_t>(spent);
    const MoneyAlarm alarm{state_.options.playMoneyAlarm,
                           static_cast<uint32_t>(state_.options.moneyAlarm)};
    if (ShouldSoundMoneyAlarm(alarm, country == state_.currentSide, state_.IsHumanSide(country), before,
                              funds))
        Windows().PlaySoundEffect(kMoneyAlarmSoundSlot);
    return funds;
}

uint32_t QMRCGameStateServices::AddFunds(int country, uint32_t amount) {
    if (!IsCountry(country)) return 0;
    CountryRecord& record = state_.countries[country];
    uint32_t funds = static_cast<uint32_t>(record.funds);
    ::AddFunds(funds, amount, static_cast<uint32_t>(record.fundsLimit));
    record.funds = static_cast<int32_t>(funds);
    return funds;
}

void QMRCGameStateServices::OnMembersLost(int country, int members) {
    if (!IsCountry(country)) return;
    state_.countries[country].membersLost += members;
    if (battleResultsChanged) battleResultsChanged();
}

void QMRCGameStateServices::OnTransportTroopChanged() {
    if (transportTroopChanged) transportTroopChanged();
}

void QMRCGameStateServices::AddKills(int country, int members) {
    if (addKills) addKills(country, members);
}

void QMRCGameStateServices::AddLosses(int country, int weaponId, int members, int carrySize) {
    if (addLosses) addLosses(country, weaponId, members, carrySize);
}

void QMRCGameStateServices::OnTroopDestroyed(int byCountry, int ofCountry) {
    if (IsCountry(byCountry)) state_.countries[byCountry].enemiesDestroyed += 1;
    if (IsCountry(ofCountry)) state_.countries[ofCountry].troopsLost += 1;
}

void QMRCGameStateServices::OnSupplied(int country, int troopIndex) {
    if (recordSupply) recordSupply(country, troopIndex);
}

bool QMRCGameStateServices::HasPendingAutoMove() const {
    const int country = state_.currentSide;
    const int used = state_.mapContents.troops.GetUsedCount(country);
    for (int i = 0; i < used && IsCountry(country); ++i) {
        const TroopRecord* troop = state_.mapContents.troops.GetTroop(country, i);
        if (!troop->IsOnMap() || troop->HasFlag(TroopRecord::kProducing) || troop->autoMove != 1)
            continue;
        if (canTroopAct ? canTroopAct(country, i) : !troop->HasFlag(TroopRecord::kActed)) return true;
    }
    return false;
}
