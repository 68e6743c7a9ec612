// The whole map in miniature at one or two pixels a cell (the overview's colour strips), as
// the HQ window shows it (terrain in its preview colour and look, rivers as water) and as the
// underlay position dialog does (each cell's land type); buildings in their owner's colour. (The
// 144 x 144 thumbnail of a map is game/uikit/MapThumbnailPicture.h, shared with the game.)
#pragma once
#include <windows.h>

class QMRMECDocument;

// The picture sources of one scale; both are null when the strips are missing.
struct QMRMECMiniatureStrips {
    HDC terrain = nullptr, owners = nullptr;
};

// One cell's block at (scale * column, scale * row) of `target`; `style` is the terrain
// strip's row (0 terrain colours, 1 muted colours).
void DrawMiniatureCell(HDC target, const QMRMECMiniatureStrips& strips, const QMRMECDocument& doc, int column,
                       int row, int scale, int style);
// Every cell into `target` (black first); false when the strips are missing.
bool DrawMapMiniature(HDC target, const QMRMECDocument& doc, int scale, int style);
// The land map of the underlay position dialog: each cell's own land type at its image number
// in the strip's first row, whatever river runs through it; buildings in their owner's colour.
bool DrawLandMiniature(HDC target, const QMRMECDocument& doc, int scale);
