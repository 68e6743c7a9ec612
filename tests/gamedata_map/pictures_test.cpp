// Terrain and troop pictures drawn from the bundled art.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <memory>

#include "framework/swBitmap.h"
#include "framework/swFile.h"
#include "gamedata/QMRCDataFiles.h"
#include "support/game_state_fixture.h"

namespace {

const COLORREF kBackground = RGB(1, 2, 3);
const COLORREF kMagentaPixel = RGB(255, 0, 255);

// A screen-compatible canvas whose pixels can be read back.
class Canvas {
public:
    Canvas(int width, int height) : dc_(CreateCompatibleDC(nullptr)) {
        HDC screen = GetDC(nullptr);
        bitmap_ = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        old_ = SelectObject(dc_, bitmap_);
        RECT all{0, 0, width, height};
        HBRUSH brush = CreateSolidBrush(kBackground);
        FillRect(dc_, &all, brush);
        DeleteObject(brush);
    }
    ~Canvas() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC Dc() const { return dc_; }
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

// The pixel of a bitmap held by the game.
COLORREF PixelOf(HBITMAP bitmap, int x, int y) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const COLORREF c = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    return c;
}

// Recolouring by a hue of 0 may round a channel by one.
bool Near(COLORREF a, COLORREF b) {
    return std::abs(int(GetRValue(a)) - GetRValue(b)) <= 1 &&
           std::abs(int(GetGValue(a)) - GetGValue(b)) <= 1 &&
           std::abs(int(GetBValue(a)) - GetBValue(b)) <= 1;
}

class Pictures : public LoadedGameTest {
protected:
    std::unique_ptr<swCBitmap> Load(const char* name) {
        std::string path;
        QMRCGameState::MakeDataPath(path, name, DataKindBitmap);
        std::unique_ptr<swCBitmap> bitmap(new swCBitmap);
        bitmap->LoadFile(path.c_str(), 0);
        return bitmap;
    }
    // Compares a 16 or 32 pixel cell drawn at (0, 0) with its source cell: magenta source
    // pixels leave the background, all others are copied.
    void ExpectCellCopied(const Canvas& canvas, HBITMAP source, int sx, int sy, int size) {
        int copied = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const COLORREF s = PixelOf(source, sx + x, sy + y);
                const COLORREF expected = s == kMagentaPixel ? kBackground : s;
                ASSERT_EQ(expected, canvas.At(x, y)) << x << "," << y;
                if (s != kMagentaPixel) ++copied;
            }
        EXPECT_GT(copied, 0);
    }
};

TEST_F(Pictures, BuildingStripHasANeutralRowAndOneRecolouredRowPerCountry) {
    pictures->Build16pxTiles();
    ASSERT_TRUE(pictures->buildingStrip16);
    const SIZE size = pictures->buildingStrip16->GetSize();
    EXPECT_EQ(432, size.cx);
    EXPECT_EQ(144, size.cy);
    std::unique_ptr<swCBitmap> source = Load("land16_build.bmp");
    std::unique_ptr<swCBitmap> bridges = Load("bridge16.bmp");
    const int bridgeX = state->specialLands.bridgeImage * 16;
    // Row 0 is the file's first row, with the first bridge tile over the bridge's cell;
    // the country rows differ in colour.
    int differing = 0;
    for (int x = 0; x < 432; x += 3) {
        const bool bridge = x >= bridgeX && x < bridgeX + 16;
        const COLORREF expected = bridge ? PixelOf(bridges->Handle(), x - bridgeX, 8)
                                         : PixelOf(source->Handle(), x, 8);
        EXPECT_TRUE(Near(expected, PixelOf(pictures->buildingStrip16->Handle(), x, 8))) << x;
        if (PixelOf(pictures->buildingStrip16->Handle(), x, 16 + 8) !=
            PixelOf(pictures->buildingStrip16->Handle(), x, 32 + 8))
            ++differing;
    }
    EXPECT_GT(differing, 0);
}

TEST_F(Pictures, LandIconsComeFromTheBaseStripOrTheBuildingStrip) {
    pictures->Build16pxTiles();
    int openType = -1, buildingType = -1;
    for (int t = 0; t < state->GetLandCount(); ++t) {
        if (state->FindLand(t)->kind < 12 && openType < 0 && state->FindLand(t)->image > 0) openType = t;
        if (state->FindLand(t)->kind >= 12 && buildingType < 0) buildingType = t;
    }
    ASSERT_GE(openType, 0);
    ASSERT_GE(buildingType, 0);
    {
        Canvas canvas(16, 16);
        pictures->DrawLandIcon(canvas.Dc(), 0, 0, openType, 0, true, 16);
        std::unique_ptr<swCBitmap> base = Load("land16_base.bmp");
        ExpectCellCopied(canvas, base->Handle(), state->FindLand(openType)->image * 16, 16, 16);
    }
    {
        Canvas canvas(16, 16);
        pictures->DrawLandIcon(canvas.Dc(), 0, 0, buildingType, 3, false, 16);
        ExpectCellCopied(canvas, pictures->buildingStrip16->Handle(),
                         state->FindLand(buildingType)->image * 16, 48, 16);
    }
    Canvas canvas(16, 16);
    pictures->DrawLandIcon(canvas.Dc(), 0, 0, state->GetLandCount(), 0, false, 16);  // unknown type
    pictures->DrawLandIcon(canvas.Dc(), 0, 0, buildingType, 12, false, 16);          // no such row
    EXPECT_EQ(kBackground, canvas.At(8, 8));
}

TEST_F(Pictures, PlainHexIsItsTerrainCell) {
    state->mapContents.planes.SetMapSize(4, 4);
    int type = 1;  // land type 0 is no land at all (below)
    while (type < state->GetLandCount() && state->FindLand(type)->kind != 0) ++type;
    ASSERT_LT(type, state->GetLandCount());
    state->mapContents.planes.Cell(1, 1)->landType = static_cast<uint8_t>(type);
    Canvas canvas(32, 32);
    pictures->DrawHex32(canvas.Dc(), 0, 0, 1, 1);
    std::unique_ptr<swCBitmap> base = Load("land32_base.bmp");
    ExpectCellCopied(canvas, base->Handle(), state->FindLand(type)->image * 32, 0, 32);
}

// Land type 0 (no land) carries the plain's image number, yet its icon and its hex picture are
// the empty hex that the map draws beyond its edge.
TEST_F(Pictures, NoLandShowsTheEmptyHex) {
    ASSERT_EQ(state->FindLand(0)->image, state->FindLand(1)->image) << "the plain's tile number";
    {
        Canvas canvas(16, 16);
        pictures->DrawLandIcon(canvas.Dc(), 0, 0, 0, 0, false, 16);
        std::unique_ptr<swCBitmap> marks = Load("effect_16.bmp");
        ExpectCellCopied(canvas, marks->Handle(), 8 * 16, 2 * 16, 16);
    }
    state->mapContents.planes.SetMapSize(4, 4);
    state->mapContents.planes.Cell(2, 1)->landType = 0;
    state->mapContents.planes.Cell(2, 1)->image = state->FindLand(1)->image;
    Canvas canvas(32, 32);
    pictures->DrawHex32(canvas.Dc(), 0, 0, 2, 1);
    std::unique_ptr<swCBitmap> marks = Load("effect_32.bmp");
    ExpectCellCopied(canvas, marks->Handle(), 8 * 32, 2 * 32, 32);
}

TEST_F(Pictures, UnitIconsFillBlackUnlessTransparent) {
    pictures->LoadUnitStrip();
    state->options.showUnitIcon = false;
    const WeaponRecord* weapon = nullptr;
    for (int p = 0; p < state->GetWeaponCount() && !weapon; ++p)
        if (state->GetWeaponAt(p).wtPicture32 < 100) weapon = &state->GetWeaponAt(p);
    ASSERT_NE(nullptr, weapon);
    const int icon = weapon->wtPicture32;
    Canvas opaque(32, 32), clear(32, 32);
    pictures->DrawUnitIcon(opaque.Dc(), 0, 0, 102, weapon->id, false);  // country 2's missile
    pictures->DrawUnitIcon(clear.Dc(), 0, 0, 2, weapon->id, true);
    int keyed = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const COLORREF s = PixelOf(pictures->unitStrip->Handle(), 256 + icon / 16 * 32 + x, icon % 16 * 32 + y);
            if (s == kMagentaPixel) {
                ++keyed;
                ASSERT_EQ(RGB(0, 0, 0), opaque.At(x, y));
                ASSERT_EQ(kBackground, clear.At(x, y));
            } else {
                ASSERT_EQ(s, opaque.At(x, y));
                ASSERT_EQ(s, clear.At(x, y));
            }
        }
    EXPECT_GT(keyed, 0);
}

}  // namespace

namespace {
TEST_F(Pictures, EveryBundledWeaponHasItsPictures) {
    pictures->LoadUnitStrip();
    for (int p = 0; p < state->GetWeaponCount(); ++p) {
        const WeaponRecord& weapon = state->GetWeaponAt(p);
        SCOPED_TRACE(weapon.id);
        // The class icon: one of the unit strip's 64 icons, or a civilian picture.
        const int icon = weapon.wtPicture32;
        EXPECT_TRUE((icon >= 0 && icon < 64) || (icon >= 100 && icon < 108)) << icon;
        // The side view: picture k of a four-picture file in the user-unit folder.
        ASSERT_LT(weapon.miPicture32, 20000);
        EXPECT_GE(weapon.miPicture32 % 100, 1);
        EXPECT_LE(weapon.miPicture32 % 100, 4);
        char name[32];
        std::snprintf(name, sizeof name, "unit%02d_1.bmp", weapon.miPicture32 / 100);
        std::string path;
        QMRCGameState::MakeDataPath(path, name, DataKindUserUnit);
        EXPECT_TRUE(FileExists(path.c_str())) << path;

        Canvas canvas(32, 32);
        pictures->DrawUnitIcon(canvas.Dc(), 0, 0, 0, weapon.id, true);
        int drawn = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) drawn += canvas.At(x, y) != kBackground;
        EXPECT_GT(drawn, 30);
    }
}
}  // namespace
