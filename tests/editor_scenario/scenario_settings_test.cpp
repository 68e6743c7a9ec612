// The scenario settings dialog: what OK stores, that a stored text that fits is never
// refused, and that previewing then cancelling leaves the scenario as it was.
#include <cstdio>
#include <cstring>
#include <string>

#include "dialog_helpers.h"
#include "editor/scenario_dialogs/QMRMECScenarioSettingsDialog.h"
#include "editor_document/document_fixture.h"
#include "game/presentation/QMRCGameEndNewsDialog.h"
#include "support/temp_folder.h"

namespace {
using D = QMRMECScenarioSettingsDialog;
const int kPictureWindow = 101;

class ScenarioSettingsTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        ScenarioHeader& h = doc->scenarioHeader;
        std::strcpy(h.briefingHeadline, "開戦");
        std::strcpy(h.orderName, "北風作戦");
        h.briefingDisplay = 2;
        h.orderDisplay = 1;
        h.endingShown = 1;
        // 100 lines of 47 bytes: 4799 bytes stored, 4898 as an edit shows them.
        std::string body;
        for (int i = 0; i < 100; ++i) body += (i ? "\n" : "") + std::string(47, 'b');
        std::strcpy(h.briefingBody, body.c_str());
    }
    template <class Drive>
    int Run(Drive drive) {
        prompts.Push([&](const swCPromptRequest& r) {
            EXPECT_EQ(r.templateId, D::kTemplate);
            drive(r.dialog);
            return ResultOf(r.dialog);
        });
        D dialog(nullptr, *doc);
        dialog.ShowModal();
        EXPECT_EQ(prompts.Pending(), 0u);
        return dialog.result;
    }
    std::string Header() const {
        return std::string(reinterpret_cast<const char*>(&doc->scenarioHeader), sizeof doc->scenarioHeader);
    }
};

// Escape and Return in a text field neither drop nor store the texts typed.
TEST_F(ScenarioSettingsTest, EscapeAndReturnKeepTheTextsOpen) {
    const int result = Run([&](HWND d) {
        SetDlgItemTextA(d, D::OrderNameEdit, "南風作戦");
        for (WPARAM key : {VK_ESCAPE, VK_RETURN}) {
            PressKey(d, D::OrderNameEdit, key);
            EXPECT_TRUE(StillOpen(d)) << key;
            EXPECT_EQ(Text(d, D::OrderNameEdit), "南風作戦") << key;
            EXPECT_STREQ(doc->scenarioHeader.orderName, "北風作戦") << key;
        }
        Click(d, D::OkButton);
    });
    EXPECT_EQ(result, 1);
    EXPECT_STREQ(doc->scenarioHeader.orderName, "南風作戦");
}

// The texts touch no cell and no troop: OK leaves the last stroke undoable.
TEST_F(ScenarioSettingsTest, OkKeepsTheLastStrokesUndo) {
    doc->BeginUndoGroup();
    doc->PushUndoCell(0, 0);  // the last stroke
    const int result = Run([&](HWND d) {
        SetDlgItemTextA(d, D::OrderNameEdit, "南風作戦");
        Click(d, D::OkButton);
    });
    EXPECT_EQ(result, 1);
    EXPECT_STREQ(doc->scenarioHeader.orderName, "南風作戦");
    EXPECT_EQ(doc->changesSaved, 0);
    EXPECT_TRUE(doc->CanUndo());
}

TEST_F(ScenarioSettingsTest, OkStoresTheTextsAndModes) {
    const int result = Run([&](HWND d) {
        EXPECT_TRUE(Ticked(d, D::BriefingScroll));
        EXPECT_TRUE(Ticked(d, D::OrderPages));
        EXPECT_EQ(Text(d, D::OrderNameEdit), "北風作戦");
        // A stored body that fits is accepted although its shown form is longer.
        EXPECT_GT(Text(d, D::BriefingEdit).size(), 4800u);
        SetDlgItemTextA(d, D::EndingEdit, "勝利\r\n終わり");
        Tick(d, D::OrderShown);  // unticked: the order is not shown, its texts are kept
        EXPECT_FALSE(Enabled(d, D::OrderNameEdit));
        Click(d, D::OkButton);
    });
    EXPECT_EQ(result, 1);
    const ScenarioHeader& h = doc->scenarioHeader;
    EXPECT_EQ(h.briefingDisplay, 2);
    EXPECT_EQ(h.orderDisplay, 0);
    EXPECT_EQ(h.endingShown, 1);
    EXPECT_STREQ(h.orderName, "北風作戦");
    EXPECT_STREQ(h.endingBody, "勝利\n終わり");
    EXPECT_EQ(std::strlen(h.briefingBody), 4799u);
    EXPECT_EQ(doc->changesSaved, 0);
}

TEST_F(ScenarioSettingsTest, ATooLongTextIsRefusedAndNothingStored) {
    const std::string before = Header();
    const int result = Run([&](HWND d) {
        // Pasted text is not held back by the edit's typing limit.
        SetDlgItemTextA(d, D::ConditionsEdit, std::string(561, 'c').c_str());
        SetDlgItemTextA(d, D::OrderNameEdit, std::string(61, 'n').c_str());
        prompts.Push(IDOK);
        prompts.Push(IDOK);
        Click(d, D::OkButton);
        EXPECT_EQ(ResultOf(d), 0);
        Click(d, D::CancelButton);
    });
    EXPECT_EQ(result, 0);
    const auto& shown = prompts.Prompts();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].text, "作戦指令書 作戦名文字数が長すぎます。(最大60byte、入力61byte)");
    EXPECT_EQ(shown[1].caption, "警告");
    EXPECT_EQ(shown[2].text, "勝敗条件文字数が長すぎます。(最大560byte、入力561byte)");
    EXPECT_EQ(Header(), before);
}

TEST_F(ScenarioSettingsTest, PreviewingThenCancellingLeavesTheScenarioAsItWas) {
    const std::string before = Header();
    doc->changesSaved = 1;
    bool previewed = false;
    const int result = Run([&](HWND d) {
        SetDlgItemTextA(d, D::HeadlineEdit, "新しい見出し");
        prompts.Push([&](const swCPromptRequest& r) {
            EXPECT_EQ(r.templateId, kPictureWindow);
            // The preview shows what the dialog holds, stored for the preview's sake.
            EXPECT_STREQ(doc->scenarioHeader.briefingHeadline, "新しい見出し");
            previewed = true;
            return 1;
        });
        Click(d, D::BriefingPreview);
        Click(d, D::CancelButton);
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(previewed);
    EXPECT_EQ(Header(), before);
    EXPECT_EQ(doc->changesSaved, 1);
}

// A BMP file image of width x height in one colour (24 bits, bottom-up rows).
std::string SolidBmp(int width, int height, COLORREF colour) {
    const int row = (width * 3 + 3) & ~3;
    const uint32_t pixels = static_cast<uint32_t>(row * height), size = 54 + pixels;
    std::string bmp(size, '\0');
    auto put = [&](size_t at, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) bmp[at + i] = static_cast<char>(value >> (8 * i));
    };
    bmp[0] = 'B', bmp[1] = 'M';
    put(2, size, 4), put(10, 54, 4), put(14, 40, 4), put(18, width, 4), put(22, height, 4);
    put(26, 1, 2), put(28, 24, 2), put(34, pixels, 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t at = 54 + static_cast<size_t>(y) * row + x * 3;
            bmp[at] = static_cast<char>(GetBValue(colour));
            bmp[at + 1] = static_cast<char>(GetGValue(colour));
            bmp[at + 2] = static_cast<char>(GetRValue(colour));
        }
    return bmp;
}

// What the picture button draws at a point of its face (drawn into memory: the dialog is
// not on the screen yet while the test drives it).
COLORREF ButtonPixel(HWND dialog, int id, int x, int y) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP face = CreateCompatibleBitmap(screen, 216, 160);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, face);
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(id);
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = GetDlgItem(dialog, id);
    item.hDC = dc;
    item.rcItem = RECT{0, 0, 216, 160};
    SendMessageA(dialog, WM_DRAWITEM, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&item));
    const COLORREF colour = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteObject(face);
    DeleteDC(dc);
    return colour;
}

TEST_F(ScenarioSettingsTest, ThePictureButtonsShowTheChosenPictureAndRefuseOtherFiles) {
    TempFolder files;
    files.WriteFile("red.bmp", SolidBmp(400, 300, RGB(255, 0, 0)));
    files.WriteFile("blue.bmp", SolidBmp(64, 48, RGB(0, 0, 255)));
    files.WriteFile("notes.bmp", "not a picture");
    const std::string green = SolidBmp(40, 30, RGB(0, 255, 0));
    doc->pictures[0].assign(green.begin(), green.end());
    doc->pictures[1].clear();
    auto choose = [&](const char* name) {
        return [path = files.Path(name)](const swCPromptRequest& r) {
            EXPECT_EQ(r.templateId, D::kPicturePrompt);
            std::snprintf(const_cast<char*>(r.text), MAX_PATH, "%s", path.c_str());
            return IDOK;
        };
    };
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const int result = Run([&](HWND d) {
        // The scenario's own pictures first: a small one unscaled in the middle, none at all.
        EXPECT_EQ(ButtonPixel(d, D::BriefingPicture, 108, 80), RGB(0, 255, 0));
        EXPECT_EQ(ButtonPixel(d, D::BriefingPicture, 20, 20), face);
        EXPECT_EQ(ButtonPixel(d, D::EndingPicture, 108, 80), face);
        // 400 x 300 fills the face's width; 64 x 48 is not enlarged.
        prompts.Push(choose("red.bmp"));
        Click(d, D::BriefingPicture);
        EXPECT_EQ(ButtonPixel(d, D::BriefingPicture, 20, 20), RGB(255, 0, 0));
        prompts.Push(choose("blue.bmp"));
        Click(d, D::EndingPicture);
        EXPECT_EQ(ButtonPixel(d, D::EndingPicture, 108, 80), RGB(0, 0, 255));
        EXPECT_EQ(ButtonPixel(d, D::EndingPicture, 20, 20), face);
        // A file that is no picture: said so, the last choice kept.
        prompts.Push(choose("notes.bmp"));
        prompts.Push(IDOK);
        Click(d, D::EndingPicture);
        EXPECT_EQ(ButtonPixel(d, D::EndingPicture, 108, 80), RGB(0, 0, 255));
        Click(d, D::OkButton);
    });
    EXPECT_EQ(result, 1);
    ASSERT_EQ(prompts.Prompts().size(), 5u);
    EXPECT_EQ(prompts.Prompts()[4].caption, "警告");
    EXPECT_NE(prompts.Prompts()[4].text.find("notes.bmp"), std::string::npos);
    // OK stores the chosen files whole.
    const std::string red = files.ReadFile("red.bmp"), blue = files.ReadFile("blue.bmp");
    EXPECT_EQ(std::string(doc->pictures[0].begin(), doc->pictures[0].end()), red);
    EXPECT_EQ(std::string(doc->pictures[1].begin(), doc->pictures[1].end()), blue);
}

// The ending preview keeps its back button on every page, the first one too; the fourth
// button of the game's dialog is not there.
TEST_F(ScenarioSettingsTest, TheEndingPreviewAlwaysShowsItsBackButton) {
    std::strcpy(doc->scenarioHeader.endingHeadline, "海峡の平和");
    std::string body;
    for (int i = 0; i < 20; ++i) body += "line\n";  // two pages
    std::strcpy(doc->scenarioHeader.endingBody, body.c_str());
    auto shown = [](HWND d, int id) {
        HWND b = GetDlgItem(d, id);
        return b && (GetWindowLongA(b, GWL_STYLE) & WS_VISIBLE) != 0;
    };
    prompts.Push([&](const swCPromptRequest& r) {
        EXPECT_TRUE(shown(r.dialog, NewsBack)) << "first page";
        EXPECT_FALSE(shown(r.dialog, 1003));
        SendMessageA(r.dialog, WM_COMMAND, NewsBack, 0);  // nothing before the first page
        EXPECT_TRUE(shown(r.dialog, NewsBack));
        SendMessageA(r.dialog, WM_COMMAND, NewsNext, 0);
        EXPECT_TRUE(shown(r.dialog, NewsBack)) << "second page";
        SendMessageA(r.dialog, WM_COMMAND, NewsFinish, 0);
        return 1;
    });
    PreviewScenarioPages(nullptr, *doc, true);
    EXPECT_EQ(prompts.Pending(), 0u);
}

}  // namespace
