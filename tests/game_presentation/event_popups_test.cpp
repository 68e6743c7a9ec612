// The event popups: what the message popup writes for each kind, what a building notice's
// gauge shows for each family and rule, the gauge's run, and the popups' own clicks and
// timers answered through the prompt seam.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <functional>
#include <vector>

#include "game/presentation/QMRCEventPopups.h"
#include "game/presentation/QMRCOpeningMovie.h"
#include "support/game_state_fixture.h"

namespace {

const int kOccupation = 3, kDestruction = 12, kRepair = 1, kReinforcement = 27;

void Pump() {
    MSG msg;
    for (int i = 0; i < 1000 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

class EventPopupTest : public LoadedGameTest {
protected:
    void SetUp() override {
        LoadedGameTest::SetUp();
        LoadMap("map\\bay32.v2m");
        capital = FindLandOfKind(LandKindCapital);
        pillbox = state->GetSpecialLands().pillbox;
        bridge = FindLandOfKind(LandKindTemporaryBridge);
        ASSERT_EQ(31, capital) << "building types start at 31 with the capital";
        ASSERT_GT(pillbox, 0);
        ASSERT_GT(bridge, 0);
    }
    int capital = -1, pillbox = -1, bridge = -1;
};

TEST(GaugeRun, StepsOneAtATimeTowardTheEndAndJumpsOnRequest) {
    const struct {
        int start, final;
        std::vector<int> firstSteps;
        int stepsToEnd;
    } cases[] = {
        {60, 30, {59, 58, 57}, 30},
        {40, 43, {41, 42, 43}, 3},
        {50, 50, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " -> " << c.final);
        QMRCGaugeRun run(c.start, c.final);
        EXPECT_EQ(c.start, run.Shown());
        std::vector<int> seen;
        int steps = 0;
        while (!run.Done()) {
            run.Step();
            if (seen.size() < 3) seen.push_back(run.Shown());
            ASSERT_LE(++steps, 200);
        }
        EXPECT_EQ(c.firstSteps, seen);
        EXPECT_EQ(c.stepsToEnd, steps);
        EXPECT_TRUE(run.Step()) << "a finished run stays at its end";
        EXPECT_EQ(c.final, run.Shown());
        QMRCGaugeRun jumped(c.start, c.final);
        jumped.Jump();
        EXPECT_TRUE(jumped.Done());
    }
}

// The gauge wears the colour of the building's owner before the event (its owner byte,
// side + 1); a pillbox or bridge has no owner, and without capture durability the taker's
// full bar shows.
TEST_F(EventPopupTest, BuildingNoticesShowTheRightPictureAndGauge) {
    const struct {
        const char* name;
        int historyKind, landType, after, before, ownerBefore;
        bool captureRule, reinforceRule;
        QMRCNoticeFamily family;
        int cell, row, start, final, fullWidthValue;
    } cases[] = {
        // The capital: durability 200 (250 reinforced), capture durability 40.
        {"occupation wears the capture durability down", kOccupation, 31, 25, 40, 2, true, false, NoticeOccupation, 0,
         2, 40, 25, 40},
        {"occupation of a building nobody owned", kOccupation, 31, 25, 40, 0, true, false, NoticeOccupation, 0, 0, 40,
         25, 40},
        {"occupation without capture durability is a full bar of the taker", kOccupation, 31, 0, 0, 2, false, false,
         NoticeOccupation, 0, 3, 1, 1, 1},
        {"destruction in percent of the durability", kDestruction, 31, 60, 120, 5, true, false, NoticeDestruction, 0, 5,
         60, 30, 100},
        {"with reinforcement the reinforced maximum counts", kDestruction, 31, 125, 250, 8, true, true,
         NoticeDestruction, 0, 8, 100, 50, 100},
        {"a repair within one percent does not animate", kRepair, 31, 121, 120, 0, true, false, NoticeRepair, 0, 0, 60,
         60, 100},
        {"a large city reinforced", kReinforcement, 32, 200, 160, 1, true, true, NoticeReinforcement, 1, 1, 80, 100,
         100},
        {"an owner byte past the countries is no owner", kDestruction, 31, 60, 120, 9, true, false, NoticeDestruction,
         0, 0, 60, 30, 100},
        {"a land that is no building stands for a pillbox", kDestruction, 1, 30, 60, 3, true, false, NoticeDestruction,
         19, 0, 100, 50, 100},
        {"a temporary bridge has its own cell", kDestruction, 53, 0, 40, 0, true, false, NoticeDestruction, 18, 0, 66,
         0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state->activeRules.Set(RuleSwitchId::CaptureDurability, c.captureRule ? 1 : 0);
        state->activeRules.Set(RuleSwitchId::Reinforce, c.reinforceRule ? 1 : 0);
        QMRCNoticeLook look;
        ASSERT_TRUE(DescribeBuildingNotice(*state, c.historyKind, c.landType, c.after, c.before, c.ownerBefore, 2, look));
        EXPECT_EQ(c.family, look.family);
        EXPECT_EQ(c.cell, look.cell);
        EXPECT_EQ(c.row, look.gaugeRow);
        EXPECT_EQ(c.start, look.start);
        EXPECT_EQ(c.final, look.final);
        EXPECT_EQ(128, look.BarWidth(c.fullWidthValue));
        EXPECT_EQ(0, look.BarWidth(0));
    }
    QMRCNoticeLook look;
    EXPECT_FALSE(DescribeBuildingNotice(*state, 99, 31, 0, 0, 0, 0, look)) << "no notice for other history kinds";
}

TEST_F(EventPopupTest, NoticeGaugesSurviveEmptyMaxima) {
    // A land whose maxima are zero gives an empty gauge, not a division by zero.
    state->activeRules.Set(RuleSwitchId::Reinforce, 0);
    QMRCNoticeLook look;
    ASSERT_TRUE(DescribeBuildingNotice(*state, kOccupation, 1, 0, 5, 0, 0, look));
    state->activeRules.Set(RuleSwitchId::CaptureDurability, 1);
    ASSERT_TRUE(DescribeBuildingNotice(*state, kOccupation, 1, 0, 5, 0, 0, look));
    EXPECT_EQ(0, look.full);
    EXPECT_EQ(0, look.BarWidth(5));
    EXPECT_EQ(3, look.cell) << "a type below the buildings shows the fallback cell";
}

TEST_F(EventPopupTest, MessageTextsFollowTheKind) {
    TroopRecord* troop = state->GetTroop(0, 0);
    ASSERT_TRUE(troop != nullptr);
    std::strcpy(troop->name, "TestTroop");
    std::strcpy(state->GetCountry(0).name, "Alpha");
    std::strcpy(state->GetCountry(3).name, "Delta");
    const struct {
        int kind, value1, value2;
        const char* line1;
        const char* line2;
        int left;
        bool icon;
    } cases[] = {
        {0, 0, 0, "燃料切れで墜落しました。", "TestTroop", 48, true},
        {2, 0, 0, "民間人を目標地点に輸送しました。", "TestTroop", 46, true},
        {3, 0, 0, "民間人を目標地点に輸送しました。", "TestTroop", 46, true},
        {13, 0, 3, "Alpha陣営が", "Delta陣営領に進入しました。", 12, false},
        {14, 3, 0, "Delta陣営のミサイルが", "Alpha陣営領に着弾しました。", 12, false},
        {16, 0, 0, "機雷原に進入しました。", "TestTroop", 46, true},
        {17, 0, 0, "", "", 46, true},
        {-1, 0, 0, "", "", 46, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const QMRCEventMessageText text = EventMessageText(*state, c.kind, c.value1, c.value2);
        EXPECT_EQ(c.line1, text.line1);
        EXPECT_EQ(c.line2, text.line2);
        EXPECT_EQ(c.left, text.left);
        EXPECT_EQ(c.icon, text.troopIcon);
    }
    EXPECT_EQ("陣営が", EventMessageText(*state, 13, 9, -1).line1) << "a country out of range has no name";
}

TEST_F(EventPopupTest, TheMessagePopupClosesAtAClick) {
    for (UINT click : {WM_LBUTTONDOWN, WM_RBUTTONDOWN}) {
        SCOPED_TRACE(click);
        QMRCEventMessageDialog popup(nullptr, 1, 0, 0);
        bool closedByClick = false;
        prompts.Push([&](const swCPromptRequest& p) {
            RECT client;
            GetClientRect(p.dialog, &client);
            EXPECT_EQ(284, client.right);
            EXPECT_EQ(56, client.bottom);
            EXPECT_TRUE(popup.TimerArmed(kPopupCloseTimer));
            EXPECT_EQ(-1, popup.ClosedWith());
            SendMessageA(p.dialog, click, 0, MAKELPARAM(5, 5));
            closedByClick = popup.ClosedWith() == 1;
            return 0;
        });
        EXPECT_TRUE(popup.HasPicture());
        ASSERT_TRUE(popup.ShowModal());
        EXPECT_TRUE(closedByClick);
    }
}

TEST_F(EventPopupTest, TheMessagePopupClosesByItselfAfterThreeSeconds) {
    QMRCEventMessageDialog popup(nullptr, 13, 0, 1);
    DWORD openFor = 0;
    prompts.Push([&](const swCPromptRequest& p) {
        const DWORD start = GetTickCount();
        // Waits for the popup's own timer to close it (or gives up after 10 s).
        while (popup.ClosedWith() < 0 && GetTickCount() - start < 10000) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            Pump();
        }
        openFor = GetTickCount() - start;
        return 0;
    });
    popup.ShowModal();
    EXPECT_GE(openFor, 2500u);
    EXPECT_LT(openFor, 6000u);
    EXPECT_EQ(1, popup.ClosedWith()) << "closed by its timer";
}

TEST_F(EventPopupTest, AClickDuringTheGaugeRunJumpsToTheEndAndASecondCloses) {
    state->activeRules.Set(RuleSwitchId::Reinforce, 0);
    QMRCNoticeLook look;
    ASSERT_TRUE(DescribeBuildingNotice(*state, kDestruction, 31, 60, 120, 0, 0, look));
    QMRCEventNoticePopup popup(nullptr, look);
    std::vector<int> shown;
    bool openAfterFirstClick = false, closedAfterSecond = false;
    prompts.Push([&](const swCPromptRequest& p) {
        RECT client;
        GetClientRect(p.dialog, &client);
        EXPECT_EQ(224, client.right);
        EXPECT_EQ(168, client.bottom);
        EXPECT_TRUE(popup.TimerArmed(kPopupAnimationTimer));
        EXPECT_FALSE(popup.TimerArmed(kPopupCloseTimer));
        for (int i = 0; i < 3; ++i) {
            SendMessageA(p.dialog, WM_TIMER, kPopupAnimationTimer, 0);
            shown.push_back(popup.ShownValue());
        }
        SendMessageA(p.dialog, WM_LBUTTONDOWN, 0, 0);
        openAfterFirstClick = popup.ClosedWith() < 0;
        EXPECT_EQ(30, popup.ShownValue());
        EXPECT_TRUE(popup.TimerArmed(kPopupCloseTimer));
        EXPECT_FALSE(popup.TimerArmed(kPopupAnimationTimer));
        SendMessageA(p.dialog, WM_LBUTTONDOWN, 0, 0);
        closedAfterSecond = popup.ClosedWith() == 1;
        return 0;
    });
    popup.ShowModal();
    EXPECT_EQ((std::vector<int>{59, 58, 57}), shown);
    EXPECT_TRUE(openAfterFirstClick);
    EXPECT_TRUE(closedAfterSecond);
}

TEST_F(EventPopupTest, AnUnchangedGaugeHoldsAtOnceAndTheHoldTimerCloses) {
    QMRCNoticeLook look;
    ASSERT_TRUE(DescribeBuildingNotice(*state, kRepair, 31, 121, 120, 0, 0, look));
    QMRCEventNoticePopup popup(nullptr, look);
    bool closed = false;
    prompts.Push([&](const swCPromptRequest& p) {
        EXPECT_FALSE(popup.TimerArmed(kPopupAnimationTimer));
        EXPECT_TRUE(popup.TimerArmed(kPopupCloseTimer));
        EXPECT_EQ(-1, popup.ClosedWith());
        SendMessageA(p.dialog, WM_TIMER, kPopupCloseTimer, 0);
        closed = popup.ClosedWith() == 1;
        return 0;
    });
    popup.ShowModal();
    EXPECT_TRUE(closed);
}

TEST_F(EventPopupTest, TheGameEndNoticeWaitsForTheFanfare) {
    bool playing = true;
    QMRCGameEndNotice notice(nullptr, 0, 3, [&playing]() { return playing; });
    std::vector<bool> openAfter;
    prompts.Push([&](const swCPromptRequest& p) {
        RECT client;
        GetClientRect(p.dialog, &client);
        EXPECT_EQ(336, client.right);
        EXPECT_EQ(268, client.bottom);
        EXPECT_TRUE(notice.TimerArmed(kPopupCloseTimer));
        SendMessageA(p.dialog, WM_TIMER, kPopupCloseTimer, 0);  // the least time is up
        EXPECT_TRUE(notice.TimerArmed(kPopupAnimationTimer));
        SendMessageA(p.dialog, WM_TIMER, kPopupAnimationTimer, 0);
        openAfter.push_back(notice.ClosedWith() < 0);  // the fanfare still plays
        playing = false;
        SendMessageA(p.dialog, WM_TIMER, kPopupAnimationTimer, 0);
        openAfter.push_back(notice.ClosedWith() < 0);
        return 0;
    });
    notice.ShowModal();
    EXPECT_EQ((std::vector<bool>{true, false}), openAfter);
    EXPECT_EQ(1, notice.ClosedWith());
    EXPECT_STREQ("が降伏しました。", QMRCGameEndNotice::ReasonText(3));
    EXPECT_STREQ("", QMRCGameEndNotice::ReasonText(8));
}

}  // namespace

namespace {

class OpeningMovieTest : public LoadedGameTest {};

TEST_F(OpeningMovieTest, NoNameOrNoFileIsSkippedWithoutAWord) {
    // A prompt here (an error box) would fail the test: nothing may be asked.
    EXPECT_EQ(-1, PlayOpeningMovie(nullptr, 0, 0, nullptr));
    EXPECT_EQ(-1, PlayOpeningMovie(nullptr, 0, 0, ""));
    EXPECT_FALSE(PlayOpeningMovieIfPresent(nullptr)) << "the bundled game folder has no movie";
    EXPECT_TRUE(prompts.Prompts().empty());
}

}  // namespace

// The map behind a popup takes no input (no hover information, no scrolling by the arrow
// keys) while the popup is up; afterwards it is as it was.
TEST_F(EventPopupTest, TheMapTakesNoInputWhileAPopupIsUp) {
    QMRCNoticeLook look;
    ASSERT_TRUE(DescribeBuildingNotice(*state, kDestruction, capital, 60, 120, 0, 0, look));
    // Each popup is run on the stack, as the rules run them.
    const struct {
        const char* name;
        std::function<void()> run;
    } popups[] = {
        {"message", [] { QMRCEventMessageDialog(nullptr, 1, 0, 0).ShowModal(); }},
        {"building notice", [&look] { QMRCEventNoticePopup(nullptr, look).ShowModal(); }},
        {"game end", [] { QMRCGameEndNotice(nullptr, 0, 1, nullptr).ShowModal(); }},
    };
    for (const auto& popup : popups) {
        for (const bool before : {true, false}) {
            SCOPED_TRACE(testing::Message() << popup.name << (before ? ", input on before" : ", input off before"));
            state->inputAllowed = before;
            bool seen = false;
            prompts.Push([&](const swCPromptRequest&) {
                seen = true;
                EXPECT_FALSE(state->inputAllowed) << "the arrow keys would scroll the map behind";
                return 0;
            });
            popup.run();
            EXPECT_TRUE(seen);
            EXPECT_EQ(before, state->inputAllowed.load()) << "the map's input is not put back";
            state->inputAllowed = true;
        }
    }
}
