// The save dialogs' preview: the map being saved (not a file on disk), with its name, size
// and turn limit; driven on a copy of the dialog's extension template.
#include <gtest/gtest.h>
#include <windows.h>

#include <commdlg.h>

#include <cstring>
#include <string>

#include "editor/shell/QMRMECSavePreview.h"
#include "gamedata/MapThumbnailPicture.h"
#include "shell_fixture.h"

namespace {

class SavePreviewTest : public EditorShellTest {
protected:
    HWND OpenPreview() {
        OPENFILENAMEA ofn = {};
        ofn.lStructSize = sizeof ofn;
        source.doc = doc.get();
        ofn.lCustData = reinterpret_cast<LPARAM>(&source);
        preview = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kSavePreviewTemplate), hwnd,
                                     reinterpret_cast<DLGPROC>(SavePreviewHook), reinterpret_cast<LPARAM>(&ofn));
        return preview;
    }
    void TearDown() override {
        if (preview) DestroyWindow(preview);
        EditorShellTest::TearDown();
    }
    std::string Text(int id) const {
        char text[256] = {};
        GetDlgItemTextA(preview, id, text, sizeof text);
        return text;
    }
    std::vector<uint32_t> Picture() const { return SavePreviewPicture(preview); }
    HWND preview = nullptr;
    QMRMECSavePreviewSource source;
};

TEST_F(SavePreviewTest, ShowsTheDocumentsMapAndItsFacts) {
    std::strcpy(doc->mapHeader.mapName, "北の海峡");
    doc->mapHeader.turnLimit = 37;
    // Forest over the top-left quarter: the miniature shows the document's cells.
    const int kForest = 4;
    for (int row = 0; row < doc->Height() / 2; ++row)
        for (int col = 0; col < doc->Width() / 2; ++col) doc->CellA(col, row)->land = kForest;
    ASSERT_NE(OpenPreview(), nullptr);
    EXPECT_EQ(Text(SavePreviewName), "ﾏｯﾌﾟ名：北の海峡");
    EXPECT_EQ(Text(SavePreviewSize), std::to_string(doc->Width()) + "x" + std::to_string(doc->Height()));
    EXPECT_EQ(Text(SavePreviewTurns), "37");
    const std::vector<uint32_t> terrain = Picture();
    const int n = MapThumbnailLayout::kSize;
    // A 64 x 64 map: two pixels a cell from (8, 8); black around it.
    EXPECT_EQ(terrain[4 * n + 4], 0u);
    EXPECT_NE(terrain[10 * n + 10], 0u);
    EXPECT_NE(terrain[10 * n + 10], terrain[134 * n + 134]) << "the forest looks like the rest of the map";
    // The muted colours are another picture of the same map.
    SendDlgItemMessageA(preview, SavePreviewMuted, BM_CLICK, 0, 0);
    EXPECT_NE(Picture(), terrain);
    SendDlgItemMessageA(preview, SavePreviewPlain, BM_CLICK, 0, 0);
    EXPECT_EQ(Picture(), terrain);
}

TEST_F(SavePreviewTest, WithoutADocumentTheTemplateStaysEmpty) {
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof ofn;
    preview = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kSavePreviewTemplate), hwnd,
                                 reinterpret_cast<DLGPROC>(SavePreviewHook), reinterpret_cast<LPARAM>(&ofn));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(GetDlgItem(preview, SavePreviewThumbnail), nullptr);
    EXPECT_EQ(SavePreviewPixel(preview, 0, 0), 0u);
}

// The editor's maps come from files or the document: the pixels a cell are judged on the
// halved map.
TEST(MapThumbnail, HalvesLargeMapsAndCentresThem) {
    const struct {
        int columns, rows;
        int step, scale, shownColumns, shownRows, left, top;
    } cases[] = {
        {140, 140, 2, 2, 70, 70, 2, 2},
        {64, 64, 1, 2, 64, 64, 8, 8},
        {72, 40, 1, 2, 72, 40, 0, 32},
        {73, 40, 1, 1, 73, 40, 35, 52},
        {128, 128, 1, 1, 128, 128, 8, 8},
        {256, 129, 2, 1, 128, 64, 8, 40},
        {130, 100, 2, 2, 65, 50, 7, 22},
        {146, 146, 2, 1, 73, 73, 35, 35},
    };
    for (const auto& c : cases) {
        const MapThumbnailLayout l = MapThumbnailLayout::For(c.columns, c.rows, MapThumbnailSource::File);
        EXPECT_EQ(l.step, c.step) << c.columns << "x" << c.rows;
        EXPECT_EQ(l.scale, c.scale) << c.columns << "x" << c.rows;
        EXPECT_EQ(l.columns, c.shownColumns) << c.columns << "x" << c.rows;
        EXPECT_EQ(l.rows, c.shownRows) << c.columns << "x" << c.rows;
        EXPECT_EQ(l.left, c.left) << c.columns << "x" << c.rows;
        EXPECT_EQ(l.top, c.top) << c.columns << "x" << c.rows;
    }
}

}  // namespace
