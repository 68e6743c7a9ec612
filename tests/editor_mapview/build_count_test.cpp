// The build-count window follows every building the map tools place or remove: per cell
// through the document's notices, after a box or fill by a recount; both ways agree.
#include "editor/mapview/QMRMECBuildCountWindow.h"

#include <cstring>
#include <string>
#include <vector>

#include "editor_map_fixture.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/LandRecord.h"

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

// Every heading and building name is written whole in its box (none cut to "ミサイル基").
TEST_F(EditorMapTest, EveryHeadingAndBuildingNameFitsItsBox) {
    QMRMECBuildCountTable table(*doc);
    struct Label {
        std::string text;
        RECT box;
    };
    std::vector<Label> labels;
    for (int c = 0; c < QMRMECBuildCountTable::kColumns; ++c)
        labels.push_back({c < 8 ? GetSideColorName(c) : c == 8 ? "中立" : "合計", QMRMECBuildCountWindow::HeadingBox(c)});
    for (int r = 0; r < QMRMECBuildCountTable::kAll; ++r) {
        const LandRecord* land = doc->Land(table.LandOfRow(r));
        if (land) labels.push_back({std::string(land->name, strnlen(land->name, sizeof land->name)),
                                    QMRMECBuildCountWindow::RowNameBox(r)});
    }
    ASSERT_GT(labels.size(), 12u);
    HFONT font = pictures->fonts[6];
    ASSERT_NE(font, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    for (const Label& l : labels) {
        const int width = l.box.right - l.box.left;
        HFONT fitted = QMRMECBuildCountWindow::FittedFont(dc, font, l.text, width);
        HGDIOBJ old = SelectObject(dc, fitted);
        SIZE size = {};
        GetTextExtentPoint32A(dc, l.text.c_str(), static_cast<int>(l.text.size()), &size);
        SelectObject(dc, old);
        if (fitted != font) DeleteObject(fitted);
        EXPECT_LE(size.cx, width) << l.text;
    }
    DeleteDC(dc);
}
