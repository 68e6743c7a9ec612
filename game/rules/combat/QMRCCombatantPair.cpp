#include "game/rules/combat/QMRCCombatantPair.h"

#include <algorithm>
#include <cstring>

#include "game/rules/combat/QMRCCombatValues.h"
#include "game/rules/board/QMRCScopedTroopChange.h"

namespace {


bool IsLaunchedKind(int kind) { return kind == 1 || kind == 2 || kind == 3 || kind == 9; }

}  // namespace

QMRCCombatantPair::QMRCCombatantPair() { std::memset(this, 0, sizeof(*this)); }

void QMRCCombatantPair::ClearSide(int n) {
    std::memset(&side[n], 0, sizeof(side[n]));
    side[n].owner = kNoUnitCode;
    side[n].slot = -1;
}

void QMRCCombatantPair::InitSide(const QMRCCombatValues& values, int n, int code, int index) {
    CombatantRecord& s = side[n];
    missileStrike = 0;
    if (code > kMissileCodeBase + 8) {
        std::memset(&s, 0, sizeof(s));
        s.owner = static_cast<int16_t>(code);
        s.index = static_cast<int16_t>(index);
        s.country = static_cast<int16_t>(code);
        s.column = index & 0xFF;
        s.row = (index >> 8) & 0xFF;
        s.slot = -1;
        return;
    }
    s.owner = static_cast<int16_t>(code);
    s.index = static_cast<int16_t>(index);
    s.country = static_cast<int16_t>(CountryOfCode(code));
    s.slot = -1;
    s.attack = s.defence = s.hitDamage = s.shots = 0;
    s.moving = s.known = 0;
    const TroopRecord* troop = code >= 0 ? values.Map().troops.GetTroop(code, index) : nullptr;
    if (!troop) {
        s.weaponId = 0;
        s.column = s.row = 0;
        s.liveUnits = 0;
        std::fill(s.startStrength, s.startStrength + 10, 0);
        std::fill(s.strength, s.strength + 10, 0);
        s.experienceBefore = s.experience = 0;
        return;
    }
    s.weaponId = static_cast<int16_t>(troop->weaponId);
    s.column = troop->column;
    s.row = troop->row;
    s.liveUnits = static_cast<int16_t>(troop->CountMembers());
    for (int i = 0; i < 10; ++i) s.startStrength[i] = s.strength[i] = troop->members[i];
    s.experienceBefore = s.experience = static_cast<int16_t>(troop->experience);
}

void QMRCCombatantPair::SetAttackerAt(const QMRCCombatValues& values, int code, int index,
                                      int column, int row, bool moving) {
    InitSide(values, 0, code, index);
    side[0].column = column;
    side[0].row = row;
    side[0].moving = moving ? 1 : 0;
}

void QMRCCombatantPair::ReloadUnits(const QMRCCombatValues& values, int n) {
    const TroopRecord* troop = values.Map().troops.GetTroop(side[n].owner, side[n].index);
    if (!troop || !IsSideValid(n)) return;
    side[n].liveUnits = static_cast<int16_t>(troop->CountMembers());
    for (int i = 0; i < 10; ++i) side[n].startStrength[i] = side[n].strength[i] = troop->members[i];
}

int QMRCCombatantPair::CountUnitsAtStart(int n) const {
    return static_cast<int>(std::count_if(side[n].startStrength, side[n].startStrength + 10,
                                          [](int16_t v) { return v > 0; }));
}

int QMRCCombatantPair::CountUnitsNow(int n) const {
    return static_cast<int>(std::count_if(side[n].strength, side[n].strength + 10,
                                          [](int16_t v) { return v > 0; }));
}

int QMRCCombatantPair::Evaluate(const QMRCCombatValues& values, int n, const int16_t* strengths) const {
    TroopRecord* troop;
    TroopWeapon weapon;
    if (!IsSideValid(n) || !values.GetTroop(side[n].owner, side[n].index, troop, weapon)) return 0;
    const QMRCScopedTroopChange change(*troop, strengths);
    return troop->GetCarrySize(weapon.membersPerTroop, weapon.strengthPerMember);
}

int QMRCCombatantPair::EvaluateAtStart(const QMRCCombatValues& values, int n) const {
    return Evaluate(values, n, side[n].startStrength);
}

int QMRCCombatantPair::EvaluateNow(const QMRCCombatValues& values, int n) const {
    return Evaluate(values, n, side[n].strength);
}

void QMRCCombatantPair::ChooseWeapons(const QMRCCombatValues& values) {
    CombatantRecord& a = side[0];
    CombatantRecord& d = side[1];
    if (a.owner >= kMissileCodeBase) {
        TroopRecord* troop;
        TroopWeapon weapon;
        a.slot = -1;
        if (values.GetTroop(a.owner, a.index, troop, weapon))
            for (int s = 0; s < kArmamentSlots && a.slot < 0; ++s)
                if (weapon.slots[s].present && IsLaunchedKind(weapon.slots[s].kind)) a.slot = static_cast<int16_t>(s);
        return;
    }
    a.slot = static_cast<int16_t>(values.ChooseBestWeapon(a.owner, a.index, a.column, a.row, d.owner, d.index,
                                                          d.column, d.row, a.moving ? 0x88 : 0x08, 0,
                                                          false, nullptr, nullptr));
    if (IsHexTarget() || !IsSideValid(1)) return;
    if (values.Queries().IsTroopSeenAt(d.country, a.owner, a.index, a.column, a.row))
        d.slot = static_cast<int16_t>(values.ChooseBestWeapon(d.owner, d.index, d.column, d.row, a.owner,
                                                              a.index, a.column, a.row, 0x10, 0, false,
                                                              nullptr, nullptr));
}

void QMRCCombatantPair::EstimateFire(const QMRCCombatValues& values, int n, bool halfDamage) {
    CombatantRecord& s = side[n];
    const CombatantRecord& o = side[1 - n];
    TroopRecord* troop;
    TroopWeapon weapon;
    if (s.slot < 0 || s.slot >= kArmamentSlots || !values.GetTroop(s.owner, s.index, troop, weapon)) {
        s.attack = s.hitDamage = s.shots = 0;
        return;
    }
    s.attack = static_cast<int16_t>(
        values.CalcAttackStrength(s.owner, s.index, o.owner, o.index, o.column, o.row, s.slot));
    const int damage = weapon.slots[s.slot].hitDamage;
    s.hitDamage = static_cast<int16_t>(halfDamage ? (damage + 1) / 2 : damage);
    s.shots = static_cast<int16_t>(weapon.slots[s.slot].shots);
}

namespace {
int BasicClassOf(const QMRCCombatValues& values, const CombatantRecord& s) {
    TroopRecord* troop;
    TroopWeapon weapon;
    return values.GetTroop(s.owner, s.index, troop, weapon) ? weapon.basicTargetClass : 3;
}
}  // namespace

void QMRCCombatantPair::EstimateResults(const QMRCCombatValues& values) {
    values.FillCombatPrediction(*this);
    CombatantRecord& a = side[0];
    CombatantRecord& d = side[1];
    EstimateFire(values, 0, false);
    if (IsHexTarget()) {
        a.defence = static_cast<int16_t>(
            values.CalcDefenceStrength(a.owner, a.index, a.column, a.row, d.owner, d.index, 3));
        d.attack = d.hitDamage = d.shots = d.defence = 0;
        return;
    }
    EstimateFire(values, 1, false);
    a.defence = static_cast<int16_t>(values.CalcDefenceStrength(a.owner, a.index, a.column, a.row, d.owner,
                                                                d.index, BasicClassOf(values, d)));
    d.defence = static_cast<int16_t>(values.CalcDefenceStrength(d.owner, d.index, d.column, d.row, a.owner,
                                                                a.index, BasicClassOf(values, a)));
}

void QMRCCombatantPair::EstimateDefenderResults(const QMRCCombatValues& values) {
    EstimateFire(values, 0, true);
    CombatantRecord& a = side[0];
    CombatantRecord& d = side[1];
    d.defence = static_cast<int16_t>(values.CalcDefenceStrength(d.owner, d.index, d.column, d.row, a.country,
                                                                a.index, BasicClassOf(values, a)));
}

void QMRCCombatantPair::ApplyToTroop(QMRCCombatValues& values, int n) const {
    const CombatantRecord& s = side[n];
    if (s.owner >= kMissileCodeBase || s.owner < 0) return;
    TroopRecord* troop = values.Map().troops.GetTroop(s.owner, s.index);
    if (!troop) return;
    const int opponent = (n == 0 && missileStrike) ? kCivilianSide : side[1 - n].country;
    values.Troops().SetMembers(s.owner, s.index, s.strength, opponent);
    troop->experience = static_cast<uint16_t>(std::max<int16_t>(0, s.experience));
    if (values.Rule(RuleSwitchId::Fatigue))
        troop->fatigue = static_cast<uint16_t>(
            std::min(+TroopRecord::kFullFatigue, troop->fatigue + CountUnitsAtStart(n) - CountUnitsNow(n) + 6));
    if (s.slot >= 0 && s.slot < kArmamentSlots && troop->ammo[s.slot] > 0) --troop->ammo[s.slot];
    troop->flags |= TroopRecord::kFought;
}
