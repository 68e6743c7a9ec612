// The border-line and mine palettes set what their tools lay; the map window's tools lay
// it through the document's rules.
#include <set>
#include <utility>

#include "editor/mapview/QMRMECBorderMinePalettes.h"
#include "editor_map_fixture.h"

namespace {
void Choose(HWND window, int id, int data) {
    HWND combo = GetDlgItem(window, id);
    const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        if (static_cast<int>(SendMessageA(combo, CB_GETITEMDATA, i, 0)) == data) SendMessageA(combo, CB_SETCURSEL, i, 0);
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}
void Click(HWND window, int id) { SendDlgItemMessageA(window, id, BM_CLICK, 0, 0); }
}  // namespace

TEST_F(EditorMapTest, TheBorderLinePaletteChoosesWhatTheBorderToolPaints) {
    using P = QMRMECBorderLinePaletteWindow;
    P* palette = new P(parent->window.hwnd, *doc);
    ASSERT_NE(palette->hwnd, nullptr);
    Choose(palette->hwnd, P::OwnerList, 0);
    EXPECT_EQ(doc->tool.borderOwner, 0);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(palette->hwnd, P::KindList)));
    Choose(palette->hwnd, P::OwnerList, 3);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(palette->hwnd, P::KindList)));
    Choose(palette->hwnd, P::KindList, 3);
    EXPECT_EQ(doc->tool.borderOwner, 3);
    EXPECT_EQ(doc->tool.borderKind, 3);
    doc->tool.placementMode = kPlaceBorderLine;
    doc->tool.drawKind = 0;
    Press(8, 8);
    Release();
    EXPECT_EQ(doc->CellA(8, 8)->borderOwner, 3);
    EXPECT_EQ(doc->CellB(8, 8)->borderEdges, 0x3F) << "every side faces another owner";
    EXPECT_EQ(doc->changesSaved, 0);
    doc->Undo();
    EXPECT_EQ(doc->CellA(8, 8)->borderOwner, 0);
    DestroyWindow(palette->hwnd);
}

TEST_F(EditorMapTest, TheMinePaletteChoosesWhatTheMineToolLays) {
    using P = QMRMECMinePaletteWindow;
    P* palette = new P(parent->window.hwnd, *doc);
    ASSERT_NE(palette->hwnd, nullptr);
    Click(palette->hwnd, P::SeaMine);
    EXPECT_EQ(doc->tool.mineKind, 2);
    Choose(palette->hwnd, P::CountList, 4);
    EXPECT_EQ(doc->tool.mineCount, 4);
    const uint8_t before = doc->tool.mineKnownBy;
    Click(palette->hwnd, P::FirstSide + 1);
    EXPECT_EQ(doc->tool.mineKnownBy, before ^ 0x02);
    doc->tool.placementMode = kPlaceMine;
    doc->CellA(4, 4)->land = EditorLands::kSea;
    Press(4, 4);  // at sea: laid
    Release();
    Press(6, 4);  // a sea mine on land: not laid
    Release();
    EXPECT_EQ(doc->CellA(4, 4)->mineKind, 2);
    EXPECT_EQ(doc->CellA(4, 4)->mineCount, 4);
    EXPECT_EQ(doc->CellA(4, 4)->mineKnownBy, doc->tool.mineKnownBy);
    EXPECT_EQ(doc->CellA(6, 4)->mineKind, 0);
    Click(palette->hwnd, P::Remove);
    Press(4, 4);
    Release();
    EXPECT_EQ(doc->CellA(4, 4)->mineKind, 0);
    DestroyWindow(palette->hwnd);
}

// At 32 and 48 pixels a mine shows how often it may still go off; at 16 there is no room.
TEST_F(EditorMapTest, AMineShowsItsCountWhereTheCellHasRoomForIt) {
    map->ScrollTo(0, 0);
    auto glyphPixels = [&](int count) {
        ScenarioCellRecord* cell = doc->CellA(3, 3);
        cell->mineKind = 1;
        cell->mineCount = static_cast<uint8_t>(count);
        cell->mineKnownBy = 0xFF;
        map->RedrawAll();
        const int s = map->View().Cell();
        const POINT p = map->CellToClient(3, 3);
        const int gx = p.x + (s == 48 ? 19 : 12), gy = p.y + 2;
        const std::vector<uint32_t> all = map->View().ReadPixels();
        const int w = map->View().Geometry().clientWidth;
        std::vector<uint32_t> glyph;
        for (int y = gy; y < gy + 10; ++y)
            for (int x = gx; x < gx + 10; ++x) glyph.push_back(all[y * w + x]);
        return glyph;
    };
    struct Case {
        int zoom;
        bool digits;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
        doc->zoom = static_cast<uint8_t>(c.zoom);
        map->ReloadSets();
        const std::vector<uint32_t> three = glyphPixels(3), seven = glyphPixels(7), many = glyphPixels(25),
                                    ten = glyphPixels(10);
        EXPECT_EQ(three != seven, c.digits) << "zoom " << c.zoom;
        EXPECT_EQ(many, ten) << "counts above ten show as ten, zoom " << c.zoom;
        doc->showMines = 0;
        EXPECT_EQ(glyphPixels(3), glyphPixels(7)) << "hidden mines show no count, zoom " << c.zoom;
        doc->showMines = 1;
    }
}

// In border-line mode each hex is tinted with its owner's colour; elsewhere the map is plain.
TEST_F(EditorMapTest, BorderLineModeTintsEachHexByItsOwner) {
    map->ScrollTo(0, 0);
    auto centre = [&](int owner, bool mode) {
        doc->CellA(5, 5)->borderOwner = static_cast<uint8_t>(owner);
        doc->borderLineMode = mode ? 1 : 0;
        map->RedrawAll();
        const int s = map->View().Cell();
        const POINT p = map->CellToClient(5, 5);
        const std::vector<uint32_t> all = map->View().ReadPixels();
        const int w = map->View().Geometry().clientWidth;
        std::vector<uint32_t> middle;
        for (int y = p.y + s / 3; y < p.y + 2 * s / 3; ++y)
            for (int x = p.x + s / 3; x < p.x + 2 * s / 3; ++x) middle.push_back(all[y * w + x]);
        return middle;
    };
    for (int zoom = 0; zoom <= 2; ++zoom) {
        doc->zoom = static_cast<uint8_t>(zoom);
        map->ReloadSets();
        const std::vector<uint32_t> plain = centre(0, true);
        EXPECT_EQ(centre(3, false), plain) << "no tint outside border-line mode, zoom " << zoom;
        const std::vector<uint32_t> third = centre(3, true), fifth = centre(5, true), neutral = centre(9, true);
        EXPECT_NE(third, plain) << zoom;
        EXPECT_NE(third, fifth) << "each side its own colour, zoom " << zoom;
        EXPECT_NE(neutral, plain) << zoom;
    }
}

// A tint covers its own hex, pointed at top and bottom as the map's hexes are: the cell's top
// corners belong to the hexes of the row above and stay as they were, the hex's top point is
// tinted.
TEST_F(EditorMapTest, ATerritoryTintStaysInsideItsHex) {
    map->ScrollTo(0, 0);
    doc->borderLineMode = 1;
    auto cellPixels = [&](int owner) {
        doc->CellA(5, 5)->borderOwner = static_cast<uint8_t>(owner);
        map->RedrawAll();
        return map->View().ReadPixels();
    };
    for (int zoom = 0; zoom <= 2; ++zoom) {
        doc->zoom = static_cast<uint8_t>(zoom);
        map->ReloadSets();
        const std::vector<uint32_t> plain = cellPixels(0), tinted = cellPixels(3);
        const int s = map->View().Cell(), w = map->View().Geometry().clientWidth;
        const POINT p = map->CellToClient(5, 5);
        // Some pixel of the 2 x 2 block at (x, y) of the cell differs: the tint is every other pixel.
        auto changed = [&](int x, int y) {
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int at = (p.y + y + dy) * w + p.x + x + dx;
                    if (tinted[at] != plain[at]) return true;
                }
            return false;
        };
        EXPECT_FALSE(changed(0, 0)) << "top left corner, zoom " << zoom;
        EXPECT_FALSE(changed(s - 2, 0)) << "top right corner, zoom " << zoom;
        EXPECT_TRUE(changed(s / 2 - 1, 1)) << "top point, zoom " << zoom;
        EXPECT_TRUE(changed(s / 2 - 1, s / 2)) << "middle, zoom " << zoom;
    }
}

// A territory of several hexes is tinted without a seam: every other pixel of a hex amid it,
// its cell's corners included, shows the tint.
TEST_F(EditorMapTest, NeighbouringTerritoryTintsMeetWithoutASeam) {
    map->ScrollTo(0, 0);
    doc->borderLineMode = 1;
    auto allPixels = [&](int owner) {
        for (int row = 4; row <= 6; ++row)
            for (int col = 4; col <= 6; ++col) doc->CellA(col, row)->borderOwner = static_cast<uint8_t>(owner);
        map->RedrawAll();
        return map->View().ReadPixels();
    };
    for (int zoom = 0; zoom <= 2; ++zoom) {
        doc->zoom = static_cast<uint8_t>(zoom);
        map->ReloadSets();
        const std::vector<uint32_t> plain = allPixels(0), tinted = allPixels(3);
        const int s = map->View().Cell(), w = map->View().Geometry().clientWidth;
        const POINT p = map->CellToClient(5, 5);
        int untinted = 0;
        for (int y = 0; y < s; ++y)
            for (int x = (y & 1); x < s; x += 2) {
                const int at = (p.y + y) * w + p.x + x;
                if (tinted[at] == plain[at]) ++untinted;
            }
        EXPECT_EQ(untinted, 0) << "zoom " << zoom;
    }
}

// Border-line mode paints with the pen, line, box and fill; the copy and removal kinds paint
// nothing there. With the wide pen a line or box takes in each hex's neighbours unless the
// selected terrain is a road or river, whatever the mode.
TEST_F(EditorMapTest, BorderLinesPaintWithTheirOwnKindsAndTheWidePenRule) {
    struct Case {
        const char* what;
        int drawKind;
        int penSize;
        int selectedLand;
        std::set<std::pair<int, int>> painted;  // the border cells after press (8,8) … release at (10,8)
    };
    const Case cases[] = {
        {"pen", 0, 0, EditorLands::kForest, {{8, 8}, {9, 8}, {10, 8}}},
        {"line", 1, 0, EditorLands::kForest, {{8, 8}, {9, 8}, {10, 8}}},
        {"box", 2, 0, EditorLands::kForest, {{8, 8}, {9, 8}, {10, 8}}},
        {"copy", 3, 0, EditorLands::kForest, {}},
        {"removal", 4, 0, EditorLands::kForest, {}},
        {"wide line", 1, 1, EditorLands::kForest,
         {{7, 8}, {8, 8}, {9, 8}, {10, 8}, {11, 8}, {7, 7}, {8, 7}, {9, 7}, {10, 7}, {7, 9}, {8, 9}, {9, 9}, {10, 9}}},
        {"wide line, a road selected", 1, 1, EditorLands::kRoad, {{8, 8}, {9, 8}, {10, 8}}},
    };
    for (const Case& c : cases) {
        for (int row = 0; row < doc->Height(); ++row)
            for (int col = 0; col < doc->Width(); ++col) doc->CellA(col, row)->borderOwner = 0;
        SelectLand(c.selectedLand);
        doc->tool.placementMode = kPlaceBorderLine;
        doc->tool.drawKind = c.drawKind;
        doc->penSize = c.penSize;
        doc->tool.borderOwner = 2;
        Press(8, 8);
        Drag(9, 8);
        Drag(10, 8);
        Release();
        std::set<std::pair<int, int>> painted;
        for (int row = 0; row < 16; ++row)
            for (int col = 0; col < 16; ++col)
                if (doc->CellA(col, row)->borderOwner) painted.insert({col, row});
        EXPECT_EQ(c.painted, painted) << c.what;
    }
    doc->penSize = 0;
}
