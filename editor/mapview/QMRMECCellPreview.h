// Small display controls of the editor's windows: previews of what a selection puts on the
// map (a terrain or building cell, a troop's picture, a side colour with a weapon class
// icon), and a push button showing a picture scaled to fit. The previews are disabled
// owner-drawn buttons that only show their own picture.
#pragma once
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "framework/swBitmapButton.h"

class QMRCGameState;
class swCBitmap;

// Terrain and building cells drawn from the tile pictures of one cell size, each picture file
// read once per colour it is turned to.
class QMRMECTerrainTiles {
public:
    // A terrain cell of `size` pixels (16, 32 or 48) at (x, y), keyed on magenta over what is
    // there: owner row 0 neutral, 1-8 sides 0-7, a building's owner parts in that side's
    // colour; image the tile or bridge variant; a temporary bridge on its ground.
    void Draw(QMRCGameState& state, HDC dc, int x, int y, int size, int ownerRow, int land, int image, bool destroyed);

private:
    // The picture file, turned by the hue (-1: as it is); null when it cannot be read.
    const swCBitmap* Picture(const char* name, int hue);
    void DrawCell(HDC dc, int x, int y, int size, const char* name, int hue, int sx, int sy);
    std::map<std::pair<std::string, int>, std::unique_ptr<swCBitmap>> pictures_;
};

// The drawings, free of any window: each draws at (0, 0) of the device context.
namespace QMRMECCellPictures {
// A 32 x 32 cell of the land type: owner row 0 neutral, 1-8 sides 0-7; image the tile or
// bridge variant; framed in white.
void DrawTerrain(QMRCGameState& state, HDC dc, int ownerRow, int land, int image, bool destroyed);
// A troop's 32-pixel picture on black, framed in white (side 8: the civilian side).
void DrawUnit(QMRCGameState& state, HDC dc, int side, int weaponId);
// 32 x 16: the row's colour square, then the weapon's class icon in the side's row of the
// class icons (weaponId < 0: the button face instead).
void DrawSideClass(QMRCGameState& state, HDC dc, int rowNumber, int side, int weaponId);
COLORREF RowColour(int rowNumber);
// Where a picture of width x height lies in the 216 x 160 face of the image button: shown
// unscaled when it fits, else shrunk keeping its shape; always centred.
RECT FitPicture(int width, int height);
}  // namespace QMRMECCellPictures

class QMRMECDocument;
struct ScenarioCellRecord;
// The picture number a cell's preview shows: a bridge keeps its variant apart from its tile.
int CellPreviewImage(const QMRMECDocument& doc, const ScenarioCellRecord& cell);

class QMRMECCellPreviewControl : public swCBitmapButton {
public:
    QMRMECCellPreviewControl(swCWindow* parent, int id, int x, int y, int width, int height,
                             QMRCGameState& state);
    // A click made while the control was hidden must not arrive once it is shown.
    int OnMessage(swCMessage& message) override;

protected:
    // A device context on the control's picture for the duration of a drawing.
    class Canvas {
    public:
        explicit Canvas(QMRMECCellPreviewControl& control);
        ~Canvas();
        HDC dc;

    private:
        QMRMECCellPreviewControl& control_;
        HGDIOBJ old_;
    };
    QMRCGameState& state_;
};

class QMRMECTerrainPreview : public QMRMECCellPreviewControl {
public:
    QMRMECTerrainPreview(swCWindow* parent, int id, int x, int y, QMRCGameState& state);
    void SetCell(int ownerRow, int land, int image, bool destroyed);
};

class QMRMECUnitPreview : public QMRMECCellPreviewControl {
public:
    QMRMECUnitPreview(swCWindow* parent, int id, int x, int y, QMRCGameState& state);
    void SetUnit(int side, int weaponId);
};

class QMRMECSideClassPreview : public QMRMECCellPreviewControl {
public:
    QMRMECSideClassPreview(swCWindow* parent, int id, int x, int y, int rowNumber, QMRCGameState& state);
    void SetWeapon(int side, int weaponId);
    void Clear();

private:
    int row_;
};

// The scenario's picture on a working push button, 216 x 160.
class QMRMECImageButton : public swCControl {
public:
    QMRMECImageButton(swCWindow* parent, int id);
    ~QMRMECImageButton() override;
    // image: a BMP file image in memory (null: the button face only).
    bool Create(int x, int y, const void* image, size_t length, DWORD style);
    // Replaces the picture from a BMP file; false (the picture kept) when it cannot be read.
    bool SetPicture(const char* fileName);
    void DrawItem(DRAWITEMSTRUCT* item) override;

private:
    void Fit(HBITMAP source);
    HBITMAP picture_ = nullptr;
};
