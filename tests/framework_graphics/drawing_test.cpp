// Drawing helpers of the device-context classes, checked pixel by pixel on a memory DC.
#include <gtest/gtest.h>

#include "framework/swDC.h"
#include "test_files.h"

namespace {
const COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0),
               kBlue = RGB(0, 0, 255), kMagenta = RGB(255, 0, 255);

// A white 8 x 8 canvas selected into a memory DC.
class Canvas : public testing::Test {
protected:
    void SetUp() override {
        HDC screen = GetDC(nullptr);
        bitmap_ = CreateCompatibleBitmap(screen, 8, 8);
        ReleaseDC(nullptr, screen);
        old_ = SelectObject(dc.Handle(), bitmap_);
        dc.FillRect(0, 0, 7, 7, kWhite);
    }
    void TearDown() override {
        SelectObject(dc.Handle(), old_);
        DeleteObject(bitmap_);
    }
    // The pixels of one row as 'x' (the colour) and '.' (anything else).
    std::string Row(int y, COLORREF colour) {
        std::string row;
        for (int x = 0; x < 8; ++x) row += GetPixel(dc.Handle(), x, y) == colour ? 'x' : '.';
        return row;
    }
    int Count(COLORREF colour) {
        int n = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) n += GetPixel(dc.Handle(), x, y) == colour;
        return n;
    }
    // A 2 x 1 bitmap: the key on the left, red on the right.
    HBITMAP KeyAndRed(COLORREF key) {
        HBITMAP b = CreateCompatibleBitmap(dc.Handle(), 2, 1);
        swCMemoryDC memory(dc.Handle());
        HGDIOBJ old = SelectObject(memory.Handle(), b);
        memory.SetPixel(0, 0, key);
        memory.SetPixel(1, 0, kRed);
        SelectObject(memory.Handle(), old);
        return b;
    }

    swCMemoryDC dc;

private:
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
};
}  // namespace

TEST_F(Canvas, LinesIncludeBothEnds) {
    dc.DrawLine(0, 0, 3, 0, kRed);
    EXPECT_EQ(Row(0, kRed), "xxxx....");
    dc.DrawLine(5, 2, 5, 4, kBlue);
    EXPECT_EQ(Count(kBlue), 3);
}

TEST_F(Canvas, RectanglesAreInclusive) {
    dc.FillRect(2, 2, 2, 2, kRed);
    EXPECT_EQ(Count(kRed), 1);
    dc.FrameRect(5, 5, 5, 5, kBlue);
    EXPECT_EQ(Count(kBlue), 1);
    dc.FrameRect(0, 0, 3, 3, kBlue);
    EXPECT_EQ(Row(0, kBlue), "xxxx....");
    EXPECT_EQ(Row(1, kBlue), "x..x....");
    EXPECT_EQ(Row(3, kBlue), "xxxx....");
}

TEST_F(Canvas, KeyedBitmapsKeepTheBackgroundUnderTheKey) {
    for (COLORREF key : {kBlack, kMagenta}) {
        SCOPED_TRACE(key);
        dc.FillRect(0, 0, 7, 7, kWhite);
        HBITMAP picture = KeyAndRed(key);
        RECT source = {0, 0, 2, 1};
        dc.DrawBitmapKeyed(3, 3, picture, source, key | 0x2000000);
        EXPECT_EQ(GetPixel(dc.Handle(), 3, 3), kWhite);
        EXPECT_EQ(GetPixel(dc.Handle(), 4, 3), kRed);
        EXPECT_EQ(Count(kRed), 1);
        DeleteObject(picture);
    }
}

TEST_F(Canvas, BitmapsCopyAndStretch) {
    HBITMAP picture = KeyAndRed(kBlue);
    RECT source = {0, 0, 2, 1};
    dc.DrawBitmap(0, 0, picture, source);
    EXPECT_EQ(Row(0, kBlue), "x.......");
    EXPECT_EQ(Row(0, kRed), ".x......");
    RECT destination = {0, 4, 8, 6};
    dc.StretchBitmap(destination, picture, source);
    EXPECT_EQ(Row(4, kBlue), "xxxx....");
    EXPECT_EQ(Row(5, kRed), "....xxxx");
    DeleteObject(picture);
}

TEST_F(Canvas, TextLeavesTheDcAsItWas) {
    HFONT font = CreateFontA(8, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                              NONANTIALIASED_QUALITY, 0, "");
    HGDIOBJ before = GetCurrentObject(dc.Handle(), OBJ_FONT);
    SetTextColor(dc.Handle(), kBlue);
    SetBkMode(dc.Handle(), OPAQUE);
    dc.DrawText(0, 0, "W", kRed, font);
    EXPECT_GT(Count(kRed), 0);
    EXPECT_EQ(Count(kBlue), 0);
    EXPECT_EQ(GetTextColor(dc.Handle()), kBlue);
    EXPECT_EQ(GetBkMode(dc.Handle()), OPAQUE);
    EXPECT_EQ(GetCurrentObject(dc.Handle(), OBJ_FONT), before);
    DeleteObject(font);
}
