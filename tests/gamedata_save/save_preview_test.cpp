// The save dialog: its preview of the saved game under the cursor, driven on a hidden copy
// of the dialog's template, and the name question answered through the prompt seam.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gamedata/LevelStars.h"
#include "game/uikit/QMRCFacilityCountPanel.h"
#include "game/uikit/QMRCMapPreviewPanel.h"
#include "game/uikit/QMRCSaveDialog.h"
#include "save_fixture.h"

namespace {

class SavePreview : public SavedGameTest {
protected:
    void SetUp() override {
        SavedGameTest::SetUp();
        parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, parent);
        dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(SavePreviewTemplate), parent,
                                    reinterpret_cast<DLGPROC>(OpenFilePreviewHook), 0);
        ASSERT_NE(nullptr, dialog);
    }
    void TearDown() override {
        if (dialog) DestroyWindow(dialog);
        if (parent) DestroyWindow(parent);
        SavedGameTest::TearDown();
    }
    std::string Text(int id) const {
        char text[512] = {};
        GetDlgItemTextA(dialog, id, text, sizeof text);
        return text;
    }
    bool ThumbnailHasPicture() const {
        const QMRCMapPreviewPanel* thumbnail = GetSavePreviewThumbnail(dialog);
        for (int y = 0; y < QMRCMapPreviewPanel::kSize; ++y)
            for (int x = 0; x < QMRCMapPreviewPanel::kSize; ++x)
                if (thumbnail->Pixel(x, y) != 0) return true;
        return false;
    }
    // A save of the bundled bay at turn 5 with country 1 to act.
    std::string SaveBay() {
        LoadMap("map\\bay32.v2m");
        state->turn = 5;
        state->currentSide = 1;
        std::string path = folder.Path("bay.v4m");
        EXPECT_TRUE(state->WriteSaveGame(path.c_str(), false));
        return path;
    }
    HWND parent = nullptr, dialog = nullptr;
};

}  // namespace

TEST(LevelStars, FiveStarsForEachLevelAndTheEndsBeyond) {
    struct Case { int level; const char* stars; } cases[] = {
        {-1, "☆☆☆☆☆"}, {0, "☆☆☆☆☆"}, {1, "★☆☆☆☆"}, {3, "★★★☆☆"}, {5, "★★★★★"}, {7, "★★★★★"},
    };
    for (const Case& c : cases) EXPECT_STREQ(c.stars, GetLevelStars(c.level)) << c.level;
}

TEST_F(SavePreview, TheHookBuildsTheControls) {
    for (int id = SavePreviewMapName; id <= SavePreviewFileInfo; ++id)
        EXPECT_NE(nullptr, GetDlgItem(dialog, id)) << id;
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, SavePreviewTerrainMode));
    EXPECT_EQ("マップ名：", Text(SavePreviewMapName));
    RECT r;
    GetWindowRect(dialog, &r);
    EXPECT_EQ(510, r.right - r.left);
    EXPECT_EQ(170, r.bottom - r.top);
}

// Every caption and value of the preview is written in a font no taller than its control,
// so that none is clipped or runs into its neighbours.
TEST_F(SavePreview, ItsTextsFitTheirControls) {
    for (int id : {SavePreviewMapName, SavePreviewModeLabel, SavePreviewTerrainMode, SavePreviewOwnerMode,
                   SavePreviewLevelLabel, SavePreviewLimitLabel, SavePreviewFileLabel, SavePreviewSize,
                   SavePreviewCountLabel}) {
        HWND control = GetDlgItem(dialog, id);
        ASSERT_NE(nullptr, control) << id;
        RECT box;
        GetClientRect(control, &box);
        HDC dc = GetDC(control);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
        TEXTMETRICA metrics = {};
        GetTextMetricsA(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(control, dc);
        EXPECT_LE(metrics.tmHeight, box.bottom) << id;
    }
}

TEST_F(SavePreview, ASaveFillsThePreviewAndAWrongExtensionClearsIt) {
    const std::string path = SaveBay();
    QMRCSaveImage image;
    UpdateSavePreview(dialog, path.c_str());

    EXPECT_EQ("マップ名：三日月湾", Text(SavePreviewMapName));
    EXPECT_EQ(GetLevelStars(1), Text(SavePreviewLevel));
    EXPECT_EQ("40", Text(SavePreviewTurnLimit));
    EXPECT_EQ("サイズ：", Text(SavePreviewSize));
    const std::string info = Text(SavePreviewFileInfo);
    EXPECT_EQ(0u, info.find("日　付：")) << info;
    EXPECT_NE(std::string::npos, info.find("\r\nターン：5\r\n担　当：RED")) << info;
    EXPECT_TRUE(ThumbnailHasPicture());
    EXPECT_EQ(32, image.mapHeader.width);  // read into the current save image
    const QMRCFacilityCountPanel* counts = GetSavePreviewCounts(dialog);
    int owned = 0;
    for (int owner = 1; owner < QMRCFacilityCountPanel::kOwners; ++owner)
        owned += counts->Count(owner, QMRCFacilityCountPanel::Capitals);
    EXPECT_GE(owned, 2);  // each country's capital

    // The owners' view draws the same map differently.
    uint32_t terrainPixel = GetSavePreviewThumbnail(dialog)->Pixel(70, 70);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(SavePreviewOwnerMode, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, SavePreviewOwnerMode)));
    EXPECT_EQ(QMRCMapPreviewPanel::ModeOwners, GetSavePreviewThumbnail(dialog)->GetMode());
    EXPECT_NE(terrainPixel, GetSavePreviewThumbnail(dialog)->Pixel(70, 70));

    const std::string text = folder.Path("bay.txt");
    Write(text, Read(path));  // a save under a name of another kind
    const std::string missing = folder.Path("gone.v4m");
    for (const std::string& other : {text, missing}) {
        UpdateSavePreview(dialog, path.c_str());
        UpdateSavePreview(dialog, other.c_str());
        EXPECT_EQ("マップ名：", Text(SavePreviewMapName)) << other;
        EXPECT_EQ("", Text(SavePreviewTurnLimit)) << other;
        EXPECT_EQ("", Text(SavePreviewLevel)) << other;
        EXPECT_EQ("サイズ：", Text(SavePreviewSize)) << other;
        EXPECT_EQ("", Text(SavePreviewFileInfo)) << other;
        EXPECT_FALSE(GetSavePreviewThumbnail(dialog)->IsOn()) << other;
        EXPECT_FALSE(ThumbnailHasPicture()) << other;
        EXPECT_EQ(-1, GetSavePreviewCounts(dialog)->Count(1, QMRCFacilityCountPanel::Capitals)) << other;
    }
}

TEST_F(SavePreview, ADamagedSaveLeavesThePreviewEmptyWithoutAMessage) {
    const std::string path = folder.Path("broken.v4m");
    Write(path, "VH2004VHE0000002 and nothing more");
    UpdateSavePreview(dialog, path.c_str());
    EXPECT_EQ("マップ名：", Text(SavePreviewMapName));
    EXPECT_TRUE(prompts.Prompts().empty());
}

TEST_F(SavePreview, ASaveThatCannotBeOpenedIsToldByNameAndLeavesThePreviewEmpty) {
    const std::string path = SaveBay();
    UpdateSavePreview(dialog, path.c_str());
    ASSERT_EQ("マップ名：三日月湾", Text(SavePreviewMapName));
    // Another program holds the file without sharing it.
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    prompts.Push(IDOK);
    UpdateSavePreview(dialog, path.c_str());
    CloseHandle(held);
    ASSERT_EQ(1u, prompts.Prompts().size());
    EXPECT_EQ("ファイルのオープンに失敗しました", prompts.Prompts()[0].text);
    EXPECT_EQ(path, prompts.Prompts()[0].caption);
    EXPECT_EQ("マップ名：", Text(SavePreviewMapName));
    EXPECT_EQ("", Text(SavePreviewFileInfo));
    EXPECT_FALSE(GetSavePreviewThumbnail(dialog)->IsOn());
}

class SaveNameQuestion : public SavedGameTest {
protected:
    // Answers the name question with a name typed into the dialog's file buffer.
    void AnswerName(const std::string& name, int answer = IDOK) {
        prompts.Push([name, answer](const swCPromptRequest& r) {
            EXPECT_EQ(SavePreviewTemplate, r.templateId);
            EXPECT_STREQ("名前を付けてｹﾞｰﾑを保存", r.caption);
            std::strcpy(const_cast<char*>(r.text), name.c_str());
            return answer;
        });
    }
};

TEST_F(SaveNameQuestion, ANewNameIsTakenWithItsFolderAndExtension) {
    LoadMap("map\\bay32.v2m");
    QMRCSaveImage image;
    AnswerName(folder.Path("first"));
    ASSERT_TRUE(AskSaveGameFileName(image, folder.Path().c_str(), "first"));
    EXPECT_EQ(folder.Path("first.v4m"), image.path);
    EXPECT_EQ(folder.Path() + "\\", image.folder);
    EXPECT_EQ(1, g_previewMode);

    AnswerName(folder.Path("second"), IDCANCEL);
    EXPECT_FALSE(AskSaveGameFileName(image, folder.Path().c_str(), "second"));
    EXPECT_EQ(folder.Path("first.v4m"), image.path);
}

TEST_F(SaveNameQuestion, AnExistingNameIsTakenOnlyWhenOverwritingIsConfirmed) {
    LoadMap("map\\bay32.v2m");
    const std::string existing = folder.Path("old.v4m");
    Write(existing, "old");
    QMRCSaveImage image;
    image.path = "unchanged";
    image.folder = "unchanged folder";

    AnswerName(existing);
    prompts.Push(IDNO);
    EXPECT_FALSE(AskSaveGameFileName(image, folder.Path().c_str(), ""));
    EXPECT_EQ("unchanged", image.path);
    EXPECT_EQ("unchanged folder", image.folder);
    ASSERT_EQ(2u, prompts.Prompts().size());
    EXPECT_EQ("同じ名前のファイルが存在しています。\n上書きしますか？", prompts.Prompts()[1].text);
    EXPECT_EQ("確認", prompts.Prompts()[1].caption);

    AnswerName(existing);
    prompts.Push(IDYES);
    EXPECT_TRUE(AskSaveGameFileName(image, folder.Path().c_str(), ""));
    EXPECT_EQ(existing, image.path);
    EXPECT_EQ("old", Read(existing));  // asking writes nothing
}

TEST_F(SaveNameQuestion, TheMapTakesNoInputWhileTheImageStandsAndGetsBackWhatItHad) {
    LoadMap("map\\bay32.v2m");
    // Named from under another modal window the map must stay held after the question.
    for (bool before : {true, false}) {
        SCOPED_TRACE(before ? "map free before" : "map held before");
        state->inputAllowed = before;
        {
            QMRCSaveImage image;
            EXPECT_FALSE(state->inputAllowed);
            {
                QMRCSaveImage nested;  // the preview's own image inside the question
                EXPECT_FALSE(state->inputAllowed);
            }
            EXPECT_FALSE(state->inputAllowed) << "the outer image still stands";
        }
        EXPECT_EQ(before, state->inputAllowed.load());
    }
    state->inputAllowed = true;
}
