#include "editor/mapview/QMRMECMapThumbnail.h"

#include "game/uikit/MapThumbnailPicture.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/ScenarioFileFormat.h"

void QMRMECMapThumbnail::PaintMap(HDC dc, uint32_t*) {
    // The land types and the overview's pictures are the master data's.
    if (const QMRCGameState* master = QMRCGameState::Current())
        PaintMapThumbnail(dc, *master, *header_, cells_, mode_, MapThumbnailSource::File);
}
