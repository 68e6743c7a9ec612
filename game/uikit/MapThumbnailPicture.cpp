#include "game/uikit/MapThumbnailPicture.h"

#include "framework/swBitmap.h"
#include "game/pictures/QMRCGamePictures.h"
#include "gamedata/LandRecord.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/ScenarioFileFormat.h"

namespace {
// The land types a file's river byte stands for, by its kind bits.
const int kRiverLand = 14, kDeepRiverLand = 15, kFrozenRiverLand = 26;
// From this land kind on (structures, then buildings) a halved file map keeps the hex.
const int kKeptKind = 11;
const int kMaxSide = 256;
const int kOwnerNobody = 8;  // the owner palette's square for buildings of nobody

int RiverOrLand(const ScenarioCellRecord& cell) {
    if (!(cell.river & 0x3F)) return cell.land;
    const int kind = cell.river >> 6;
    return kind == 1 ? kDeepRiverLand : kind == 2 ? kFrozenRiverLand : kRiverLand;
}

class Palettes {
public:
    Palettes(const QMRCGameState& master, int scale) {
        const bool large = scale == 2;
        const swCBitmap* terrain =
            QMRCGamePictures::Current()->sharedBitmaps[large ? QMRCGamePictures::Overview2 : QMRCGamePictures::Overview1].get();
        const swCBitmap* owners =
            QMRCGamePictures::Current()->sharedBitmaps[large ? QMRCGamePictures::OverviewColours2 : QMRCGamePictures::OverviewColours1].get();
        if (!terrain || !owners || !terrain->Handle() || !owners->Handle()) return;
        terrain_ = CreateCompatibleDC(nullptr);
        owners_ = CreateCompatibleDC(nullptr);
        oldTerrain_ = SelectObject(terrain_, terrain->Handle());
        oldOwners_ = SelectObject(owners_, owners->Handle());
    }
    ~Palettes() {
        if (!terrain_) return;
        SelectObject(terrain_, oldTerrain_);
        SelectObject(owners_, oldOwners_);
        DeleteDC(terrain_);
        DeleteDC(owners_);
    }
    Palettes(const Palettes&) = delete;
    Palettes& operator=(const Palettes&) = delete;
    bool Ready() const { return terrain_ != nullptr; }
    HDC Terrain() const { return terrain_; }
    HDC Owners() const { return owners_; }

private:
    HDC terrain_ = nullptr, owners_ = nullptr;
    HGDIOBJ oldTerrain_ = nullptr, oldOwners_ = nullptr;
};
}  // namespace

MapThumbnailLayout MapThumbnailLayout::For(int width, int height, MapThumbnailSource source) {
    MapThumbnailLayout l;
    const bool halved = width > 128 || height > 128;
    l.step = halved ? 2 : 1;
    l.columns = halved ? width / 2 : width;
    l.rows = halved ? height / 2 : height;
    // The running game judges the whole map, a file the halved one.
    const int judgedWidth = source == MapThumbnailSource::GameState ? width : l.columns;
    const int judgedHeight = source == MapThumbnailSource::GameState ? height : l.rows;
    l.scale = judgedWidth <= 72 && judgedHeight <= 72 ? 2 : 1;
    l.left = (kSize - l.scale * l.columns) / 2;
    l.top = (kSize - l.scale * l.rows) / 2;
    return l;
}

bool PaintMapThumbnail(HDC target, const QMRCGameState& master, const MapHeaderRecord& header,
                       const ScenarioCellRecord* cells, int style, MapThumbnailSource source) {
    const RECT all = {0, 0, MapThumbnailLayout::kSize, MapThumbnailLayout::kSize};
    FillRect(target, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const int width = header.width, height = header.height;
    if (!cells || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return true;
    const MapThumbnailLayout l = MapThumbnailLayout::For(width, height, source);
    const Palettes palettes(master, l.scale);
    if (!palettes.Ready()) return false;
    const bool fromFile = source == MapThumbnailSource::File;
    auto cellAt = [&](int column, int row) -> const ScenarioCellRecord* {
        return column < width && row < height ? &cells[row * width + column] : nullptr;
    };
    auto kindOfLand = [&](int landType) {
        const LandRecord* land = master.FindLand(landType);
        return land ? static_cast<int>(land->kind) : -1;
    };
    auto kindAt = [&](const ScenarioCellRecord* cell) { return cell ? kindOfLand(cell->land) : -1; };
    const int s = l.scale;
    for (int r = 0; r < l.rows; ++r)
        for (int c = 0; c < l.columns; ++c) {
            const int x = c * l.step, y = r * l.step;
            const ScenarioCellRecord* cell = cellAt(x, y);
            int landType = fromFile ? RiverOrLand(*cell) : cell->land;
            if (l.step == 2) {
                // The block's building (from a file also its structure) is what the picture keeps.
                const ScenarioCellRecord* right = cellAt(x + 1, y);
                const ScenarioCellRecord* below = cellAt(x, y + 1);
                const ScenarioCellRecord* across = cellAt(x + 1, y + 1);
                const ScenarioCellRecord* instead = nullptr;
                if (fromFile) {
                    if (kindOfLand(landType) < kKeptKind) {
                        if (kindAt(right) >= kKeptKind) instead = right;
                        else if (kindAt(below) >= kKeptKind) instead = below;
                        else if (kindAt(across) >= LandKindCapital) instead = across;
                    }
                } else {
                    for (const ScenarioCellRecord* other : {right, below, across})
                        if (!instead && kindAt(other) >= LandKindCapital) instead = other;
                }
                if (instead) {
                    cell = instead;
                    landType = instead->land;
                }
            }
            const int px = l.left + c * s, py = l.top + r * s;
            const LandRecord* land = master.FindLand(landType);
            if (land && land->kind >= LandKindCapital) {
                if (!fromFile && cell->owner == kThumbnailNoBuildingRecord) continue;
                const int owner = cell->owner >= 1 && cell->owner <= 8 ? cell->owner - 1 : kOwnerNobody;
                BitBlt(target, px, py, s, s, palettes.Owners(), owner * s, 0, SRCCOPY);
            } else {
                BitBlt(target, px, py, s, s, palettes.Terrain(), (land ? land->previewTile : 0) * s,
                       (style == 1 ? 1 : 0) * s, SRCCOPY);
            }
        }
    return true;
}
