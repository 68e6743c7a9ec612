#include "gamedata/QMRCMapPreviewPanel.h"

#include <algorithm>

#include "gamedata/QMRCGameState.h"
#include "gamedata/ScenarioFileFormat.h"

namespace {

// 0x00RRGGBB
uint32_t TerrainColour(int landType) {
    const QMRCGameState* state = QMRCGameState::Current();
    const LandRecord* land = state ? state->FindLand(landType) : nullptr;
    int kind = land ? land->kind : LandKindBasic;
    switch (kind) {
    case LandKindRiver: case LandKindDeepRiver: return 0x3060D0;
    case LandKindFrozenRiver: case LandKindSnowfield: return 0xE0E8F0;
    case LandKindShallows: return 0x4080E0;
    case LandKindSea: return 0x203890;
    case LandKindWasteland: return 0xA08050;
    case LandKindRoad: case LandKindTemporaryBridge: return 0x909090;
    case LandKindStructure: case LandKindPillbox: return 0x707070;
    default: return kind >= LandKindCapital ? 0xF0F0F0 : 0x40A040;
    }
}

// Owners: neutral grey, then one colour per country.
uint32_t OwnerColour(int ownerPlusOne) {
    static const uint32_t colours[9] = {0xA0A0A0, 0x3050F0, 0xF03030, 0x30C030, 0xF0E030,
                                        0xB040E0, 0x30E0E0, 0xF09020, 0xF060C0};
    return colours[ownerPlusOne >= 0 && ownerPlusOne <= 8 ? ownerPlusOne : 0];
}

}  // namespace

void QMRCMapPreviewPanel::PaintMap(HDC, uint32_t* pixels) {
    const int width = header_->width, height = header_->height;
    if (width <= 0 || height <= 0 || width > 256 || height > 256) return;
    // The whole map scaled into the square, keeping its proportions.
    const int longest = std::max(width, height);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            int column = x * longest / kSize, row = y * longest / kSize;
            if (column >= width || row >= height) continue;
            const ScenarioCellRecord& cell = cells_[row * width + column];
            uint32_t colour = TerrainColour(cell.land);
            if (mode_ == ModeOwners) colour = cell.owner ? OwnerColour(cell.owner) : (colour >> 2) & 0x3F3F3F;
            pixels[y * kSize + x] = colour;
        }
}
