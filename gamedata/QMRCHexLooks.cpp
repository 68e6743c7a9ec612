#include "gamedata/QMRCHexLooks.h"

#include <cstring>

#include "gamedata/QMRCGameState.h"
#include "gamedata/QMRCMapPlanes.h"
#include "gamedata/QMRCOnePageLoop.h"

QMRCHexLooks::QMRCHexLooks(const QMRCGameState& game) {
    const int landCount = game.GetLandCount();
    const auto look = [&](int type) {
        const LandRecord* land = type >= 0 && type < landCount ? game.FindLand(type) : nullptr;
        const int kind = land ? land->kind : -1;
        const HexCoastClass coast = kind == -1              ? HexCoastClass::Neither
                                    : kind == 5 || kind == 6 ? HexCoastClass::Sea
                                                             : HexCoastClass::Land;
        // The kinds past 11 are all buildings here; 10 is the bridge.
        if (kind < 0 || kind >= 10) return Look{0xFFFF, 0, coast};
        const int image = kind >= 1 && kind <= 3 ? 1 : land->image;
        return Look{0, static_cast<uint16_t>(image), coast};
    };
    for (int t = 0; t < 256; ++t) looks_[0][t] = look(t);
    const SpecialLandTypes& special = game.GetSpecialLands();
    const Look rivers[4] = {look(special.river), look(special.deepRiver), look(special.frozenRiver),
                            look(special.river)};
    for (int kind = 0; kind < 4; ++kind) std::fill(looks_[1 + kind], looks_[1 + kind] + 256, rivers[kind]);
}

namespace {

static_assert(static_cast<int>(HexCoastClass::Sea) == 2, "the sea bit of four classes");
const uint32_t kSeaInFour = 0x02020202u;
const uint32_t kLandInFour = 0x01010101u;

uint32_t Load32(const uint8_t* classes) {
    uint32_t v;
    std::memcpy(&v, classes, 4);
    return v;
}

}  // namespace

QMRCHexCoasts::QMRCHexCoasts(int hexCount) {
    kept_->resize(static_cast<size_t>(hexCount));
    classes_ = kept_->data();
}

// Within one page of code (about 1,300 bytes).
HEXFRONT_ONE_PAGE_LOOP(2048) void QMRCHexCoasts::WriteCoasts(QMRCMapPlanes& planes) const {
    const int width = planes.Width(), height = planes.Height();
    HexOccupancyRecord* hexes = planes.Occupancy(0, 0);
    // A class's bit 0 is set for land alone.
    static_assert(static_cast<int>(HexCoastClass::Land) == 1 && static_cast<int>(HexCoastClass::Neither) == 0,
                  "the land bit");
    const uint8_t* classes = reinterpret_cast<const uint8_t*>(classes_);
    // A hex on the map's edge: its neighbours on the map, each looked up.
    const auto edgeCoast = [&](int col, int row) {
        const int shift = row & 1;  // odd rows are shifted right
        const int columns[6] = {col - 1, col + shift - 1, col + shift, col + 1, col + shift, col + shift - 1};
        const int rows[6] = {row, row + 1, row + 1, row, row - 1, row - 1};
        uint8_t coast = 0;
        for (int d = 0; d < 6; ++d) {
            if (columns[d] < 0 || rows[d] < 0 || columns[d] >= width || rows[d] >= height) continue;
            coast |= static_cast<uint8_t>((classes[rows[d] * width + columns[d]] & 1) << d);
        }
        return coast;
    };
    const auto isSea = [](uint8_t c) { return c == static_cast<uint8_t>(HexCoastClass::Sea); };
    for (int row = 0; row < height; ++row) {
        const uint8_t* here = classes + row * width;
        HexOccupancyRecord* hexRow = hexes + row * width;
        if (row == 0 || row + 1 == height || width < 3) {
            for (int col = 0; col < width; ++col)
                if (isSea(here[col])) hexRow[col].coastMask = edgeCoast(col, row);
            continue;
        }
        if (isSea(here[0])) hexRow[0].coastMask = edgeCoast(0, row);
        if (isSea(here[width - 1])) hexRow[width - 1].coastMask = edgeCoast(width - 1, row);
        const int shift = row & 1;  // odd rows are shifted right
        const uint8_t* below = here + width + shift;
        const uint8_t* above = here - width + shift;
        for (int col = 1; col + 1 < width; ++col) {
            if (col + 4 < width) {
                // Most maps are mostly land: four hexes without sea are passed with one look.
                if (!(Load32(here + col) & kSeaInFour)) {
                    col += 3;
                    continue;
                }
                // Open sea: four hexes with no land beside any of them keep the mask the load
                // cleared. Their neighbours are the six bytes around them in this row and five
                // in the rows above and below.
                const uint32_t around = Load32(here + col - 1) | Load32(here + col + 1) | Load32(below + col - 1) |
                                        Load32(below + col) | Load32(above + col - 1) | Load32(above + col);
                if (!(around & kLandInFour)) {
                    col += 3;
                    continue;
                }
            }
            if (!isSea(here[col])) continue;
            hexRow[col].coastMask =
                static_cast<uint8_t>((here[col - 1] & 1) | (below[col - 1] & 1) << 1 | (below[col] & 1) << 2 |
                                     (here[col + 1] & 1) << 3 | (above[col] & 1) << 4 | (above[col - 1] & 1) << 5);
        }
    }
}
