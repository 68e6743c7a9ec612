// The pictures the detail windows draw on: a background of the bitmap folder copied into a
// canvas of the window's size. A picture that cannot be read is reported once per file and
// run, and the window gets a plain dark canvas instead, so that it still shows its values.
#pragma once
#include <windows.h>

#include <memory>

#include "framework/swBitmap.h"
#include "framework/swWindow.h"

// The bitmap of a file of the bitmap folder, or null when it is missing or unreadable.
std::unique_ptr<swCBitmap> LoadBitmapFolderPicture(const char* fileName);

// The canvas of a window: the file's picture, or a plain one of the size after reporting
// the missing file over `owner` (once per file while the program runs).
std::unique_ptr<swCBitmap> MakeDetailCanvas(HWND owner, const char* fileName, int width, int height);

// Copies the file's picture (or the plain face) into the canvas's rectangle at the same place.
void RestoreDetailCanvas(swCBitmap& canvas, const char* fileName, const RECT& area);

// Forgets which missing files were reported (tests start each case afresh).
void ResetMissingPictureReports();

// The canvas copied to the painted window at (0, 0).
void PaintCanvas(HWND window, swCBitmap* canvas);
// WM_ERASEBKGND: the update rectangle copied from the canvas into the given DC; false when
// there is nothing to copy.
bool EraseFromCanvas(HWND window, HDC dc, swCBitmap* canvas);
// WM_PAINT and WM_ERASEBKGND of a window drawn from its canvas: true when answered (the
// message's result set); false leaves the message to the default handling (no canvas yet).
bool AnswerCanvasMessage(HWND window, swCMessage& m, swCBitmap* canvas);

class QMRCDetailPainter;
struct WeaponRecord;
// The movement table of the detail windows. When its captions picture cannot be loaded the
// framework's bitmap error is told over the window and the table is left out: the window
// stays open with its other values.
void DrawMoveTableTelling(QMRCDetailPainter& painter, const WeaponRecord& weapon, HWND window);

// A memory DC on a bitmap, with a transparent background, for drawing into the canvas.
class QMRCCanvasDC {
public:
    explicit QMRCCanvasDC(swCBitmap& canvas);
    ~QMRCCanvasDC();
    QMRCCanvasDC(const QMRCCanvasDC&) = delete;
    QMRCCanvasDC& operator=(const QMRCCanvasDC&) = delete;
    HDC Handle() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ old_;
};
