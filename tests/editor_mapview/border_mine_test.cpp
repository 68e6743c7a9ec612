// The border-line and mine palettes set what their tools lay; the map window's tools lay
// it through the document's rules.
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
