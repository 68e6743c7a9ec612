// A 24 x 12 map of open land with patches of forest, woods, swamp and sea, and a water channel
// down its left half: many ways round, so ranges can differ in their routes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "rules_fixture.h"

namespace fixture {

inline std::vector<std::string> PatchworkRows() {
    return {
        "..ff..~~~~......ss......",
        ".f..s.~~~~..ff.....w....",
        "...ff.~~~~~.........~~~.",
        "......~~~~....ff....~~~.",
        "..ss..~~~......f....~~..",
        "......~~~~..........~...",
        ".ww...~~~~....ss........",
        "......~~~~..........ff..",
        "..f...~~~~~.............",
        ".......~~~~....f........",
        "...s...~~~~.........ss..",
        "..........~~~~..........",
    };
}

// Swamp costs 5 points to enter and woods 3 (where they can be entered at all): a hex's cost
// then runs well ahead of the neighbours a route could step back on, and many routes tie.
inline void MakeSwampAndWoodsCostly(RulesWorld& world) {
    for (int type : {kSwamp, kWoods}) {
        LandTraits& land = world.Land(type);
        for (std::size_t t = 0; t < sizeof(land.moveCost) / sizeof(land.moveCost[0]); ++t)
            if (land.moveCost[t] > 0) land.moveCost[t] = type == kSwamp ? 5 : 3;
    }
}

}  // namespace fixture
