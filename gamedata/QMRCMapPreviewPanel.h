// The game's map thumbnail of the file dialogs: a previewed map's terrain or the owners of its
// buildings, one flat colour a terrain kind, the whole map scaled into the square.
#pragma once
#include "gamedata/QMRCMapThumbnailControl.h"

class QMRCMapPreviewPanel : public QMRCMapThumbnailControl {
protected:
    void PaintMap(HDC dc, uint32_t* pixels) override;
};
