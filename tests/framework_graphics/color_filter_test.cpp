// Recolouring colour tables while pictures load.
#include <gtest/gtest.h>

#include "framework/swColorFilter.h"
#include "test_files.h"

namespace {
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb Filter(const swCColorFilter& filter, Rgb in) {
    RGBQUAD entry = {static_cast<BYTE>(in.b), static_cast<BYTE>(in.g), static_cast<BYTE>(in.r), 77};
    filter.FilterEntry(entry);
    EXPECT_EQ(entry.rgbReserved, 77) << "the reserved byte must stay";
    return {entry.rgbRed, entry.rgbGreen, entry.rgbBlue};
}

const Rgb kMagenta = {255, 0, 255}, kBlack = {0, 0, 0}, kWhite = {255, 255, 255};
}  // namespace

TEST(ColorFilter, ModesChangeTheirEntriesOnly) {
    struct Case {
        const char* name;
        int p0, p1, p2, mode;
        Rgb in, out;
    } cases[] = {
        {"grey tinted red", 255, 0, 0, 0, {200, 200, 200}, {200, 0, 0}},
        {"dark grey floored", 255, 0, 0, 0, {20, 20, 20}, {32, 32, 32}},
        {"black not tinted", 255, 0, 0, 0, kBlack, kBlack},
        {"colour not a grey", 255, 0, 0, 0, {10, 20, 100}, {10, 20, 100}},
        {"blue as intensity", 255, 255, 255, 1, {10, 20, 100}, {100, 100, 100}},
        {"half multipliers", 128, 64, 255, 1, {0, 0, 200}, {100, 50, 200}},
        {"greys untouched", 255, 255, 255, 1, {90, 90, 90}, {90, 90, 90}},
        {"rotate red by 120", 120, 0, 0, 2, {255, 0, 0}, {0, 255, 0}},
        {"rotate keeps black", 120, 0, 0, 2, kBlack, kBlack},
        {"rotate turns magenta", 120, 0, 0, 2, kMagenta, {255, 255, 0}},
        {"rotate floors dark grey", 120, 0, 0, 2, {10, 10, 10}, {32, 32, 32}},
        {"keyed rotate keeps magenta", 120, 0, 0, 3, kMagenta, kMagenta},
        {"keyed rotate by 240", 240, 0, 0, 3, {255, 0, 0}, {0, 0, 255}},
        {"keyed rotate no floor", 0, 0, 0, 3, {10, 10, 10}, {10, 10, 10}},
        {"desaturate keeps magenta", 0, 0, 0, 4, kMagenta, kMagenta},
        {"desaturate to grey", 0, 0, 0, 4, {200, 100, 0}, {160, 160, 160}},
        {"desaturate level 255", 0, 255, 0, 4, {200, 100, 0}, {125, 62, 0}},
        {"unknown mode", 255, 0, 0, 5, {200, 200, 200}, {200, 200, 200}},
        {"negative mode", 255, 0, 0, -1, {200, 200, 200}, {200, 200, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        swCColorFilter filter(c.p0, c.p1, c.p2, c.mode);
        EXPECT_EQ(Filter(filter, c.in), c.out);
    }
}

TEST(ColorFilter, HueAndSaturationLeaveGreysAlone) {
    for (Rgb grey : {kBlack, kWhite, Rgb{77, 77, 77}}) {
        for (int angle : {0, 90, 200, 360}) {
            Rgb c = grey;
            RotateHue(angle, c.r, c.g, c.b);
            EXPECT_EQ(c, grey) << "angle " << angle;
        }
        for (int level : {0, 128, 255}) {
            Rgb c = grey;
            DesaturateColour(level, c.r, c.g, c.b);
            EXPECT_EQ(c, grey) << "level " << level;
        }
    }
    Rgb red = {255, 0, 0};
    RotateHue(0, red.r, red.g, red.b);
    EXPECT_EQ(red, (Rgb{255, 0, 0}));
    // Angles outside a turn stay on the circle instead of leaving every sector.
    Rgb turned = {255, 0, 0};
    RotateHue(-120, turned.r, turned.g, turned.b);
    EXPECT_EQ(turned, (Rgb{0, 0, 255}));
}

TEST(ColorFilter, LoadingRecoloursPalettesOnly) {
    TempFolder folder;
    BmpPicture palette;
    palette.bits = 8;
    palette.width = 2;
    palette.height = 1;
    palette.palette = {RGB(200, 200, 200), RGB(255, 0, 255)};
    palette.pixels = {0, 1};
    BmpPicture direct = palette;
    direct.bits = 24;
    direct.palette.clear();
    direct.pixels = {0xC8C8C8, 0xFF00FF};

    swCColorFilter filter(0, 255, 0, 0);
    filter.LoadFile(Write(folder, "palette.bmp", MakeBmp(palette)).c_str(), 0);
    EXPECT_EQ(PixelOf(filter.Handle(), 0, 0), RGB(0, 200, 0));
    EXPECT_EQ(PixelOf(filter.Handle(), 1, 0), RGB(255, 0, 255));

    filter.LoadFile(Write(folder, "direct.bmp", MakeBmp(direct)).c_str(), 0);
    EXPECT_EQ(PixelOf(filter.Handle(), 0, 0), RGB(200, 200, 200));
}
