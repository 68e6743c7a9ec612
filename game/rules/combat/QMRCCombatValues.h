// The numbers of a fight: attack and defence strengths, ECM cover, encirclement, hit
// chance, the damage of one hit, the expected losses and the choice of the best armament
// slot. Pure calculation on the game, except for the draws from the random pool. Troops
// are named by side code (0-8, 100 + country for a missile) and index; target code 250 is
// a hex without a troop (target class 3, no defence of its own).
#pragma once
#include "game/rules/combat/QMRCCombatQueries.h"
#include "game/rules/combat/QMRCSideCodes.h"
#include "game/rules/movement/QMRCHexOccupancy.h"
#include "gamedata/QMRCGameServices.h"
#include "gamedata/QMRCMapContents.h"
#include "gamedata/QMRCRandomPool.h"
#include "gamedata/QMRCTroopRules.h"
#include "gamedata/RuleSwitchId.h"

class QMRCMoveRange;

struct QMRCCombatantPair;
// The commands' host: the numbers ask it only their own questions (QMRCCombatQueries) and
// hand it on to the commands built on them.
class QMRCCommandHost;

class QMRCCombatValues {
public:
    static const int kNoHex = -1;

    // A template so that only its callers, which know the host, need its whole class.
    template <class CommandHost>
    QMRCCombatValues(QMRCMapContents& map, QMRCGameServices& game, QMRCTroopRules& troops,
                     QMRCHexOccupancy& occupancy, QMRCRandomPool& random, CommandHost& host)
        : map_(map), game_(game), troops_(troops), occupancy_(occupancy), random_(random), host_(host),
          queries_(host) {}

    QMRCMapContents& Map() const { return map_; }
    QMRCGameServices& Game() const { return game_; }
    QMRCTroopRules& Troops() const { return troops_; }
    QMRCHexOccupancy& Occupancy() const { return occupancy_; }
    QMRCCommandHost& Host() const { return host_; }
    const QMRCCombatQueries& Queries() const { return queries_; }
    int Random(int lo, int hi) const { return random_.Draw(0, lo, hi); }
    QMRCRandomPool& RandomPool() const { return random_; }
    bool Rule(RuleSwitchId sw) const { return game_.Board().GetRuleOption(sw) != 0; }

    // The troop and its weapon; false for an empty code, an unknown troop or weapon.
    bool GetTroop(int code, int index, TroopRecord*& troop, TroopWeapon& weapon) const;
    // The same with the weapon values read in place (no weapon's values when false).
    bool GetTroop(int code, int index, TroopRecord*& troop, const TroopWeapon*& weapon) const;
    int GetExperienceBonusPercent(int code, int index) const;
    int GetEffectiveLandType(int column, int row) const;  // 0 off the map
    int GetMoveCost(int column, int row, int moveType) const;  // 0 off the map

    int CalcAttackStrength(int code, int index, int targetCode, int targetIndex, int column,
                           int row, int slot) const;
    int CalcAttackStrengthAt(int code, int index, int targetCode, int targetIndex, int slot) const;
    int CalcCoverPercent(int country, int index, int column, int row, int altitude) const;
    int CalcEncirclementPercent(int code, int index, int targetCode, int targetIndex, int column,
                                int row) const;
    int CalcDefenceStrength(int code, int index, int column, int row, int attackerCode,
                            int attackerIndex, int attackerBasicClass) const;
    int CalcExpectedLoss(int code, int index, int targetCode, int targetIndex, int column,
                         int row, int slot) const;
    int CalcExpectedDamage(int code, int index, int targetCode, int targetIndex, int column,
                           int row, int slot) const;
    int CalcSlotValueThreeQuarters(int code, int index, int slot) const;

    // The best slot against the target, or -1. originColumn -1: originRow is the distance.
    // targetColumn -1: the target troop's own hex. A torpedo needs a water path to the target:
    // its cost in `waterRange` when the caller prepared one from the firing hex, else in a
    // range built for the question.
    int ChooseBestWeapon(int code, int index, int originColumn, int originRow, int targetCode,
                         int targetIndex, int targetColumn, int targetRow, int required,
                         int excluded, bool missileOnly, int* kills,
                         const QMRCMoveRange* waterRange) const;
    int FindUsableWeaponSlot(int code, int index, int required, int excluded) const;
    int GetBestWeaponRange(int code, int index) const;
    int GetBestRangeAgainst(int code, int index, int targetClass) const;
    bool CanHitKind(int code, int index, int targetClass) const;
    int GetBestDirectRange(int code, int index, bool whileMoving) const;

    int CalcHitChance(int n, const QMRCCombatantPair& pair, bool vary) const;
    int RollDamage(int n, const QMRCCombatantPair& pair) const;
    int CalcExpectedSideDamage(int n, const QMRCCombatantPair& pair) const;
    void FillCombatPrediction(QMRCCombatantPair& pair) const;

private:
    bool SlotQualifies(const TroopRecord& troop, const TroopWeapon& weapon, int slot, int distance,
                       int required, int excluded, bool missileOnly) const;
    bool TorpedoReaches(int code, int index, int fromColumn, int fromRow, int toColumn, int toRow,
                        int range, const QMRCMoveRange* waterRange) const;
    void FillSidePrediction(QMRCCombatantPair& pair, int n) const;

    QMRCMapContents& map_;
    QMRCGameServices& game_;
    QMRCTroopRules& troops_;
    QMRCHexOccupancy& occupancy_;
    QMRCRandomPool& random_;
    QMRCCommandHost& host_;
    const QMRCCombatQueries& queries_;
};
