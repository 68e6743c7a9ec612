#include "game/ai/QMRCTargetCountry.h"

#include <algorithm>
#include <vector>

namespace {

int PickAmong(const QMRCTargetChoice& choice, QMRCTargetChoice::Relation relation,
              const std::function<int(int, int)>& random) {
    std::vector<int> candidates;
    for (int c = 0; c < 8; ++c)
        if (choice.relation[c] == relation) candidates.push_back(c);
    if (candidates.empty()) return -1;
    if (candidates.size() == 1) return candidates[0];
    const int threshold = random(9, 15) + 12;
    std::vector<int> pool;
    for (int c : candidates)
        if (choice.capitalCost[c] < threshold) pool.push_back(c);
    if (!pool.empty()) return pool[random(0, static_cast<int>(pool.size()) - 1)];
    int best = -1, bestScore = 0xFFFFF;
    for (int c : candidates) {
        const int distance = choice.capitalCost[c];
        if (distance >= kUnreachableDistance) continue;
        const int nearest = choice.nearestBuildingCost[c];
        const int score = nearest + std::min(distance, 2 * nearest);
        if (score < bestScore) bestScore = score, best = c;
    }
    if (best >= 0) return best;
    for (int c : candidates)  // every capital unreachable: the nearest on the map
        if (best < 0 || choice.capitalHexDistance[c] < choice.capitalHexDistance[best]) best = c;
    return best;
}

}  // namespace

int PickTargetCountry(const QMRCTargetChoice& choice, const std::function<int(int, int)>& random) {
    int target = PickAmong(choice, QMRCTargetChoice::Hostile, random);
    if (target < 0) target = PickAmong(choice, QMRCTargetChoice::Pact, random);
    return target < 0 ? kNoTargetCountry : target;
}
