#include "game/dialogs/QMRCGamePreviewCells.h"

#include "gamedata/LandRecord.h"
#include "game/uikit/MapThumbnailPicture.h"
#include "gamedata/QMRCGameState.h"

void BuildGamePreviewCells(const QMRCGameState& state, MapHeaderRecord& header, std::vector<ScenarioCellRecord>& cells) {
    const QMRCMapPlanes& planes = state.mapContents.planes;
    header = MapHeaderRecord();
    header.width = static_cast<uint16_t>(planes.Width());
    header.height = static_cast<uint16_t>(planes.Height());
    cells.assign(static_cast<size_t>(planes.Width()) * planes.Height() + 1, ScenarioCellRecord());
    for (int row = 0; row < planes.Height(); ++row)
        for (int column = 0; column < planes.Width(); ++column) {
            ScenarioCellRecord& out = cells[static_cast<size_t>(row) * planes.Width() + column];
            out.land = static_cast<uint8_t>(state.GetEffectiveLandType(*planes.Cell(column, row)));
            // A building's land without a building record has no owner to show.
            const LandRecord* land = state.FindLand(out.land);
            if (land && land->IsBuilding()) out.owner = kThumbnailNoBuildingRecord;
        }
    for (const BuildingRecord& b : state.mapContents.buildings)
        if (b.column >= 0 && b.row >= 0 && b.column < planes.Width() && b.row < planes.Height())
            cells[static_cast<size_t>(b.row) * planes.Width() + b.column].owner = b.owner;
}
