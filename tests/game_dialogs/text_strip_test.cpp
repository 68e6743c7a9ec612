// A file's title strip of the new-game dialog: each style draws its title in exactly its two
// greys on the strip's grey, so the one-pixel outline and shadow stay dark (or light) all
// round the letters and the title reads on every background.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/dialogs/QMRCTextStripPanel.h"
#include "support/game_state_fixture.h"

namespace {

// The strip rendered into a 32-bit picture: how many pixels each grey level covers (-1
// counts the pixels that are not grey at all).
std::map<int, int> RenderedGreys(const QMRCTextStripPanel& strip) {
    const int w = QMRCTextStripPanel::kWidth, h = QMRCTextStripPanel::kHeight;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP picture = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, picture);
    strip.Render(dc);
    GdiFlush();
    std::map<int, int> greys;
    const uint32_t* pixel = static_cast<const uint32_t*>(bits);
    for (int i = 0; i < w * h; ++i) {
        const int b = pixel[i] & 0xFF, g = (pixel[i] >> 8) & 0xFF, r = (pixel[i] >> 16) & 0xFF;
        ++greys[r == g && g == b ? r : -1];
    }
    SelectObject(dc, old);
    DeleteObject(picture);
    DeleteDC(dc);
    return greys;
}

using TextStripTest = LoadedGameTest;

TEST_F(TextStripTest, EachStyleDrawsItsTitleInItsOwnTwoGreysOnItsBackground) {
    const int backgrounds[5] = {178, 140, 99, 64, 33};
    struct Case {
        int style;
        int background;
        std::set<int> inks;  // the greys of the letters besides the background
    };
    const Case cases[] = {
        {0, 0, {32, 231}},   // outline: dark edge, light letters
        {1, 0, {231, 32}},   // shadow: light shadow, dark letters
        {2, 2, {231}},       // plain light letters
        {3, 1, {231, 32}},   // outline: light edge, dark letters
        {4, 3, {32, 231}},   // shadow: dark shadow, light letters
    };
    for (const Case& c : cases) {
        QMRCTextStripPanel strip(nullptr, 1020, 0, 0);
        strip.SetColors(c.style, c.background);
        strip.SetText("国境の小競り合い");
        std::set<int> allowed = c.inks;
        allowed.insert(backgrounds[c.background]);
        const std::map<int, int> greys = RenderedGreys(strip);
        for (const auto& [grey, count] : greys)
            EXPECT_TRUE(allowed.count(grey)) << "style " << c.style << ": " << count << " pixels of grey " << grey;
        for (int ink : c.inks)
            EXPECT_GT(greys.count(ink) ? greys.at(ink) : 0, 40) << "style " << c.style << " has too little of grey " << ink;
    }
}

}  // namespace
