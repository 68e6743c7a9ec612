// The whole map in miniature at one or two pixels a cell (the overview's colour strips):
// terrain in its preview colour, rivers as water, buildings in their owner's colour. Also the
// 144 x 144 thumbnail of a map that the editor's dialogs show.
#pragma once
#include <windows.h>

class QMRCGameState;
class QMRMECDocument;
struct MapHeaderRecord;
struct ScenarioCellRecord;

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

// Where a map lies in the thumbnail: a map over 128 cells either way shows every second cell,
// at one pixel a cell when more than 72 cells are shown either way, else two; centred.
struct QMRMECThumbnailLayout {
    static const int kSize = 144;
    bool half = false;
    int scale = 2;
    int columns = 0, rows = 0;  // cells shown
    int left = 0, top = 0;      // the picture's place in the thumbnail

    static QMRMECThumbnailLayout For(int mapColumns, int mapRows);
};

// The thumbnail of a map (its header and cells, row by row) into a 144 x 144 `target`, black
// around it. At half size a plain cell gives way to a river, road or building beside it, so
// that thin lines and buildings stay visible. False when the strips are missing.
bool DrawMapThumbnail(HDC target, const QMRCGameState& master, const MapHeaderRecord& header,
                      const ScenarioCellRecord* cells, int style);
