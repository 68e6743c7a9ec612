#include "framework/swColorFilter.h"

#include <algorithm>

namespace {
bool IsGrey(int r, int g, int b) { return r == g && g == b; }
bool IsBlack(int r, int g, int b) { return r == 0 && g == 0 && b == 0; }
bool IsMagenta(int r, int g, int b) { return r == 255 && g == 0 && b == 255; }

// A recoloured entry is never darker than 32, 32, 32.
void ApplyFloor(int& r, int& g, int& b) {
    if (r < 32 && g < 32 && b < 32) r = g = b = 32;
}
}  // namespace

// Every step rounds to double precision (the x87 unit would keep extra bits and turn
// 255 into 254 after truncation).
__attribute__((target("sse2,fpmath=sse")))
void RotateHue(int angle, int& red, int& green, int& blue) {
    const int max = std::max({red, green, blue});
    const int min = std::min({red, green, blue});
    const int d = max - min;
    if (d <= 0) return;
    const int s = (d * 255) / max;
    int h;
    if (red == max) {
        h = ((green - blue) * 255) / d;
        if (blue > green) h += 1536;
    } else if (green == max) {
        h = ((blue - red) * 255) / d + 512;
    } else {
        h = ((red - green) * 255) / d + 1024;
    }
    const int k = (angle * 1536) / 360;
    double H = static_cast<double>(h + k);
    if (H >= 1536) H -= 1536;
    // Angles outside 0-360 can leave H outside one turn; bring it back onto the circle.
    while (H < 0) H += 1536;
    while (H >= 1536) H -= 1536;
    const int sector = static_cast<int>(H * 0.00390625);
    double c[3];
    switch (sector) {
    case 0: c[0] = 255; c[1] = H; c[2] = 0; break;
    case 1: c[0] = 512 - H; c[1] = 255; c[2] = 0; break;
    case 2: c[0] = 0; c[1] = 255; c[2] = H - 512; break;
    case 3: c[0] = 0; c[1] = 1024 - H; c[2] = 255; break;
    case 4: c[0] = H - 1024; c[1] = 0; c[2] = 255; break;
    default: c[0] = 255; c[1] = 0; c[2] = 1536 - H; break;
    }
    const double k255 = 0.00392156862745098;
    const int W = 255 - s;
    int* out[3] = {&red, &green, &blue};
    for (int i = 0; i < 3; ++i)
        *out[i] = static_cast<int>((((255 - c[i]) * W) * k255 + c[i]) * max * k255);
}

void DesaturateColour(int level, int& red, int& green, int& blue) {
    const int max = std::max({red, green, blue});
    const int min = std::min({red, green, blue});
    if (max - min <= 0) return;
    const int f = (max * 80) / 100;
    int* channels[3] = {&red, &green, &blue};
    for (int* c : channels) *c = ((*c + ((255 - *c) * (255 - level)) / 255) * f) / 255;
}

void swCColorFilter::FilterEntry(RGBQUAD& entry) const {
    int r = entry.rgbRed, g = entry.rgbGreen, b = entry.rgbBlue;
    switch (mode_) {
    case TintGreys:
        if (!IsGrey(r, g, b) || IsBlack(r, g, b)) return;
        {
            const int level = r;
            r = parameter0_ * level / 255;
            g = parameter1_ * level / 255;
            b = parameter2_ * level / 255;
        }
        ApplyFloor(r, g, b);
        break;
    case TintColours:
        if (IsGrey(r, g, b)) return;
        {
            const int level = b;
            r = parameter0_ * level / 255;
            g = parameter1_ * level / 255;
            b = parameter2_ * level / 255;
        }
        ApplyFloor(r, g, b);
        break;
    case RotateHueMode:
        if (IsBlack(r, g, b)) return;
        RotateHue(parameter0_, r, g, b);
        ApplyFloor(r, g, b);
        break;
    case RotateHueKeyed:
        if (IsMagenta(r, g, b)) return;
        RotateHue(parameter0_, r, g, b);
        break;
    case Desaturate:
        if (IsMagenta(r, g, b)) return;
        DesaturateColour(parameter1_, r, g, b);
        break;
    default:
        return;
    }
    entry.rgbRed = static_cast<BYTE>(r);
    entry.rgbGreen = static_cast<BYTE>(g);
    entry.rgbBlue = static_cast<BYTE>(b);
}

void swCColorFilter::OnLoadBits(BITMAPINFOHEADER* dib) {
    RGBQUAD* table = reinterpret_cast<RGBQUAD*>(reinterpret_cast<unsigned char*>(dib) + dib->biSize);
    const unsigned int count = DibColourCount(*dib);
    for (unsigned int i = 0; i < count; ++i) FilterEntry(table[i]);
}
