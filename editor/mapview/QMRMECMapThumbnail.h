// The editor's map thumbnail control of its dialogs (map-open dialog, campaign editor, save
// preview): a map read from a file (or the document's cells) drawn with the overview's
// pictures by the thumbnail painter the game's dialogs share.
#pragma once
#include "game/uikit/QMRCMapThumbnailControl.h"

class QMRMECMapThumbnail : public QMRCMapThumbnailControl {
protected:
    // Terrain pictures, or terrain muted so that the buildings in their owners' colours stand out.
    void PaintMap(HDC dc, uint32_t* pixels) override;
};
