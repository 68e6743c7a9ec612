// The briefing pages: which parts a scenario shows, walking them forward and back, the
// conditions page with the heading of the sides, and the dialog's buttons.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "game/pictures/QMRCGamePictures.h"
#include "game/presentation/QMRCBriefingBitmapWindow.h"
#include "game/presentation/QMRCBriefingDialog.h"
#include "game/presentation/QMRCBriefingPages.h"
#include "photo_images.h"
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

// What the briefing asked of the program: the page sounds and the map settings.
struct FakeBriefingHost : QMRCBriefingHost {
    void PlayPageSound(int slot) override { sounds.push_back(slot); }
    bool OffersMapSettings() const override { return offers; }
    void RunMapSettings(swCWindow* briefing) override {
        ++settingsRuns;
        EXPECT_TRUE(briefing && IsWindow(briefing->hwnd)) << "opened over the briefing";
    }
    std::vector<int> sounds;
    int settingsRuns = 0;
    bool offers = true;
};

bool Visible(HWND window) { return window && (GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) != 0; }
bool Shown(HWND dialog, int id) { return Visible(GetDlgItem(dialog, id)); }
void Click(HWND dialog, int id) { SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

// A scrolling part keeps its first page as paged and runs on in 74-byte lines; it is one
// page to walk through.
TEST(BriefingPages, AScrollingPartRunsOnInContinuationLines) {
    std::string twenty;
    for (int i = 0; i < 20; ++i) twenty += "line\n";
    const std::string paragraph = std::string(50 * 8 + 48 * 7, 'a') + std::string(74 * 2 + 1, 'b');
    const struct {
        const char* what;
        int display;
        std::string body;
        int pages;
        int continuation[2];  // briefing (15 lines a page), order (14)
    } cases[] = {
        {"fits on its first page", 2, "short\nbody", 1, {0, 0}},
        {"twenty lines", 2, twenty, 1, {5, 6}},
        {"one long paragraph", 2, paragraph, 1, {3, 1}},
        {"paged, not cut", 1, twenty, 2, {0, 0}},
    };
    for (const auto& c : cases) {
        for (int part : {BriefingPart, OrderPart}) {
            SCOPED_TRACE(testing::Message() << c.what << " / part " << part);
            ScenarioHeader h = MakeHeader(part == BriefingPart ? c.display : 0, part == OrderPart ? c.display : 0);
            std::strcpy(part == BriefingPart ? h.briefingBody : h.orderBody, c.body.c_str());
            QMRCBriefingPages pages(h, false, false);
            ASSERT_EQ(part, pages.Part());
            EXPECT_EQ(c.display == 2, pages.ScrollDisplay(part));
            EXPECT_EQ(c.pages, pages.PageCount(part));
            EXPECT_EQ(c.continuation[part], pages.Continuation(part).lines);
            if (c.continuation[part] == 0) { EXPECT_EQ(-1, pages.Continuation(part).start); }
            EXPECT_TRUE(pages.Next());
            if (c.pages == 1) { EXPECT_EQ(ConditionsPart, pages.Part()) << "Next leaves a scrolling part at once"; }
        }
    }
}

TEST(BriefingViewport, PicturesAreFittedIntoTheirBox) {
    const struct {
        int w, h;
        RECT at;
    } cases[] = {
        {216, 160, {0, 0, 216, 160}},  {100, 80, {58, 40, 158, 120}},  // small: unscaled, centred
        {300, 100, {0, 44, 216, 116}},                                // wide: 216 x 72
        {100, 320, {83, 0, 133, 160}},                                // tall: at the box's top
        {432, 640, {54, 0, 162, 160}},                                // wide and tall: by the height
        {0, 10, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const RECT r = FitPhotoIntoBox(c.w, c.h);
        EXPECT_EQ(c.at.left, r.left) << c.w << "x" << c.h;
        EXPECT_EQ(c.at.top, r.top) << c.w << "x" << c.h;
        EXPECT_EQ(c.at.right, r.right) << c.w << "x" << c.h;
        EXPECT_EQ(c.at.bottom, r.bottom) << c.w << "x" << c.h;
    }
}

TEST(BriefingViewport, ScrollRequestsMoveWithinTheRange) {
    const struct {
        int code, position, track, expected;
    } cases[] = {
        {SB_PAGEDOWN, 0, 0, 247}, {SB_PAGEUP, 500, 0, 253}, {SB_LINEDOWN, 0, 0, 12}, {SB_LINEUP, 5, 0, 0},
        {SB_THUMBTRACK, 0, 900, 670}, {SB_THUMBPOSITION, 0, 300, 300}, {SB_PAGEDOWN, 600, 0, 670},
        {SB_ENDSCROLL, 40, 0, 40},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, ScrollPositionAfter(c.code, c.position, c.track, 0, 999, 330)) << c.code << "@" << c.position;
}

TEST(BriefingOverview, ScaleMarkersAndBlink) {
    const struct {
        int w, h, e, m;
    } scales[] = {{96, 96, 2, 1}, {97, 40, 1, 1}, {100, 100, 1, 1}, {128, 128, 1, 1}, {200, 150, 1, 2}, {40, 129, 1, 2}};
    for (const auto& s : scales) {
        const QMRCOverviewScale scale = OverviewScaleFor(s.w, s.h);
        EXPECT_EQ(s.e, scale.e) << s.w << "x" << s.h;
        EXPECT_EQ(s.m, scale.m) << s.w << "x" << s.h;
    }
    const struct {
        HexPos hex;
        QMRCOverviewScale scale;
        int w, h;
        POINT at;
    } markers[] = {
        {{0, 0}, {2, 1}, 80, 60, {0, 0}},       {{10, 5}, {2, 1}, 80, 60, {18, 8}},
        {{39, 29}, {2, 1}, 80, 60, {76, 56}},   {{199, 149}, {1, 2}, 100, 75, {97, 72}},
        {{250, 10}, {1, 2}, 100, 75, {97, 3}},  // off the overview: kept inside it
    };
    for (const auto& c : markers) {
        const POINT at = OverviewMarkerAt(c.hex, c.scale, c.w, c.h);
        EXPECT_EQ(c.at.x, at.x) << c.hex.column << "," << c.hex.row;
        EXPECT_EQ(c.at.y, at.y) << c.hex.column << "," << c.hex.row;
    }
    const struct {
        int counter, grey;
    } blink[] = {{0, 255}, {6, 165}, {12, 75}, {13, 90}, {24, 255}, {25, 255}, {37, 75}};
    for (const auto& b : blink) EXPECT_EQ(b.grey, BriefingBlinkGrey(b.counter)) << b.counter;
}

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
        FakeBriefingHost host;
        QMRCBriefingDialog briefing(nullptr, host, header, {}, 3, false, false);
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
        EXPECT_EQ(finish ? (std::vector<int>{10, 10, 11}) : (std::vector<int>{10}), host.sounds)
            << "page turns sound, finishing has its own";
    }
}

// Escape is none of the briefing's commands: before play it would go back to the choice of
// game and drop the map settings changed on the last page. Enter starts the game before play
// and does nothing on the order sheet; the close box and a right click still decline.
TEST_F(BriefingDialogTest, EscapeLeavesTheBriefingOpenAndEnterStartsOnlyBeforePlay) {
    for (bool review : {false, true}) {
        SCOPED_TRACE(review);
        FakeBriefingHost host;
        QMRCBriefingDialog briefing(nullptr, host, MakeHeader(1, 1), {}, 3, review, false);
        int afterEscape = -1, afterEnter = -1;
        prompts.Push([&](const swCPromptRequest& p) {
            HWND d = p.dialog;
            while (Shown(d, BriefingNext)) Click(d, BriefingNext);
            Click(d, BriefingMapSettings);
            briefing.result = 5;  // not ended yet
            SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
            afterEscape = briefing.result;
            SendMessageA(d, WM_COMMAND, IDOK, 0);
            afterEnter = briefing.result;
            if (review) SendMessageA(d, WM_RBUTTONUP, 0, 0);
            return briefing.result;
        });
        briefing.ShowModal();
        EXPECT_EQ(5, afterEscape);
        EXPECT_EQ(review ? 5 : 1, afterEnter);
        EXPECT_EQ(review ? 0 : 1, briefing.result);
    }
}

// Before play the last page offers the map's settings beside the finish button; the order
// sheet during play and a program that offers none never show it.
TEST_F(BriefingDialogTest, TheMapSettingsAreOfferedBesideFinishBeforePlay) {
    const struct {
        bool review, offers;
        bool shown;
    } cases[] = {{false, true, true}, {true, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.review << c.offers);
        FakeBriefingHost host;
        host.offers = c.offers;
        QMRCBriefingDialog briefing(nullptr, host, MakeHeader(1, 1), {}, 3, c.review, false);
        prompts.Push([&](const swCPromptRequest& p) {
            HWND d = p.dialog;
            EXPECT_FALSE(Shown(d, BriefingMapSettings)) << "not before the last page";
            while (Shown(d, BriefingNext)) Click(d, BriefingNext);
            EXPECT_EQ(c.shown, Shown(d, BriefingMapSettings));
            Click(d, BriefingMapSettings);
            EXPECT_EQ(c.shown ? 1 : 0, host.settingsRuns);
            EXPECT_TRUE(IsWindow(d)) << "the briefing stays open after the settings";
            Click(d, BriefingBack);
            EXPECT_FALSE(Shown(d, BriefingMapSettings)) << "hidden again off the last page";
            SendMessageA(d, WM_RBUTTONUP, 0, 0);
            return 0;
        });
        briefing.ShowModal();
    }
}

// The order's page: the overview stands at the lower left beside the text, the objectives'
// markers blink while the page is shown, and the goals carry a white frame.
TEST_F(BriefingDialogTest, TheOrdersOverviewStandsBesideTheTextAndItsObjectivesBlink) {
    MakePlainMap(40, 30);  // chips of 2 pixels: an overview of 80 x 60
    MapLabelRecord label = {};
    std::strcpy(label.text, "target");
    label.column = 10;
    label.row = 5;
    label.objective = 1;
    ASSERT_GE(state->mapContents.planes.AddMapLabel(label), 0);
    FakeBriefingHost host;
    QMRCBriefingDialog briefing(nullptr, host, MakeHeader(1, 1), {}, 3, false, false);
    prompts.Push([&](const swCPromptRequest& p) {
        HWND d = p.dialog;
        EXPECT_FALSE(briefing.Blinking()) << "nothing blinks on the briefing's page";
        Click(d, BriefingNext);
        EXPECT_EQ(OrderPart, briefing.Pages().Part());
        EXPECT_TRUE(briefing.Blinking());
        EXPECT_EQ(25 + (192 - 80) / 2, briefing.OverviewPosition().x);
        EXPECT_EQ(273 + (192 - 60) / 2, briefing.OverviewPosition().y);
        EXPECT_LE(briefing.OverviewPosition().x + 80, 233) << "left of the text's second column";
        EXPECT_EQ(1u, briefing.Markers().size());
        if (!briefing.Markers().empty()) {
            EXPECT_EQ(18, briefing.Markers()[0].x);
            EXPECT_EQ(8, briefing.Markers()[0].y);
        }
        std::vector<COLORREF> seen;
        for (int tick = 0; tick < 13; ++tick) {
            SendMessageA(d, WM_TIMER, QMRCBriefingDialog::BlinkTimer, 0);
            HDC dc = CreateCompatibleDC(nullptr);
            HGDIOBJ old = SelectObject(dc, briefing.Overview());
            seen.push_back(GetPixel(dc, 20, 10));
            SelectObject(dc, old);
            DeleteDC(dc);
        }
        EXPECT_EQ(13, briefing.BlinkCounter());
        EXPECT_EQ(RGB(255, 255, 255), seen.front());
        EXPECT_EQ(RGB(75, 75, 75), seen.back()) << "the marker darkens over the blink";
        Click(d, BriefingNext);
        EXPECT_FALSE(briefing.Blinking()) << "the blink stops with the order's page";
        Click(d, BriefingBack);
        EXPECT_TRUE(briefing.Blinking());
        SendMessageA(d, WM_RBUTTONUP, 0, 0);
        return 0;
    });
    briefing.ShowModal();
}

// The overview shows a river hex as its river, as the map does, not as the land under it.
TEST_F(BriefingDialogTest, TheOverviewShowsRivers) {
    MakePlainMap(40, 30);
    state->mapContents.planes.Cell(5, 5)->river = 0x09;  // two river sides, a plain river
    const LandRecord* river = state->FindLand(state->GetSpecialLands().river);
    const LandRecord* plain = state->FindLand(1);
    swCBitmap* chips = pictures->sharedBitmaps[QMRCGamePictures::Overview2].get();
    ASSERT_TRUE(river && plain && chips && chips->Handle());
    ASSERT_NE(river->image, plain->image);
    auto pixel = [](HBITMAP bitmap, int x, int y) {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap);
        const COLORREF colour = GetPixel(dc, x, y);
        SelectObject(dc, old);
        DeleteDC(dc);
        return colour;
    };
    FakeBriefingHost host;
    QMRCBriefingDialog briefing(nullptr, host, MakeHeader(0, 1), {}, 3, false, false);  // opens on the orders
    ASSERT_NE(pixel(chips->Handle(), river->image * 2, 0), pixel(chips->Handle(), plain->image * 2, 0));
    prompts.Push([&](const swCPromptRequest& p) {
        EXPECT_EQ(pixel(chips->Handle(), river->image * 2, 0), pixel(briefing.Overview(), 10, 10));
        EXPECT_EQ(pixel(chips->Handle(), plain->image * 2, 0), pixel(briefing.Overview(), 12, 10));
        SendMessageA(p.dialog, WM_RBUTTONUP, 0, 0);
        return 0;
    });
    briefing.ShowModal();
}

// A part set to scroll shows its text in the viewport, scrolled by its bar.
TEST_F(BriefingDialogTest, AScrollingPartShowsInTheViewport) {
    ScenarioHeader h = MakeHeader(2, 1, 40);  // 15 lines on the first page, 25 run on
    FakeBriefingHost host;
    QMRCBriefingDialog briefing(nullptr, host, h, {}, 3, false, false);
    prompts.Push([&](const swCPromptRequest& p) {
        HWND d = p.dialog;
        QMRCBriefingBitmapWindow* viewport = briefing.Viewport();
        EXPECT_TRUE(viewport && Visible(viewport->hwnd));
        if (!viewport) return 0;
        SCROLLINFO info = {sizeof info, SIF_ALL};
        GetScrollInfo(viewport->hwnd, SB_VERT, &info);
        EXPECT_EQ(0, info.nMin);
        EXPECT_EQ(20 * 25 + 350 - 1, info.nMax);
        EXPECT_EQ(330u, info.nPage);
        SendMessageA(viewport->hwnd, WM_VSCROLL, SB_PAGEDOWN, 0);
        EXPECT_EQ(247, viewport->ScrollPosition());
        Click(d, BriefingNext);
        EXPECT_EQ(OrderPart, briefing.Pages().Part()) << "one page: Next leaves it";
        EXPECT_FALSE(Visible(viewport->hwnd)) << "the paged order hides the viewport";
        Click(d, BriefingBack);
        EXPECT_TRUE(Visible(viewport->hwnd));
        EXPECT_EQ(0, viewport->ScrollPosition()) << "back at the top";
        SendMessageA(d, WM_RBUTTONUP, 0, 0);
        return 0;
    });
    briefing.ShowModal();
}

// The briefing's photo is the scenario's first picture in any depth the editor takes, here
// 32 bits a pixel, centred at its own size in the box from (18, 289).
TEST_F(BriefingDialogTest, AThirtyTwoBitPhotoIsShownOnTheBriefingPage) {
    const COLORREF red = RGB(255, 0, 0);
    FakeBriefingHost host;
    QMRCBriefingDialog briefing(nullptr, host, MakeHeader(1, 1), PhotoOfDepth(4, 2, red, 32), 3, false, false);
    prompts.Push([&](const swCPromptRequest& p) {
        EXPECT_EQ(BriefingPart, briefing.Pages().Part());
        EXPECT_EQ(red, briefing.CanvasPixel(18 + 106, 289 + 79));
        EXPECT_EQ(red, briefing.CanvasPixel(18 + 109, 289 + 80));
        SendMessageA(p.dialog, WM_RBUTTONUP, 0, 0);
        return 0;
    });
    briefing.ShowModal();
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
            std::unique_ptr<swCBitmap> picture(QMRCGamePictures::MakeBriefingBitmap(state->loadedGame.pictures[p]));
            ASSERT_TRUE(picture != nullptr) << "picture " << p;
            BITMAP info;
            GetObjectA(picture->Handle(), sizeof info, &info);
            EXPECT_EQ(216, info.bmWidth);
            EXPECT_EQ(160, info.bmHeight);
        }
    }
}

// A line of a bundled text never opens with a full stop or a comma: the line before it is
// exactly full, and the reader would find the punctuation cut off from its sentence.
TEST_F(BriefingDialogTest, NoBundledLineStartsWithPunctuation) {
    auto opensWithPunctuation = [](const std::string& line) {
        return line.compare(0, 2, "\x81\x42") == 0 || line.compare(0, 2, "\x81\x41") == 0;  // "。" "、"
    };
    for (const char* file : {"map\\strait_crisis.v2s", "map\\five_rivers.v2s", "map\\northern_front.v2s",
                             "map\\ridge_skirmish.v2s", "map\\river_crossing.v2s"}) {
        Restart();
        LoadMap(file);
        const QMRCBriefingPages pages(state->loadedGame.scenarioHeader, false, false);
        const ScenarioHeader& h = pages.Header();
        const struct {
            const char* name;
            const char* text;
            int length;
            int part;
            const QMRCPageLayout& layout;
        } texts[] = {
            {"briefing", h.briefingBody, sizeof h.briefingBody, BriefingPart, kNewsPage},
            {"order", h.orderBody, sizeof h.orderBody, OrderPart, kOrderPage},
        };
        for (const auto& t : texts) {
            std::vector<std::string> lines;
            const std::vector<int>& starts = t.part == BriefingPart ? pages.BriefingPages() : pages.OrderPages();
            for (size_t p = 0; p < starts.size() && !(p > 0 && pages.ScrollDisplay(t.part)); ++p)
                for (const std::string& line : PageLines(t.text, t.length, starts[p], t.layout)) lines.push_back(line);
            if (pages.ScrollDisplay(t.part) && pages.Continuation(t.part).start >= 0)
                for (const std::string& line : ContinuationLines(t.text, t.length, pages.Continuation(t.part).start))
                    lines.push_back(line);
            for (size_t i = 0; i < lines.size(); ++i)
                EXPECT_FALSE(opensWithPunctuation(lines[i])) << file << ", " << t.name << " line " << i + 1;
        }
        std::string ending(h.endingBody, strnlen(h.endingBody, sizeof h.endingBody));
        for (int start : PaginateEnding(ending.c_str(), static_cast<int>(ending.size())))
            for (const std::string& line : PageLines(ending.c_str(), static_cast<int>(ending.size()), start, kNewsPage))
                EXPECT_FALSE(opensWithPunctuation(line)) << file << ", ending";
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
    auto made = [](const std::vector<uint8_t>& bytes) {
        return std::unique_ptr<swCBitmap>(QMRCGamePictures::MakeBriefingBitmap(bytes)) != nullptr;
    };
    EXPECT_TRUE(made(image));
    std::vector<uint8_t> cut(image.begin(), image.end() - 10);  // rows past its end
    EXPECT_FALSE(made(cut));
    std::vector<uint8_t> huge = image;
    huge[19] = 0x7F;  // 32516 pixels wide
    EXPECT_FALSE(made(huge));
    EXPECT_FALSE(made({}));
}

}  // namespace
