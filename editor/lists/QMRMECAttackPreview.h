// The figures of the battle comparison: one weapon type attacking another, each standing
// on a terrain of its own, as for two fresh troops of full strength by day. Attack and
// defence values are the game's; the expected losses are the comparison's own rounding of
// them (whole hit value first, at least one point per hit).
#pragma once
#include <vector>

#include "gamedata/LandTraits.h"
#include "gamedata/TroopWeapon.h"

// One side of the comparison.
struct AttackPreviewSide {
    const TroopWeapon* weapon = nullptr;
    int slot = -1;               // armament slot 0-4 it fires with, -1 none
    int terrainDefence[kMoveTypes] = {};  // its terrain's defence percent by movement type
};

struct AttackPreviewRecord {
    int damagePerHit = 0;
    int attackValue = 0;         // against the other weapon's target class
    int reductionPercent = 0;    // guided armaments: the other weapon's best evasion
    int hitValue = 0;
    int defenceWithTerrain = 0;
    int defenceValue = 0;        // own, against the other weapon's basic target class
    int terrainBonusPercent = 0;
    int shots = 0;
    int machines = 0;
    int attack = 0;              // the attack strength after the reduction
    int otherDefence = 0;        // the other side's defence with its terrain, at most 100
};

// The values of side `own` attacking side `other`.
AttackPreviewRecord ComputeAttackPreview(const AttackPreviewSide& own, const AttackPreviewSide& other);
// The damage the attacker's fire does to the defender in strength points (0 without a slot).
int ExpectedPreviewDamage(const AttackPreviewRecord& attacker, const AttackPreviewSide& attackerSide,
                          const TroopWeapon& defender);
// The strength each of the defender's machines is left with; 0 is destroyed.
std::vector<int> SpreadPreviewDamage(int damage, const TroopWeapon& defender);
// Whether slot j holds an armament that can hurt the other weapon.
bool PreviewSlotUsable(const TroopWeapon& own, int slot, const TroopWeapon& other);
