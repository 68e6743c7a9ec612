#include "game/info/QMRCArmChangeRules.h"

#include "gamedata/QMRCGameState.h"

QMRCArmChangeVerdict DecideArmChange(const QMRCGameState& state, int side, int index, int mode, int sourceSide,
                                     int cost) {
    if (!state.gameRunning) return QMRCArmChangeVerdict::NotRunning;
    const TroopRecord* troop = state.mapContents.troops.GetTroop(side, index);
    if (!troop || !troop->IsOnMap()) return QMRCArmChangeVerdict::NoTroop;
    const WeaponRecord* weapon = state.FindWeapon(troop->weaponId);
    // The troop's own mode is never "missing", whatever the weapon's table says of it.
    if (mode == troop->weaponMode) return QMRCArmChangeVerdict::Unchanged;
    if (!weapon || mode < 0 || mode >= WeaponModeCount || !weapon->HasMode(mode)) return QMRCArmChangeVerdict::NoSuchMode;
    if (sourceSide >= 0 && sourceSide < CountryCount) return QMRCArmChangeVerdict::Accepted;
    const int64_t funds = side >= 0 && side < CountryCount ? state.GetCountry(side).funds : 0;
    if (cost > 0 && funds < cost) return QMRCArmChangeVerdict::NoFunds;
    return QMRCArmChangeVerdict::Accepted;
}

const char* ArmChangeRefusalText(QMRCArmChangeVerdict verdict) {
    switch (verdict) {
    case QMRCArmChangeVerdict::NoFunds: return "軍資金が不足しています。";
    case QMRCArmChangeVerdict::NoSuchMode: return "この兵器にはその武装がありません。";
    default: return nullptr;
    }
}
