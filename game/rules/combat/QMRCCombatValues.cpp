#include "game/rules/combat/QMRCCombatValues.h"

#include <algorithm>

#include "game/rules/combat/QMRCCombatFormulas.h"
#include "game/rules/combat/QMRCCombatantPair.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCNeighbourTroops.h"
#include "gamedata/TroopExperience.h"

using namespace QMRCCombatFormulas;

namespace {

const int kArmamentTorpedo = 5;
const int kGuided = 0x40;
const int kDirect = 0x01;
const int kIndirect = 0x02;

bool IsMissileKind(int kind) { return kind == 2 || kind == 3; }

bool StandsFree(const TroopRecord& t) {
    return t.IsOnMap() && !t.HasFlag(TroopRecord::kNotOnOwnHex) && !t.HasFlag(TroopRecord::kProducing);
}

}  // namespace

bool QMRCCombatValues::GetTroop(int code, int index, TroopRecord*& troop, const TroopWeapon*& weapon) const {
    // Values of no weapon for a troop not found, as a fresh copy would hold them.
    static const TroopWeapon kNone;
    troop = code >= 0 ? map_.troops.GetTroop(code, index) : nullptr;
    const TroopWeapon* found = troop ? game_.FindTroopWeapon(troop->weaponId) : nullptr;
    weapon = found ? found : &kNone;
    return found != nullptr;
}

bool QMRCCombatValues::GetTroop(int code, int index, TroopRecord*& troop, TroopWeapon& weapon) const {
    const TroopWeapon* found;
    if (!GetTroop(code, index, troop, found)) return false;
    weapon = *found;
    return true;
}

int QMRCCombatValues::GetExperienceBonusPercent(int code, int index) const {
    const TroopRecord* troop = code >= 0 ? map_.troops.GetTroop(code, index) : nullptr;
    return troop ? GetExperienceRank(troop->experience) * 5 : 0;
}

int QMRCCombatValues::GetEffectiveLandType(int column, int row) const {
    const MapCellRecord* cell = map_.planes.Cell(column, row);
    return cell ? game_.GetEffectiveLandType(*cell) : 0;
}

int QMRCCombatValues::GetMoveCost(int column, int row, int moveType) const {
    const MapCellRecord* cell = map_.planes.Cell(column, row);
    LandTraits land;
    if (!cell || moveType < 0 || moveType >= kMoveTypes ||
        !game_.GetLandTraits(game_.GetEffectiveLandType(*cell), land))
        return 0;
    // The same cost as the movement range's, so a walk pays what its range priced.
    LandTraits road;
    const int roadCost = cell->HasRoad() && land.kind < rules::kOpenTerrainKinds &&
                                 game_.GetLandTraits(game_.GetRoadLandType(), road)
                             ? road.moveCost[moveType]
                             : 0;
    return rules::WithRoad(land.moveCost[moveType], roadCost);
}

// Attack --------------------------------------------------------------------------------------

int QMRCCombatValues::CalcAttackStrength(int code, int index, int targetCode, int targetIndex,
                                         int column, int row, int slot) const {
    TroopRecord* attacker;
    const TroopWeapon* weapon = nullptr;
    if (!GetTroop(code, index, attacker, weapon)) return 0;
    TroopRecord* target = nullptr;
    const TroopWeapon* targetWeapon = nullptr;
    int targetClass = 3;
    if (targetCode != kHexTargetCode) {
        if (!GetTroop(targetCode, targetIndex, target, targetWeapon)) return 0;
        targetClass = targetWeapon->targetClass;
    }
    if (!troops_.CanUseWeapons(code, index) || slot < 0 || slot >= kArmamentSlots ||
        !weapon->slots[slot].present)
        return 0;
    int v = troops_.GetAttackValue(code, index, slot, targetClass);
    if (v <= 0) return v;
    v = AddPercent(v, GetExperienceBonusPercent(code, index));
    if (column != kNoHex && (weapon->slots[slot].flags & kGuided) && target) {
        const int mode = target->weaponMode < kWeaponModes ? target->weaponMode : 0;
        v = LessPercent(v, targetWeapon->modes[mode].ecmEvasion);
        v = LessPercent(v, CalcCoverPercent(targetCode, targetIndex, column, row, targetWeapon->altitude));
    }
    return FinishAttack(v);
}

int QMRCCombatValues::CalcAttackStrengthAt(int code, int index, int targetCode, int targetIndex,
                                           int slot) const {
    int column, row;
    if (targetCode == kHexTargetCode) {
        column = targetIndex & 0xFF;
        row = (targetIndex >> 8) & 0xFF;
    } else {
        const TroopRecord* target = map_.troops.GetTroop(targetCode, targetIndex);
        if (!target) return 0;
        column = target->column;
        row = target->row;
    }
    TroopRecord* attacker;
    const TroopWeapon* weapon = nullptr;
    if (!GetTroop(code, index, attacker, weapon) || slot < 0 || slot >= kArmamentSlots) return 0;
    return CalcAttackStrength(code, index, targetCode, targetIndex, column, row, slot) *
           weapon->slots[slot].shots * weapon->slots[slot].hitDamage;
}

int QMRCCombatValues::CalcCoverPercent(int country, int index, int column, int row,
                                       int altitude) const {
    if (country < 0 || country >= 8) return 0;
    TroopRecord* own;
    const TroopWeapon* ownWeapon = nullptr;
    const bool ownEcm = GetTroop(country, index, own, ownWeapon) && ownWeapon->ecmRadius > 0;
    if (!queries_.IsEcmAreaMarked(country, column, row) && !ownEcm) return 0;
    int best = 0;
    const HexPos hex{column, row};
    for (int i = 0; i < map_.troops.GetUsedCount(country); ++i) {
        TroopRecord* troop;
        const TroopWeapon* weapon = nullptr;
        if (!GetTroop(country, i, troop, weapon) || !StandsFree(*troop)) continue;
        const int r = weapon->ecmRadius;
        if (weapon->altitude != altitude || r <= 0) continue;
        const int d = GetHexDistance(HexPos{troop->column, troop->row}, hex);
        if (d <= r) best = std::max(best, (r - d + 1) * 10);
    }
    return best;
}

int QMRCCombatValues::CalcEncirclementPercent(int code, int index, int targetCode,
                                              int targetIndex, int column, int row) const {
    if (!Rule(RuleSwitchId::Encirclement)) return 0;
    const int country = CountryOfCode(code);
    int sum = 0;
    ForEachNeighbourTroop(occupancy_, map_.planes, column, row, [&](HexPos, const HexStackEntry& e) {
        if (e.owner != country || (e.code == code && e.index == index)) return true;
        const TroopRecord* troop = map_.troops.GetTroop(e.code, e.index);
        if (!troop) return true;
        int best = 0;
        for (int s = 0; s < kArmamentSlots; ++s)
            if (troop->ammo[s] > 0)
                best = std::max(best, CalcAttackStrength(e.code, e.index, targetCode, targetIndex, column, row, s));
        if (best > 0) sum += best * troops_.GetCarrySize(e.code, e.index) / 10;
        return true;
    });
    if (sum <= 0) return 0;
    return std::max(1, sum / 5);
}

// Defence -------------------------------------------------------------------------------------

int QMRCCombatValues::CalcDefenceStrength(int code, int index, int column, int row,
                                          int attackerCode, int attackerIndex,
                                          int attackerBasicClass) const {
    TroopRecord* troop;
    const TroopWeapon* weapon = nullptr;
    if (!GetTroop(code, index, troop, weapon) || attackerBasicClass < 0 || attackerBasicClass >= 7)
        return 0;
    int v = weapon->defence[attackerBasicClass];
    v = AddPercent(v, GetExperienceBonusPercent(code, index));
    if (column == kNoHex) return v;
    LandTraits land;
    if (weapon->moveType >= 0 && weapon->moveType < kMoveTypes &&
        game_.GetLandTraits(GetEffectiveLandType(column, row), land))
        v = AddPercent(v, land.defence[weapon->moveType]);
    return LessPercent(v, CalcEncirclementPercent(attackerCode, attackerIndex, code, index, column, row));
}

// Expected results ----------------------------------------------------------------------------

int QMRCCombatValues::CalcExpectedDamage(int code, int index, int targetCode, int targetIndex,
                                         int column, int row, int slot) const {
    TroopRecord* attacker;
    const TroopWeapon* weapon = nullptr;
    if (!GetTroop(code, index, attacker, weapon) || slot < 0 || slot >= kArmamentSlots) return 0;
    const int a = CalcAttackStrength(code, index, targetCode, targetIndex, column, row, slot);
    const int def = CalcDefenceStrength(targetCode, targetIndex, column, row, code, index,
                                        weapon->basicTargetClass);
    return ExpectedHits(weapon->slots[slot].shots, attacker->CountMembers(), a, def);
}

int QMRCCombatValues::CalcExpectedLoss(int code, int index, int targetCode, int targetIndex,
                                       int column, int row, int slot) const {
    TroopRecord* attacker;
    const TroopWeapon* weapon = nullptr;
    TroopRecord* target;
    const TroopWeapon* targetWeapon = nullptr;
    if (!GetTroop(code, index, attacker, weapon) || slot < 0 || slot >= kArmamentSlots ||
        !GetTroop(targetCode, targetIndex, target, targetWeapon))
        return 0;
    const int d = LossPerHit(weapon->slots[slot].hitDamage, targetWeapon->strengthPerMember);
    return CalcExpectedDamage(code, index, targetCode, targetIndex, column, row, slot) * d;
}

int QMRCCombatValues::CalcSlotValueThreeQuarters(int code, int index, int slot) const {
    TroopRecord* troop;
    const TroopWeapon* weapon = nullptr;
    if (!GetTroop(code, index, troop, weapon) || slot < 0 || slot >= kArmamentSlots) return 0;
    return (weapon->slots[slot].hitDamage * 3 + 1) / 4;
}

// Slot choice ---------------------------------------------------------------------------------

bool QMRCCombatValues::SlotQualifies(const TroopRecord& troop, const TroopWeapon& weapon, int slot,
                                     int distance, int required, int excluded,
                                     bool missileOnly) const {
    const TroopArmament& a = weapon.slots[slot];
    if (!a.present || troop.ammo[slot] == 0 || a.range < distance) return false;
    if (IsMissileKind(a.kind) != missileOnly) return false;
    if ((a.flags & excluded) != 0 || (a.flags & required) != required) return false;
    return distance <= 1 ? (a.flags & kDirect) != 0 : (a.flags & kIndirect) != 0;
}

bool QMRCCombatValues::TorpedoReaches(int code, int index, int fromColumn, int fromRow,
                                      int toColumn, int toRow, int range,
                                      const QMRCMoveRange* waterRange) const {
    const int cost = waterRange ? waterRange->GetCost(toColumn, toRow)
                                : queries_.GetTorpedoPathCost(code, index, fromColumn, fromRow, toColumn, toRow, range);
    return cost >= 0 && cost <= range;
}

int QMRCCombatValues::ChooseBestWeapon(int code, int index, int originColumn, int originRow,
                                       int targetCode, int targetIndex, int targetColumn,
                                       int targetRow, int required, int excluded,
                                       bool missileOnly, int* kills,
                                       const QMRCMoveRange* waterRange) const {
    if (kills) *kills = 0;
    TroopRecord* attacker;
    const TroopWeapon* weapon = nullptr;
    if (!GetTroop(code, index, attacker, weapon) || !troops_.CanUseWeapons(code, index)) return -1;
    TroopRecord* target = nullptr;
    const TroopWeapon* targetWeapon = nullptr;
    const bool troopTarget = targetCode != kHexTargetCode;
    if (troopTarget) {
        if (!GetTroop(targetCode, targetIndex, target, targetWeapon)) return -1;
        if (targetColumn == kNoHex) {
            targetColumn = target->column;
            targetRow = target->row;
        }
    } else if (targetColumn == kNoHex) {
        targetColumn = targetIndex & 0xFF;
        targetRow = (targetIndex >> 8) & 0xFF;
    }
    const int distance = originColumn == kNoHex
                             ? originRow
                             : GetHexDistance(HexPos{originColumn, originRow}, HexPos{targetColumn, targetRow});
    const int fromColumn = originColumn == kNoHex ? attacker->column : originColumn;
    const int fromRow = originColumn == kNoHex ? attacker->row : originRow;
    const int live = target ? target->CountMembers() : 0;
    // A weapon data file may give a strength of 0; count kills as if a member had 1.
    const int perMember = target ? std::max(1, targetWeapon->strengthPerMember) : 1;

    int best = -1, bestKills = 0, bestLoss = 0;
    int strongest = -1, strongestFire = 0;
    for (int s = 0; s < kArmamentSlots; ++s) {
        if (!SlotQualifies(*attacker, *weapon, s, distance, required, excluded, missileOnly)) continue;
        const TroopArmament& a = weapon->slots[s];
        if (a.kind == kArmamentTorpedo &&
            !TorpedoReaches(code, index, fromColumn, fromRow, targetColumn, targetRow, a.range, waterRange))
            continue;
        if (troopTarget) {
            const int loss = CalcExpectedLoss(code, index, targetCode, targetIndex, targetColumn, targetRow, s);
            if (loss > 0) {
                const int k = std::min(loss / perMember, live);
                bool better = false;
                if (best < 0 || k > bestKills) {
                    better = true;
                } else if (k == bestKills && k == live) {
                    better = weapon->slots[best].price > a.price;
                } else if (k == bestKills) {
                    const int tc = targetWeapon->targetClass;
                    better = loss > bestLoss ||
                             (loss == bestLoss &&
                              troops_.GetAttackValue(code, index, best, tc) < a.targetValue[tc]);
                }
                if (better) {
                    best = s;
                    bestKills = k;
                    bestLoss = loss;
                }
            }
        }
        const int fire = CalcAttackStrengthAt(code, index, targetCode, targetIndex, s);
        if (fire > strongestFire) {
            strongestFire = fire;
            strongest = s;
        }
    }
    if (best >= 0) {
        if (kills) *kills = bestKills;
        return best;
    }
    return strongest;
}

int QMRCCombatValues::FindUsableWeaponSlot(int code, int index, int required, int excluded) const {
    TroopRecord* troop;
    const TroopWeapon* weapon = nullptr;
    if (!GetTroop(code, index, troop, weapon)) return -1;
    if (Rule(RuleSwitchId::Fatigue) && troop->IsWornOut()) return -1;
    for (int s = 0; s < kArmamentSlots; ++s) {
        const TroopArmament& a = weapon->slots[s];
        if (a.present && troop->ammo[s] > 0 && !IsMissileKind(a.kind) &&
            (a.flags & required) == required && (a.flags & excluded) == 0 && a.buildingDamage > 0)
            return s;
    }
    return -1;
}

int QMRCCombatValues::GetBestWeaponRange(int code, int index) const {
    TroopRecord* troop;
    const TroopWeapon* weapon = nullptr;
    if (!GetTroop(code, index, troop, weapon) || !troops_.CanUseWeapons(code, index)) return 0;
    int best = 0;
    for (int s = 0; s < kArmamentSlots; ++s)
        if (weapon->slots[s].present && troop->ammo[s] > 0) best = std::max(best, weapon->slots[s].range);
    return best;
}

int QMRCCombatValues::GetBestRangeAgainst(int code, int index, int targetClass) const {
    TroopRecord* troop;
    const TroopWeapon* weapon = nullptr;
    if (!GetTroop(code, index, troop, weapon) || !troops_.CanUseWeapons(code, index) ||
        targetClass < 0 || targetClass >= kTargetClasses)
        return 0;
    int best = 0;
    for (int s = 0; s < kArmamentSlots; ++s) {
        const TroopArmament& a = weapon->slots[s];
        if (a.present && !IsMissileKind(a.kind) && troop->ammo[s] > 0 && a.targetValue[targetClass] > 0)
            best = std::max(best, a.range);
    }
    return best;
}

bool QMRCCombatValues::CanHitKind(int code, int index, int targetClass) const {
    TroopRecord* troop;
    const TroopWeapon* weapon = nullptr;
    if (!GetTroop(code, index, troop, weapon) || !troops_.CanUseWeapons(code, index) ||
        targetClass < 0 || targetClass >= kTargetClasses)
        return false;
    for (int s = 0; s < kArmamentSlots; ++s) {
        const TroopArmament& a = weapon->slots[s];
        if (a.present && troop->ammo[s] > 0 && a.targetValue[targetClass] > 0 && (a.flags & kDirect))
            return true;
    }
    return false;
}

int QMRCCombatValues::GetBestDirectRange(int code, int index, bool whileMoving) const {
    TroopRecord* troop;
    const TroopWeapon* weapon = nullptr;
    if (!GetTroop(code, index, troop, weapon) || !troops_.CanUseWeapons(code, index)) return 0;
    int best = 0;
    for (int s = 0; s < kArmamentSlots; ++s) {
        const TroopArmament& a = weapon->slots[s];
        if (!a.present || IsMissileKind(a.kind) || troop->ammo[s] == 0 || a.buildingDamage <= 0) continue;
        if (whileMoving && !(a.flags & kArmamentWhileMoving)) continue;
        best = std::max(best, a.range);
    }
    return best;
}

// Fire ------------------------------------------------------------------------------------------

int QMRCCombatValues::CalcHitChance(int n, const QMRCCombatantPair& pair, bool vary) const {
    int a = pair.side[n].attack;
    if (a <= 0) return a;
    if (vary) a = a * (Random(0, 10) + 95) / 100;
    const int h = (100 - pair.side[1 - n].defence) * a / 100;
    if (h <= 0) return 1;
    return h > 100 ? 100 : h;
}

int QMRCCombatValues::RollDamage(int n, const QMRCCombatantPair& pair) const {
    const int d = pair.side[n].hitDamage;
    if (d <= 1) return d;
    const int lo = (d + 1) / 2;
    if (d - lo <= 0) return d;
    const int r = Random(lo, 2 * d - lo - 1);
    return r < d ? r : d;
}

int QMRCCombatValues::CalcExpectedSideDamage(int n, const QMRCCombatantPair& pair) const {
    const CombatantRecord& s = pair.side[n];
    const CombatantRecord& o = pair.side[1 - n];
    TroopRecord* other;
    const TroopWeapon* otherWeapon = nullptr;
    const int p = GetTroop(o.owner, o.index, other, otherWeapon) ? otherWeapon->strengthPerMember : 0;
    const int hit = CalcHitChance(n, pair, false);
    return s.shots * s.liveUnits * hit / 100 * std::min(p, (3 * s.hitDamage + 1) / 4);
}

void QMRCCombatValues::FillSidePrediction(QMRCCombatantPair& pair, int n) const {
    CombatantRecord& s = pair.side[n];
    const CombatantRecord& o = pair.side[1 - n];
    for (int32_t& v : s.prediction) v = 0;
    TroopRecord* troop;
    const TroopWeapon* weapon = nullptr;
    if (!GetTroop(s.owner, s.index, troop, weapon)) return;
    int otherClass = 3, otherBasic = 3;
    TroopRecord* other = nullptr;
    const TroopWeapon* otherWeapon = nullptr;
    const bool otherTroop = GetTroop(o.owner, o.index, other, otherWeapon);
    if (otherTroop) {
        otherClass = otherWeapon->targetClass;
        otherBasic = otherWeapon->basicTargetClass;
    }
    if (s.slot >= 0 && s.slot < kArmamentSlots) {
        // The armament's own value, as the weapon data gives it: the night's scaling shows in
        // the expected results, not here.
        if (otherClass >= 0 && otherClass < kTargetClasses)
            s.prediction[kPredictAttackValue] = weapon->slots[s.slot].targetValue[otherClass];
        s.prediction[kPredictAttackBonus] = GetExperienceBonusPercent(s.owner, s.index);
    }
    if (otherBasic >= 0 && otherBasic < 7) s.prediction[kPredictDefenceValue] = weapon->defence[otherBasic];
    s.prediction[kPredictDefenceBonus] = GetExperienceBonusPercent(s.owner, s.index);
    if (!otherTroop) return;
    if (o.slot >= 0 && o.slot < kArmamentSlots && (otherWeapon->slots[o.slot].flags & kGuided)) {
        const int mode = troop->weaponMode < kWeaponModes ? troop->weaponMode : 0;
        s.prediction[kPredictEcmEvasion] = weapon->modes[mode].ecmEvasion;
        s.prediction[kPredictCover] = CalcCoverPercent(s.owner, s.index, s.column, s.row, weapon->altitude);
    }
    LandTraits land;
    if (weapon->moveType >= 0 && weapon->moveType < kMoveTypes &&
        game_.GetLandTraits(GetEffectiveLandType(s.column, s.row), land))
        s.prediction[kPredictTerrain] = land.defence[weapon->moveType];
    s.prediction[kPredictEncirclement] =
        CalcEncirclementPercent(o.owner, o.index, s.owner, s.index, s.column, s.row);
}

void QMRCCombatValues::FillCombatPrediction(QMRCCombatantPair& pair) const {
    FillSidePrediction(pair, 0);
    if (pair.IsHexTarget()) {
        // Against a hex only the attack value against class 3 and the two bonuses and the
        // defence value stand.
        for (int i = kPredictEcmEvasion; i < 8; ++i) pair.side[0].prediction[i] = 0;
        for (int32_t& v : pair.side[1].prediction) v = 0;
        return;
    }
    FillSidePrediction(pair, 1);
}
