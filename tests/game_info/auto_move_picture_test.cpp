// The auto-move windows' shared picture: the name and count are drawn inside their boxes
// only, and a redraw leaves no trace of what was drawn before.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "game/uikit/QMRCAutoMovePicture.h"
#include "gamedata/QMRCDataFiles.h"
#include "support/game_folder.h"

namespace {

const int kW = QMRCAutoMovePicture::kClientWidth, kH = QMRCAutoMovePicture::kClientHeight;
const RECT kNameBox = {88, 16, 282, 30};
const RECT kCountBox = {239, 38, 257, 50};

// The whole picture as shown, one COLORREF a pixel.
std::vector<COLORREF> Shown(const QMRCAutoMovePicture& picture) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kW, kH);
    HGDIOBJ old = SelectObject(dc, bitmap);
    EXPECT_TRUE(picture.Blit(dc, RECT{0, 0, kW, kH}));
    std::vector<COLORREF> pixels;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) pixels.push_back(GetPixel(dc, x, y));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return pixels;
}

int WhitePixelsIn(const std::vector<COLORREF>& pixels, const RECT& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += pixels[y * kW + x] == RGB(255, 255, 255);
    return n;
}

bool SameOutside(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const POINT p = {x, y};
            if (PtInRect(&kNameBox, p) || PtInRect(&kCountBox, p)) continue;
            if (a[y * kW + x] != b[y * kW + x]) return false;
        }
    return true;
}

TEST(AutoMovePicture, NameAndCountStayInTheirBoxesAndARedrawLeavesNoTrace) {
    SetDataFolderOverride(GameFolder().c_str());
    QMRCAutoMovePicture picture;
    ASSERT_TRUE(picture.Loaded());
    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));

    picture.Draw("", 0, font, nullptr);
    const std::vector<COLORREF> empty = Shown(picture);
    EXPECT_EQ(WhitePixelsIn(empty, kNameBox), 0) << "no troop: the name box is black";
    EXPECT_GT(WhitePixelsIn(empty, kCountBox), 0) << "the count shows 0";

    struct Case {
        const char* name;
        int count;
    } cases[] = {{"Tank 1", 1}, {"A much longer troop name", 88}, {"", 0}, {"Frigate", 7}};
    for (const Case& c : cases) {
        picture.Draw(c.name, c.count, font, nullptr);
        const std::vector<COLORREF> shown = Shown(picture);
        EXPECT_TRUE(SameOutside(shown, empty)) << c.name << ": nothing is drawn outside the boxes";
        EXPECT_EQ(WhitePixelsIn(shown, kNameBox) > 0, c.count > 0 && *c.name) << c.name;
    }
    // Drawn again with nothing chosen, the picture is as it was at first: the earlier
    // names and counts left nothing behind.
    picture.Draw("", 0, font, nullptr);
    EXPECT_TRUE(Shown(picture) == empty);
    EXPECT_EQ(QMRCAutoMovePicture::CountText(7), "  7");
    SetDataFolderOverride(nullptr);
}

}  // namespace
