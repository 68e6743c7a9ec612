// The battle results window opened without its picture: the numbers belong on the picture's
// captions, so the window shows neither numbers nor a face of its own.
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>

#include "game/info/QMRCBattleResultsWindow.h"
#include "game/info/QMRCInfoListWindows.h"
#include "gamedata/QMRCDataFiles.h"
#include "shell_fixture.h"
#include "support/game_folder.h"

namespace {

class BattleResultsWindowTest : public ShellTest {
protected:
    void TearDown() override {
        SetDataFolderOverride(GameFolder().c_str());
        if (!emptyFolder_.empty()) RemoveDirectoryA(emptyFolder_.c_str());
        ShellTest::TearDown();
    }
    // A data folder without a picture folder.
    const char* EmptyFolder() {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        emptyFolder_ = std::string(temp) + "hexfront_no_pictures";
        CreateDirectoryA(emptyFolder_.c_str(), nullptr);
        return emptyFolder_.c_str();
    }
    std::string emptyFolder_;
};

TEST_F(BattleResultsWindowTest, WithoutItsPictureTheWindowDrawsNothing) {
    OpenMainWindow();
    StartScenario();
    ASSERT_TRUE(PumpUntil([&] { return state->waitingForUser.load(); }));
    SetDataFolderOverride(EmptyFolder());
    main->InfoLists().OpenBattleResults();
    SetDataFolderOverride(GameFolder().c_str());
    ASSERT_NE(main->InfoLists().BattleResults(), nullptr);
    const HWND window = main->InfoLists().BattleResults()->hwnd;
    SendMessageA(window, QMRCBattleResultsWindow::Refresh, 0, 0);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    PumpOnce();
    HDC dc = GetDC(window);
    std::set<COLORREF> colours;
    for (int y = 0; y < QMRCBattleResultsWindow::kHeight; y += 2)
        for (int x = 0; x < QMRCBattleResultsWindow::kWidth; x += 2) colours.insert(GetPixel(dc, x, y));
    ReleaseDC(window, dc);
    EXPECT_EQ(colours.size(), 1u) << "no captions, boxes or numbers";
    EXPECT_EQ(*colours.begin(), RGB(192, 192, 192)) << "the window's own grey";
}

}  // namespace
