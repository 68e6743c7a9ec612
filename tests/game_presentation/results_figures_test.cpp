// The results report's figures: which pages a result shows, the graph scales and the
// evaluation of a won game with its score.
#include <gtest/gtest.h>

#include <vector>

#include "game/presentation/QMRCResultsFigures.h"

namespace {

struct PagesCase {
    const char* name;
    int kind;
    bool campaign, endsHere, troopList;
    std::vector<int> walk;  // the pages met going forward from page 0
};

const PagesCase kPagesCases[] = {
    {"a lost game ends with the evaluation", 2, false, false, false, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {"a won game ends with the credits", 0, false, false, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}},
    {"a won campaign that goes on ends with the evaluation", 0, true, false, true, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {"a won campaign that ends here lists its troops, then the credits", 0, true, true, true,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"a campaign lost for good still lists its troops", 2, true, true, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"an empty troop list is skipped", 0, true, true, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}},
};

TEST(ResultsPages, EachResultWalksItsPagesBothWays) {
    for (const PagesCase& c : kPagesCases) {
        SCOPED_TRACE(c.name);
        QMRCResultsPages pages(c.kind, c.campaign, c.endsHere, c.troopList);
        std::vector<int> forward = {pages.Current()};
        while (pages.Forward()) {
            forward.push_back(pages.Current());
            ASSERT_LT(forward.size(), 20u);
        }
        EXPECT_EQ(c.walk, forward);
        EXPECT_TRUE(pages.OnLastPage());
        std::vector<int> back = {pages.Current()};
        while (pages.Back()) back.push_back(pages.Current());
        EXPECT_EQ(std::vector<int>(c.walk.rbegin(), c.walk.rend()), back);
        EXPECT_FALSE(pages.Back()) << "nothing before the first page";
        EXPECT_EQ(0, pages.Current());
    }
}

// The forward button reads as the end on the last page, and on the evaluation whenever no
// credits or further map follow, though a campaign lost for good still lists its troops.
TEST(ResultsPages, TheEndButtonShowsWhereNothingMoreOfTheGameFollows) {
    const struct {
        const char* name;
        int kind;
        bool campaign, endsHere, troopList;
        std::vector<int> endPages;
    } cases[] = {
        {"a lost game", 2, false, false, false, {8}},
        {"a won game", 0, false, false, false, {10}},
        {"a won campaign that goes on", 0, true, false, true, {8}},
        {"a won campaign that ends here", 0, true, true, true, {10}},
        {"a campaign lost for good with its troops", 2, true, true, true, {8, 9}},
        {"a draw that ends the campaign without a list", 1, true, true, false, {8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QMRCResultsPages pages(c.kind, c.campaign, c.endsHere, c.troopList);
        std::vector<int> endPages;
        do {
            if (pages.ShowsEndButton()) endPages.push_back(pages.Current());
        } while (pages.Forward());
        EXPECT_EQ(c.endPages, endPages);
    }
}

TEST(GraphScales, ValueAndTurnScalesFollowTheLargestFigures) {
    const struct {
        uint32_t largest, limit, tick, label;
    } values[] = {{0, 50, 1, 10},         {400, 400, 5, 50},         {401, 800, 10, 50},
                  {5000, 5000, 50, 200},  {1000000, 1000000, 10000, 100000}, {4000000, 1000000, 10000, 100000}};
    for (const auto& v : values) {
        SCOPED_TRACE(v.largest);
        const QMRCValueScale scale = ChooseValueScale(v.largest);
        EXPECT_EQ(v.limit, scale.limit);
        EXPECT_EQ(v.tick, scale.tickStep);
        EXPECT_EQ(v.label, scale.labelStep);
    }
    const struct {
        int turn, scale, step, label;
    } turns[] = {{1, 50, 1, 10}, {50, 50, 1, 10}, {51, 100, 1, 10}, {251, 500, 10, 50}, {2000, 1000, 10, 50},
                 {200, 250, 5, 50}};
    for (const auto& t : turns) {
        SCOPED_TRACE(t.turn);
        EXPECT_EQ(t.scale, ChooseTurnScale(t.turn));
        EXPECT_EQ(t.step, TurnTicksOf(t.scale).step);
        EXPECT_EQ(t.label, TurnTicksOf(t.scale).labelStep);
    }
}

TEST(Evaluation, AWonGameIsRatedInFourCategories) {
    QMRCEvaluationInput in;
    in.turnLimit = 30;
    in.currentTurn = 12;
    in.fundsReceived = 10000;
    in.fundsSpent = 4000;
    in.membersFielded = 200;
    in.membersAtStart = 200;
    in.membersOnMap = 140;
    in.membersDelivered = 10;  // delivered to their goals
    in.buildings = 40;
    in.buildingsNotHeld = 10;
    const QMRCEvaluation e = ComputeEvaluation(in, true);
    EXPECT_EQ(12, e.turnsPlayed);
    EXPECT_EQ(18, e.turnsLeft);
    EXPECT_EQ(60, e.turnsShare);   // level 3
    EXPECT_EQ(6000, e.balance);
    EXPECT_EQ(60, e.fundsShare);   // level 3
    EXPECT_EQ(200, e.membersAtStart);
    EXPECT_EQ(50, e.membersLost);
    EXPECT_EQ(150, e.membersNow);
    EXPECT_EQ(75, e.troopsShare);  // level 4
    EXPECT_EQ(30, e.buildingsHeld);
    EXPECT_EQ(75, e.territoryShare);  // level 4
    EXPECT_EQ((60 + 60 + 80 + 80) / 4, e.score);
}

TEST(Evaluation, EdgesOfTheShares) {
    QMRCEvaluationInput in;
    in.turnLimit = 20;
    in.currentTurn = 25;  // past the limit: the limit counts
    in.fundsReceived = 500;
    in.fundsSpent = 0;  // nothing spent: the highest funds rank
    in.membersFielded = 10;
    in.membersAtStart = 10;
    in.membersOnMap = 30;  // more in hand than counted as fielded: all of them committed
    in.buildings = 0;    // a map without buildings
    const QMRCEvaluation e = ComputeEvaluation(in, true);
    EXPECT_EQ(20, e.turnsPlayed);
    EXPECT_EQ(0, e.turnsShare);
    EXPECT_EQ(100, e.fundsShare);
    EXPECT_EQ(10, e.membersAtStart);
    EXPECT_EQ(0, e.membersLost);
    EXPECT_EQ(300, e.troopsShare);  // grown beyond the start: the highest rank
    EXPECT_EQ(5, LevelOfShare(e.troopsShare));
    EXPECT_EQ(0, e.territoryShare);
    EXPECT_EQ((0 + 100 + 100 + 0) / 4, e.score);
    EXPECT_EQ(2, LevelOfShare(e.score));

}

// The figures each read what the game kept: the turns against the limit as given (a limit of
// 0 plays no turns), the members at the start, and those lost and now, which add up to those
// committed (those delivered to their goals count as alive), the troops share of those now against those at
// the start of play (troops produced or arrived since do not lower it), and which rank icons
// are drawn (only a share of exactly -1 has none).
TEST(Evaluation, FiguresOfTurnsTroopsAndIcons) {
    const struct {
        const char* what;
        int limit, turn;
        int fielded, start, onMap, delivered;
        int64_t received, spent;
        int played, left, turnsShare;
        int committed, lost, membersNow, troopsShare;
        int fundsIcon;
    } cases[] = {
        {"a win inside the limit", 30, 12, 200, 200, 150, 0, 1000, 400, 12, 18, 60, 200, 50, 150, 75, 3},
        {"no turn limit plays no turns", 0, 25, 100, 100, 100, 0, 1000, 0, 0, 0, 0, 100, 0, 100, 100, 5},
        {"past the limit", 20, 25, 100, 100, 50, 0, 1000, 0, 20, 0, 0, 100, 50, 50, 50, 5},
        {"delivered members count as alive", 30, 30, 100, 100, 40, 40, 1000, 0, 30, 0, 0, 100, 20, 80, 80, 5},
        {"one member lost of twenty", 30, 1, 20, 20, 19, 0, 1000, 0, 1, 29, 96, 20, 1, 19, 95, 5},
        {"troops produced during play are committed", 30, 1, 130, 100, 100, 0, 1000, 0, 1, 29, 96, 130, 30, 100, 100, 5},
        {"produced troops lost again", 30, 1, 160, 100, 70, 0, 1000, 0, 1, 29, 96, 160, 90, 70, 70, 5},
        {"no members at the start", 30, 1, 0, 0, 0, 0, 1000, 0, 1, 29, 96, 0, 0, 0, 0, 5},
        {"more in hand than counted as fielded", 30, 1, 0, 10, 12, 0, 1000, 0, 1, 29, 96, 12, 0, 12, 120, 5},
        {"overspent: a negative share ranks lowest", 30, 1, 10, 10, 10, 0, 100, 300, 1, 29, 96, 10, 0, 10, 100, 0},
        {"a share of exactly -1 draws no icon", 30, 1, 10, 10, 10, 0, 100, 101, 1, 29, 96, 10, 0, 10, 100, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QMRCEvaluationInput in;
        in.turnLimit = c.limit;
        in.currentTurn = c.turn;
        in.membersFielded = c.fielded;
        in.membersAtStart = c.start;
        in.membersOnMap = c.onMap;
        in.membersDelivered = c.delivered;
        in.fundsReceived = c.received;
        in.fundsSpent = c.spent;
        in.buildings = 10;
        const QMRCEvaluation e = ComputeEvaluation(in, true);
        EXPECT_EQ(c.played, e.turnsPlayed);
        EXPECT_EQ(c.left, e.turnsLeft);
        EXPECT_EQ(c.turnsShare, e.turnsShare);
        EXPECT_EQ(c.start, e.membersAtStart);
        EXPECT_EQ(c.lost, e.membersLost);
        EXPECT_EQ(c.membersNow, e.membersNow);
        EXPECT_EQ(c.committed, e.membersLost + e.membersNow) << "what was committed is lost or in hand";
        EXPECT_EQ(c.troopsShare, e.troopsShare);
        EXPECT_EQ(c.fundsIcon, EvaluationIconLevel(e.fundsShare));
        EXPECT_EQ(-1, EvaluationIconLevel(ComputeEvaluation(in, false).fundsShare)) << "not rated: no icon";
    }
}

// The staff roll rises through the whole page, 520 rows: it enters at the foot and leaves at
// the head, and nothing of it is left once it has passed.
TEST(Credits, TheRollRunsOverTheWholePage) {
    const struct {
        int p, top, bottom, y;
    } cases[] = {
        {2, 0, 2, 518},          // the first two rows at the page's foot
        {100, 0, 100, 420},      //
        {520, 0, 520, 0},        // the roll's head reaches the page's head
        {1000, 480, 1000, 0},    //
        {3160, 2640, 3160, 0},   // the roll's last row at the page's foot
        {3500, 2980, 3160, 0},   // the tail leaving upward
        {3679, 3159, 3160, 0},   // the last row at the head
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p);
        const QMRCRollSlice slice = StaffRollSlice(c.p, 3160, 520);
        EXPECT_EQ(c.top, slice.top);
        EXPECT_EQ(c.bottom, slice.bottom);
        EXPECT_EQ(c.y, slice.y);
    }
    const QMRCRollSlice gone = StaffRollSlice(3680, 3160, 520);
    EXPECT_LE(gone.bottom, gone.top) << "nothing at 3680";
    const QMRCRollSlice none = StaffRollSlice(40, 0, 520);
    EXPECT_LE(none.bottom, none.top) << "no roll, nothing drawn";
}

TEST(Evaluation, AGameNotWonIsNotRatedAndShowsDashes) {
    QMRCEvaluationInput in;
    in.turnLimit = 10;
    in.buildings = 5;
    const QMRCEvaluation e = ComputeEvaluation(in, false);
    for (int64_t v : {int64_t(e.turnLimit), int64_t(e.turnsShare), e.fundsReceived, e.fundsShare,
                      int64_t(e.troopsShare), int64_t(e.territoryShare), int64_t(e.score)})
        EXPECT_EQ(-1, v);
    EXPECT_EQ("--------", FormatEvaluationFigure(e.fundsSpent));
    EXPECT_EQ("     123", FormatEvaluationFigure(123));
    EXPECT_EQ("99999999", FormatEvaluationFigure(int64_t(5000000000)));
}

TEST(Evaluation, ShareLevels) {
    const struct {
        int64_t share;
        int level;
    } cases[] = {{-5, 0}, {0, 0}, {39, 0}, {40, 1}, {59, 2}, {69, 3}, {79, 4}, {80, 5}, {109, 5}, {110, 5}};
    for (const auto& c : cases) EXPECT_EQ(c.level, LevelOfShare(c.share)) << c.share;
}

}  // namespace

#include "game/presentation/QMRCTitleScreen.h"

namespace {

TEST(TitleScreen, TheAnimationRunsThroughItsStages) {
    const struct {
        int ms, stage, top, darkness, shade, logo;
    } frames[] = {
        {0, 0, 480, 5, 14, 0},           {999, 0, 480, 5, 14, 0},        {1000, 1, 480, 5, 14, 0},
        {7999, 1, 480, 5, 14, 0},        {8000, 2, 480, 5, 14, 0},       {8000 + 300, 2, 452, 4, 12, 0},
        {8000 + 600, 2, 423, 3, 9, 0},   {8000 + 800, 2, 404, 2, 6, 0},  {8000 + 1100, 2, 375, 1, 3, 0},
        {8000 + 2500, 2, 240, 0, 0, 0},  {8000 + 3900, 2, 106, 0, 0, 8}, {8000 + 5000, 2, 0, 0, 0, 16},
        {8000 + 60000, 2, 0, 0, 0, 16},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(f.ms);
        const QMRCTitleFrame frame = TitleFrameAt(f.ms);
        EXPECT_EQ(f.stage, frame.stage);
        if (f.stage == 2) {
            EXPECT_EQ(f.top, frame.backgroundTop);
            EXPECT_EQ(f.darkness, frame.darkness);
            EXPECT_EQ(f.shade, frame.shade) << "sixteenths of black over the background";
            EXPECT_EQ(f.logo, frame.logoLevel);
        }
    }
}

// The title lasts as long as its opening music: each check while it plays keeps it, the first
// check after it has stopped ends it (once), and a click still ends it at any time.
TEST(TitleScreen, TheTitleEndsWithItsMusicOrAClick) {
    const UINT kEnded = WM_APP + 7;
    const struct {
        const char* what;
        std::vector<bool> playingAtChecks;
        bool click;
        int endsAtCheck;  // -1: not by a check
    } cases[] = {
        // Each title takes a while to make here: two cover the checks, the end and the click.
        {"music plays, then ends; a late click changes nothing", {true, true, false, false}, true, 2},
        {"a click while the music plays", {true, true}, true, -1},
        {"keys pressed while the music plays leave it", {true, true}, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HWND owner = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        HWND title = CreateTitleScreen(owner, kEnded);
        ASSERT_TRUE(title != nullptr);
        bool playing = true;
        WatchTitleMusic(title, [&] { return playing; });
        auto ends = [&] {
            int count = 0;
            MSG msg;
            while (PeekMessageA(&msg, owner, kEnded, kEnded, PM_REMOVE)) ++count;
            return count;
        };
        int endedAt = -1, endings = 0;
        for (size_t k = 0; k < c.playingAtChecks.size(); ++k) {
            // Only a left click or the music's end end the title; Enter, Escape and Space do not.
            for (WPARAM key : {VK_RETURN, VK_ESCAPE, VK_SPACE}) SendMessageA(title, WM_KEYDOWN, key, 0);
            playing = c.playingAtChecks[k];
            SendMessageA(title, WM_TIMER, kTitleMusicTimer, 0);
            const int now = ends();
            if (now && endedAt < 0) endedAt = static_cast<int>(k);
            endings += now;
        }
        EXPECT_EQ(c.endsAtCheck, endedAt);
        EXPECT_EQ(c.endsAtCheck >= 0 ? 1 : 0, endings) << "told once";
        if (c.click) {
            SendMessageA(title, WM_LBUTTONDOWN, MK_LBUTTON, 0);
            endings += ends();
            EXPECT_EQ(1, endings) << "told once in all";
        }
        DestroyWindow(title);
        DestroyWindow(owner);
    }
}

}  // namespace
