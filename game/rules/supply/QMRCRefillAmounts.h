// How much a troop is repaired and replenished at a building or by its carrier: the rolls,
// the caps, what the country can pay, and handing the points and members out.
#pragma once
#include <functional>

struct TroopRecord;

// A random integer in [lo, hi] from the game's pool.
using RandomDraw = std::function<int(int lo, int hi)>;

// The cost of producing `members` of a troop of `fullMembers`, at the country's price
// factor (percent); never below 1.
int CalcProductionCost(int membersPerTroop, int weaponPrice, int priceFactor, int members,
                       int fullMembers);

struct RefillWeapon {
    int membersPerTroop;
    int strengthPerMember;
    int productionTurns;
    int price;
};

struct RefillRules {
    bool experience;       // rule 12: the chances follow the troop's rank
    bool storage;          // rule 6: troops are stored in buildings
    bool productionCount;  // rule 45: production takes turns
    bool carryLimit;       // rule 27: a carrier's size caps its cargo's members
};

// 1-3 (+2 without storage): how well a repair goes.
int RollRepairOutcome(int experienceRank, const RefillRules& rules, const RandomDraw& draw);
// Members a replenishment may bring.
int RollReplenishCount(const RefillWeapon& weapon, int experienceRank, const RefillRules& rules,
                       const RandomDraw& draw);
// Strength points a repair may bring.
int CalcReplenishValue(const RefillWeapon& weapon, int experienceRank, const RefillRules& rules,
                       const RandomDraw& draw);

// Members to replenish: the roll within what is missing, the cap (carrySize in tenths of a
// troop, or -1 when no carrier caps it) and what the country can pay at `unitCost` each.
int CalcReplenishCount(const TroopRecord& troop, const RefillWeapon& weapon, int roll,
                       int carrySize, int funds, int unitCost);
// Strength points to repair: the value (halved, rounded up, where the building cannot
// replenish the weapon) within what is missing and, unless carried, what the funds pay.
int CalcRepairPoints(const TroopRecord& troop, const RefillWeapon& weapon, int value,
                     bool halved, bool carried, int funds, int unitCost);

// Hands the points out over the live members in order, each up to full strength.
void ApplyRepairPoints(TroopRecord& troop, const RefillWeapon& weapon, int points);
// New members at full strength in the first empty slots; the experience is spread over
// the new number of members. Returns the members added.
int AddMembers(TroopRecord& troop, const RefillWeapon& weapon, int count);
