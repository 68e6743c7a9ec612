// The results report as a user pages through it: the buttons, the country toggles of the
// graphs, the music it asks for, and closing it at any page.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "game/presentation/QMRCResultsReportDialog.h"
#include "support/game_state_fixture.h"

namespace {

void Click(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    ASSERT_TRUE(control != nullptr) << "no control " << id;
    ASSERT_TRUE(IsWindowVisible(control) || !IsWindowVisible(dialog)) << "control " << id << " is hidden";
    ASSERT_TRUE(IsWindowEnabled(control)) << "control " << id << " is disabled";
    SendMessageA(control, BM_CLICK, 0, 0);
}

bool Shown(HWND dialog, int id) { return (GetWindowLongA(GetDlgItem(dialog, id), GWL_STYLE) & WS_VISIBLE) != 0; }

class ResultsReportTest : public LoadedGameTest {
protected:
    void SetUp() override {
        LoadedGameTest::SetUp();
        LoadMap("map\\bay32.v2m");  // BLUE a user, RED the computer
        turn.turn = 6;
        turn.turnLimit = 30;
        turn.currentCountry = 0;
        for (int t = 0; t < 6; ++t) {
            TurnStatsRecord record = {};
            record.country[0].buildings = 3 + t;
            record.country[1].buildings = 8 - t;
            turn.stats.Push(record);
        }
    }
    void EndWith(int blueResult, int redResult) {
        state->GetCountry(0).result = static_cast<uint16_t>(blueResult);
        state->GetCountry(1).result = static_cast<uint16_t>(redResult);
    }
    QMRCResultsMusic Music() {
        QMRCResultsMusic music;
        music.play = [this](int track, bool) { tracks.push_back(track); };
        music.stop = [this]() { tracks.push_back(0); };
        return music;
    }
    QMRCTurnState turn;
    std::vector<int> tracks;
};

TEST_F(ResultsReportTest, AWonGamePagesToTheCreditsAndEndsThere) {
    EndWith(5, 101);
    QMRCResultsReportDialog report(nullptr, *state, turn, Music());
    EXPECT_EQ(0, report.ResultKind());
    EXPECT_EQ(0, report.ResultCountry());
    std::vector<int> pages;
    prompts.Push([&](const swCPromptRequest& p) {
        HWND d = p.dialog;
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, ResultsBack))) << "no way back from the first page";
        EXPECT_FALSE(Shown(d, ResultsFirstToggle)) << "toggles only on the graphs";
        pages.push_back(report.Page());
        while (Shown(d, ResultsNext)) {
            Click(d, ResultsNext);
            pages.push_back(report.Page());
            if (report.Page() == 1) {
                EXPECT_TRUE(Shown(d, ResultsFirstToggle));
                const unsigned before = report.SelectedCountries();
                Click(d, ResultsFirstToggle + 1);  // RED's line off
                EXPECT_EQ(before & ~2u, report.SelectedCountries());
            }
            if (pages.size() > 20) break;
        }
        EXPECT_TRUE(Shown(d, ResultsEnd));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, ResultsBack)));
        Click(d, ResultsBack);  // back from the credits: the victory music again
        EXPECT_EQ(8, report.Page());
        Click(d, ResultsNext);
        Click(d, ResultsEnd);
        return 1;
    });
    report.ShowModal();
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10}), pages);
    EXPECT_EQ((std::vector<int>{9, 12, 9, 12, 0}), tracks);
    EXPECT_EQ(1, report.result);
    EXPECT_EQ(0, report.Evaluation().score % 5) << "a score in steps of 5";
}

TEST_F(ResultsReportTest, ALostGameShowsNoRatingAndARightClickCloses) {
    EndWith(101, 5);
    QMRCResultsReportDialog report(nullptr, *state, turn, Music());
    EXPECT_EQ(2, report.ResultKind());
    EXPECT_EQ(-1, report.Evaluation().score);
    prompts.Push([&](const swCPromptRequest& p) {
        HWND d = p.dialog;
        for (int i = 0; i < 8; ++i) Click(d, ResultsNext);
        EXPECT_EQ(8, report.Page());
        EXPECT_TRUE(Shown(d, ResultsEnd)) << "the evaluation is the last page";
        SendMessageA(d, WM_RBUTTONUP, 0, 0);
        return 0;
    });
    report.ShowModal();
    EXPECT_EQ((std::vector<int>{10, 0}), tracks);
}

TEST_F(ResultsReportTest, TheTablesBoxHidesTheGraphPanelOfItsBackground) {
    EndWith(5, 101);
    QMRCResultsReportDialog report(nullptr, *state, turn, Music());
    prompts.Push([&](const swCPromptRequest&) {
        EXPECT_EQ(0, report.Page());
        const COLORREF box = report.PagePixel(kTableBox.left + 2, kTableBox.top + 2);
        EXPECT_NE(box, report.PagePixel(kTableBox.left - 10, 200)) << "the box stands out of the page";
        // The graph panel's corners and edges, clear of the table's text.
        const POINT panel[] = {{kGraphPanel.left + 1, kGraphPanel.top + 1},
                               {kGraphPanel.right - 2, kGraphPanel.top + 1},
                               {kGraphPanel.left + 1, kGraphPanel.bottom - 2},
                               {kGraphPanel.right - 2, kGraphPanel.bottom - 2},
                               {(kGraphPanel.left + kGraphPanel.right) / 2, kGraphPanel.bottom - 2}};
        for (const POINT& p : panel) EXPECT_EQ(box, report.PagePixel(p.x, p.y)) << p.x << "," << p.y;
        return 1;
    });
    report.ShowModal();
}

}  // namespace
