// The game's map thumbnail of the file dialogs and the map settings: a previewed map, or the
// running game's, at one or two pixels a hex from the overview palettes, centred in the square.
#pragma once
#include "game/uikit/MapThumbnailPicture.h"
#include "game/uikit/QMRCMapThumbnailControl.h"

class QMRCMapPreviewPanel : public QMRCMapThumbnailControl {
public:
    // The cells given to SetMap are the running game's (its shown land and building owners)
    // rather than a file's.
    void SetFromGameState(bool fromGameState) { fromGameState_ = fromGameState; }

protected:
    void PaintMap(HDC dc, uint32_t* pixels) override;

private:
    bool fromGameState_ = false;
};
