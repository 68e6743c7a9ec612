// The preview beside the editor's save dialogs: the thumbnail of the map being saved (in the
// overview's plain or muted colours), with its name, size and turn limit, so that the author
// sees what goes into the file whatever name is chosen.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

class QMRMECDocument;

// What the preview shows: the map being saved, first in the look the HQ window last had
// (0 plain colours, 1 muted colours).
struct QMRMECSavePreviewSource {
    const QMRMECDocument* doc = nullptr;
    int miniatureStyle = 0;
};

// The template the save dialogs extend, and the preview's controls on it.
enum QMRMECSavePreviewControl {
    kSavePreviewTemplate = 105,
    SavePreviewName = 1000,
    SavePreviewThumbnail = 1001,
    SavePreviewModeLabel = 1002,
    SavePreviewPlain = 1003,  // the overview's plain colours
    SavePreviewMuted = 1004,   // its muted colours, against which buildings stand out
    SavePreviewSizeLabel = 1005,
    SavePreviewSize = 1006,
    SavePreviewTurnsLabel = 1007,
    SavePreviewTurns = 1008,
};

// The hook of the save dialogs; the dialog's custom data is a QMRMECSavePreviewSource.
UINT_PTR CALLBACK SavePreviewHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The preview's picture at (x, y) as 0xRRGGBB (for tests); 0 without a preview.
unsigned SavePreviewPixel(HWND dialog, int x, int y);
// The whole picture, row by row (for tests); black without a preview.
std::vector<uint32_t> SavePreviewPicture(HWND dialog);
