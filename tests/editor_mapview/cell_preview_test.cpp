// The small preview controls and the tool window's extended pane that shows the hex under
// the mouse.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "editor/mapview/QMRMECCellPreview.h"
#include "editor/mapview/QMRMECToolWindow.h"
#include "editor_map_fixture.h"
#include "framework/swBitmap.h"
#include "gamedata/WeaponRecord.h"

namespace {
namespace P = QMRMECCellPictures;
using T = QMRMECToolWindow;

// A memory picture to draw into and read back.
class Picture {
public:
    Picture(int width, int height) : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr)) {
        HDC screen = GetDC(nullptr);
        bitmap_ = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        old_ = SelectObject(dc_, bitmap_);
    }
    ~Picture() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y) & 0xFFFFFF; }

private:
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

COLORREF Plain(COLORREF c) { return c & 0xFFFFFF; }

// A picture sheet selected into a context of its own for reading its pixels, released when
// done: a bitmap is selected into one context at a time.
class SheetReader {
public:
    explicit SheetReader(HBITMAP sheet) : context_(1, 1), keep_(SelectObject(context_.dc(), sheet)) {}
    ~SheetReader() { SelectObject(context_.dc(), keep_); }
    COLORREF At(int x, int y) const { return Plain(GetPixel(context_.dc(), x, y)); }

private:
    Picture context_;
    HGDIOBJ keep_;
};

// A sheet of the game's bitmap folder.
swCBitmap* LoadDataSheet(swCBitmap& sheet, const char* name) {
    std::string path;
    QMRCGameState::MakeDataPath(path, name, DataKindBitmap);
    sheet.LoadFile(path.c_str(), 0);
    return &sheet;
}

std::string Text(HWND window, int id) {
    char text[128] = {};
    GetDlgItemTextA(window, id, text, sizeof text);
    return text;
}

void Click(HWND window, int id) {
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}
}  // namespace

TEST(CellPictures, APictureIsFittedIntoTheImageButtonCentredAndNeverEnlarged) {
    struct Case {
        int width, height;
        RECT at;
    };
    const Case cases[] = {
        {400, 300, {1, 0, 214, 160}},   // 216 wide would be 162 high
        {100, 50, {58, 55, 158, 105}},  // fits: unscaled
        {216, 160, {0, 0, 216, 160}},
        {432, 100, {0, 55, 216, 105}},  // wide: width 216
        {80, 320, {88, 0, 128, 160}},   // narrow but high: height 160
    };
    for (const Case& c : cases) {
        const RECT r = P::FitPicture(c.width, c.height);
        EXPECT_EQ(r.left, c.at.left) << c.width << "x" << c.height;
        EXPECT_EQ(r.top, c.at.top) << c.width << "x" << c.height;
        EXPECT_EQ(r.right, c.at.right) << c.width << "x" << c.height;
        EXPECT_EQ(r.bottom, c.at.bottom) << c.width << "x" << c.height;
    }
}

TEST_F(EditorMapTest, ASideAndClassPreviewKeepsItsRowColourAndTakesTheSidesIconRow) {
    const swCBitmap* icons = pictures->sharedBitmaps[QMRCGamePictures::CategoryIcons].get();
    ASSERT_TRUE(icons && icons->Handle());
    const WeaponRecord* tank = state->FindWeapon(kTank);
    ASSERT_NE(tank, nullptr);
    const int column = tank->GetClassIconIndex(*state);
    // The sheet's cells, read before drawing: a bitmap is selected into one context at a time.
    // A magenta pixel would be the key, the button face showing through it; the class icons
    // stand on a plate of their own, so the square shows the cell as it stands.
    const COLORREF face = Plain(GetSysColor(COLOR_BTNFACE));
    int keyed = 0;
    auto sheetCell = [&](int iconRow) {
        const SheetReader sheet(icons->Handle());
        std::vector<COLORREF> cell;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const COLORREF pixel = sheet.At(16 * column + x, 16 * iconRow + y);
                if (pixel == RGB(255, 0, 255)) ++keyed;
                cell.push_back(pixel == RGB(255, 0, 255) ? face : pixel);
            }
        return cell;
    };
    struct Case {
        int side, iconRow;  // -1: cleared
    };
    const Case cases[] = {{8, 0}, {0, 1}, {3, 4}, {-1, -1}};
    for (int row = 0; row < 6; ++row)
        for (const Case& c : cases) {
            const std::vector<COLORREF> expected =
                c.side < 0 ? std::vector<COLORREF>(256, face) : sheetCell(c.iconRow);
            Picture drawn(32, 16);
            P::DrawSideClass(*state, drawn.dc(), row, c.side, c.side < 0 ? -1 : kTank);
            EXPECT_EQ(drawn.At(8, 8), Plain(P::RowColour(row))) << "row " << row << " side " << c.side;
            EXPECT_EQ(drawn.At(0, 0), Plain(RGB(32, 27, 32)));
            int differ = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    if (drawn.At(16 + x, y) != expected[y * 16 + x]) ++differ;
            EXPECT_EQ(differ, 0) << "row " << row << " side " << c.side;
        }
    EXPECT_NE(sheetCell(0), sheetCell(1)) << "the civilian row differs from side 0's";
    EXPECT_EQ(keyed, 0) << "the icon's cell stands on its own plate, not on the key colour";
}

// The class icon is copied into the right square as the sheet's cell stands, key colour and
// all: a cell with magenta pixels shows them, where a keyed copy would let the face through.
TEST_F(EditorMapTest, ASideAndClassPreviewCopiesTheClassIconsCellAsItStands) {
    std::unique_ptr<swCBitmap>& icons = pictures->sharedBitmaps[QMRCGamePictures::CategoryIcons];
    ASSERT_TRUE(icons && icons->Handle());
    BITMAP size = {};
    GetObjectA(icons->Handle(), sizeof size, &size);
    const int column = state->FindWeapon(kTank)->GetClassIconIndex(*state);
    const int iconRow = 1;  // side 0
    HDC screen = GetDC(nullptr);
    std::unique_ptr<swCBitmap> marked(new swCBitmap(screen, size.bmWidth, size.bmHeight));
    ReleaseDC(nullptr, screen);
    marked->BlitFrom(0, 0, icons->Handle(), RECT{0, 0, size.bmWidth, size.bmHeight});
    {
        Picture copy(1, 1);
        HGDIOBJ keep = SelectObject(copy.dc(), marked->Handle());
        // The cell's left half in the key colour.
        const RECT half = {16 * column, 16 * iconRow, 16 * column + 8, 16 * iconRow + 16};
        HBRUSH magenta = CreateSolidBrush(RGB(255, 0, 255));
        FillRect(copy.dc(), &half, magenta);
        DeleteObject(magenta);
        SelectObject(copy.dc(), keep);
    }
    icons.swap(marked);
    Picture drawn(32, 16);
    P::DrawSideClass(*state, drawn.dc(), 0, 0, kTank);
    icons.swap(marked);
    int key = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) key += drawn.At(16 + x, y) == RGB(255, 0, 255);
    EXPECT_EQ(key, 8 * 16) << "the cell's magenta half is copied as it stands";
    EXPECT_EQ(drawn.At(8, 8), Plain(P::RowColour(0))) << "the left square keeps its row colour";
}

TEST_F(EditorMapTest, ATemporaryBridgePreviewShowsTheBridgeOverTheGroundOfItsRiver) {
    const int variant = 2;
    Picture bridge(32, 32), ground(32, 32);
    P::DrawTerrain(*state, bridge.dc(), 0, 53, variant, false);
    P::DrawTerrain(*state, ground.dc(), 0, 16, state->FindLand(16)->image, false);
    swCBitmap sheet;
    const SheetReader overlay(LoadDataSheet(sheet, "bridge32.bmp")->Handle());
    int bridgePixels = 0, wrong = 0;
    for (int y = 2; y < 30; ++y)
        for (int x = 2; x < 30; ++x) {
            const COLORREF over = overlay.At(32 * variant + x, 128 + y);
            const bool clear = over == RGB(255, 0, 255);
            if (!clear) ++bridgePixels;
            if (bridge.At(x, y) != (clear ? ground.At(x, y) : over)) ++wrong;
        }
    EXPECT_GT(bridgePixels, 0);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(bridge.At(1, 1), Plain(RGB(255, 255, 255))) << "the white frame";
}

// Land type 0 (no land), also what a hex off the map describes itself with, previews as the
// empty hex the map draws beyond its edge, not as the plain whose image number it carries.
TEST_F(EditorMapTest, TheNoLandPreviewIsTheEmptyHex) {
    Picture none(32, 32);
    P::DrawTerrain(*state, none.dc(), 0, 0, state->FindLand(0)->image, false);
    swCBitmap sheet;
    const SheetReader source(LoadDataSheet(sheet, "effect_32.bmp")->Handle());
    int hexPixels = 0, wrong = 0;
    for (int y = 2; y < 30; ++y)
        for (int x = 2; x < 30; ++x) {
            const COLORREF want = source.At(8 * 32 + x, 2 * 32 + y);
            const bool clear = want == RGB(255, 0, 255);
            if (!clear) ++hexPixels;
            if (none.At(x, y) != (clear ? RGB(0, 0, 0) : want)) ++wrong;
        }
    EXPECT_GT(hexPixels, 500);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(none.At(1, 1), Plain(RGB(255, 255, 255))) << "the white frame";
}

TEST_F(EditorMapTest, AClickMadeOnAHiddenPreviewIsDroppedWhenItIsShown) {
    auto* preview = new QMRMECTerrainPreview(&parent->window, 1048, 4, 4, *state);
    ASSERT_NE(preview->hwnd, nullptr);
    EXPECT_FALSE(IsWindowEnabled(preview->hwnd)) << "a preview only shows";
    ShowWindow(preview->hwnd, SW_HIDE);
    PostMessageA(preview->hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    PostMessageA(preview->hwnd, WM_USER + 7, 0, 0);
    ShowWindow(preview->hwnd, SW_SHOW);
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, preview->hwnd, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));
    EXPECT_TRUE(PeekMessageA(&msg, preview->hwnd, WM_USER + 7, WM_USER + 7, PM_REMOVE)) << "other messages stay";
    DestroyWindow(preview->hwnd);
}

TEST_F(EditorMapTest, TheExtendedPaneDescribesTheHexAndItsTroopsLayerByLayer) {
    doc->rules.Set(RuleSwitchId::Stacking, 1);
    // A ground troop and a flying one of another side on one hex.
    int flier = -1;
    for (const WeaponRecord& w : state->weapons)
        if (w.GetAltitude() == 1 && doc->CanPlaceWeapon(4, 4, w.id)) {
            flier = w.id;
            break;
        }
    ASSERT_GE(flier, 0);
    const int tank = doc->PlaceTroop(4, 4, 0, kTank, false);
    const int plane = doc->PlaceTroop(4, 4, 2, flier, false);
    ASSERT_GE(tank, 0);
    ASSERT_GE(plane, 0);
    std::strcpy(doc->Troop(0, tank)->name, "第一戦車隊");
    std::strcpy(doc->Troop(2, plane)->name, "第二飛行隊");
    const int ground = state->FindWeapon(kTank)->GetAltitude();

    T* tools = new T(parent->window.hwnd, *doc);
    ASSERT_NE(tools->hwnd, nullptr);
    auto clientHeight = [&] {
        RECT r;
        GetClientRect(tools->hwnd, &r);
        return r.bottom;
    };
    EXPECT_EQ(clientHeight(), 178);
    Click(tools->hwnd, T::ExtendButton);
    EXPECT_EQ(clientHeight(), 336);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(tools->hwnd, T::ShrinkButton)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(tools->hwnd, T::ExtendButton)));

    SendMessageA(tools->hwnd, T::ToolMsgDescribeHex, 4, 4);
    EXPECT_EQ(Text(tools->hwnd, T::CoordinateText), "座標(x,y) = (  4,  4)");
    const LandRecord* plain = state->FindLand(EditorLands::kPlain);
    EXPECT_EQ(Text(tools->hwnd, T::HexLandName), std::string(plain->name, strnlen(plain->name, sizeof plain->name)));
    for (int r = 0; r < T::kTroopRows; ++r) {
        const std::string expected = r == ground ? "第一戦車隊" : r == 1 ? "第二飛行隊" : "";
        EXPECT_EQ(Text(tools->hwnd, T::FirstTroopName + r), expected) << "row " << r;
    }

    // A troop with its own route is named in green.
    auto nameColour = [&](int row) {
        HDC dc = GetDC(tools->hwnd);
        SendMessageA(tools->hwnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(GetDlgItem(tools->hwnd, T::FirstTroopName + row)));
        const COLORREF colour = GetTextColor(dc) & 0xFFFFFF;
        ReleaseDC(tools->hwnd, dc);
        return colour;
    };
    EXPECT_NE(nameColour(ground), RGB(0, 128, 0));
    doc->Troop(0, tank)->autoMove = 1;
    EXPECT_EQ(nameColour(ground), RGB(0, 128, 0));
    EXPECT_NE(nameColour(1), RGB(0, 128, 0));

    // The troop leaves: describing the same hex again empties its row.
    doc->DeleteTroop(0, tank, false, false);
    SendMessageA(tools->hwnd, T::ToolMsgDescribeAgain, 0, 0);
    EXPECT_EQ(Text(tools->hwnd, T::FirstTroopName + ground), "");
    EXPECT_EQ(Text(tools->hwnd, T::FirstTroopName + 1), "第二飛行隊");

    // Off the map: dashes and no troops.
    SendMessageA(tools->hwnd, T::ToolMsgDescribeHex, static_cast<WPARAM>(-1), 0);
    EXPECT_EQ(Text(tools->hwnd, T::CoordinateText), "座標(x,y) = (---,---)");
    for (int r = 0; r < T::kTroopRows; ++r) EXPECT_EQ(Text(tools->hwnd, T::FirstTroopName + r), "") << r;

    Click(tools->hwnd, T::ShrinkButton);
    EXPECT_EQ(clientHeight(), 178);
    DestroyWindow(tools->hwnd);
}

TEST_F(EditorMapTest, ThePalettePreviewFollowsThePlacementMode) {
    T* tools = new T(parent->window.hwnd, *doc);
    struct Case {
        int mode;
        bool land, troop;
    };
    const Case cases[] = {{kPlaceTroop, false, true}, {kPlaceTerrain, true, false}, {kPlaceMine, false, false},
                          {kPlaceReinforcement, false, true}};
    for (const Case& c : cases) {
        doc->mapHeader.turnLimit = 0;
        Click(tools->hwnd, T::FirstModeButton + c.mode);
        EXPECT_EQ(IsWindowVisible(GetDlgItem(tools->hwnd, T::LandPreview)) != 0, c.land) << c.mode;
        EXPECT_EQ(IsWindowVisible(GetDlgItem(tools->hwnd, T::TroopPreview)) != 0, c.troop) << c.mode;
    }
    DestroyWindow(tools->hwnd);
}
