#include "editor/document/QMRMECRiverJoins.h"

#include "gamedata/HexGeometry.h"
#include "gamedata/LandRecord.h"

RiverRole RiverRoleOf(int landKind, bool bridgeable, bool noJoin) {
    switch (landKind) {
    case LandKindRiver: return RiverRole::River;
    case LandKindDeepRiver: return RiverRole::DeepRiver;
    case LandKindFrozenRiver: return RiverRole::FrozenRiver;
    case LandKindSea: return RiverRole::None;  // the open sea never joins a river
    default: return bridgeable && !noJoin ? RiverRole::Joinable : RiverRole::None;
    }
}

std::vector<uint8_t> ComputeRiverJoins(int width, int height, const std::vector<RiverRole>& roles) {
    std::vector<uint8_t> rivers(roles.size());
    if (width <= 0 || height <= 0 || roles.size() != static_cast<size_t>(width) * height) return rivers;
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            const RiverRole role = roles[row * width + col];
            if (role == RiverRole::None || role == RiverRole::Joinable) continue;
            uint8_t bits = 0;
            for (int d = 0; d < 6; ++d) {
                HexPos n;
                GetHexNeighbor(n, col, row, d, width, height);
                if (n.column < 0) continue;
                if (roles[n.row * width + n.column] != RiverRole::None) bits = static_cast<uint8_t>(bits | (1 << d));
            }
            const int kind = role == RiverRole::DeepRiver ? 1 : role == RiverRole::FrozenRiver ? 2 : 0;
            rivers[row * width + col] = static_cast<uint8_t>(bits | (kind << 6));
        }
    return rivers;
}
