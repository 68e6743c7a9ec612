// The computer country's choice of the country it attacks: hostile countries first, pact
// partners when there is none; one candidate wins outright, else a random one among those
// whose capital lies close, else the best by the nearest of their buildings, else the
// nearest capital on the map.
#pragma once
#include <functional>

const int kNoTargetCountry = 0xFFFF;
const int kUnreachableDistance = 65535;

struct QMRCTargetChoice {
    enum Relation { None, Hostile, Pact };
    Relation relation[8] = {};
    int capitalCost[8] = {};       // movement cost from the own capital; capped, 65535 unreachable
    int nearestBuildingCost[8] = {};  // to the nearest building the country owns; 0 none
    int capitalHexDistance[8] = {};
};

// The target (0-7) or kNoTargetCountry. `random` draws in [lo, hi] from the game's pool.
int PickTargetCountry(const QMRCTargetChoice& choice, const std::function<int(int lo, int hi)>& random);
