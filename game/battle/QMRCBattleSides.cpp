#include "game/battle/QMRCBattleSides.h"

#include <cstring>

#include "game/rules/combat/QMRCCombatantPair.h"
#include "gamedata/QMRCGameState.h"

namespace {
std::string FixedName(const char* name, size_t size) { return std::string(name, strnlen(name, size)); }
}  // namespace

void QMRCBattleSides::Fill(const QMRCGameState& game, const QMRCCombatantPair& pair,
                           const BattleDisplaySide (&sides)[2]) {
    for (int n = 0; n < 2; ++n) {
        const BattleDisplaySide& in = sides[n];
        BattleAnimationSideRecord& r = records[n];
        r = BattleAnimationSideRecord();
        r.sideCode = in.countryShown;
        r.weaponId = in.weaponId;
        const WeaponRecord* weapon = game.GetWeapon(in.weaponId);
        if (weapon) {
            r.classIcon = weapon->GetClassIconIndex(game);
            r.altitude = weapon->altitude;
            weaponName[n] = FixedName(weapon->name, sizeof weapon->name);
            className[n] = GetUnitClassName(weapon->unitClass);
            if (in.slot >= 0 && in.slot < 5)
                armamentName[n] = FixedName(weapon->slots[in.slot].name, sizeof weapon->slots[in.slot].name);
        } else {
            r.altitude = 3;
        }
        const CombatantRecord& c = pair.side[(n == 1 && pair.IsHexTarget()) ? 0 : n];
        const TroopRecord* troop = c.owner >= 0 && c.owner <= 8
                                       ? const_cast<QMRCGameState&>(game).GetTroop(c.owner, c.index)
                                       : nullptr;
        troopName[n] = troop ? FixedName(troop->name, sizeof troop->name) : weaponName[n];
        r.weaponName = weaponName[n].c_str();
        r.troopName = troopName[n].c_str();
        r.className = className[n].c_str();
        r.armamentName = armamentName[n].c_str();
        r.slot = in.slot;
        r.terrain = in.landType;
        r.figuresAtStart = in.unitsAtStart;
        r.figuresNow = in.unitsNow;
        r.valueAtStart = in.valueAtStart;
        r.valueNow = in.valueNow;
        r.critical = in.critical ? 1 : 0;
        r.hits = in.hits;
        r.counterFire = in.firstStrike ? 1 : 0;
        r.night = in.night ? 1 : 0;
        r.unit = game.clashreelUnits ? game.clashreelUnits->Find(in.weaponId) : nullptr;
    }
}
