// The ending's newspaper page: paging through a long ending, an empty ending, and leaving it.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "game/presentation/QMRCDataPicture.h"
#include "game/presentation/QMRCGameEndNewsDialog.h"
#include "photo_images.h"
#include "support/game_state_fixture.h"

namespace {

bool Shown(HWND dialog, int id) { return (GetWindowLongA(GetDlgItem(dialog, id), GWL_STYLE) & WS_VISIBLE) != 0; }

void Click(HWND dialog, int id) {
    ASSERT_TRUE(Shown(dialog, id)) << "button " << id << " is hidden";
    SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

class GameEndNewsTest : public LoadedGameTest {
protected:
    ScenarioHeader header = {};
};

TEST_F(GameEndNewsTest, ALongEndingIsReadPageByPage) {
    std::strcpy(header.endingHeadline, "海峡の平和");
    std::string body;
    for (int i = 0; i < 40; ++i) body += "line\n";  // 15 + 15 + 10 lines
    std::strcpy(header.endingBody, body.c_str());
    QMRCGameEndNewsDialog news(nullptr, header, {});
    EXPECT_EQ(3, news.PageCount());
    prompts.Push([&](const swCPromptRequest& p) {
        HWND d = p.dialog;
        EXPECT_FALSE(Shown(d, NewsBack));
        EXPECT_FALSE(Shown(d, NewsFinish));
        Click(d, NewsNext);
        Click(d, NewsNext);
        EXPECT_EQ(2, news.Page());
        EXPECT_TRUE(Shown(d, NewsFinish));
        EXPECT_FALSE(Shown(d, NewsNext));
        Click(d, NewsBack);
        EXPECT_EQ(1, news.Page());
        EXPECT_TRUE(Shown(d, NewsNext));
        Click(d, NewsNext);
        Click(d, NewsFinish);
        return 1;
    });
    news.ShowModal();
    EXPECT_EQ(1, news.result);
}

TEST_F(GameEndNewsTest, AnEmptyEndingHasOnePageAndARightClickLeaves) {
    std::vector<uint8_t> damagedPhoto(60, 0x42);  // not a picture: left out
    QMRCGameEndNewsDialog news(nullptr, header, damagedPhoto);
    EXPECT_EQ(1, news.PageCount());
    prompts.Push([&](const swCPromptRequest& p) {
        HWND d = p.dialog;
        EXPECT_TRUE(Shown(d, NewsFinish));
        EXPECT_FALSE(Shown(d, NewsNext));
        EXPECT_FALSE(Shown(d, NewsBack));
        SendMessageA(d, WM_RBUTTONUP, 0, 0);
        return 0;
    });
    news.ShowModal();
    EXPECT_EQ(0, news.result);
}

// The ending's own banner, news2.bmp, lies over the page's at (17, 9), and the headline is
// centred on its height.
TEST_F(GameEndNewsTest, TheEndingsBannerIsDrawnOverThePage) {
    std::strcpy(header.endingHeadline, "流域の統一");
    std::unique_ptr<swCBitmap> banner = LoadDataPicture("news2.bmp");
    ASSERT_TRUE(banner && banner->Handle()) << "the game folder ships news2.bmp";
    const SIZE size = banner->GetSize();
    QMRCGameEndNewsDialog news(nullptr, header, {});
    EXPECT_EQ(size.cy, news.BannerHeight());
    prompts.Push([&](const swCPromptRequest&) {
        HDC screen = GetDC(nullptr);
        HDC dc = CreateCompatibleDC(screen);
        HGDIOBJ old = SelectObject(dc, banner->Handle());
        // The banner's left end (its mark), middle and right end, off the headline's letters.
        const POINT points[] = {{4, 8}, {18, size.cy / 2}, {size.cx / 2, 3}, {size.cx - 3, size.cy - 8}};
        for (const POINT& p : points) {
            SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
            EXPECT_EQ(GetPixel(dc, p.x, p.y), news.CanvasPixel(17 + p.x, 9 + p.y));
        }
        SelectObject(dc, old);
        DeleteDC(dc);
        ReleaseDC(nullptr, screen);
        return 1;
    });
    news.ShowModal();
}

// A 24-bit picture of one colour, as a scenario stores it (a BMP file's bytes).
std::vector<uint8_t> PlainPhoto(int width, int height, COLORREF colour) {
    return PhotoOfDepth(width, height, colour, 24);
}

// Enter and Escape leave the ending open on every page; only its buttons, the close box and a
// right click end it.
TEST_F(GameEndNewsTest, EnterAndEscapeLeaveTheEndingOpen) {
    std::string body;
    for (int i = 0; i < 20; ++i) body += "line\n";  // two pages
    std::strcpy(header.endingBody, body.c_str());
    QMRCGameEndNewsDialog news(nullptr, header, {});
    prompts.Push([&](const swCPromptRequest& p) {
        HWND d = p.dialog;
        for (int page = 0; page < 2; ++page) {
            news.result = 7;
            SendMessageA(d, WM_COMMAND, IDOK, 0);
            SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
            EXPECT_EQ(7, news.result) << "page " << page;
            EXPECT_EQ(page, news.Page());
            if (page == 0) Click(d, NewsNext);
        }
        Click(d, NewsFinish);
        return 1;
    });
    news.ShowModal();
    EXPECT_EQ(1, news.result);
}

// A photo smaller than its box keeps its size, centred in the box (18, 302)-(234, 462).
TEST_F(GameEndNewsTest, ASmallPhotoIsCentredAtItsOwnSize) {
    const COLORREF red = RGB(255, 0, 0);
    QMRCGameEndNewsDialog news(nullptr, header, PlainPhoto(4, 2, red));
    prompts.Push([&](const swCPromptRequest&) {
        EXPECT_EQ(red, news.CanvasPixel(18 + 106, 302 + 79));
        EXPECT_EQ(red, news.CanvasPixel(18 + 109, 302 + 80));
        EXPECT_NE(red, news.CanvasPixel(18 + 105, 302 + 79)) << "the photo was stretched";
        EXPECT_NE(red, news.CanvasPixel(18 + 2, 302 + 80)) << "the photo was stretched";
        return 1;
    });
    news.ShowModal();
}

// Every picture the editor takes for a scenario (each depth its bitmap reader reads) stands on
// the ending's page as a 24-bit one does.
TEST_F(GameEndNewsTest, APhotoOfEveryDepthTheEditorTakesIsShown) {
    const COLORREF red = RGB(255, 0, 0);
    for (int bits : {1, 4, 8, 24, 32}) {
        SCOPED_TRACE(testing::Message() << bits << " bits a pixel");
        QMRCGameEndNewsDialog news(nullptr, header, PhotoOfDepth(4, 2, red, bits));
        prompts.Push([&](const swCPromptRequest&) {
            EXPECT_EQ(red, news.CanvasPixel(18 + 106, 302 + 79));
            EXPECT_EQ(red, news.CanvasPixel(18 + 109, 302 + 80));
            return 1;
        });
        news.ShowModal();
    }
}

}  // namespace
