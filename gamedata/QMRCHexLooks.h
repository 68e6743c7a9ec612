// What a load derives of each hex from the terrain: the picture a terrain type gives its hexes,
// and the coast mask of each sea hex, which needs how all its neighbours count.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "gamedata/MapCellRecord.h"
#include "gamedata/QMRCReusedBuffer.h"

class QMRCGameState;
class QMRCMapPlanes;

// How a sea hex's coast counts a neighbour: land, sea, or neither (a terrain type the game
// does not know).
enum class HexCoastClass : uint8_t { Neither = 0, Land = 1, Sea = 2 };

// Per terrain type and river kind, taken once per load: the picture a hex of it gets and how
// the coasts count it. A hex without a river is its own terrain; a river hex counts as its
// river kind's type. Built into a table so that a hex is looked up without a branch.
class QMRCHexLooks {
public:
    struct Look {
        // The hex's picture becomes (picture & keptBits) | image: a building, bridge or
        // unknown type keeps the picture the hex has (all bits kept, image 0).
        uint16_t keptBits;
        uint16_t image;
        HexCoastClass coast;
    };
    static const int kRows = 5;  // no river, then the four river kinds

    explicit QMRCHexLooks(const QMRCGameState& game);
    static int Row(unsigned river) {
        return (river & MapCellRecord::kRiverSides) == 0 ? 0
                                                         : 1 + std::min(river >> MapCellRecord::kRiverKindShift, 3u);
    }
    const Look& At(int row, uint8_t landType) const { return looks_[row][landType]; }
    const Look& Of(uint8_t landType, unsigned river) const { return looks_[Row(river)][landType]; }

private:
    Look looks_[kRows][256];
};

// The coast classes of a map's hexes, noted in map order by a load, then each sea hex's coast
// mask written from them.
class QMRCHexCoasts {
public:
    explicit QMRCHexCoasts(int hexCount);
    // Row by row, as the planes hold the hexes.
    HexCoastClass* Classes() { return classes_; }
    // Bit d of a sea hex's mask for each neighbour that counts as land, in the order of the
    // hex directions: west, south-west, south-east, east, north-east, north-west. A hex whose
    // mask is 0 (any but a sea hex with land beside it) may keep the one the load cleared.
    void WriteCoasts(QMRCMapPlanes& planes) const;

private:
    struct Kept;
    QMRCReusedBuffer<std::vector<HexCoastClass>, Kept> kept_;
    HexCoastClass* classes_;
};
