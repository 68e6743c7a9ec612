#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/swBitArray.h"
#include "framework/swCharBuffer.h"
#include "framework/swFont.h"
#include "framework/swGdiHandle.h"
#include "framework/swMenu.h"
#include "framework/swRect.h"

TEST(BitArray, BitsLieLeastSignificantFirst) {
    swCBitArray bits(9);
    EXPECT_TRUE(bits.IsValid());
    EXPECT_EQ(bits.ByteCount(), 2);
    bits.Set(8);
    bits.Set(3);
    EXPECT_EQ(bits.Bytes()[0], 0x08);
    EXPECT_EQ(bits.Bytes()[1], 0x01);
    EXPECT_TRUE(bits.Test(8));
    EXPECT_FALSE(bits.Test(7));
    bits.Clear();
    EXPECT_FALSE(bits.Test(8));
}

TEST(BitArray, OutOfRangeIndicesTouchNothing) {
    swCBitArray bits(9);
    bits.Set(9);
    bits.Set(-1);
    bits.Set(100000);
    EXPECT_EQ(bits.Bytes()[0], 0);
    EXPECT_EQ(bits.Bytes()[1], 0);
    EXPECT_FALSE(bits.Test(-1));
    EXPECT_FALSE(bits.Test(9));
}

TEST(BitArray, ResizeToZeroIsValidWithoutBits) {
    swCBitArray bits(64);
    bits.Set(5);
    bits.Resize(0);
    EXPECT_TRUE(bits.IsValid());
    EXPECT_EQ(bits.Count(), 0);
    EXPECT_EQ(bits.Bytes(), nullptr);
    EXPECT_FALSE(bits.Test(0));
    bits.Resize(16);
    EXPECT_FALSE(bits.Test(5));  // cleared
}

TEST(CharBuffer, HoldsACopyOrNothing) {
    swCCharBuffer empty("");
    EXPECT_EQ(empty.Length(), 0);
    EXPECT_STREQ(empty.Text(), "");
    EXPECT_EQ(empty.Data(), nullptr);

    char source[] = "戦車大隊";
    swCCharBuffer copy(source);
    source[0] = 'x';
    EXPECT_EQ(copy.Length(), 8);
    EXPECT_STREQ(copy.Text(), "戦車大隊");

    swCCharBuffer sized(4);
    EXPECT_EQ(sized.Length(), 4);
    EXPECT_EQ(sized.Text()[4], '\0');
    sized.Resize(0);
    EXPECT_STREQ(sized.Text(), "");
}

TEST(Rect, Arithmetic) {
    swCRect r(0, 0, 10, 10);
    r.Deflate(1);
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(r.top, 1);
    EXPECT_EQ(r.right, 9);
    EXPECT_EQ(r.bottom, 9);
    r.OffsetX(5);
    r.OffsetY(-1);
    EXPECT_EQ(r.left, 6);
    EXPECT_EQ(r.right, 14);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.bottom, 8);
}

TEST(GdiHandle, DeleteReleasesOnceAndClears) {
    swCFont font;
    HFONT held = font.Create(-12, FW_NORMAL, "ＭＳ ゴシック");
    ASSERT_NE(held, nullptr);
    LOGFONTA lf = {};
    ASSERT_NE(GetObjectA(held, sizeof lf, &lf), 0);
    EXPECT_EQ(lf.lfCharSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(lf.lfPitchAndFamily, FF_MODERN | FIXED_PITCH);
    EXPECT_STREQ(lf.lfFaceName, "ＭＳ ゴシック");
    EXPECT_NE(swCGdiHandle::Delete(held), 0);
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(swCGdiHandle::Delete(held), 0);  // nothing held
}

TEST(Menu, SetItemTextByCommand) {
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, 100, "旧");
    AppendMenuA(menu, MF_STRING, 200, "other");
    swCMenu wrapper(menu);
    EXPECT_TRUE(wrapper.SetItemText(200, "新しい名前"));
    char text[64] = {};
    GetMenuStringA(menu, 200, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "新しい名前");
    GetMenuStringA(menu, 100, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "旧");
    DestroyMenu(menu);
}
