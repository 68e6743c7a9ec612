// A map's picture in a 144 x 144 thumbnail square: where it stands and how it is drawn from
// the overview palettes (hq1/hq2 for terrain, hqc1/hqc2 for owners). A map over 128 hexes a
// side is halved, each drawn hex standing for a 2 x 2 block whose buildings stay visible;
// the picture is one or two pixels a hex, centred, and the rest of the square black.
#pragma once
#include <windows.h>

class QMRCGameState;
struct MapHeaderRecord;
struct ScenarioCellRecord;

// Where the map comes from decides two details: the running game picks the pixels a hex from
// the whole map before halving it and keeps only buildings in a halved block; a map read from
// a file picks them from the halved map and also keeps structures.
enum class MapThumbnailSource { File, GameState };

struct MapThumbnailLayout {
    static const int kSize = 144;
    int step = 1;               // 2: every other hex, standing for its 2 x 2 block
    int scale = 2;              // pixels a hex
    int columns = 0, rows = 0;  // hexes drawn
    int left = 0, top = 0;      // the picture's top-left in the square

    static MapThumbnailLayout For(int width, int height, MapThumbnailSource source);
};

// In the running game's cells: a building's land whose hex has no building record. No owner
// colour is drawn there (the square stays black).
const unsigned char kThumbnailNoBuildingRecord = 0xFF;

// Fills the square black and draws the map (its header and cells, row by row, in the file
// layout): buildings in their owners' colours, the rest from the terrain palette's row `style`
// (0 the terrain image, 1 muted so that the buildings stand out). For the running game the
// cells hold each hex's shown land and its building's owner.
// False when the palettes are missing (the square stays black).
bool PaintMapThumbnail(HDC target, const QMRCGameState& master, const MapHeaderRecord& header,
                       const ScenarioCellRecord* cells, int style, MapThumbnailSource source);
