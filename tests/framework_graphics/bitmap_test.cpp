// Loading BMP pictures into bitmaps: depths, layouts, mirror and flip, rectangles,
// pictures in memory, tint, and files that lie about their sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/swBitmap.h"
#include "framework/swError.h"
#include "framework/swFile.h"
#include "test_files.h"

namespace {
const COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255),
               kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kYellow = RGB(255, 255, 0);

// Six distinct colours in 3 x 2 pixels, as the picture's pixels and as the colours seen.
const COLORREF kSeen[6] = {kRed, kGreen, kBlue, kWhite, kBlack, kYellow};

BmpPicture ThreeByTwo(int bits) {
    BmpPicture p;
    p.bits = bits;
    p.width = 3;
    p.height = 2;
    if (bits == 1) {
        p.palette = {kBlack, kWhite};
        p.pixels = {1, 0, 1, 0, 0, 1};
    } else if (bits <= 8) {
        p.palette.assign(kSeen, kSeen + 6);
        p.pixels = {0, 1, 2, 3, 4, 5};
    } else {
        for (COLORREF c : kSeen) {
            // 0xRRGGBB; only 0 and 255 survive 16 bits (5 bits a channel) exactly.
            p.pixels.push_back((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
        }
    }
    return p;
}

COLORREF Expected(const BmpPicture& p, int x, int y) {
    uint32_t v = p.pixels[y * p.width + x];
    if (p.bits <= 8) return p.palette[v];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

void ExpectPicture(const swCBitmap& bitmap, const BmpPicture& p, int flags = 0) {
    SIZE size = bitmap.GetSize();
    ASSERT_EQ(size.cx, p.width);
    ASSERT_EQ(size.cy, p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            int sx = (flags & swCBitmap::Mirror) ? p.width - 1 - x : x;
            int sy = (flags & swCBitmap::Flip) ? p.height - 1 - y : y;
            EXPECT_EQ(PixelOf(bitmap.Handle(), x, y), Expected(p, sx, sy))
                << "pixel " << x << "," << y << " flags " << flags;
        }
}

int BitmapErrorCode(const std::string& path, swCBitmap& bitmap) {
    try {
        bitmap.LoadFile(path.c_str(), 0);
    } catch (const swCError& error) {
        int code = dynamic_cast<const swCBitmapError*>(&error) ? error.Code() : -100;
        return code;
    }
    return -1;
}
}  // namespace

TEST(Bitmap, LoadsEveryDepthAndLayout) {
    struct Case {
        const char* name;
        int bits;
        bool core, topDown, fileHeader;
    } cases[] = {
        {"1 bit", 1, false, false, true},     {"4 bits", 4, false, false, true},
        {"8 bits", 8, false, false, true},    {"16 bits", 16, false, false, true},
        {"24 bits", 24, false, false, true},  {"32 bits", 32, false, false, true},
        {"core 8 bits", 8, true, false, true}, {"core 24 bits", 24, true, false, true},
        {"no file header", 8, false, false, false},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BmpPicture p = ThreeByTwo(c.bits);
        p.coreHeader = c.core;
        p.topDown = c.topDown;
        p.fileHeader = c.fileHeader;
        swCBitmap bitmap;
        try {
            bitmap.LoadFile(Write(folder, "picture.bmp", MakeBmp(p)).c_str(), 0);
        } catch (const swCError& error) {
            ADD_FAILURE() << "error code " << error.Code();
            continue;
        }
        ExpectPicture(bitmap, p);
    }
}

TEST(Bitmap, HeaderCountsDecideTheTableAndTheRows) {
    TempFolder folder;
    // An 8-bit picture declaring 16 colours has a 16-entry table, the rows right after it.
    BmpPicture sixteen = ThreeByTwo(8);
    sixteen.palette.resize(16, RGB(9, 9, 9));
    swCBitmap bitmap;
    bitmap.LoadFile(Write(folder, "sixteen.bmp", MakeBmp(sixteen)).c_str(), 0);
    ExpectPicture(bitmap, sixteen);

    // A wrong image size field does not change how many row bytes are read.
    BmpPicture wrongSize = ThreeByTwo(24);
    wrongSize.declaredImageSize = 5;
    bitmap.LoadFile(Write(folder, "wrongsize.bmp", MakeBmp(wrongSize)).c_str(), 0);
    ExpectPicture(bitmap, wrongSize);
}

TEST(Bitmap, MirrorAndFlipMovePixels) {
    TempFolder folder;
    // 4 bits with an odd width: the row's padding must not shift a mirrored row.
    for (int bits : {1, 4, 8, 16, 24, 32}) {
        BmpPicture p = ThreeByTwo(bits);
        std::string path = Write(folder, "picture.bmp", MakeBmp(p));
        for (int flags : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << bits << " bits");
            swCBitmap bitmap;
            bitmap.LoadFile(path.c_str(), flags);
            ExpectPicture(bitmap, p, flags);
        }
    }
}

TEST(Bitmap, LoadFilePartCutsTheRectangleAsSeenThenMirrors) {
    TempFolder folder;
    BmpPicture p;
    p.bits = 24;
    p.width = 32;
    p.height = 32;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) p.pixels.push_back((x * 8) << 16 | (y * 8) << 8 | 0x40);
    std::string path = Write(folder, "grid.bmp", MakeBmp(p));
    struct Case {
        RECT rect;
        int flags;
    } cases[] = {{{0, 0, 10, 5}, 1}, {{4, 6, 9, 8}, 0}, {{4, 6, 9, 8}, 2}, {{4, 6, 9, 8}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << " left " << c.rect.left);
        swCBitmap part;
        part.LoadFilePart(path.c_str(), c.rect.left, c.rect.top, c.rect.right, c.rect.bottom,
                          c.flags);
        const int w = c.rect.right - c.rect.left, h = c.rect.bottom - c.rect.top;
        ASSERT_EQ(part.GetSize().cx, w);
        ASSERT_EQ(part.GetSize().cy, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sx = c.rect.left + ((c.flags & 1) ? w - 1 - x : x);
                int sy = c.rect.top + ((c.flags & 2) ? h - 1 - y : y);
                EXPECT_EQ(PixelOf(part.Handle(), x, y), RGB(sx * 8, sy * 8, 0x40)) << x << "," << y;
            }
    }
}

TEST(Bitmap, ImageInMemoryIsTintedExceptTheKey) {
    BmpPicture p = ThreeByTwo(8);
    p.palette[1] = RGB(200, 100, 50);
    Bytes image = MakeBmp(p);
    const COLORREF magenta = RGB(255, 0, 255);
    p.palette[2] = magenta;
    image = MakeBmp(p);

    swCBitmap tinted;
    tinted.LoadImage(image.data(), image.size(), magenta, RGB(255, 128, 0));
    EXPECT_EQ(PixelOf(tinted.Handle(), 0, 0), RGB(255, 0, 0));               // red * (1, .5, 0)
    EXPECT_EQ(PixelOf(tinted.Handle(), 1, 0), RGB(200, 100 * 128 / 255, 0));  // truncating
    EXPECT_EQ(PixelOf(tinted.Handle(), 2, 0), magenta);                        // the key stays
    EXPECT_EQ(PixelOf(tinted.Handle(), 0, 1), RGB(255, 128, 0));               // white

    // A key equal to the tint means no tint; white tint changes nothing.
    for (COLORREF tint : {magenta, kWhite}) {
        swCBitmap plain;
        plain.LoadImage(image.data(), image.size(), tint == magenta ? magenta : kBlack, tint);
        ExpectPicture(plain, p);
    }
}

TEST(Bitmap, ImageInMemoryMustHoldItsRows) {
    Bytes image = MakeBmp(ThreeByTwo(24));
    swCBitmap bitmap;
    for (size_t length : {size_t(0), size_t(10), size_t(40), image.size() - 1}) {
        SCOPED_TRACE(length);
        try {
            bitmap.LoadImage(image.data(), length, swCBitmap::NoColour, swCBitmap::NoColour);
            ADD_FAILURE() << "a short image loaded";
        } catch (const swCError& error) {
            EXPECT_NE(dynamic_cast<const swCBitmapError*>(&error), nullptr);
        }
    }
    EXPECT_EQ(bitmap.Handle(), nullptr);
}

TEST(Bitmap, DamagedFilesAreRefusedAndTheOldPictureStays) {
    TempFolder folder;
    const Bytes good = MakeBmp(ThreeByTwo(8));
    struct Case {
        const char* name;
        Bytes bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"shorter than a file header", Bytes(good.begin(), good.begin() + 10)});
    cases.push_back({"info header cut", Bytes(good.begin(), good.begin() + 30)});
    cases.push_back({"colour table cut", Bytes(good.begin(), good.begin() + 60)});
    cases.push_back({"rows cut", Bytes(good.begin(), good.end() - 1)});
    Bytes b = good;
    Put32(b, 18, 0);
    cases.push_back({"zero width", b});
    b = good;
    Put32(b, 22, 0x10000000);
    cases.push_back({"height beyond the file", b});
    b = good;
    Put32(b, 18, 0x7FFFFFFF);
    cases.push_back({"width beyond the file", b});
    b = good;
    Put32(b, 46, 0x40000000);
    cases.push_back({"colour count beyond the file", b});
    b = good;
    Put32(b, 10, 0x7FFFFFF0);
    cases.push_back({"pixel offset beyond the file", b});
    b = good;
    Put16(b, 28, 7);
    cases.push_back({"unknown depth", b});

    swCBitmap bitmap;
    bitmap.LoadFile(Write(folder, "good.bmp", good).c_str(), 0);
    HBITMAP before = bitmap.Handle();
    ASSERT_NE(before, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BitmapErrorCode(Write(folder, "bad.bmp", c.bytes), bitmap), 0);
        EXPECT_EQ(bitmap.Handle(), before);
    }
}

// Another header size (a painter's 108- or 124-byte header) or rows stored top row first give
// no picture and no error: the holder is empty afterwards, whatever it held.
TEST(Bitmap, OtherHeadersAndTopDownRowsLoadAsNoPicture) {
    TempFolder folder;
    const Bytes good = MakeBmp(ThreeByTwo(24));
    std::vector<std::pair<const char*, Bytes>> cases;
    for (uint32_t size : {64u, 108u, 124u}) {
        Bytes b = good;
        Put32(b, 14, size);
        cases.push_back({"another header size", b});
    }
    for (int bits : {8, 24}) {
        BmpPicture p = ThreeByTwo(bits);
        p.topDown = true;
        cases.push_back({"top-down rows", MakeBmp(p)});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        swCBitmap bitmap;
        bitmap.LoadFile(Write(folder, "good.bmp", good).c_str(), 0);
        ASSERT_NE(bitmap.Handle(), nullptr);
        EXPECT_EQ(BitmapErrorCode(Write(folder, "other.bmp", c.second), bitmap), -1) << "no error";
        EXPECT_EQ(bitmap.Handle(), nullptr);
        bitmap.LoadFile(Write(folder, "good.bmp", good).c_str(), 0);
        EXPECT_NO_SW_ERROR(
            bitmap.LoadImage(c.second.data(), c.second.size(), swCBitmap::NoColour, swCBitmap::NoColour));
        EXPECT_EQ(bitmap.Handle(), nullptr);
    }
}

// The compression field goes to the system's bitmap maker as the file gives it: run-length
// rows are unpacked by it, in the uncompressed size's bytes.
TEST(Bitmap, CompressedRowsArePassedOn) {
    TempFolder folder;
    BmpPicture p = ThreeByTwo(8);
    Bytes b = MakeBmp(p);
    Put32(b, 30, BI_RLE8);
    // 3 x 2 at 8 bits: 8 bytes of rows. Bottom row three of index 1, top row three of index 2.
    const uint8_t rle[8] = {3, 1, 0, 0, 3, 2, 0, 1};
    std::copy(rle, rle + 8, b.end() - 8);
    swCBitmap bitmap;
    EXPECT_NO_SW_ERROR(bitmap.LoadFile(Write(folder, "rle.bmp", b).c_str(), 0));
    ASSERT_NE(bitmap.Handle(), nullptr);
    EXPECT_EQ(PixelOf(bitmap.Handle(), 0, 1), p.palette[1]);
    EXPECT_EQ(PixelOf(bitmap.Handle(), 2, 1), p.palette[1]);
    EXPECT_EQ(PixelOf(bitmap.Handle(), 0, 0), p.palette[2]);
    EXPECT_EQ(PixelOf(bitmap.Handle(), 2, 0), p.palette[2]);
}

TEST(Bitmap, MissingFileIsAFileError) {
    TempFolder folder;
    swCBitmap bitmap;
    try {
        bitmap.LoadFile(folder.Path("absent.bmp").c_str(), 0);
        FAIL() << "no error";
    } catch (const swCError& error) {
        EXPECT_NE(dynamic_cast<const swCFileError*>(&error), nullptr);
        EXPECT_EQ(error.Code(), swCFileError::Open);
    }
}

TEST(Bitmap, BlitsCopyAndLeaveOutTheKey) {
    TempFolder folder;
    BmpPicture p = ThreeByTwo(24);
    swCBitmap source;
    source.LoadFile(Write(folder, "source.bmp", MakeBmp(p)).c_str(), 0);
    HDC screen = GetDC(nullptr);
    swCBitmap target(screen, 4, 4);
    ReleaseDC(nullptr, screen);
    RECT all = {0, 0, 3, 2};
    target.BlitFrom(1, 1, source.Handle(), all);
    EXPECT_EQ(PixelOf(target.Handle(), 1, 1), kRed);
    EXPECT_EQ(PixelOf(target.Handle(), 3, 2), kYellow);

    RECT top = {0, 0, 3, 1};
    target.BlitKeyedFrom(1, 2, source.Handle(), top, kGreen);
    EXPECT_EQ(PixelOf(target.Handle(), 1, 2), kRed);
    EXPECT_EQ(PixelOf(target.Handle(), 2, 2), kBlack);  // green left out: the old pixel stays
    EXPECT_EQ(PixelOf(target.Handle(), 3, 2), kBlue);
}

// A loaded picture made a DIB section keeps its pixels, and its rows are the pixels the
// device contexts see: read after drawing, written and then drawn from.
TEST(Bitmap, APixelSectionKeepsThePictureAndItsRowsAreItsPixels) {
    HDC screen = GetDC(nullptr);
    const int depth = GetDeviceCaps(screen, BITSPIXEL);
    ReleaseDC(nullptr, screen);
    if (depth != 32) GTEST_SKIP() << "the screen has " << depth << " bits per pixel";
    TempFolder folder;
    BmpPicture p = ThreeByTwo(24);
    swCBitmap bitmap;
    bitmap.LoadFile(Write(folder, "section.bmp", MakeBmp(p)).c_str(), 0);
    int pitch = 0, width = 0, height = 0;
    EXPECT_EQ(nullptr, bitmap.PixelRows(pitch, width, height)) << "a loaded picture is no section";
    ASSERT_TRUE(bitmap.MakePixelSection());
    ExpectPicture(bitmap, p);
    unsigned char* rows = bitmap.PixelRows(pitch, width, height);
    ASSERT_NE(nullptr, rows);
    EXPECT_EQ(3, width);
    EXPECT_EQ(2, height);
    auto at = [&](int x, int y) { return reinterpret_cast<uint32_t*>(rows + y * pitch) + x; };
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(p.pixels[y * 3 + x], *at(x, y) & 0xFFFFFF) << x << "," << y;

    *at(2, 1) = 0x00FF00;  // green, written into the rows
    swCBitmap target;
    HDC dc = GetDC(nullptr);
    target.CreateCompatible(dc, 3, 2);
    ReleaseDC(nullptr, dc);
    target.BlitFrom(0, 0, bitmap.Handle(), RECT{0, 0, 3, 2});
    EXPECT_EQ(kGreen, PixelOf(target.Handle(), 2, 1));
    EXPECT_EQ(kRed, PixelOf(target.Handle(), 0, 0));
    ASSERT_TRUE(bitmap.MakePixelSection()) << "a section stays as it is";
    EXPECT_EQ(rows, bitmap.PixelRows(pitch, width, height));
}
