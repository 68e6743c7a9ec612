// One combat between two participants: side 0 the acting unit (attacker, interceptor,
// striking missile), side 1 its target (a troop, a missile or a bare hex). Each side copies
// what the fight needs of its unit, the armament slot it fires with, the values the combat
// calculation gave it, and its member strengths before and as reduced by the fight.
#pragma once
#include <cstdint>

class QMRCCombatValues;

#pragma pack(push, 1)
struct CombatantRecord {
    int16_t owner;          // 0-8 a troop's side, 100 + c a missile, 250 a hex, -1 none
    int16_t index;          // troop index; a hex target's column + row * 256
    int16_t country;
    int16_t weaponId;
    int16_t slot;           // -1 does not fire
    int32_t column;
    int32_t row;
    int16_t attack;         // hit value 1-999
    int16_t defence;        // percent lowering the other side's hit chance
    int16_t hitDamage;
    int16_t shots;
    int16_t liveUnits;
    int16_t startStrength[10];
    int16_t strength[10];
    int16_t experienceBefore;
    int16_t experience;
    uint8_t moving;         // side 0 moves before it fires
    uint8_t known;          // side 1 designated when the combat was set up
    int32_t prediction[8];  // the values the battle dialog shows
};
#pragma pack(pop)
static_assert(sizeof(CombatantRecord) == 106, "a combat side is 106 bytes");

// The order of the prediction values.
enum CombatPrediction {
    kPredictAttackValue,
    kPredictAttackBonus,
    kPredictDefenceValue,
    kPredictDefenceBonus,
    kPredictEcmEvasion,
    kPredictTerrain,
    kPredictCover,
    kPredictEncirclement,
};

struct QMRCCombatantPair {
    CombatantRecord side[2];
    uint8_t missileStrike;  // side 0 is used up by the attack

    QMRCCombatantPair();

    bool IsSpecial(int n) const { return side[n].owner == 250; }
    bool IsSideValid(int n) const { return side[n].owner >= 0 && side[n].owner != 250; }
    bool IsHexTarget() const { return IsSpecial(1); }

    void InitSide(const QMRCCombatValues& values, int n, int code, int index);
    void SetAttacker(const QMRCCombatValues& values, int code, int index) {
        InitSide(values, 0, code, index);
    }
    void SetAttackerAt(const QMRCCombatValues& values, int code, int index, int column, int row,
                       bool moving);
    void SetDefender(const QMRCCombatValues& values, int code, int index) {
        InitSide(values, 1, code, index);
    }
    void ClearSide(int n);  // no participant

    void ReloadUnits(const QMRCCombatValues& values, int n);
    int CountUnitsAtStart(int n) const;
    int CountUnitsNow(int n) const;
    void UpdateUnitCount(int n) { side[n].liveUnits = static_cast<int16_t>(CountUnitsNow(n)); }
    int EvaluateAtStart(const QMRCCombatValues& values, int n) const;
    int EvaluateNow(const QMRCCombatValues& values, int n) const;

    void ChooseWeapons(const QMRCCombatValues& values);
    void EstimateResults(const QMRCCombatValues& values);
    void EstimateDefenderResults(const QMRCCombatValues& values);
    // Writes side n's fight into its troop (nothing for missiles and hexes).
    void ApplyToTroop(QMRCCombatValues& values, int n) const;

private:
    void EstimateFire(const QMRCCombatValues& values, int n, bool halfDamage);
    int Evaluate(const QMRCCombatValues& values, int n, const int16_t* strengths) const;
};
