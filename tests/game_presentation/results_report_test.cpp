// The results report as a user pages through it: the buttons, the country toggles of the
// graphs, the music it asks for, and closing it at any page.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <vector>

#include "game/presentation/QMRCDataPicture.h"
#include "gamedata/CampaignFileFormat.h"
#include "gamedata/CountryTroopCounters.h"
#include "game/presentation/QMRCResultsReportDialog.h"
#include "gamedata/QMRCDataFiles.h"
#include "support/game_folder.h"
#include "support/game_state_fixture.h"
#include "support/temp_folder.h"

namespace {

void Click(HWND dialog, int id) {
    HWND control = GetDlgItem(dialog, id);
    ASSERT_TRUE(control != nullptr) << "no control " << id;
    ASSERT_TRUE(IsWindowVisible(control) || !IsWindowVisible(dialog)) << "control " << id << " is hidden";
    ASSERT_TRUE(IsWindowEnabled(control)) << "control " << id << " is disabled";
    SendMessageA(control, BM_CLICK, 0, 0);
}

bool Shown(HWND dialog, int id) { return (GetWindowLongA(GetDlgItem(dialog, id), GWL_STYLE) & WS_VISIBLE) != 0; }

// Timer ticks sent by hand: each runs one step of the page's animation, whatever the clock.
void Tick(HWND dialog, int timer, int count) {
    for (int i = 0; i < count; ++i) SendMessageA(dialog, WM_TIMER, static_cast<WPARAM>(timer), 0);
}

// The page's colours in a rectangle, every `step` pixels.
std::vector<COLORREF> Shot(const QMRCResultsReportDialog& report, RECT area = {0, 0, 640, 520}, int step = 8) {
    std::vector<COLORREF> colours;
    for (int y = area.top; y < area.bottom; y += step)
        for (int x = area.left; x < area.right; x += step) colours.push_back(report.PagePixel(x, y));
    return colours;
}

// Where the two pictures differ clearly, the blend lies between them in every such channel;
// returns how many such places were checked.
int CountBetween(const std::vector<COLORREF>& from, const std::vector<COLORREF>& mid, const std::vector<COLORREF>& to) {
    int checked = 0;
    for (size_t i = 0; i < from.size(); ++i) {
        for (int shift : {0, 8, 16}) {
            const int a = (from[i] >> shift) & 255, m = (mid[i] >> shift) & 255, b = (to[i] >> shift) & 255;
            if (std::abs(a - b) < 96) continue;
            ++checked;
            EXPECT_TRUE(m > std::min(a, b) + 8 && m < std::max(a, b) - 8)
                << "place " << i << ": " << a << " " << m << " " << b;
        }
    }
    return checked;
}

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
        music.fadeOut = [this]() { tracks.push_back(int{kFadeOut}); };
        return music;
    }
    static constexpr int kFadeOut = -1;  // recorded where the music fades out
    QMRCTurnState turn;
    std::vector<int> tracks;  // tracks started, 0 for a stop
};

// The evaluation's troops are rated against the members the country began play with: troops
// produced since count among those now, but not among those it started with. The page shows
// that base as the troops' first figure, then the losses and those now.
TEST_F(ResultsReportTest, TheTroopsShareIsAgainstTheMembersAtTheStartOfPlay) {
    CountryRecord& blue = state->GetCountry(0);
    const int onMap = state->mapContents.troops.CountSideMembers(0);
    SetMembersAtStart(blue, onMap + 50);
    blue.removedMembers = 50;             // delivered to their goals: still its own
    blue.membersFielded = onMap + 50 + 40;  // 40 more produced during play and lost again
    const QMRCEvaluationInput in = QMRCResultsReportDialog::EvaluationInputOf(*state, turn, 0);
    EXPECT_EQ(onMap + 50, in.membersAtStart);
    const QMRCEvaluation e = ComputeEvaluation(in, true);
    EXPECT_EQ(onMap + 50, e.membersNow);
    EXPECT_EQ(100, e.troopsShare);
    const QMRCEvaluationFigures page = EvaluationPageFigures(e);
    EXPECT_EQ(onMap + 50, page.figure[2][0]) << "the members at the start, the share's base";
    EXPECT_EQ(40, page.figure[2][1]) << "the produced members lost again";
    EXPECT_EQ(onMap + 50, page.figure[2][2]) << "the members now";
}

// The graphs offer a toggle, and draw a line, for each country still in the game: one that
// was eliminated has neither.
TEST_F(ResultsReportTest, AnEliminatedCountryHasNoToggleOnTheGraphs) {
    EndWith(5, 101);
    state->GetCountry(1).inGame = 2;  // RED eliminated
    QMRCResultsReportDialog report(nullptr, *state, turn, Music());
    bool blueToggle = false, redToggle = true;
    unsigned selected = 0;
    prompts.Push([&](const swCPromptRequest& p) {
        HWND d = p.dialog;
        Click(d, ResultsNext);
        blueToggle = GetDlgItem(d, ResultsFirstToggle) != nullptr && Shown(d, ResultsFirstToggle);
        redToggle = GetDlgItem(d, ResultsFirstToggle + 1) != nullptr;
        selected = report.SelectedCountries();
        return 1;
    });
    report.ShowModal();
    EXPECT_TRUE(blueToggle);
    EXPECT_FALSE(redToggle);
    EXPECT_EQ(1u, selected);
}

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
        // The victory music fades and the ending music starts with the credits' first step.
        Tick(d, QMRCResultsReportDialog::CreditsTimer, 1);
        Click(d, ResultsBack);  // back from the credits: the victory music again
        EXPECT_EQ(8, report.Page());
        Click(d, ResultsNext);
        Tick(d, QMRCResultsReportDialog::CreditsTimer, 1);
        Click(d, ResultsEnd);
        return 1;
    });
    report.ShowModal();
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10}), pages);
    EXPECT_EQ((std::vector<int>{9, kFadeOut, 12, 9, kFadeOut, 12, 0}), tracks);
    EXPECT_EQ(1, report.result);
    EXPECT_EQ(0, report.Evaluation().score % 5) << "a score in steps of 5";
}

// Paging with the keyboard: the focus stays on the button in 次へ's place, so Space on the
// last page ends the report instead of paging back.
TEST_F(ResultsReportTest, TheFocusMovesFromNextToEndOnTheLastPage) {
    EndWith(5, 101);
    QMRCResultsReportDialog report(nullptr, *state, turn, Music());
    prompts.Push([&](const swCPromptRequest& p) {
        HWND d = p.dialog;
        HWND next = GetDlgItem(d, ResultsNext), end = GetDlgItem(d, ResultsEnd);
        SetFocus(next);
        EXPECT_EQ(next, GetFocus());
        for (int i = 0; i < 20 && Shown(d, ResultsNext); ++i) Click(d, ResultsNext);
        EXPECT_TRUE(Shown(d, ResultsEnd));
        EXPECT_EQ(end, GetFocus()) << "the focus went to control " << GetDlgCtrlID(GetFocus());
        Click(d, ResultsEnd);
        return 1;
    });
    report.ShowModal();
    EXPECT_EQ(1, report.result);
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
        ShowWindow(d, SW_SHOW);
        SendMessageA(d, WM_COMMAND, IDCANCEL, 0);  // Escape: not one of the report's commands
        EXPECT_TRUE(IsWindowVisible(d)) << "Escape leaves the report open";
        EXPECT_EQ(8, report.Page());
        SendMessageA(d, WM_RBUTTONUP, 0, 0);
        return 0;
    });
    report.ShowModal();
    EXPECT_EQ((std::vector<int>{10, 0}), tracks);
}

// A won campaign that ends here lists its troops under the list's title picture.
TEST_F(ResultsReportTest, TheCampaignListShowsItsTitlePicture) {
    Restart();
    LoadMap("map\\ridge_skirmish.v2s");  // blue holds troops to list
    EndWith(5, 101);
    turn.campaign = true;
    turn.campaignMap = 1;
    turn.campaignCountry = 0;
    state->loadedGame.gameHeader.campaignRecord.maps[0].linkKind[0] = CampaignFile::kEnding;
    std::unique_ptr<swCBitmap> title = LoadDataPicture("end_camptitle.bmp");
    ASSERT_TRUE(title && title->Handle()) << "the game folder ships end_camptitle.bmp";
    QMRCResultsReportDialog report(nullptr, *state, turn, Music());
    prompts.Push([&](const swCPromptRequest& p) {
        HWND d = p.dialog;
        for (int i = 0; i < 9; ++i) Click(d, ResultsNext);
        EXPECT_EQ(9, report.Page()) << "the list page";
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        HGDIOBJ old = SelectObject(dc, title->Handle());
        int differing = 0, looked = 0;
        for (int y = 0; y < 56; y += 3)
            for (int x = 0; x < 480; x += 5, ++looked)
                if (GetPixel(dc, x, y) != report.PagePixel(80 + x, 16 + y)) ++differing;
        EXPECT_EQ(0, differing) << "of " << looked << " points of the title at (80, 16)";
        SelectObject(dc, old);
        DeleteDC(dc);
        ReleaseDC(nullptr, screen);
        return 1;
    });
    report.ShowModal();
}

// The results table is the country table drawn onto its frame, ejinei.bmp, at (16, 36): the
// frame shows where no text stands, and the captions are written on its caption column.
TEST_F(ResultsReportTest, TheResultsTableIsDrawnOntoItsFrame) {
    EndWith(5, 101);
    std::unique_ptr<swCBitmap> frame = LoadDataPicture("ejinei.bmp");
    ASSERT_TRUE(frame && frame->Handle()) << "the game folder ships ejinei.bmp";
    QMRCResultsReportDialog report(nullptr, *state, turn, Music());
    prompts.Push([&](const swCPromptRequest&) {
        EXPECT_EQ(0, report.Page());
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        HGDIOBJ old = SelectObject(dc, frame->Handle());
        // Each block's colour strip and the blocks' rules, clear of every text.
        const POINT clear[] = {{150, 12}, {400, 12}, {150, 228}, {550, 228}, {300, 211}, {2, 427}};
        for (const POINT& p : clear)
            EXPECT_EQ(GetPixel(dc, p.x, p.y), report.PagePixel(kTableAt.x + p.x, kTableAt.y + p.y)) << p.x << "," << p.y;
        // The captions' black letters on the caption column, in both blocks.
        for (int block : {0, 216}) {
            int written = 0;
            for (int y = block + 50; y < block + 190; ++y)
                for (int x = 4; x < 100; ++x)
                    if (report.PagePixel(kTableAt.x + x, kTableAt.y + y) != GetPixel(dc, x, y)) ++written;
            EXPECT_GT(written, 100) << "captions of the block at " << block;
        }
        SelectObject(dc, old);
        DeleteDC(dc);
        ReleaseDC(nullptr, screen);
        return 1;
    });
    report.ShowModal();
}

// Without the table's frame, going back to the table draws nothing: the graph page's picture
// stays as it was, no black page with a title over it.
TEST_F(ResultsReportTest, WithoutItsFrameTheTablePageLeavesThePreviousPicture) {
    EndWith(5, 101);
    QMRCResultsReportDialog report(nullptr, *state, turn, Music());
    std::vector<COLORREF> graph, back;
    prompts.Push([&](const swCPromptRequest& p) {
        HWND d = p.dialog;
        Click(d, ResultsNext);
        Tick(d, 1, 100);  // the graph revealed whole
        graph = Shot(report, {0, 0, 640, 470}, 4);
        TempFolder empty;
        SetDataFolderOverride(empty.Path().c_str());
        Click(d, ResultsBack);
        SetDataFolderOverride(GameFolder().c_str());
        EXPECT_EQ(0, report.Page());
        back = Shot(report, {0, 0, 640, 470}, 4);
        return 1;
    });
    report.ShowModal();
    EXPECT_FALSE(graph.empty());
    EXPECT_TRUE(graph == back) << "the table page drew over the graph";
}

TEST_F(ResultsReportTest, TheEvaluationBuildsUpGoingForwardAndIsDrawnWholeGoingBack) {
    EndWith(5, 101);
    QMRCResultsReportDialog report(nullptr, *state, turn, Music());
    const RECT firstFigure = {152, 126, 232, 142}, secondFigure = {152, 146, 232, 162};
    prompts.Push([&](const swCPromptRequest& p) {
        HWND d = p.dialog;
        for (int i = 0; i < 7; ++i) Click(d, ResultsNext);
        const std::vector<COLORREF> before = Shot(report);
        Click(d, ResultsNext);
        EXPECT_EQ(8, report.Page());
        EXPECT_TRUE(report.EvaluationAnimating());
        EXPECT_EQ(before, Shot(report)) << "nothing drawn before the first tick";
        Tick(d, QMRCResultsReportDialog::EvaluationTimer, 9);  // the background half faded in
        const std::vector<COLORREF> half = Shot(report);
        const std::vector<COLORREF> firstAtFade = Shot(report, firstFigure, 1);
        Tick(d, QMRCResultsReportDialog::EvaluationTimer, 9);  // faded in; no figure yet
        const std::vector<COLORREF> faded = Shot(report);
        const std::vector<COLORREF> noFigure = Shot(report, firstFigure, 1);
        Tick(d, QMRCResultsReportDialog::EvaluationTimer, 1);  // the turn limit
        const std::vector<COLORREF> oneFigure = Shot(report, firstFigure, 1);
        const std::vector<COLORREF> secondMissing = Shot(report, secondFigure, 1);
        Tick(d, QMRCResultsReportDialog::EvaluationTimer, 300);
        EXPECT_FALSE(report.EvaluationAnimating());
        const std::vector<COLORREF> whole = Shot(report);
        EXPECT_GT(CountBetween(before, half, faded), 50);
        EXPECT_NE(noFigure, oneFigure);
        EXPECT_EQ(oneFigure, Shot(report, firstFigure, 1)) << "the first figure stays as drawn";
        EXPECT_NE(secondMissing, Shot(report, secondFigure, 1)) << "the second figure came later";
        EXPECT_NE(firstAtFade, oneFigure);

        Click(d, ResultsNext);  // the credits
        Click(d, ResultsBack);  // the evaluation at once, as the build-up left it
        EXPECT_EQ(8, report.Page());
        EXPECT_FALSE(report.EvaluationAnimating());
        EXPECT_EQ(whole, Shot(report));
        Click(d, ResultsBack);
        Click(d, ResultsNext);  // forward again: built up once more
        EXPECT_TRUE(report.EvaluationAnimating());
        Click(d, ResultsNext);
        Click(d, ResultsEnd);
        return 1;
    });
    report.ShowModal();
    EXPECT_EQ(1, report.result);
}

TEST_F(ResultsReportTest, TheCreditsFadeInRollToTheirEndAndFadeInTheEndMark) {
    EndWith(5, 101);
    QMRCResultsReportDialog report(nullptr, *state, turn, Music());
    const RECT middle = {160, 200, 480, 320};
    prompts.Push([&](const swCPromptRequest& p) {
        HWND d = p.dialog;
        for (int i = 0; i < 8; ++i) Click(d, ResultsNext);
        Tick(d, QMRCResultsReportDialog::EvaluationTimer, 300);
        const std::vector<COLORREF> before = Shot(report);
        Click(d, ResultsNext);
        EXPECT_EQ(10, report.Page());
        EXPECT_EQ(0, report.CreditsState());
        EXPECT_EQ(before, Shot(report)) << "the page before is the fade's start";
        Tick(d, QMRCResultsReportDialog::CreditsTimer, 8);
        const std::vector<COLORREF> half = Shot(report);
        Tick(d, QMRCResultsReportDialog::CreditsTimer, 8);
        const std::vector<COLORREF> background = Shot(report);
        const std::vector<COLORREF> backgroundMiddle = Shot(report, middle, 2);
        EXPECT_GT(CountBetween(before, half, background), 100);
        Tick(d, QMRCResultsReportDialog::CreditsTimer, 1);
        EXPECT_EQ(1, report.CreditsState());
        // The roll's strip as the background shows it: where nothing of the roll is in view.
        const RECT strip = {80, 0, 560, 520};
        const std::vector<COLORREF> bareStrip = Shot(report, strip, 4);
        auto rollInView = [&]() {
            size_t i = 0;
            for (int y = strip.top; y < strip.bottom; y += 4)
                for (int x = strip.left; x < strip.right; x += 4, ++i)
                    if (report.PagePixel(x, y) != bareStrip[i]) return true;
            return false;
        };
        // The roll runs through the whole height of the page: over the sky above the graph
        // panel (rows 0-36) and the button bar below it (rows 436-520) too.
        auto touchedOutsidePanel = [&](bool above) {
            size_t i = 0;
            for (int y = strip.top; y < strip.bottom; y += 4)
                for (int x = strip.left; x < strip.right; x += 4, ++i)
                    if ((above ? y < 36 : y >= 436) && report.PagePixel(x, y) != bareStrip[i]) return true;
            return false;
        };
        int ticks = 0, firstInView = -1, emptySamples = 0, aboveSamples = 0, belowSamples = 0;
        while (report.CreditsState() == 1 && ticks < 5000) {
            Tick(d, QMRCResultsReportDialog::CreditsTimer, 1);
            ++ticks;
            if (ticks % 20 == 0 && report.CreditsState() == 1) {  // once a second
                if (touchedOutsidePanel(true)) ++aboveSamples;
                if (touchedOutsidePanel(false)) ++belowSamples;
                if (rollInView()) {
                    if (firstInView < 0) firstInView = ticks;
                } else {
                    ++emptySamples;
                }
            }
        }
        EXPECT_EQ(1841, ticks) << "two pixels a step through the roll and the screen";
        // A player watching the page sees the roll rise at once and keep the screen filled
        // until it runs out shortly before the end mark.
        EXPECT_GE(firstInView, 0);
        EXPECT_GT(aboveSamples, 0) << "the roll leaves at the page's head";
        EXPECT_GT(belowSamples, 0) << "the roll enters at the page's foot";
        EXPECT_EQ(20, firstInView) << "the roll's first line is in view at the first look, one second in";
        EXPECT_LE(emptySamples, 4) << "the screen shows no roll for at most four seconds";
        EXPECT_EQ(2, report.CreditsState());
        const std::vector<COLORREF> bare = Shot(report, middle, 2);
        EXPECT_EQ(backgroundMiddle, bare) << "the roll has left the screen";
        Tick(d, QMRCResultsReportDialog::CreditsTimer, 32);
        const std::vector<COLORREF> halfMark = Shot(report, middle, 2);
        Tick(d, QMRCResultsReportDialog::CreditsTimer, 40);
        EXPECT_EQ(3, report.CreditsState());
        const std::vector<COLORREF> mark = Shot(report, middle, 2);
        EXPECT_NE(bare, mark);
        EXPECT_GT(CountBetween(bare, halfMark, mark), 20);

        Click(d, ResultsBack);
        Click(d, ResultsNext);  // entered again: from the fade once more
        EXPECT_EQ(0, report.CreditsState());
        Click(d, ResultsEnd);
        return 1;
    });
    report.ShowModal();
    EXPECT_EQ(1, report.result);
}

}  // namespace
