// The game's fonts and pictures: the fonts the windows write with, the bitmaps of the picture
// folder they share, the country-coloured strips and the icons drawn from them. Owned by the
// program that draws (the game and the editor each make one after the game state has loaded
// its master data); what a picture shows of the game (terrain, weapons, owners, colours) is
// read from the game state it was made for.
#pragma once
#include <windows.h>

#include <memory>

#include "framework/swBitmap.h"

class QMRCGameState;

class QMRCGamePictures {
public:
    static const int FontCount = 9;
    static const int SharedBitmapCount = 13;

    // Shared bitmaps of the bmp\ folder, loaded by Load() in this order.
    enum SharedBitmap {
        Land32Base, Land16Base, BuildingStrip16, CategoryIcons, Overview1, Overview2,
        OverviewColours1, OverviewColours2, UnitStrip32, Civilians32, ExperienceNumbers,
        PanelButtons, InfoButtons,
    };

    // The pictures of `game`, empty until Load(); they are the program's (Current()) from
    // here until they go.
    explicit QMRCGamePictures(const QMRCGameState& game);
    ~QMRCGamePictures();
    QMRCGamePictures(const QMRCGamePictures&) = delete;
    QMRCGamePictures& operator=(const QMRCGamePictures&) = delete;

    // The program's pictures, or null before the program made them.
    static QMRCGamePictures* Current();

    // Makes the fonts and loads the shared bitmaps with the strips. A missing or damaged
    // picture throws swCError; the pictures before it stay loaded.
    void Load();

    HFONT fonts[FontCount] = {};
    // Selects font `font` into `dc` and answers the object it replaced; with that font not
    // made (a missing face), selects nothing and answers null.
    HGDIOBJ SelectFont(HDC dc, int font) const { return fonts[font] ? SelectObject(dc, fonts[font]) : nullptr; }
    std::unique_ptr<swCBitmap> sharedBitmaps[SharedBitmapCount];

    // The strips are recoloured for each country with its custom colour: made again when the
    // colours change.
    // 432 x 144: neutral, then countries 0-7
    std::unique_ptr<swCBitmap>& buildingStrip16 = sharedBitmaps[BuildingStrip16];
    // 1024 x 512: unit32.bmp per country
    std::unique_ptr<swCBitmap>& unitStrip = sharedBitmaps[UnitStrip32];
    void Build16pxTiles();
    void LoadUnitStrip();

    // Icons of terrain, troops and map hexes; a picture file that is missing draws nothing.
    void DrawLandIcon(HDC dc, int x, int y, int landType, int ownerRow, bool alternative, int width) const;
    // Side -1: no side; 100 + c: country c's missile.
    void DrawUnitIcon(HDC dc, int x, int y, int side, int weaponId, bool transparent) const;
    void DrawHex32(HDC dc, int x, int y, int column, int row) const;

    // A new bitmap of the loaded scenario's first (second) briefing picture, or null; the
    // caller owns it.
    swCBitmap* CreateBriefingBitmap1() const { return CreateBriefingBitmap(0); }
    swCBitmap* CreateBriefingBitmap2() const { return CreateBriefingBitmap(1); }
    swCBitmap* CreateBriefingBitmap(int picture) const;
    // A new bitmap of a scenario picture held as a BMP file's bytes (every kind of bitmap the
    // editor lets an author choose), or null when there is none or it cannot be read.
    static swCBitmap* MakeBriefingBitmap(const std::vector<uint8_t>& image);

private:
    void CreateFonts();

    const QMRCGameState& game_;
};
