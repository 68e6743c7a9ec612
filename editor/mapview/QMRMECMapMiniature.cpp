#include "editor/mapview/QMRMECMapMiniature.h"

#include <algorithm>

#include "editor/document/QMRMECDocument.h"
#include "framework/swBitmap.h"
#include "gamedata/LandRecord.h"
#include "gamedata/QMRCGameState.h"

namespace {
const int kShallowRiverLand = 14, kDeepRiverLand = 15, kFrozenRiverLand = 26;
const int kLineKind = 11;  // kinds from here on are kept when a thumbnail halves the map

// Rivers show as water whatever land they run through.
int ShownLand(const ScenarioCellRecord& cell) {
    if (!(cell.river & 0x3F)) return cell.land;
    const int kind = cell.river >> 6;
    return kind == 1 ? kDeepRiverLand : kind == 2 ? kFrozenRiverLand : kShallowRiverLand;
}

void DrawBlock(HDC target, const QMRMECMiniatureStrips& strips, const QMRCGameState& master,
               const ScenarioCellRecord& cell, int landType, int x, int y, int scale, int style) {
    const LandRecord* land = master.FindLand(landType);
    const int s = scale;
    if (land && land->kind >= LandKindCapital) {
        const int owner = cell.owner >= 1 && cell.owner <= 8 ? cell.owner - 1 : 8;
        BitBlt(target, x, y, s, s, strips.owners, owner * s, 0, SRCCOPY);
    } else {
        BitBlt(target, x, y, s, s, strips.terrain, (land ? land->previewTile : 0) * s, style * s, SRCCOPY);
    }
}

// Draws with the strips of the scale selected into two device contexts.
template <typename Draw>
bool WithStrips(const QMRCGameState& master, int scale, Draw draw) {
    const bool large = scale == 2;
    const swCBitmap* terrain = master.sharedBitmaps[large ? QMRCGameState::Overview2 : QMRCGameState::Overview1].get();
    const swCBitmap* owners =
        master.sharedBitmaps[large ? QMRCGameState::OverviewColours2 : QMRCGameState::OverviewColours1].get();
    if (!terrain || !owners || !terrain->Handle() || !owners->Handle()) return false;
    QMRMECMiniatureStrips strips;
    strips.terrain = CreateCompatibleDC(nullptr);
    strips.owners = CreateCompatibleDC(nullptr);
    HGDIOBJ oldTerrain = SelectObject(strips.terrain, terrain->Handle());
    HGDIOBJ oldOwners = SelectObject(strips.owners, owners->Handle());
    draw(strips);
    SelectObject(strips.terrain, oldTerrain);
    SelectObject(strips.owners, oldOwners);
    DeleteDC(strips.terrain);
    DeleteDC(strips.owners);
    return true;
}
}  // namespace

void DrawMiniatureCell(HDC target, const QMRMECMiniatureStrips& strips, const QMRMECDocument& doc, int column,
                       int row, int scale, int style) {
    const ScenarioCellRecord* cell = doc.CellA(column, row);
    if (!cell || !strips.terrain || !strips.owners) return;
    DrawBlock(target, strips, doc.Master(), *cell, ShownLand(*cell), scale * column, scale * row, scale, style);
}

bool DrawMapMiniature(HDC target, const QMRMECDocument& doc, int scale, int style) {
    const RECT all = {0, 0, scale * doc.Width(), scale * doc.Height()};
    FillRect(target, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    return WithStrips(doc.Master(), scale, [&](const QMRMECMiniatureStrips& strips) {
        for (int row = 0; row < doc.Height(); ++row)
            for (int column = 0; column < doc.Width(); ++column)
                DrawMiniatureCell(target, strips, doc, column, row, scale, style);
    });
}

QMRMECThumbnailLayout QMRMECThumbnailLayout::For(int mapColumns, int mapRows) {
    QMRMECThumbnailLayout l;
    l.half = mapColumns > 128 || mapRows > 128;
    l.columns = l.half ? mapColumns / 2 : mapColumns;
    l.rows = l.half ? mapRows / 2 : mapRows;
    l.scale = l.columns > 72 || l.rows > 72 ? 1 : 2;
    l.left = (kSize - l.scale * l.columns) / 2;
    l.top = (kSize - l.scale * l.rows) / 2;
    return l;
}

bool DrawMapThumbnail(HDC target, const QMRCGameState& master, const MapHeaderRecord& header,
                      const ScenarioCellRecord* cells, int style) {
    const RECT all = {0, 0, QMRMECThumbnailLayout::kSize, QMRMECThumbnailLayout::kSize};
    FillRect(target, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const int width = header.width, height = header.height;
    if (!cells || width <= 0 || height <= 0 || width > 256 || height > 256) return true;
    const QMRMECThumbnailLayout l = QMRMECThumbnailLayout::For(width, height);
    auto kindOf = [&](int column, int row) {
        if (column >= width || row >= height) return -1;
        const LandRecord* land = master.FindLand(cells[row * width + column].land);
        return land ? static_cast<int>(land->kind) : -1;
    };
    return WithStrips(master, l.scale, [&](const QMRMECMiniatureStrips& strips) {
        for (int r = 0; r < l.rows; ++r)
            for (int c = 0; c < l.columns; ++c) {
                int column = l.half ? 2 * c : c, row = l.half ? 2 * r : r;
                int landType = ShownLand(cells[row * width + column]);
                const LandRecord* land = master.FindLand(landType);
                if (l.half && (!land || land->kind < kLineKind)) {
                    // A line or a building beside it is what the halved picture keeps.
                    if (kindOf(column + 1, row) >= kLineKind)
                        column += 1;
                    else if (kindOf(column, row + 1) >= kLineKind)
                        row += 1;
                    else if (kindOf(column + 1, row + 1) >= LandKindCapital)
                        column += 1, row += 1;
                    if (column != (l.half ? 2 * c : c) || row != (l.half ? 2 * r : r))
                        landType = cells[row * width + column].land;
                }
                DrawBlock(target, strips, master, cells[row * width + column], landType, l.left + l.scale * c,
                          l.top + l.scale * r, l.scale, style);
            }
    });
}
