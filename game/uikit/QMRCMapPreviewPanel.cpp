#include "game/uikit/QMRCMapPreviewPanel.h"

#include "gamedata/QMRCGameState.h"

void QMRCMapPreviewPanel::PaintMap(HDC dc, uint32_t*) {
    // The land types and the overview palettes are the master data's.
    if (const QMRCGameState* master = QMRCGameState::Current())
        PaintMapThumbnail(dc, *master, *header_, cells_, mode_,
                          fromGameState_ ? MapThumbnailSource::GameState : MapThumbnailSource::File);
}
