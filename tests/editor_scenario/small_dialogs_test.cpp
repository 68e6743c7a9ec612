// The map size, colour swap, map comment and headline dialogs, driven through the prompt
// seam: what they store in the document and what they refuse.
#include <cstring>
#include <string>

#include "dialog_helpers.h"
#include "editor/scenario_dialogs/QMRMECScenarioSmallDialogs.h"
#include "editor_document/document_fixture.h"
#include "game/dialogs/QMRCTextStripPanel.h"

namespace {

const char* const kShrinkQuestion =
    "マップサイズが小さくなるため、一部地形が削除されます。\nサイズを変更してよろしいですか？";

class ScenarioDialogTest : public DocumentTest {};

TEST_F(ScenarioDialogTest, TheMapSizeDialogKeepsWhatFitsAtTheAnchor) {
    using D = QMRMECMapSizeDialog;
    struct Case {
        const char* name;
        int width, height, anchor;
        int answer;         // to the shrink question; 0: none asked
        int resultWidth, resultHeight;
        int forestCol, forestRow;  // where the forest of (5, 6) is afterwards; -1: gone
    } const cases[] = {
        {"growing asks nothing", 128, 128, 0, 0, 128, 128, 5, 6},
        {"the same size resizes all the same", 64, 64, 0, 0, 64, 64, 5, 6},
        {"shrinking asks; yes", 48, 48, 0, IDYES, 48, 48, 5, 6},
        {"shrinking asks; no keeps the map", 48, 48, 0, IDNO, 64, 64, 5, 6},
        {"growing one side and shrinking the other asks", 128, 48, 0, IDYES, 128, 48, 5, 6},
        {"the bottom-right anchor keeps the far corner", 48, 48, 8, IDYES, 48, 48, -1, -1},
        {"the centre anchor moves the map by half", 128, 128, 4, 0, 128, 128, 37, 38},
    };
    for (const Case& c : cases) {
        Reset();
        doc->ResizeMap(64, 64, 0);
        SetLand(5, 6, TestLands::kForest);
        SetLand(60, 62, TestLands::kSnowfield);
        bool stayedOpen = false;
        prompts.Push([&](const swCPromptRequest& r) {
            EXPECT_EQ(r.templateId, D::kTemplate);
            HWND d = r.dialog;
            EXPECT_EQ(SelectedData(d, D::WidthList), 64) << c.name;
            EXPECT_TRUE(Ticked(d, D::AnchorFirst)) << c.name;
            EXPECT_TRUE(Choose(d, D::WidthList, c.width)) << c.name;
            EXPECT_TRUE(Choose(d, D::HeightList, c.height)) << c.name;
            Tick(d, D::AnchorFirst + c.anchor);
            if (c.answer) prompts.Push(c.answer);
            Click(d, D::OkButton);
            stayedOpen = ResultOf(d) != 1;
            if (stayedOpen) Click(d, D::CancelButton);
            return ResultOf(d);
        });
        D dialog(nullptr, *doc);
        dialog.ShowModal();
        EXPECT_EQ(stayedOpen, c.answer == IDNO) << c.name;
        EXPECT_EQ(doc->Width(), c.resultWidth) << c.name;
        EXPECT_EQ(doc->Height(), c.resultHeight) << c.name;
        if (c.forestCol >= 0) { EXPECT_EQ(doc->CellA(c.forestCol, c.forestRow)->land, TestLands::kForest) << c.name; }
        if (c.anchor == 8) { EXPECT_EQ(doc->CellA(44, 46)->land, TestLands::kSnowfield) << c.name; }
        if (c.answer) {
            ASSERT_FALSE(prompts.Prompts().empty());
            EXPECT_EQ(prompts.Prompts().back().text, kShrinkQuestion) << c.name;
            EXPECT_EQ(prompts.Prompts().back().caption, "確認") << c.name;
        }
        EXPECT_EQ(prompts.Pending(), 0u) << c.name;
    }
}

// Return and Escape are no commands of the map size dialog: only its buttons end it.
TEST_F(ScenarioDialogTest, ReturnAndEscapeNeitherResizeNorCloseTheMapSizeDialog) {
    using D = QMRMECMapSizeDialog;
    prompts.Push([&](const swCPromptRequest& r) {
        HWND d = r.dialog;
        EXPECT_TRUE(Choose(d, D::WidthList, 128));
        for (WPARAM key : {VK_RETURN, VK_ESCAPE}) {
            PressKey(d, D::WidthList, key);
            EXPECT_TRUE(StillOpen(d)) << key;
            EXPECT_EQ(doc->Width(), 64) << key;
        }
        Click(d, D::CancelButton);
        return ResultOf(d);
    });
    D dialog(nullptr, *doc);
    dialog.ShowModal();
    EXPECT_EQ(dialog.result, 0);
    EXPECT_EQ(doc->Width(), 64);
}

TEST_F(ScenarioDialogTest, AMapOfAnUnofferedSizeReportsTheWidthFirst) {
    using D = QMRMECMapSizeDialog;
    doc->ResizeMap(100, 80, 0);
    prompts.Push([&](const swCPromptRequest& r) {
        HWND d = r.dialog;
        EXPECT_EQ(SelectedData(d, D::WidthList), -1);
        EXPECT_EQ(SelectedData(d, D::HeightList), -1);
        prompts.Push(IDOK);
        Click(d, D::OkButton);
        EXPECT_TRUE(Choose(d, D::WidthList, 64));
        prompts.Push(IDOK);
        Click(d, D::OkButton);
        Click(d, D::CancelButton);
        return ResultOf(d);
    });
    D dialog(nullptr, *doc);
    dialog.ShowModal();
    EXPECT_EQ(dialog.result, 0);
    ASSERT_EQ(prompts.Prompts().size(), 3u);
    EXPECT_EQ(prompts.Prompts()[1].text, "マップの横幅が範囲外です。(1～256)");
    EXPECT_EQ(prompts.Prompts()[1].caption, "注意");
    EXPECT_EQ(prompts.Prompts()[2].text, "マップの縦幅が範囲外です。(1～256)");
    EXPECT_EQ(doc->Width(), 100);
}

TEST_F(ScenarioDialogTest, TheColourSwapNeverOffersTheOtherListsChoice) {
    using D = QMRMECFactionColourSwapDialog;
    struct Case {
        const char* name;
        int chooseB;  // -1: OK at once
        int swappedWith;
    } const cases[] = {{"OK at once swaps BLUE and RED", -1, 1}, {"BLUE with GREEN", 2, 2}};
    for (const Case& c : cases) {
        Reset();
        for (int s = 0; s < 8; ++s) doc->sides[s].funds = 100 * (s + 1);
        SetLand(3, 3, TestLands::kLargeCity, 1);  // BLUE's city
        prompts.Push([&](const swCPromptRequest& r) {
            EXPECT_EQ(r.templateId, D::kTemplate);
            HWND d = r.dialog;
            EXPECT_EQ(SelectedData(d, D::SideAList), 0);
            EXPECT_EQ(SelectedData(d, D::SideBList), 1);
            EXPECT_EQ(SendDlgItemMessageA(d, D::SideAList, CB_GETCOUNT, 0, 0), 7);
            EXPECT_EQ(FindData(d, D::SideAList, 1), -1) << "list A offers list B's colour";
            if (c.chooseB >= 0) {
                EXPECT_TRUE(Choose(d, D::SideBList, c.chooseB));
                EXPECT_EQ(FindData(d, D::SideAList, c.chooseB), -1);
                EXPECT_GE(FindData(d, D::SideAList, 1), 0);  // RED is free again
            }
            Click(d, IDOK);
            return ResultOf(d);
        });
        doc->changesSaved = 1;
        D dialog(nullptr, *doc);
        dialog.ShowModal();
        EXPECT_EQ(dialog.result, 1) << c.name;
        EXPECT_EQ(doc->sides[0].funds, 100 * (c.swappedWith + 1)) << c.name;
        EXPECT_EQ(doc->sides[c.swappedWith].funds, 100) << c.name;
        EXPECT_EQ(doc->CellA(3, 3)->owner, c.swappedWith + 1) << c.name;
        EXPECT_EQ(doc->changesSaved, 0) << c.name;
    }
}

TEST_F(ScenarioDialogTest, TheCommentDialogStoresOnOkOnly) {
    using D = QMRMECMapCommentDialog;
    const std::string full(512, 'c');
    struct Case {
        const char* name;
        std::string typed;
        int button;
        std::string stored;
    } const cases[] = {
        {"exactly 512 characters", full, D::OkButton, full},
        {"a short comment with a break", "一行目\r\n二行目", D::OkButton, "一行目\r\n二行目"},
        {"cancel keeps the old comment", "捨てる", D::CancelButton, "古い"},
    };
    for (const Case& c : cases) {
        std::memset(doc->mapHeader.comment, 0, sizeof doc->mapHeader.comment);
        std::strcpy(doc->mapHeader.comment, "古い");
        doc->mapHeader.commentEnd = 0x4141;
        prompts.Push([&](const swCPromptRequest& r) {
            EXPECT_EQ(r.templateId, D::kTemplate);
            EXPECT_EQ(Text(r.dialog, D::CommentEdit), "古い");
            SetDlgItemTextA(r.dialog, D::CommentEdit, c.typed.c_str());
            Click(r.dialog, c.button);
            return ResultOf(r.dialog);
        });
        D dialog(nullptr, *doc);
        dialog.ShowModal();
        EXPECT_EQ(dialog.result, c.button == D::OkButton ? 1 : 0) << c.name;
        EXPECT_EQ(std::string(doc->mapHeader.comment, strnlen(doc->mapHeader.comment, 512)), c.stored) << c.name;
        if (c.button == D::OkButton) { EXPECT_EQ(doc->mapHeader.commentEnd, 0) << c.name; }
    }
}

TEST_F(ScenarioDialogTest, TheHeadlineDialogPreviewsAndReturnsItsColours) {
    using D = QMRMECHeadlineSettingsDialog;
    prompts.Push([&](const swCPromptRequest& r) {
        HWND d = r.dialog;
        EXPECT_EQ(SelectedData(d, D::TextList), 4);  // index 4 shows "5"
        EXPECT_EQ(Text(d, D::TextList), "5");
        D* dialog = static_cast<D*>(swCWindow::FromHandle(d));
        EXPECT_EQ(dialog->PreviewStrip()->Text(), "湾岸");
        // The strip is the one control of its number, shown only: no focus, no click.
        HWND strip = dialog->PreviewStrip()->hwnd;
        EXPECT_EQ(GetDlgItem(d, D::Preview), strip);
        int sameId = 0;
        for (HWND child = GetWindow(d, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if (GetDlgCtrlID(child) == D::Preview) ++sameId;
        EXPECT_EQ(1, sameId);
        EXPECT_FALSE(IsWindowEnabled(strip));
        EXPECT_EQ(0, GetWindowLongA(strip, GWL_STYLE) & WS_TABSTOP);
        EXPECT_TRUE(Choose(d, D::TextList, 0));
        EXPECT_EQ(dialog->PreviewStrip()->Style(), 0);
        EXPECT_EQ(dialog->PreviewStrip()->Background(), 2);
        EXPECT_TRUE(Choose(d, D::BackList, 0));
        EXPECT_EQ(dialog->PreviewStrip()->Background(), 0);
        Click(d, D::OkButton);
        return ResultOf(d);
    });
    D dialog(nullptr, "湾岸", 4, 2);
    dialog.ShowModal();
    EXPECT_EQ(dialog.result, 1);
    EXPECT_EQ(dialog.TextColour(), 0);
    EXPECT_EQ(dialog.BackColour(), 0);
}

}  // namespace
