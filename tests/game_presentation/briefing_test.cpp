// The briefing pages: which parts a scenario shows, walking them forward and back, the
// conditions page with the heading of the sides, and the dialog's buttons.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "game/presentation/QMRCBriefingDialog.h"
#include "support/game_state_fixture.h"

namespace {

ScenarioHeader MakeHeader(int briefingDisplay, int orderDisplay, int briefingLines = 3) {
    ScenarioHeader h = {};
    std::strcpy(h.briefingHeadline, "海峡危機");
    std::string body;
    for (int i = 0; i < briefingLines; ++i) body += "briefing\n";
    std::strcpy(h.briefingBody, body.c_str());
    std::strcpy(h.orderName, "作戦指令");
    std::strcpy(h.orderBody, "order");
    std::strcpy(h.conditions, "win\nlose");
    std::strcpy(h.participants, "sides");
    h.briefingDisplay = static_cast<uint8_t>(briefingDisplay);
    h.orderDisplay = static_cast<uint8_t>(orderDisplay);
    return h;
}

struct Step {
    int part, page;
};

TEST(BriefingPages, ForwardAndBackThroughTheShownParts) {
    QMRCBriefingPages pages(MakeHeader(1, 1, 20), false, false);  // the briefing has two pages
    const Step forward[] = {{BriefingPart, 0}, {BriefingPart, 1}, {OrderPart, 0}, {ConditionsPart, 0}};
    for (const Step& s : forward) {
        EXPECT_EQ(s.part, pages.Part());
        EXPECT_EQ(s.page, pages.Page());
        if (s.part != ConditionsPart) { EXPECT_TRUE(pages.Next()); }
    }
    EXPECT_TRUE(pages.OnLastPage());
    EXPECT_FALSE(pages.Next());
    EXPECT_TRUE(pages.Back());
    EXPECT_EQ(OrderPart, pages.Part());
    EXPECT_TRUE(pages.Back());
    EXPECT_EQ(BriefingPart, pages.Part());
    EXPECT_EQ(1, pages.Page()) << "back into a part lands on its last page";
    EXPECT_TRUE(pages.Back());
    EXPECT_FALSE(pages.Back()) << "back from the first page leaves the screen";
}

TEST(BriefingPages, PartsSwitchedOffAndTheOrderSheet) {
    QMRCBriefingPages off(MakeHeader(0, 0), false, false);
    EXPECT_EQ(ConditionsPart, off.Part());
    EXPECT_TRUE(off.OnLastPage()) << "short conditions fit on one page";

    QMRCBriefingPages review(MakeHeader(1, 1), true, false);
    EXPECT_EQ(OrderPart, review.Part()) << "the order sheet leaves the briefing out";
    EXPECT_FALSE(review.Back());

    QMRCBriefingPages later(MakeHeader(1, 1), false, true);  // a later campaign map
    EXPECT_FALSE(later.BackOffered());
    EXPECT_TRUE(later.Next());
    EXPECT_TRUE(later.BackOffered());
    EXPECT_TRUE(later.Back());
    EXPECT_FALSE(later.BackOffered()) << "hidden again on returning to the first page";
}

TEST(BriefingPages, TheHeadingOfTheSidesIsNeverLeftAtThePageFoot) {
    const struct {
        int conditionLines;
        int headingPage, headingLine;
    } cases[] = {{0, 0, 0}, {13, 0, 14}, {14, 1, 0}, {15, 1, 0}, {16, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.conditionLines);
        std::string conditions;
        for (int i = 0; i < c.conditionLines; ++i) conditions += "c\n";
        const auto pages = PaginateConditions(conditions.c_str(), static_cast<int>(conditions.size()) + 1, "p1\np2",
                                              6);
        int page = -1, line = -1;
        for (size_t p = 0; p < pages.size(); ++p)
            for (size_t l = 0; l < pages[p].size(); ++l)
                if (pages[p][l].heading) page = static_cast<int>(p), line = static_cast<int>(l);
        EXPECT_EQ(c.headingPage, page);
        EXPECT_EQ(c.headingLine, line);
        EXPECT_EQ("p1", pages[page][line + 1].text) << "the sides follow their heading";
    }
}

class BriefingDialogTest : public LoadedGameTest {};

TEST_F(BriefingDialogTest, FinishStartsTheGameAndBackFromTheStartGoesBack) {
    const ScenarioHeader header = MakeHeader(1, 1);
    for (int finish : {1, 0}) {
        SCOPED_TRACE(finish);
        QMRCBriefingDialog briefing(nullptr, header, {}, 3, false, false);
        prompts.Push([&](const swCPromptRequest& p) {
            HWND d = p.dialog;
            auto shown = [&](int id) { return (GetWindowLongA(GetDlgItem(d, id), GWL_STYLE) & WS_VISIBLE) != 0; };
            EXPECT_TRUE(shown(BriefingNext));
            EXPECT_FALSE(shown(BriefingFinish));
            if (!finish) {
                SendMessageA(GetDlgItem(d, BriefingBack), BM_CLICK, 0, 0);
                return 0;
            }
            SendMessageA(GetDlgItem(d, BriefingNext), BM_CLICK, 0, 0);
            SendMessageA(GetDlgItem(d, BriefingNext), BM_CLICK, 0, 0);
            EXPECT_EQ(ConditionsPart, briefing.Pages().Part());
            EXPECT_TRUE(shown(BriefingFinish));
            EXPECT_FALSE(shown(BriefingNext));
            SendMessageA(GetDlgItem(d, BriefingFinish), BM_CLICK, 0, 0);
            return 1;
        });
        briefing.ShowModal();
        EXPECT_EQ(finish, briefing.result);
    }
}

}  // namespace

namespace {

TEST_F(BriefingDialogTest, EveryBundledScenarioHasItsTextsAndBothPictures) {
    for (const char* file : {"map\\strait_crisis.v2s", "map\\five_rivers.v2s", "map\\northern_front.v2s"}) {
        SCOPED_TRACE(file);
        Restart();
        LoadMap(file);
        EXPECT_TRUE(HasBriefingText(state->loadedGame.scenarioHeader));
        for (int p = 0; p < 2; ++p) {
            HBITMAP picture = MakePictureFromImage(state->loadedGame.pictures[p]);
            ASSERT_TRUE(picture != nullptr) << "picture " << p;
            BITMAP info;
            GetObjectA(picture, sizeof info, &info);
            EXPECT_EQ(216, info.bmWidth);
            EXPECT_EQ(160, info.bmHeight);
            DeleteObject(picture);
        }
    }
}

TEST(BriefingPictures, DamagedImagesAreRefused) {
    std::vector<uint8_t> image(54 + 4 * 4 * 3, 0);
    image[0] = 'B';
    image[1] = 'M';
    image[10] = 54;
    image[14] = 40;
    image[18] = 4;      // 4 x 4
    image[22] = 4;
    image[26] = 1;
    image[28] = 24;
    EXPECT_TRUE(MakePictureFromImage(image) != nullptr);
    std::vector<uint8_t> cut(image.begin(), image.end() - 10);  // rows past its end
    EXPECT_EQ(nullptr, MakePictureFromImage(cut));
    std::vector<uint8_t> huge = image;
    huge[19] = 0x7F;  // 32516 pixels wide
    EXPECT_EQ(nullptr, MakePictureFromImage(huge));
    EXPECT_EQ(nullptr, MakePictureFromImage({}));
}

}  // namespace
