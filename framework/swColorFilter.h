// A bitmap whose colour table is recoloured while it is loaded, so one set of pictures
// serves every side and colour scheme. Only the colour table changes: pictures without
// one load unchanged.
#pragma once
#include "framework/swBitmap.h"

class swCColorFilter : public swCBitmap {
public:
    enum Mode {
        TintGreys = 0,       // greys but black, by the multipliers
        TintColours = 1,     // non-greys, blue as intensity, by the multipliers
        RotateHueMode = 2,   // all but black
        RotateHueKeyed = 3,  // all but magenta
        Desaturate = 4,      // all but magenta, level in parameter 1
    };

    swCColorFilter(int parameter0, int parameter1, int parameter2, int mode)
        : parameter0_(parameter0), parameter1_(parameter1), parameter2_(parameter2), mode_(mode) {}

    // Recolours one entry {blue, green, red, reserved} by the filter's mode.
    void FilterEntry(RGBQUAD& entry) const;

protected:
    void OnLoadBits(BITMAPINFOHEADER* dib) override;

private:
    int parameter0_, parameter1_, parameter2_, mode_;
};

// Turns the colour around the hue circle by the angle in degrees (0-360); greys stay.
void RotateHue(int angle, int& red, int& green, int& blue);
// Level 255 keeps the hue, 0 gives the grey of 80 percent of the brightest channel.
void DesaturateColour(int level, int& red, int& green, int& blue);
