#include "editor/mapview/QMRMECMapMiniature.h"

#include "editor/document/QMRMECDocument.h"
#include "framework/swBitmap.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/LandRecord.h"
#include "gamedata/QMRCGameState.h"

namespace {
const int kShallowRiverLand = 14, kDeepRiverLand = 15, kFrozenRiverLand = 26;

// Rivers show as water whatever land they run through.
int ShownLand(const ScenarioCellRecord& cell) {
    if (!(cell.river & 0x3F)) return cell.land;
    const int kind = cell.river >> 6;
    return kind == 1 ? kDeepRiverLand : kind == 2 ? kFrozenRiverLand : kShallowRiverLand;
}

// A building's block in its owner's colour (column 8 for none), any other land's from the
// terrain strip at `tile`, `style`.
void DrawBlock(HDC target, const QMRMECMiniatureStrips& strips, const LandRecord* land, const ScenarioCellRecord& cell,
               int tile, int style, int x, int y, int scale) {
    const int s = scale;
    if (land && land->kind >= LandKindCapital) {
        const int owner = cell.owner >= 1 && cell.owner <= 8 ? cell.owner - 1 : 8;
        BitBlt(target, x, y, s, s, strips.owners, owner * s, 0, SRCCOPY);
    } else {
        BitBlt(target, x, y, s, s, strips.terrain, tile * s, style * s, SRCCOPY);
    }
}

// Draws with the strips of the scale selected into two device contexts.
template <typename Draw>
bool WithStrips(const QMRCGameState& master, int scale, Draw draw) {
    const bool large = scale == 2;
    const swCBitmap* terrain = QMRCGamePictures::Current()->sharedBitmaps[large ? QMRCGamePictures::Overview2 : QMRCGamePictures::Overview1].get();
    const swCBitmap* owners =
        QMRCGamePictures::Current()->sharedBitmaps[large ? QMRCGamePictures::OverviewColours2 : QMRCGamePictures::OverviewColours1].get();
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
    const LandRecord* land = doc.Master().FindLand(ShownLand(*cell));
    DrawBlock(target, strips, land, *cell, land ? land->previewTile : 0, style, scale * column, scale * row, scale);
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

bool DrawLandMiniature(HDC target, const QMRMECDocument& doc, int scale) {
    const RECT all = {0, 0, scale * doc.Width(), scale * doc.Height()};
    FillRect(target, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    return WithStrips(doc.Master(), scale, [&](const QMRMECMiniatureStrips& strips) {
        for (int row = 0; row < doc.Height(); ++row)
            for (int column = 0; column < doc.Width(); ++column) {
                const ScenarioCellRecord& cell = *doc.CellA(column, row);
                const LandRecord* land = doc.Master().FindLand(cell.land);
                DrawBlock(target, strips, land, cell, land ? land->image : 0, 0, scale * column, scale * row, scale);
            }
    });
}
