// Which neighbours each river hex joins: worked out from the terrain alone, so the editor's
// import and the map builder lay the same river bits the editor's own river tool would.
#pragma once
#include <cstdint>
#include <vector>

// What a hex is to the rivers around it.
enum class RiverRole : uint8_t {
    None,         // land a river ends at, the open sea
    River,
    DeepRiver,
    FrozenRiver,
    Joinable,     // water a river runs into: lakes, shallows
};

// The role of a terrain of kind `landKind` (LandKind...); `bridgeable` is the terrain's
// bridge flag, which our terrain table gives to the waters rivers run into, and `noJoin`
// its no-river-join flag, which takes that back.
RiverRole RiverRoleOf(int landKind, bool bridgeable, bool noJoin);

// The river byte of every hex (row by row): for each river hex the directions whose
// neighbour is a river or joinable water (bits 0-5) and its kind (bits 6-7: 0 river,
// 1 deep, 2 frozen); 0 for every other hex.
std::vector<uint8_t> ComputeRiverJoins(int width, int height, const std::vector<RiverRole>& roles);
