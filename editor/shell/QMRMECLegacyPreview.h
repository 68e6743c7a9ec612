// The preview beside the import's open dialog: the selected old map's name, difficulty, turn
// limit, size, thumbnail and building counts, read the way the import would read it.
#pragma once
#include <windows.h>

class QMRCGameState;

// The preview's controls on the dialog's extension template.
enum QMRMECLegacyPreviewControl {
    LegacyPreviewName = 1000,
    LegacyPreviewThumbnail = 1001,
    LegacyPreviewImage = 1002,
    LegacyPreviewBuildings = 1003,
    LegacyPreviewTurnsLabel = 1004,
    LegacyPreviewTurns = 1005,
    LegacyPreviewLevelLabel = 1006,
    LegacyPreviewLevel = 1007,
    LegacyPreviewSize = 1008,
    LegacyPreviewFacilities = 1009,
    LegacyPreviewModeLabel = 1010,
    LegacyPreviewFacilitiesLabel = 1012,
};

// The hook of the import's open dialog; the dialog's custom data is the master data the
// land types come from.
UINT_PTR CALLBACK LegacyPreviewHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Shows the file's preview, or the empty preview when it is no old map (what a change of the
// selection does); false when nothing could be shown.
bool ShowLegacyPreview(HWND dialog, const char* path);
// The thumbnail's picture at (x, y) as 0xRRGGBB (for tests); 0 without a preview.
unsigned LegacyPreviewPixel(HWND dialog, int x, int y);
