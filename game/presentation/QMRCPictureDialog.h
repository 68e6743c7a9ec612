// The base of the game's borderless picture windows (phase windows, popups): the window is
// drawn from a part of a picture of the bmp folder on which it writes its texts, can be
// dragged by any point, stays within the work area and keeps the map's input off while open.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/swBitmap.h"
#include "framework/swDialog.h"
#include "game/uikit/QMRCModalInputGuard.h"

class QMRCGameState;

class QMRCPictureDialog : public swCDialog {
public:
    // The picture part (0, 0, width, height) of `file` in the bmp folder; `keepClean` also
    // keeps an untouched copy to erase redrawn regions from.
    QMRCPictureDialog(int templateId, swCWindow* parent, const char* file, int width, int height, bool keepClean);
    ~QMRCPictureDialog() override;

    int OnMessage(swCMessage& message) override;

    bool HasCanvas() const { return canvas_ != nullptr; }
    int CanvasWidth() const { return width_; }
    int CanvasHeight() const { return height_; }
    // The colour the window shows at (x, y) of its client area; CLR_INVALID without a canvas.
    COLORREF CanvasPixel(int x, int y);

protected:
    // The close box, Escape and a right click: the subclass decides what declining means.
    virtual void Decline() = 0;

    // Gives the client area the canvas size and centres the window over the main window
    // (over the work area when `overWorkArea`), wholly inside the work area.
    void PlaceWindow(bool overWorkArea);

    // Text written onto the canvas in white (or `colour`) with the 12-pixel font (or `font`).
    void WriteText(const std::string& text, const RECT& rect, UINT align, COLORREF colour = 0x2FFFFFF,
                   HFONT font = nullptr);
    // The width of the text in the font.
    int MeasureText(const std::string& text, HFONT font);
    // Copies the rectangle of the clean picture back onto the canvas.
    void EraseRegion(const RECT& rect);
    // A 16 x 16 class icon (category.bmp) of the side's colour row.
    void DrawClassIcon(int x, int y, int iconIndex, int side);
    // A part of a picture copied onto the canvas at (x, y).
    void DrawChip(HBITMAP picture, const RECT& part, int x, int y);
    // A weapon's unit picture (32 x 32 cell).
    void DrawUnitPicture(int x, int y, int side, int weaponId);
    // This window's own copy of a parts picture of the bmp folder ("panel_btn.bmp",
    // "category.bmp"), loaded on first use; null when it cannot be read. Not the program's
    // shared copy: a battle window is drawn on the game thread while the main window's panels
    // draw from the shared one, and a picture selected into one device context cannot be
    // selected into another, so one of the two drawings would silently lose its parts.
    swCBitmap* PartsPicture(const char* file);
    // Draws the canvas into the window at once.
    void Repaint();

    QMRCGameState* state_;

    // A memory device context with the canvas selected (null without one), and its release.
    HDC CanvasDC();
    void ReleaseCanvasDC(HDC dc);

private:

    int width_, height_;
    std::unique_ptr<swCBitmap> canvas_, clean_;
    std::map<std::string, std::unique_ptr<swCBitmap>> parts_;  // null for a file that failed
    QMRCModalInputGuard modal_;  // the map takes no input under the window
};

// The 16 x 16 cell of category.bmp for a class icon index and a side: row 0 holds the
// civilians' (side 8) and no side's colours, row 1 + s country s's.
RECT ClassIconCell(int iconIndex, int side);

// The main window's client area in screen coordinates when it is shown, else the work area.
RECT PlacementArea(HWND mainWindow, bool overWorkArea);
