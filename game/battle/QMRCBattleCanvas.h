// Pixel work of the battle animation: sprites with a mask plane, blending, fills and colour
// additions on a pane's 15-bit buffer, the background strips (moving sea, scrolling land),
// and the standard figure cell layouts a single unit picture is stretched into.
//
// Pane coordinates run left to right whatever the pane; the attacker's pane is mirrored, so
// everything drawn into it lands at buffer column width - 1 - x (on the screen the attacker
// faces right, toward the defender). Only backgrounds are copied unmirrored.
#pragma once
#include <cstdint>
#include <vector>

#include "game/battle/QMRCClashreelFiles.h"

struct BattleCanvas {
    static const int kHeight = 300;
    uint16_t* bits = nullptr;  // rows bottom-up, `width` pixels each
    int width = 0;
    bool mirror = false;
    uint16_t* Row(int y) const { return bits + static_cast<size_t>(kHeight - 1 - y) * width; }
    uint16_t& At(int x, int y) const { return Row(y)[mirror ? width - 1 - x : x]; }
};

// Draws (w x h) of `image` from (sx, sy) at (x, y): destination = (destination AND mask) +
// colour. With `notMirrored` false the source is read from the right end of the cell leftward.
void BlitMaskedSprite(BattleCanvas& canvas, const ClashreelImage* image, int x, int y, int w, int h, int sx, int sy,
                      bool notMirrored = true);
// Mode 16 draws opaquely through the mask; 1 to 15 give the sprite about mode / 16 of the
// result where the mask is clear. Modes of 0 and below draw nothing.
void BlitBlendedSprite(BattleCanvas& canvas, const ClashreelImage* image, int x, int y, int w, int h, int sx, int sy,
                       int mode, bool notMirrored = true);
uint16_t BlendPixel(uint16_t sprite, uint16_t destination, int mode);
void FillPaneRect(BattleCanvas& canvas, int left, int top, int right, int bottom, uint16_t colour);
// Each 5-bit channel of source + colour, saturating at 31.
void AddColourRow(uint16_t* destination, const uint16_t* source, uint16_t colour, int count);
void WhitenPane(BattleCanvas& canvas, int percent);

// The 500-pixel phase (0, 1, 2, 1) of a sea strip shown at frame f: the sea moves every 12
// frames, each side and play starting elsewhere.
int SeaPhase(int frame, int jitterA0, int side);
// The first strip column a scrolling background shows at frame f (strip 960 wide): the
// attacker's land moves left, the defender's right, 20 pixels a frame (5 in a joined pane).
int ScrollColumn(int frame, bool joined, int side);
bool IsSeaBackground(int number);
// Copies a background into the pane: a sea strip by its phase, a scrolling strip from its
// column with wrap-around, or the picture's top left corner.
void CopyBackground(BattleCanvas& canvas, const ClashreelImage& picture, int number, int frame, bool scroll, bool sea,
                    bool joined, int side, int jitterA0);

// The standard cell layout of a drawing kind (false: the kind has none; its picture must hold
// the kind's sheet itself). Cells are (x, y, width, height).
struct BattleCell {
    int x, y, w, h;
};
bool StandardCellLayout(int kind, int& sheetWidth, int& sheetHeight, std::vector<BattleCell>& cells);
// Rebuilds a single picture into the kind's standard layout, scaling it into every cell
// (colour and mask plane alike). A kind without a layout leaves the picture as it is.
ClashreelImage StretchImageCells(const ClashreelImage& source, int kind);
