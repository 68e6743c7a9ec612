// A disabled 32 x 32 button that shows the picture of one map hex, as a colour sample.
#pragma once
#include "framework/swBitmapButton.h"

// Paints the 32-pixel picture of a map hex at (x, y) of the DC; the program installs the
// painter of its map at start-up (without one the sample stays black).
typedef void (*swHexPicturePainter)(HDC dc, int x, int y, int column, int row);
void swSetHexPicturePainter(swHexPicturePainter painter);

class swCColorSwatchButton : public swCBitmapButton {
public:
    swCColorSwatchButton(swCWindow* parent, int id, int x, int y, int column, int row);
};
