#include "game/rules/supply/QMRCRefillAmounts.h"

#include <algorithm>
#include <cstdint>

#include "gamedata/TroopRecord.h"

namespace {
// Chance pairs (a, b) of ranks 0-5.
const int kRankChances[6][2] = {{10, 40}, {30, 40}, {10, 70}, {30, 90}, {60, 70}, {60, 90}};

int Members(const RefillWeapon& w) { return std::min(10, std::max(0, w.membersPerTroop)); }

int LiveMembers(const TroopRecord& t, const RefillWeapon& w) {
    int n = 0;
    for (int i = 0; i < Members(w); ++i) n += t.members[i] > 0;
    return n;
}

// With production taking turns: a share of `total` per production turn, drawn a little
// above or below it.
int RollShare(int total, int productionTurns, const RandomDraw& draw) {
    int b = std::max(1, total / std::max(1, productionTurns));
    int top = std::min(b + (b + 1) / 2, total);
    if (top > b) return std::min(draw(b, 2 * top - b - 1), top);
    return top;
}
}  // namespace

int CalcProductionCost(int membersPerTroop, int weaponPrice, int priceFactor, int members,
                       int fullMembers) {
    int full = fullMembers ? fullMembers : 1;
    int m = std::min(members, full);
    uint32_t unit = static_cast<uint32_t>(membersPerTroop) * static_cast<uint32_t>(priceFactor) *
                    static_cast<uint32_t>(weaponPrice) / 100u;
    if (unit < 1) unit = 1;
    int64_t cost = static_cast<int64_t>(unit) * m / full;
    return cost < 1 ? 1 : static_cast<int>(cost);
}

int RollRepairOutcome(int experienceRank, const RefillRules& rules, const RandomDraw& draw) {
    int x = draw(0, 99);
    int a = 30, b = 90;
    if (rules.experience) {
        int rank = std::min(5, std::max(0, experienceRank));
        a = kRankChances[rank][0];
        b = kRankChances[rank][1];
    }
    int outcome = x < a ? 1 : x >= b ? 3 : 2;
    if (!rules.storage) outcome += 2;
    return std::max(1, outcome);
}

int RollReplenishCount(const RefillWeapon& weapon, int experienceRank, const RefillRules& rules,
                       const RandomDraw& draw) {
    if (!rules.productionCount) return RollRepairOutcome(experienceRank, rules, draw);
    return RollShare(weapon.membersPerTroop, weapon.productionTurns, draw);
}

int CalcReplenishValue(const RefillWeapon& weapon, int experienceRank, const RefillRules& rules,
                       const RandomDraw& draw) {
    if (!rules.productionCount)
        return RollRepairOutcome(experienceRank, rules, draw) * weapon.strengthPerMember *
               weapon.membersPerTroop / 10;
    return RollShare(weapon.strengthPerMember * weapon.membersPerTroop, weapon.productionTurns,
                     draw);
}

int CalcReplenishCount(const TroopRecord& troop, const RefillWeapon& weapon, int roll,
                       int carrySize, int funds, int unitCost) {
    int live = LiveMembers(troop, weapon);
    int r = std::min(Members(weapon) - live, roll);
    int cap = carrySize >= 0 ? carrySize * weapon.membersPerTroop / 10 : weapon.membersPerTroop;
    if (live + r > cap) r = cap - live;
    if (r <= 0) return r;
    if (unitCost > 0 && static_cast<int64_t>(funds) < static_cast<int64_t>(r) * unitCost)
        r = std::max(0, funds) / unitCost;
    return r;
}

int CalcRepairPoints(const TroopRecord& troop, const RefillWeapon& weapon, int value,
                     bool halved, bool carried, int funds, int unitCost) {
    int missing = 0;
    for (int i = 0; i < Members(weapon); ++i)
        if (troop.members[i] > 0) missing += std::max(0, weapon.strengthPerMember - troop.members[i]);
    int v = halved && !carried ? (value + 1) / 2 : value;
    int r = std::min(missing, v);
    if (r <= 0 || carried) return r;
    int spm = std::max(1, weapon.strengthPerMember);
    if (unitCost > 0 && static_cast<int64_t>(funds) < static_cast<int64_t>(r) * unitCost / spm)
        r = static_cast<int>(static_cast<int64_t>(spm) * std::max(0, funds) / unitCost);
    return r;
}

void ApplyRepairPoints(TroopRecord& troop, const RefillWeapon& weapon, int points) {
    for (int i = 0; i < Members(weapon) && points > 0; ++i) {
        if (troop.members[i] == 0) continue;
        int add = std::min(points, std::max(0, weapon.strengthPerMember - troop.members[i]));
        troop.members[i] = static_cast<uint8_t>(troop.members[i] + add);
        points -= add;
    }
}

int AddMembers(TroopRecord& troop, const RefillWeapon& weapon, int count) {
    int before = LiveMembers(troop, weapon);
    int added = 0;
    for (int i = 0; i < Members(weapon) && added < count; ++i) {
        if (troop.members[i] != 0) continue;
        troop.members[i] = static_cast<uint8_t>(std::min(255, weapon.strengthPerMember));
        ++added;
    }
    int after = before + added;
    if (added > 0 && after > 0)
        troop.experience = static_cast<uint16_t>(static_cast<int>(troop.experience) * before / after);
    return added;
}
