// The underlay picture: how it is put into what the map window shows (each mode, placed on a
// cell or stretched, after a scroll), where the position dialog puts it, and the frame's
// commands that read, paste, place and drop it, refusing pictures larger than the map.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "editor/mapview/QMRMECMapWindow.h"
#include "editor/mapview/QMRMECUnderlay.h"
#include "editor/scenario_dialogs/QMRMECScenarioSmallDialogs.h"
#include "editor/shell/QMRMECEbauchePositionDialog.h"
#include "editor/shell/QMRMECFileDialogs.h"
#include "framework/swSettings.h"
#include "resource.h"
#include "shell_fixture.h"

namespace {

// A picture whose every pixel tells where it came from.
QMRMECUnderlayPicture Numbered(int width, int height) {
    QMRMECUnderlayPicture p;
    p.width = width, p.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) p.pixels.push_back(0x800000u | (x << 8) | y);
    return p;
}
uint32_t PictureAt(int x, int y) { return 0x800000u | (x << 8) | y; }

const uint32_t kMap = 0x204060;
const uint32_t kNone = 0xFFFFFFFF;  // the expectation: the map's pixel as it was

struct ComposeCase {
    const char* what;
    int cell, mapX, mapY;
    int mode;
    QMRMECUnderlayPlacement placement;
    int x, y;           // screen pixel looked at
    uint32_t expected;  // kNone: the map unchanged
};

TEST(UnderlayCompose, PutsThePictureWhereItLies) {
    // A 2 x 2 map: 80 x 56 pixels at 32-pixel cells, 40 x 28 at 16, 120 x 84 at 48.
    const QMRMECUnderlayPlacement atCell{1, 1, false}, whole{0, 0, true};
    const ComposeCase cases[] = {
        {"top-left on the cell's corner", 32, 0, 0, kUnderlayOnly, atCell, 32, 24, PictureAt(0, 0)},
        {"a pixel inside", 32, 0, 0, kUnderlayOnly, atCell, 35, 26, PictureAt(3, 2)},
        {"left of the picture: black", 32, 0, 0, kUnderlayOnly, atCell, 31, 24, 0},
        {"right of the picture: black", 32, 0, 0, kUnderlayOnly, atCell, 32 + 10, 24, 0},
        {"off the map: black", 32, 0, 0, kUnderlayOnly, whole, 85, 10, 0},
        {"16-pixel cells take every second pixel", 16, 0, 0, kUnderlayOnly, atCell, 16 + 2, 12 + 1, PictureAt(4, 2)},
        {"48-pixel cells take two of three", 48, 0, 0, kUnderlayOnly, atCell, 48 + 4, 36 + 3, PictureAt(2, 2)},
        {"the view's offset counts", 32, 20, 10, kUnderlayOnly, atCell, 12, 14, PictureAt(0, 0)},
        {"stretched: eight pixels show column 0", 32, 0, 0, kUnderlayOnly, whole, 7, 5, PictureAt(0, 0)},
        {"stretched: the ninth shows column 1", 32, 0, 0, kUnderlayOnly, whole, 8, 6, PictureAt(1, 1)},
        {"stretched: the far corner", 32, 0, 0, kUnderlayOnly, whole, 79, 55, PictureAt(9, 9)},
        {"stretched: the middle", 32, 0, 0, kUnderlayOnly, whole, 40, 28, PictureAt(5, 5)},
        {"blended: each channel the mean", 32, 0, 0, kUnderlayBlend, atCell, 32, 24, 0x502030},
        {"blended outside the picture: the map", 32, 0, 0, kUnderlayBlend, atCell, 31, 24, kNone},
        {"map only: the map", 32, 0, 0, kUnderlayMapOnly, atCell, 32, 24, kNone},
    };
    const QMRMECUnderlayPicture picture = Numbered(10, 10);
    const int w = 100, h = 90;
    for (const ComposeCase& c : cases) {
        std::vector<uint32_t> screen(w * h, kMap);
        QMRMECUnderlayView view;
        view.cell = c.cell, view.mapX = c.mapX, view.mapY = c.mapY, view.columns = 2, view.rows = 2;
        ComposeUnderlay(screen, w, h, view, picture, c.placement, c.mode);
        const uint32_t expected = c.expected == kNone ? kMap : c.expected;
        EXPECT_EQ(screen[c.y * w + c.x], expected) << c.what;
    }
}

TEST(UnderlayCompose, UnderlayOnlyWithoutAPictureIsBlack) {
    std::vector<uint32_t> screen(40 * 30, kMap);
    QMRMECUnderlayView view;
    view.columns = view.rows = 2;
    ComposeUnderlay(screen, 40, 30, view, QMRMECUnderlayPicture(), QMRMECUnderlayPlacement(), kUnderlayOnly);
    for (uint32_t p : screen) ASSERT_EQ(p, 0u);
}

// A single pixel is never drawn, stretched or placed: black where the underlay alone shows,
// the map where it would be blended; a picture of two pixels is drawn.
TEST(UnderlayCompose, ASinglePixelPictureIsNeverDrawn) {
    const QMRMECUnderlayPlacement atCell{0, 0, false}, whole{0, 0, true};
    const struct Case {
        const char* what;
        int width, height, mode;
        QMRMECUnderlayPlacement placement;
        uint32_t expected;
    } cases[] = {
        {"1 x 1 stretched, underlay only", 1, 1, kUnderlayOnly, whole, 0},
        {"1 x 1 placed, underlay only", 1, 1, kUnderlayOnly, atCell, 0},
        {"1 x 1 stretched, blended", 1, 1, kUnderlayBlend, whole, kMap},
        {"2 x 1 stretched, underlay only", 2, 1, kUnderlayOnly, whole, PictureAt(0, 0)},
        {"1 x 2 stretched, underlay only", 1, 2, kUnderlayOnly, whole, PictureAt(0, 0)},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> screen(40 * 30, kMap);
        QMRMECUnderlayView view;
        view.cell = 32, view.columns = view.rows = 2;
        ComposeUnderlay(screen, 40, 30, view, Numbered(c.width, c.height), c.placement, c.mode);
        EXPECT_EQ(screen[0], c.expected) << c.what;
        EXPECT_EQ(screen[5 * 40 + 5], c.expected) << c.what;
    }
}

struct CellCase {
    int columns, rows, pictureWidth, pictureHeight;
    int x, y;  // in the miniature
    int column, row;
};

TEST(EbaucheLayout, CentresThePictureAndKeepsItOnTheMap) {
    const CellCase cases[] = {
        // 64 x 64 map, two pixels a cell; a 320 x 240 picture spans 10 columns and 10 rows.
        {64, 64, 320, 240, 40, 40, 20 - 5, 20 - 5},
        {64, 64, 320, 240, 2, 2, 0, 0},            // past the left and top edges
        {64, 64, 320, 240, -30, -30, 0, 0},        // dragged out of the miniature
        {64, 64, 320, 240, 127, 127, 54, 54},      // the far edges stay on the map
        {64, 64, 320, 240, 400, 400, 54, 54},
        // 65 columns: one pixel a cell.
        {65, 64, 320, 240, 40, 40, 40 - 5, 40 - 5},
        {65, 64, 32, 24, 64, 63, 64, 63},          // one cell: the last one
    };
    for (const CellCase& c : cases) {
        const QMRMECEbaucheLayout l = QMRMECEbaucheLayout::For(c.columns, c.rows, c.pictureWidth, c.pictureHeight);
        const POINT cell = l.CellAt(c.x, c.y);
        EXPECT_EQ(cell.x, c.column) << c.columns << " at " << c.x;
        EXPECT_EQ(cell.y, c.row) << c.rows << " at " << c.y;
    }
}

TEST(EbaucheLayout, ScaleSizeAndFrame) {
    EXPECT_EQ(QMRMECEbaucheLayout::For(64, 64, 1, 1).scale, 2);
    EXPECT_EQ(QMRMECEbaucheLayout::For(65, 64, 1, 1).scale, 1);
    EXPECT_EQ(QMRMECEbaucheLayout::For(64, 65, 1, 1).scale, 1);
    const QMRMECEbaucheLayout l = QMRMECEbaucheLayout::For(8, 8, 272, 200);
    EXPECT_EQ(l.mapWidth, 272);
    EXPECT_EQ(l.mapHeight, 200);
    EXPECT_TRUE(l.PictureCoversMap());
    EXPECT_TRUE(QMRMECEbaucheLayout::For(8, 8, 272, 1).PictureCoversMap());
    EXPECT_FALSE(QMRMECEbaucheLayout::For(8, 8, 271, 199).PictureCoversMap());
    const QMRMECEbaucheLayout half = QMRMECEbaucheLayout::For(8, 8, 136, 100);
    const RECT f = half.Frame(2, 3, false);
    EXPECT_EQ(f.left, 4);
    EXPECT_EQ(f.top, 6);
    EXPECT_EQ(f.right, 4 + 8 - 1);
    EXPECT_EQ(f.bottom, 6 + 8 - 1);
    const RECT all = half.Frame(2, 3, true);
    EXPECT_EQ(all.left, 0);
    EXPECT_EQ(all.right, 15);
}

// A 24-bit bitmap file of one colour.
void WriteBitmap(const std::string& path, int width, int height, uint32_t rgb) {
    const int stride = (width * 3 + 3) & ~3;
    const uint32_t image = stride * height, size = 54 + image;
    std::vector<uint8_t> f(size, 0);
    auto put32 = [&f](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    f[0] = 'B', f[1] = 'M';
    put32(2, size), put32(10, 54), put32(14, 40), put32(18, width), put32(22, height);
    f[26] = 1, f[28] = 24;
    put32(34, image);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &f[54 + y * stride + 3 * x];
            p[0] = rgb & 0xFF, p[1] = (rgb >> 8) & 0xFF, p[2] = (rgb >> 16) & 0xFF;
        }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(f.data()), f.size());
}

class UnderlayCommandTest : public EditorShellTest {
protected:
    QMRMECMapWindow& Map() { return *dynamic_cast<QMRMECMapWindow*>(swCWindow::FromHandle(main->MapWindow())); }
    // An 8 x 8 map: pictures up to 272 x 200 pixels.
    void SmallMap() {
        doc->ResizeMap(8, 8, 0);
        SendMessageA(main->MapWindow(), EdMapMsgRefreshAll, 0, 0);
    }
    static std::function<int(const swCPromptRequest&)> Choose(const std::string& path) {
        return [path](const swCPromptRequest& r) {
            EXPECT_EQ(r.templateId, UnderlayOpenPrompt);
            std::snprintf(const_cast<char*>(r.text), MAX_PATH, "%s", path.c_str());
            return IDOK;
        };
    }
    // The position dialog: optionally a click in its miniature at (x, y), then OK (or cancel).
    std::function<int(const swCPromptRequest&)> Position(int x, int y, bool ok, bool* coversMap = nullptr) {
        return [=](const swCPromptRequest& r) {
            EXPECT_EQ(r.templateId, QMRMECEbauchePositionDialog::kTemplate);
            auto* dialog = dynamic_cast<QMRMECEbauchePositionDialog*>(swCWindow::FromHandle(r.dialog));
            EXPECT_NE(dialog, nullptr);
            if (!dialog) return IDCANCEL;
            if (coversMap)
                *coversMap = IsDlgButtonChecked(r.dialog, QMRMECEbauchePositionDialog::WholeMapCheck) == BST_CHECKED &&
                             !IsWindowEnabled(GetDlgItem(r.dialog, QMRMECEbauchePositionDialog::WholeMapCheck));
            if (x >= 0) {
                const RECT& m = dialog->Miniature();
                const LPARAM at = MAKELPARAM(m.left + x, m.top + y);
                SendMessageA(r.dialog, WM_LBUTTONDOWN, MK_LBUTTON, at);
                SendMessageA(r.dialog, WM_LBUTTONUP, 0, at);
            }
            SendMessageA(r.dialog, WM_COMMAND, ok ? IDOK : IDCANCEL, 0);
            return ok ? IDOK : IDCANCEL;
        };
    }
    bool Enabled(int id) const { return main->IsCommandEnabled(id); }
};

TEST_F(UnderlayCommandTest, AFileIsReadPlacedAndShownOverTheMap) {
    SmallMap();
    EXPECT_FALSE(Enabled(IDM_ED_UNDERLAY_MOVE));
    const std::string path = folder.Path("trace.bmp");
    WriteBitmap(path, 64, 48, 0xC08040);
    prompts.Push(Choose(path));
    // 8 x 8 map, two pixels a cell: a click at (8, 8) centres the 2 x 2 cell picture there.
    prompts.Push(Position(8, 8, true));
    Command(IDM_ED_UNDERLAY_OPEN);
    EXPECT_EQ(prompts.Pending(), 0u);
    ASSERT_EQ(Map().Underlay().width, 64);
    EXPECT_EQ(Map().Underlay().height, 48);
    EXPECT_EQ(Map().UnderlayPlacement().column, 3);
    EXPECT_EQ(Map().UnderlayPlacement().row, 3);
    EXPECT_FALSE(Map().UnderlayPlacement().wholeMap);
    EXPECT_TRUE(Enabled(IDM_ED_UNDERLAY_MOVE));
    std::string remembered;
    swCSettings("EbauchePath").ReadString(remembered);
    EXPECT_EQ(remembered, folder.Path() + "\\");

    // Underlay only: the picture from column 3's left edge (the picture takes no odd-row
    // shift) and row 3's top, black beside it.
    doc->underlayMode = kUnderlayOnly;
    const int left = Map().CellToClient(3, 2).x, top = Map().CellToClient(0, 3).y;
    const int w = Map().View().Geometry().clientWidth;
    std::vector<uint32_t> shown = Map().ShownPixels();
    EXPECT_EQ(shown[(top + 1) * w + left + 1], 0xC08040u);
    EXPECT_EQ(shown[(top + 1) * w + left - 1], 0u);
    EXPECT_EQ(shown[(top - 1) * w + left + 1], 0u);
    // Map only: the map view's own picture; blended: the mean of both.
    doc->underlayMode = kUnderlayMapOnly;
    const std::vector<uint32_t> map = Map().ShownPixels();
    EXPECT_EQ(map, Map().View().ReadPixels());
    doc->underlayMode = kUnderlayBlend;
    shown = Map().ShownPixels();
    const size_t at = (top + 1) * w + left + 1;
    EXPECT_EQ(shown[at], ((map[at] & 0xFEFEFE) + (0xC08040 & 0xFEFEFE)) >> 1);
    EXPECT_EQ(shown[at - 2], map[at - 2]);
}

// The position dialog's map: every cell in the colour of its own land type's image number from
// the first row of the overview strip, whatever river runs through it and whatever look the HQ
// window has; a building in its owner's colour, a neutral one in the last.
TEST_F(UnderlayCommandTest, ThePositionDialogShowsEachCellsOwnLandAndEachBuildingsOwner) {
    SmallMap();
    auto stripPixel = [&](QMRCGamePictures::SharedBitmap which, int x) {
        const swCBitmap* strip = pictures->sharedBitmaps[which].get();
        EXPECT_TRUE(strip && strip->Handle());
        if (!strip || !strip->Handle()) return COLORREF(CLR_INVALID);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, strip->Handle());
        const COLORREF colour = GetPixel(dc, x, 0);
        SelectObject(dc, old);
        DeleteDC(dc);
        return colour;
    };
    int city = -1;
    for (int i = 0; i < state->GetLandCount() && city < 0; ++i)
        if (const LandRecord* land = state->FindLand(i))
            if (land->kind == LandKindLargeCity) city = i;
    ASSERT_GE(city, 0);
    struct Cell {
        int column, row, land, owner;
        uint8_t river;
    };
    std::vector<Cell> cells;
    for (int land = 0; land < 8; ++land)  // the lands on their own
        if (state->FindLand(land) && state->FindLand(land)->kind < LandKindCapital) cells.push_back({land, 0, land, 0, 0});
    const int kForest = 4;
    for (uint8_t river : {0x01, 0x41, 0x82, 0xC4}) cells.push_back({static_cast<int>(cells.size()) % 8, 2, kForest, 0, river});
    cells.push_back({1, 4, city, 4, 0});
    cells.push_back({2, 4, city, 0, 0});
    for (const Cell& c : cells) {
        ScenarioCellRecord& cell = *doc->CellA(c.column, c.row);
        cell.land = static_cast<uint8_t>(c.land), cell.owner = static_cast<uint8_t>(c.owner), cell.river = c.river;
    }
    main->Remembered().miniatureStyle = 1;  // the HQ window's muted look is its own
    const std::string path = folder.Path("trace.bmp");
    WriteBitmap(path, 64, 48, 0xC08040);
    prompts.Push(Choose(path));
    std::vector<COLORREF> shown;
    prompts.Push([&](const swCPromptRequest& r) {
        auto* dialog = dynamic_cast<QMRMECEbauchePositionDialog*>(swCWindow::FromHandle(r.dialog));
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            EXPECT_EQ(dialog->Layout().scale, 2);
            for (const Cell& c : cells) shown.push_back(dialog->PixelOfCell(c.column, c.row));
        }
        SendMessageA(r.dialog, WM_COMMAND, IDCANCEL, 0);
        return IDCANCEL;
    });
    Command(IDM_ED_UNDERLAY_OPEN);
    EXPECT_EQ(prompts.Pending(), 0u);
    ASSERT_EQ(shown.size(), cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        SCOPED_TRACE(testing::Message() << "land " << c.land << " river " << int(c.river) << " owner " << c.owner);
        const LandRecord* land = state->FindLand(c.land);
        const COLORREF expected = land->kind >= LandKindCapital
                                      ? stripPixel(QMRCGamePictures::OverviewColours2, 2 * (c.owner ? c.owner - 1 : 8))
                                      : stripPixel(QMRCGamePictures::Overview2, 2 * land->image);
        EXPECT_EQ(shown[i], expected);
    }
}

TEST_F(UnderlayCommandTest, TheLargestPictureIsStretchedAndOneMorePixelRefused) {
    SmallMap();
    const std::string exact = folder.Path("exact.bmp"), wide = folder.Path("wide.bmp"), high = folder.Path("high.bmp");
    WriteBitmap(exact, 272, 200, 0x102030);
    WriteBitmap(wide, 273, 10, 0x102030);
    WriteBitmap(high, 10, 201, 0x102030);
    for (const std::string& tooLarge : {wide, high}) {
        prompts.Push(Choose(tooLarge));
        prompts.Push(IDOK);  // the size message
        Command(IDM_ED_UNDERLAY_OPEN);
        EXPECT_EQ(prompts.Pending(), 0u);
        ASSERT_FALSE(prompts.Prompts().empty());
        EXPECT_EQ(prompts.Prompts().back().text, "グラフィックが大きすぎます。\n最大サイズは272x200ドットです。");
        EXPECT_TRUE(Map().Underlay().Empty()) << tooLarge;
    }
    bool coversMap = false;
    prompts.Push(Choose(exact));
    prompts.Push(Position(-1, -1, true, &coversMap));
    Command(IDM_ED_UNDERLAY_OPEN);
    EXPECT_TRUE(coversMap) << "a picture as large as the map is stretched over it, and the box is locked";
    EXPECT_EQ(Map().Underlay().width, 272);
    EXPECT_TRUE(Map().UnderlayPlacement().wholeMap);
    EXPECT_EQ(Map().UnderlayPlacement().column, 0);
}

TEST_F(UnderlayCommandTest, CancelAndUnreadableFilesLeaveEverythingAsItWas) {
    SmallMap();
    swCSettings("EbauchePath").WriteString("C:\\");
    const std::string good = folder.Path("good.bmp"), broken = folder.Path("broken.bmp");
    WriteBitmap(good, 16, 16, 0x808080);
    std::ofstream(broken, std::ios::binary) << "not a picture";
    prompts.Push(Choose(good));
    prompts.Push(Position(-1, -1, false));
    Command(IDM_ED_UNDERLAY_OPEN);
    prompts.Push(Choose(broken));
    prompts.Push(IDOK);
    Command(IDM_ED_UNDERLAY_OPEN);
    EXPECT_EQ(prompts.Pending(), 0u);
    ASSERT_EQ(prompts.Prompts().size(), 4u);
    EXPECT_NE(prompts.Prompts()[3].text.find("下絵を読み込めませんでした。"), std::string::npos);
    EXPECT_TRUE(Map().Underlay().Empty());
    std::string remembered;
    swCSettings("EbauchePath").ReadString(remembered);
    EXPECT_EQ(remembered, "C:\\");
}

TEST_F(UnderlayCommandTest, MovedPastedAndDroppedWithANewMap) {
    SmallMap();
    // Paste is offered only while the clipboard holds a bitmap.
    ASSERT_TRUE(OpenClipboard(hwnd));
    EmptyClipboard();
    CloseClipboard();
    EXPECT_FALSE(Enabled(IDM_ED_UNDERLAY_PASTE));
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 40, 30);
    ReleaseDC(nullptr, screen);
    ASSERT_TRUE(OpenClipboard(hwnd));
    SetClipboardData(CF_BITMAP, bitmap);  // the clipboard owns it now
    CloseClipboard();
    EXPECT_TRUE(Enabled(IDM_ED_UNDERLAY_PASTE));
    prompts.Push(Position(0, 0, true));
    Command(IDM_ED_UNDERLAY_PASTE);
    EXPECT_EQ(Map().Underlay().width, 40);
    EXPECT_EQ(Map().Underlay().height, 30);
    EXPECT_EQ(Map().UnderlayPlacement().column, 0);
    // Moved: the picture (2 columns and 2 rows) centred under a click near the far corner.
    prompts.Push(Position(15, 15, true));
    Command(IDM_ED_UNDERLAY_MOVE);
    EXPECT_EQ(Map().Underlay().width, 40);
    EXPECT_EQ(Map().UnderlayPlacement().column, 6);
    EXPECT_EQ(Map().UnderlayPlacement().row, 6);
    // A new map: the picture traced the old one.
    prompts.Push(IDNO);  // the resized map is not saved
    Command(IDM_ED_NEW);
    EXPECT_TRUE(Map().Underlay().Empty());
    EXPECT_FALSE(Enabled(IDM_ED_UNDERLAY_MOVE));
    EXPECT_EQ(prompts.Pending(), 0u);
}

// A new map size or swapped side colours leave the map the underlay picture traced: it goes.
TEST_F(UnderlayCommandTest, AResizeOrASideSwapRemovesTheUnderlay) {
    const std::string path = folder.Path("trace.bmp");
    WriteBitmap(path, 64, 48, 0xC08040);
    struct Case {
        const char* what;
        int command;
        int dialog;
        int presses;  // the dialog's OK
    };
    const Case cases[] = {
        {"map size", IDM_ED_MAP_SIZE, QMRMECMapSizeDialog::kTemplate, QMRMECMapSizeDialog::OkButton},
        {"side swap", IDM_ED_SIDE_COLOUR_SWAP, QMRMECFactionColourSwapDialog::kTemplate, IDOK},
    };
    for (const Case& c : cases) {
        // The size dialog offers the sizes of its lists: the map takes one of them.
        doc->ResizeMap(64, 64, 0);
        SendMessageA(main->MapWindow(), EdMapMsgRefreshAll, 0, 0);
        prompts.Push(Choose(path));
        prompts.Push(Position(0, 0, true));
        Command(IDM_ED_UNDERLAY_OPEN);
        ASSERT_FALSE(Map().Underlay().Empty()) << c.what;
        prompts.Push([&c](const swCPromptRequest& r) {
            EXPECT_EQ(c.dialog, r.templateId) << c.what;
            SendMessageA(r.dialog, WM_COMMAND, c.presses, 0);
            auto* dialog = static_cast<swCDialog*>(swCWindow::FromHandle(r.dialog));
            return dialog ? dialog->result : 0;
        });
        Command(c.command);
        EXPECT_EQ(0u, prompts.Pending()) << c.what;
        EXPECT_TRUE(Map().Underlay().Empty()) << c.what;
        EXPECT_FALSE(Enabled(IDM_ED_UNDERLAY_MOVE)) << c.what;
    }
}

}  // namespace
