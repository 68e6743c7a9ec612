// The build-count window follows every building the map tools place or remove: per cell
// through the document's notices, after a box or fill by a recount; both ways agree.
#include "editor/mapview/QMRMECBuildCountWindow.h"

#include <cstring>
#include <string>
#include <vector>

#include "editor_map_fixture.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/LandRecord.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "support/game_folder.h"
#include "support/temp_folder.h"

namespace {
const int kLargeCity = 32;
}

TEST_F(EditorMapTest, TheBuildCountFollowsPaintedBuildings) {
    QMRMECBuildCountWindow* window = new QMRMECBuildCountWindow(parent->window.hwnd, *doc);
    ASSERT_NE(window->hwnd, nullptr);
    QMRMECBuildCountTable& table = window->Table();
    doc->onBuildingChanged = [&](int land, int owner, bool added) { table.Change(land, owner, added ? 1 : -1); };
    map->Listener().buildingsRecount = [&] { table.Recount(); };
    const int row = table.RowOfLand(kLargeCity);
    ASSERT_GE(row, 0);
    const int income = state->FindLand(kLargeCity)->income;
    SelectLand(kLargeCity);
    doc->tool.owner = 2;  // side 1
    doc->tool.drawKind = 0;
    Press(5, 5);
    Release();
    EXPECT_EQ(table.Count(1, row), 1);
    EXPECT_EQ(table.Count(QMRMECBuildCountTable::kTotal, row), 1);
    EXPECT_EQ(table.Count(QMRMECBuildCountTable::kTotal, QMRMECBuildCountTable::kAll), 1);
    EXPECT_EQ(table.Income(1, QMRMECBuildCountTable::kAll), income);
    doc->tool.drawKind = 2;  // a box of four more
    Press(8, 8);
    Drag(9, 9);
    Release();
    EXPECT_EQ(table.Count(1, row), 5);
    // Plain over the first city: gone from side 1's column at once.
    SelectLand(EditorLands::kPlain);
    doc->tool.drawKind = 0;
    Press(5, 5);
    Release();
    EXPECT_EQ(table.Count(1, row), 4);
    QMRMECBuildCountTable recount(*doc);
    recount.Recount();
    for (int c = 0; c < QMRMECBuildCountTable::kColumns; ++c)
        for (int r = 0; r < QMRMECBuildCountTable::kRows; ++r) {
            EXPECT_EQ(table.Count(c, r), recount.Count(c, r)) << c << "," << r;
            EXPECT_EQ(table.Income(c, r), recount.Income(c, r)) << c << "," << r;
        }
    doc->onBuildingChanged = nullptr;
    DestroyWindow(window->hwnd);
}

namespace {
// The picture's pixel at a client point (the window's picture with the figures written in).
COLORREF PixelOf(HBITMAP picture, int x, int y) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, picture);
    const COLORREF c = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    return c;
}
bool BoxHasInk(HBITMAP picture, const RECT& box, COLORREF ink) {
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (PixelOf(picture, x, y) == ink) return true;
    return false;
}
}  // namespace

// The figures are written over buildcnt.bmp, into its black boxes: the grid, headings and
// names around them stay as the picture has them; a total that is not 0 is written in white,
// a 0 of a side that takes no part in grey.
TEST_F(EditorMapTest, TheFiguresAreWrittenIntoTheBoxesOfTheBuildCountPicture) {
    const int kLargeCity = 32;
    SelectLand(kLargeCity);
    doc->tool.owner = 2;
    doc->tool.drawKind = 0;
    Press(5, 5);
    Release();
    QMRMECBuildCountWindow* window = new QMRMECBuildCountWindow(parent->window.hwnd, *doc);
    ASSERT_NE(window->hwnd, nullptr);
    ASSERT_TRUE(window->HasPicture());
    swCBitmap file;
    std::string path;
    QMRCGameState::MakeDataPath(path, QMRMECBuildCountWindow::kPictureName, DataKindBitmap);
    file.LoadFile(path.c_str(), 0);
    const SIZE size = file.GetSize();
    EXPECT_EQ(size.cx, 646);
    EXPECT_EQ(size.cy, 376);
    using W = QMRMECBuildCountWindow;
    using T = QMRMECBuildCountTable;
    // The boxes stand where the picture has its black boxes: x 58 + 59c (one more for the total
    // column), y 26 + 28r for rows 0-3, 82 + 14r for rows 4-18 and 349 for the total row, 53 by
    // 12, an income line 14 lower.
    const struct Box {
        int column, row;
        bool income;
        RECT at;
    } boxes[] = {{0, 0, false, {58, 26, 111, 38}},   {9, 0, false, {590, 26, 643, 38}},
                 {3, 3, true, {235, 124, 288, 136}}, {5, 4, false, {353, 138, 406, 150}},
                 {8, 18, false, {530, 334, 583, 346}}, {9, 19, true, {590, 363, 643, 375}}};
    for (const Box& b : boxes) {
        const RECT r = W::FigureBox(b.column, b.row, b.income);
        EXPECT_TRUE(r.left == b.at.left && r.top == b.at.top && r.right == b.at.right && r.bottom == b.at.bottom)
            << b.column << "," << b.row << (b.income ? " income" : "") << ": " << r.left << "," << r.top;
        EXPECT_EQ(PixelOf(file.Handle(), b.at.left, b.at.top), RGB(0, 0, 0)) << "the picture's box";
        EXPECT_EQ(PixelOf(file.Handle(), b.at.right - 1, b.at.bottom - 1), RGB(0, 0, 0)) << "the picture's box";
    }
    const int row = window->Table().RowOfLand(kLargeCity);
    const RECT total = W::FigureBox(T::kTotal, T::kAll, false);
    EXPECT_TRUE(BoxHasInk(window->Picture(), total, RGB(255, 255, 255)));
    EXPECT_TRUE(BoxHasInk(window->Picture(), W::FigureBox(1, row, false), RGB(200, 200, 200)))
        << "side 1 takes no part: its 1 in light grey";
    EXPECT_TRUE(BoxHasInk(window->Picture(), W::FigureBox(0, row, false), RGB(160, 160, 160)))
        << "side 0 takes no part: its 0 in grey";
    // Outside the boxes the window shows the picture as it is: headings, names and grid.
    int same = 0, compared = 0;
    for (int y = 0; y < size.cy; y += 3)
        for (int x = 0; x < size.cx; x += 3) {
            bool inBox = false;
            for (int c = 0; c < T::kColumns && !inBox; ++c)
                for (int r = 0; r < T::kRows && !inBox; ++r)
                    for (bool income : {false, true}) {
                        const RECT b = W::FigureBox(c, r, income);
                        if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) inBox = true;
                    }
            if (inBox) continue;
            ++compared;
            if (PixelOf(window->Picture(), x, y) == PixelOf(file.Handle(), x, y)) ++same;
        }
    EXPECT_EQ(same, compared);
    DestroyWindow(window->hwnd);
}

// Without its picture the window says so with the framework's message and still counts.
TEST_F(EditorMapTest, TheBuildCountWindowWithoutItsPictureSaysSoAndStillCounts) {
    TempFolder empty;
    SetDataFolderOverride(empty.Path().c_str());
    prompts.Push(IDOK);
    QMRMECBuildCountWindow* window = new QMRMECBuildCountWindow(parent->window.hwnd, *doc);
    SetDataFolderOverride(GameFolder().c_str());
    ASSERT_NE(window->hwnd, nullptr);
    EXPECT_EQ(prompts.Prompts().size(), 1u);
    EXPECT_FALSE(window->HasPicture());
    const int kLargeCity = 32;
    SendMessageA(window->hwnd, 1131, kLargeCity, 0);
    const int row = window->Table().RowOfLand(kLargeCity);
    EXPECT_EQ(window->Table().Count(QMRMECBuildCountTable::kNeutral, row), 1);
    EXPECT_TRUE(BoxHasInk(window->Picture(), QMRMECBuildCountWindow::FigureBox(QMRMECBuildCountTable::kNeutral, row, false),
                          RGB(255, 255, 255)));
    DestroyWindow(window->hwnd);
}
