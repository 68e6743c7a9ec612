#include "game/shell/QMRCMapAnalysisOverlay.h"

#include <algorithm>
#include <cstdint>
#include <windows.h>

#include "framework/swBitmap.h"
#include "game/ai/QMRCThinkPlayer.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "gamedata/QMRCGameState.h"

namespace {

const int kLayers = 6;
const uint32_t kMagenta = 0x00FF00FF;  // the sheet's transparent key

// Block values 0-255 (a full troop counts 5) in the sixteen shades.
int StrengthShade(int value) { return std::min(15, (value + 3) / 4); }

}  // namespace

int QMRCMapAnalysisOverlay::ShadeAt(int column, int row) const {
    if (mode_ <= 0 || !state_.mapContents.planes.IsOnMap(column, row)) return 0;
    auto* player = dynamic_cast<QMRCThinkPlayer*>(starter_.ComputerPlayer());
    if (!player) return 0;
    QMRCStrategicMap& map = player->Map();
    switch (mode_) {  // by hex
    case 26: {  // regions, told apart by their shade
        const QMRCRegionMap& regions = map.Regions();
        if (regions.GetRegionCount() == 0) return 0;  // none before the computer first plans
        const int region = regions.GetRegion(column, row);
        return region > 0 ? 1 + (region - 1) % 15 : 0;
    }
    case 27: return map.IsHexAllowed(column, row) ? 15 : 0;
    case 28: return map.IsHexAllowedWide(column, row) ? 15 : 0;
    default: break;
    }
    int blocksWide = 0, blocksHigh = 0;  // by block: none before the map is worked out
    map.GetBlockCounts(blocksWide, blocksHigh);
    const int bx = column / 8, by = row / 8;
    if (bx >= blocksWide || by >= blocksHigh) return 0;
    if (mode_ <= kLayers) return map.GetSightCoverage(bx, by, mode_ - 1);
    if (mode_ == 7) return map.GetBuildingShare(bx, by);
    if (mode_ <= 7 + 3 * kLayers) {
        const int index = mode_ - 8;
        return StrengthShade(map.GetAltitudeStrength(index / kLayers, bx, by, index % kLayers));
    }
    return 0;
}

void QMRCMapAnalysisOverlay::PrepareSheet(QMRCMapView& view) {
    const int c = view.Cell();
    if (!view.HasDevice() || c == sheetCell_) return;
    const int width = kShades * c;
    BITMAPINFO info = swTopDownInfo32(width, c);
    void* bits = nullptr;
    HBITMAP sheet = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!sheet || !bits) return;
    uint32_t* pixels = static_cast<uint32_t*>(bits);
    for (int y = 0; y < c; ++y) {
        for (int x = 0; x < width; ++x) {
            const int shade = x / c;
            // Every other pixel in the shade's colour, so that the map shows through.
            uint32_t colour = kMagenta;
            if (shade > 0 && ((x + y) & 1) == 0) {
                const uint32_t red = static_cast<uint32_t>(255 * shade / 15);
                const uint32_t blue = static_cast<uint32_t>(255 * (15 - shade) / 15);
                colour = red << 16 | 0x40u << 8 | blue;
            }
            pixels[y * width + x] = colour;
        }
    }
    GdiFlush();
    view.SetProgramSheet(sheet, width, c);
    DeleteObject(sheet);
    sheetCell_ = c;
}

void QMRCMapAnalysisOverlay::DrawAbove(QMRCMapView& view, int column, int row, int x, int y) {
    const int shade = ShadeAt(column, row);
    if (shade > 0) view.DrawSheetCell(x, y, kSlotProgramSheet, shade, 0);
}
