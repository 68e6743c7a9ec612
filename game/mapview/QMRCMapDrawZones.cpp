// The zone layer of a hex: the zones of control and the interception zones that the search
// areas painted for the viewing country, each overlay shown for the classes of country
// (own, allied, enemy) its display mask selects. The editor shows none: its masks are 0.
#include "game/mapview/QMRCMapView.h"
#include "game/mapview/QMRCMapViewBoard.h"
#include "gamedata/QMRCBoardQueries.h"
#include "gamedata/QMRCGameState.h"

namespace {

const int kCountries = 8;
const uint16_t kZoneHighlightMark = 0x0200;

enum ZoneClass { kZoneOwn = 0, kZoneAllied = 1, kZoneEnemy = 2 };

// The mark kinds (bit i: sheet column i) of one overlay of one hex.
struct ZoneMarks {
    uint8_t present = 0;      // the countries whose zone covers the hex
    uint32_t kinds[3] = {};   // per class of country: own, allied, enemy
};

}  // namespace

void QMRCMapView::DrawZoneOverlay(int x, int y, uint8_t displayMask, int friendRow, int enemyRow, int column,
                                  int row, bool interception) {
    if (displayMask == 0) return;
    const int viewer = rules_.viewer;
    if (viewer < 0 || viewer >= kCountries) return;
    ZoneMarks marks;
    if (interception) {
        if (!state_.detectionLayers) return;
        marks.present = state_.detectionLayers->GetCombinedMask(column, row);
        for (int k = 0; k < 3; ++k)
            marks.kinds[k] = static_cast<uint32_t>(state_.detectionLayers->GetIntValue(column, row, k));
    } else {
        if (!state_.detectionGrid) return;
        marks.present = state_.detectionGrid->GetSecondByte(column, row);
        for (int k = 0; k < 3; ++k)
            marks.kinds[k] = static_cast<uint32_t>(state_.detectionGrid->GetIntValue(column, row, k));
    }
    if (marks.present == 0) return;
    const uint8_t own = static_cast<uint8_t>(1 << viewer);
    const uint8_t alliance = static_cast<uint8_t>(state_.GetAllianceMask(viewer) | own);
    auto drawKinds = [&](uint32_t kinds, int sheetRow) {
        for (int i = 0; i < 28; ++i)
            if (kinds & (1u << i)) Cell(x, y, kSlotZoneMarks, i, sheetRow);
    };
    if ((displayMask & (1 << kZoneEnemy)) && (marks.present & ~alliance))
        drawKinds(marks.kinds[kZoneEnemy], enemyRow);
    uint32_t friendly = 0;
    if ((displayMask & (1 << kZoneAllied)) && (marks.present & alliance & ~own)) friendly |= marks.kinds[kZoneAllied];
    if ((displayMask & (1 << kZoneOwn)) && (marks.present & own)) friendly |= marks.kinds[kZoneOwn];
    drawKinds(friendly, friendRow);
}

void QMRCMapView::DrawZoneLayer(const HexFacts& hex) {
    DrawZoneOverlay(hex.x, hex.y, settings_.zoneDisplayMask, 2, 3, hex.column, hex.row, false);
    if (rules_.interception)
        DrawZoneOverlay(hex.x, hex.y, settings_.interceptDisplayMask, 0, 1, hex.column, hex.row, true);
    if (hex.mark & kZoneHighlightMark) Cell(hex.x, hex.y, kSlotEffects, 8, 0);
}
