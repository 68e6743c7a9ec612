// The save dialogs' preview: the map being saved (not a file on disk), with its name, size
// and turn limit; driven on a copy of the dialog's extension template.
#include <gtest/gtest.h>
#include <windows.h>

#include <commdlg.h>

#include <cstring>
#include <string>

#include "editor/shell/QMRMECSavePreview.h"
#include "gamedata/QMRCMapPreviewPanel.h"
#include "shell_fixture.h"

namespace {

class SavePreviewTest : public EditorShellTest {
protected:
    HWND OpenPreview() {
        OPENFILENAMEA ofn = {};
        ofn.lStructSize = sizeof ofn;
        ofn.lCustData = reinterpret_cast<LPARAM>(doc.get());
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
    std::vector<unsigned> Picture() const {
        std::vector<unsigned> p;
        for (int y = 0; y < QMRCMapPreviewPanel::kSize; ++y)
            for (int x = 0; x < QMRCMapPreviewPanel::kSize; ++x) p.push_back(SavePreviewPixel(preview, x, y));
        return p;
    }
    HWND preview = nullptr;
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
    const std::vector<unsigned> terrain = Picture();
    const int n = QMRCMapPreviewPanel::kSize;
    EXPECT_NE(terrain[4 * n + 4], 0u);
    EXPECT_NE(terrain[4 * n + 4], terrain[(n - 4) * n + (n - 4)]) << "the forest looks like the rest of the map";
    // The buildings view is another picture of the same map.
    SendDlgItemMessageA(preview, SavePreviewOwners, BM_CLICK, 0, 0);
    EXPECT_NE(Picture(), terrain);
    SendDlgItemMessageA(preview, SavePreviewTerrain, BM_CLICK, 0, 0);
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

}  // namespace
