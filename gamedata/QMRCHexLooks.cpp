#include "gamedata/QMRCHexLooks.h"

#include <cstring>

#include "gamedata/QMRCGameState.h"
#include "gamedata/QMRCMapPlanes.h"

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

uint32_t Load32(const HexCoastClass* classes) {
    uint32_t v;
    std::memcpy(&v, classes, 4);
    return v;
}

}  // namespace

QMRCHexCoasts::QMRCHexCoasts(int hexCount) {
    kept_->resize(static_cast<size_t>(hexCount));
    classes_ = kept_->data();
}

void QMRCHexCoasts::WriteCoasts(QMRCMapPlanes& planes) const {
    const int width = planes.Width(), height = planes.Height();
    HexOccupancyRecord* hexes = planes.Occupancy(0, 0);
    const HexCoastClass* classes = classes_;
    const auto land = [classes](int k) { return classes[k] == HexCoastClass::Land ? 1 : 0; };
    for (int row = 0, k = 0; row < height; ++row) {
        const int shift = row & 1;  // odd rows are shifted right
        const bool innerRow = row > 0 && row + 1 < height;
        for (int col = 0; col < width; ++col, ++k) {
            // Most maps are mostly land: four hexes without sea are passed with one look.
            if (col + 4 <= width && !(Load32(classes + k) & kSeaInFour)) {
                col += 3;
                k += 3;
                continue;
            }
            if (classes[k] != HexCoastClass::Sea) continue;
            uint8_t coast = 0;
            if (innerRow && col > 0 && col + 1 < width) {
                const int below = k + width + shift, above = k - width + shift;
                coast = static_cast<uint8_t>(land(k - 1) | land(below - 1) << 1 | land(below) << 2 |
                                             land(k + 1) << 3 | land(above) << 4 | land(above - 1) << 5);
            } else {
                const int columns[6] = {col - 1, col + shift - 1, col + shift, col + 1, col + shift, col + shift - 1};
                const int rows[6] = {row, row + 1, row + 1, row, row - 1, row - 1};
                for (int d = 0; d < 6; ++d) {
                    if (columns[d] < 0 || rows[d] < 0 || columns[d] >= width || rows[d] >= height) continue;
                    if (land(rows[d] * width + columns[d])) coast |= static_cast<uint8_t>(1 << d);
                }
            }
            hexes[k].coastMask = coast;
        }
    }
}
