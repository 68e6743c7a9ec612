// The custom colour dialog: applied hues reach the colour table and cstmcl.dat on OK and
// nothing else does; typed hues are bounded; "初期化" offers the default without storing it;
// the previews follow the hue; a file that cannot be written keeps the old one and the
// dialog open. The dialog reads its pictures from a data folder of the test's own, so that
// its writes never touch the game folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dialog_driver.h"
#include "game/dialogs/QMRCCustomColorDialog.h"
#include "gamedata/QMRCDataFiles.h"
#include "support/game_folder.h"
#include "support/temp_folder.h"

namespace {

using C = QMRCCustomColorDialog;
const char* const kPictures[] = {"land48_base.bmp", "land48_build.bmp", "border48.bmp", "ecmcc.bmp", "unit48.bmp"};

class CustomColorTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        bitmaps_ = folder_.Path("bmp");
        ASSERT_TRUE(CreateDirectoryA(bitmaps_.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
        for (const char* name : kPictures)
            ASSERT_TRUE(CopyFileA((GameFolder() + "bmp\\" + name).c_str(), (bitmaps_ + "\\" + name).c_str(), FALSE))
                << name;
        SetDataFolderOverride((folder_.Path() + "\\").c_str());
        table.Load((folder_.Path() + "\\").c_str());  // no file: the defaults
        const int16_t reserve[3] = {7, 8, 9};
        table.SetEntry(15, reserve);  // not shown, yet written back
    }
    void TearDown() override {
        for (const char* name : kPictures) DeleteFileA((bitmaps_ + "\\" + name).c_str());
        RemoveDirectoryA(bitmaps_.c_str());
        DialogTest::TearDown();
    }

    // Runs the dialog, handing it to `drive`, which ends it; returns the result.
    int Run(std::function<void(HWND, C&)> drive, int messages = 0) {
        C dialog(nullptr, table);
        prompts.Push([&](const swCPromptRequest& request) {
            EXPECT_TRUE(IsWindow(dialog.PageWindow()));
            EXPECT_EQ(request.dialog, GetParent(dialog.PageWindow()));
            drive(request.dialog, dialog);
            return dialog.result;
        });
        for (int i = 0; i < messages; ++i) prompts.Push(IDOK);
        EXPECT_TRUE(dialog.ShowModal());
        return dialog.result;
    }

    static void ClickPreview(HWND d, int i) {
        HWND page = FindWindowExA(d, nullptr, "QMRC_CUSTOMCOLORWINDOW_CNAME", nullptr);
        ASSERT_TRUE(page != nullptr);
        HWND button = GetDlgItem(page, C::FirstPreview + i);
        ASSERT_TRUE(button != nullptr && (GetWindowLongA(button, GWL_STYLE) & WS_VISIBLE)) << "preview " << i;
        SendMessageA(button, BM_CLICK, 0, 0);
        driver::Pump();
    }
    static void Drag(HWND d, int position) {
        HWND bar = GetDlgItem(d, C::HueTrack);
        SendMessageA(bar, TBM_SETPOS, TRUE, position);
        SendMessageA(d, WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, position), reinterpret_cast<LPARAM>(bar));
    }
    static int TrackPosition(HWND d) {
        return static_cast<int>(SendMessageA(GetDlgItem(d, C::HueTrack), TBM_GETPOS, 0, 0));
    }
    static std::vector<COLORREF> Pixels(const C& dialog, int entry) {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) pixels.push_back(dialog.PreviewPixel(entry, x, y));
        return pixels;
    }
    std::string Entry(int n) const {
        const int16_t* e = table.GetEntry(n);
        return std::to_string(e[0]) + "," + std::to_string(e[1]) + "," + std::to_string(e[2]);
    }
    std::string TableImage() const {
        return std::string(reinterpret_cast<const char*>(table.GetEntry(0)), 120);
    }

    TempFolder folder_;
    std::string bitmaps_;
    QMRCCustomColorTable table;
};

TEST_F(CustomColorTest, AppliedHuesAreStoredAndWrittenOnOkAndUnappliedOnesAreNot) {
    const int result = Run([&](HWND d, C& dialog) {
        EXPECT_EQ(4, dialog.SelectedEntry());  // BLUE on the side tab
        EXPECT_EQ("0", driver::Text(d, C::HueField));
        ClickPreview(d, 1);  // RED
        EXPECT_EQ(5, dialog.SelectedEntry());
        EXPECT_EQ("130", driver::Text(d, C::HueField));
        EXPECT_EQ(130, TrackPosition(d));
        driver::Type(d, C::HueField, "200");
        EXPECT_EQ(200, TrackPosition(d));
        driver::Click(d, C::ApplyButton);
        ClickPreview(d, 2);  // GREEN: changed, never applied
        driver::Type(d, C::HueField, "10");
        driver::SelectTab(d, C::Tabs, 1);
        EXPECT_EQ(0, dialog.SelectedEntry());
        EXPECT_FALSE(GetWindowLongA(GetDlgItem(d, C::BuildingPreview), GWL_STYLE) & WS_VISIBLE);
        ClickPreview(d, 3);  // "ECM：敵"
        EXPECT_EQ(3, dialog.SelectedEntry());
        Drag(d, 90);
        EXPECT_EQ("90", driver::Text(d, C::HueField));
        driver::Click(d, C::ApplyButton);
        driver::Click(d, C::OkButton);
    });
    EXPECT_EQ(1, result);
    EXPECT_EQ("200,0,0", Entry(5));
    EXPECT_EQ("255,0,0", Entry(6));
    EXPECT_EQ("90,0,0", Entry(3));
    EXPECT_EQ("7,8,9", Entry(15));
    EXPECT_EQ(TableImage(), folder_.ReadFile("cstmcl.dat"));
    EXPECT_TRUE(prompts.Prompts().size() == 1u);  // no message
}

TEST_F(CustomColorTest, CancelAndClosingLeaveTheTableAndWriteNothing) {
    const std::string before = TableImage();
    const struct {
        const char* how;
        std::function<void(HWND)> end;
    } ways[] = {
        {"cancel button", [](HWND d) { driver::Click(d, C::CancelButton); }},
        {"close box", [](HWND d) { SendMessageA(d, WM_CLOSE, 0, 0); }},
        // Escape leaves the dialog open with the hue set; the cancel button then ends it.
        {"escape, then cancel", [](HWND d) {
             SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
             EXPECT_EQ("77", driver::Text(d, C::HueField));
             EXPECT_TRUE(IsWindow(d));
             driver::Click(d, C::CancelButton);
         }},
    };
    for (const auto& way : ways) {
        const int result = Run([&](HWND d, C&) {
            driver::Type(d, C::HueField, "77");
            driver::Click(d, C::ApplyButton);
            way.end(d);
        });
        EXPECT_EQ(0, result) << way.how;
        EXPECT_EQ(before, TableImage()) << way.how;
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(folder_.Path("cstmcl.dat").c_str())) << way.how;
    }
}

// A right click on the dialog or on one of its buttons cancels it as the close box does; one
// into the hue field opens the field's menu (to paste a number) and keeps the hue typed.
TEST_F(CustomColorTest, ARightClickCancelsExceptIntoTheHueField) {
    const std::string before = TableImage();
    const struct {
        const char* where;
        int control;  // 0: the dialog's own surface
        bool stays;
    } cases[] = {{"hue field", C::HueField, true}, {"reset button", C::ResetButton, false}, {"dialog", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        int ended = -1;
        bool visible = false;
        std::string hue;
        const int result = Run([&](HWND d, C& dialog) {
            driver::Type(d, C::HueField, "77");
            driver::Click(d, C::ApplyButton);
            dialog.result = 5;  // not ended yet
            if (c.control)
                driver::RightClickWithTheMouse(d, GetDlgItem(d, c.control), POINT{4, 4});
            else
                driver::RightClickWithTheMouse(d, d, POINT{100, 228});  // below the tabs
            ended = dialog.result;
            visible = IsWindowVisible(d) != FALSE;
            hue = driver::Text(d, C::HueField);
            if (visible) driver::Click(d, C::CancelButton);
        });
        EXPECT_EQ(c.stays, visible);
        EXPECT_EQ(c.stays ? 5 : 0, ended);
        if (c.stays) EXPECT_EQ("77", hue);
        EXPECT_EQ(0, result);
        EXPECT_EQ(before, TableImage());
    }
}

TEST_F(CustomColorTest, TypedHuesAreBoundedAndTheFieldShowsTheBound) {
    const struct {
        const char* typed;
        const char* shown;
        int hue;
    } cases[] = {{"999", "360", 360}, {"360", "360", 360}, {"45", "45", 45}, {"", "", 0}, {"x7", "7", 7}};
    Run([&](HWND d, C& dialog) {
        for (const auto& c : cases) {
            driver::Type(d, C::HueField, c.typed);
            EXPECT_EQ(c.shown, driver::Text(d, C::HueField)) << c.typed;
            EXPECT_EQ(c.hue, dialog.CurrentHue()) << c.typed;
            EXPECT_EQ(c.hue, TrackPosition(d)) << c.typed;
        }
        driver::Click(d, C::CancelButton);
    });
}

TEST_F(CustomColorTest, ResetOffersTheDefaultWithoutStoringItAndThePreviewsFollowTheHue) {
    Run([&](HWND d, C& dialog) {
        ClickPreview(d, 1);  // RED, default 130
        const std::vector<COLORREF> red = Pixels(dialog, 5);
        EXPECT_EQ(red, Pixels(dialog, -1));  // the big preview shows the selected entry
        Drag(d, 300);
        const std::vector<COLORREF> turned = Pixels(dialog, -1);
        EXPECT_NE(red, turned);             // the big preview follows the hue
        EXPECT_EQ(red, Pixels(dialog, 5));  // the entry's own preview only on "適用"
        driver::Click(d, C::ResetButton);
        EXPECT_EQ(130, dialog.CurrentHue());
        EXPECT_EQ("130", driver::Text(d, C::HueField));
        EXPECT_EQ(130, TrackPosition(d));
        EXPECT_EQ(red, Pixels(dialog, -1));
        EXPECT_EQ(130, dialog.WorkingEntry(5)[0]);
        Drag(d, 300);
        driver::Click(d, C::ApplyButton);
        EXPECT_EQ(300, dialog.WorkingEntry(5)[0]);
        EXPECT_EQ(turned, Pixels(dialog, 5));
        driver::Click(d, C::CancelButton);
    });
    EXPECT_EQ("130,0,0", Entry(5));
}

TEST_F(CustomColorTest, AFileThatCannotBeWrittenKeepsTheOldOneAndTheDialogOpen) {
    folder_.WriteFile("cstmcl.dat", "old colours");
    // The file is written beside itself first: a folder in that place makes the write fail.
    ASSERT_TRUE(CreateDirectoryA(folder_.Path("cstmcl.dat.tmp").c_str(), nullptr));
    const std::string before = TableImage();
    const int result = Run(
        [&](HWND d, C& dialog) {
            driver::Type(d, C::HueField, "33");
            driver::Click(d, C::ApplyButton);
            driver::Click(d, C::OkButton);
            EXPECT_TRUE(IsWindow(d));  // still open, the choice kept
            EXPECT_EQ(33, dialog.WorkingEntry(4)[0]);
            driver::Click(d, C::CancelButton);
        },
        1);
    RemoveDirectoryA(folder_.Path("cstmcl.dat.tmp").c_str());
    EXPECT_EQ(0, result);
    EXPECT_EQ(before, TableImage());
    EXPECT_EQ("old colours", folder_.ReadFile("cstmcl.dat"));
    ASSERT_EQ(2u, prompts.Prompts().size());
    EXPECT_NE(std::string::npos, prompts.Prompts()[1].text.find("cstmcl.dat")) << prompts.Prompts()[1].text;
}

}  // namespace
