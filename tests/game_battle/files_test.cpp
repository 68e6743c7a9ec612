// The animation's data files read with every size checked: damaged ones are refused.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "game/battle/QMRCClashreelFiles.h"

namespace {

void Put16(std::string& s, int v) {
    s += static_cast<char>(v & 255);
    s += static_cast<char>((v >> 8) & 255);
}
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 255);
}

std::string Picture(bool longHeader, int width, int rows, size_t pixelBytes) {
    std::string s = longHeader ? std::string("MVCR1\0\0\0\0\0\0\0", 12) : std::string("MVCR");
    Put16(s, width);
    Put16(s, rows);
    s += std::string(pixelBytes, '\x01');
    return s;
}

std::string Chunk(const char* tag, const std::string& body, uint32_t size) {
    std::string s(tag, 4);
    Put32(s, size);
    return s + body;
}

std::string Format() {
    std::string f;
    Put16(f, 1);
    Put16(f, 1);
    Put32(f, 22050);
    Put32(f, 44100);
    Put16(f, 2);
    Put16(f, 16);
    return f;
}

std::string Wave(const std::string& chunks) {
    std::string s = "RIFF";
    Put32(s, static_cast<uint32_t>(chunks.size() + 4));
    return s + "WAVE" + chunks;
}

bool Parse(const std::string& bytes, ClashreelImage& image, std::string& why) {
    return ParseClashreelImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image, why);
}

TEST(ClashreelFiles, PicturesAreReadOrRefused) {
    struct Case {
        const char* name;
        std::string bytes;
        bool ok;
        int width, height;
    } cases[] = {
        {"16-byte header", Picture(true, 4, 6, 48), true, 4, 3},
        {"8-byte header", Picture(false, 3, 2, 12), true, 3, 1},
        {"empty", "", false, 0, 0},
        {"other magic", "MVCX" + Picture(false, 3, 2, 12).substr(4), false, 0, 0},
        {"header cut short", std::string("MVCR1\0\0", 7), false, 0, 0},
        {"no width", Picture(false, 0, 2, 12), false, 0, 0},
        {"odd row count", Picture(false, 3, 3, 18), false, 0, 0},
        {"pixels missing", Picture(true, 4, 6, 47), false, 0, 0},
        {"absurd size", Picture(true, 60000, 60000, 16), false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClashreelImage image;
        std::string why;
        EXPECT_EQ(c.ok, Parse(c.bytes, image, why));
        EXPECT_EQ(c.ok, why.empty());
        if (c.ok) {
            EXPECT_EQ(c.width, image.width);
            EXPECT_EQ(c.height, image.height);
            EXPECT_EQ(static_cast<size_t>(c.width * c.height * 2), image.pixels.size());
        }
    }
}

TEST(ClashreelFiles, ByteFourDecidesTheHeader) {
    // An 8-byte header whose width has the low byte 0x31 reads as a 16-byte header.
    std::string s = "MVCR";
    Put16(s, 0x131);
    Put16(s, 2);
    s += std::string(4, '\0');
    Put16(s, 2);
    Put16(s, 2);
    s += std::string(8, '\x02');
    ClashreelImage image;
    std::string why;
    ASSERT_TRUE(Parse(s, image, why)) << why;
    EXPECT_EQ(2, image.width);
    EXPECT_EQ(1, image.height);
}

TEST(ClashreelFiles, PaneShapesAreTakenAsTheyStand) {
    auto rects = [](std::initializer_list<std::array<int32_t, 4>> list) {
        std::string s;
        for (const auto& r : list)
            for (int32_t v : r) Put32(s, static_cast<uint32_t>(v));
        return s;
    };
    std::string many;
    for (int y = 0; y < 300; ++y) many += rects({{0, y, 500, y + 1}});
    // Every list is taken as it stands: the count is the file's size divided by 16.
    struct Case {
        const char* name;
        std::string bytes;
        size_t count;
        PaneRect first;
    } cases[] = {
        {"one row per line", many, 300, {0, 0, 500, 1}},
        {"trailing bytes ignored", rects({{0, 0, 500, 300}}) + "xyz", 1, {0, 0, 500, 300}},
        {"empty", "", 0, {}},
        {"shorter than one record", "0123456789", 0, {}},
        {"wider than the pane", rects({{0, 0, 501, 300}}), 1, {0, 0, 501, 300}},
        {"turned inside out", rects({{10, 0, 5, 300}}), 1, {10, 0, 5, 300}},
        {"negative", rects({{-1, 0, 5, 300}}), 1, {-1, 0, 5, 300}},
        {"thousands", std::string(16 * 5000, '\0'), 5000, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<PaneRect> out =
            ParsePaneRects(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size());
        ASSERT_EQ(c.count, out.size());
        if (!out.empty()) {
            EXPECT_EQ(c.first.left, out[0].left);
            EXPECT_EQ(c.first.top, out[0].top);
            EXPECT_EQ(c.first.right, out[0].right);
            EXPECT_EQ(c.first.bottom, out[0].bottom);
        }
    }
}

TEST(ClashreelFiles, WavesAreReadWithinTheirBounds) {
    const std::string samples(8, '\x10');
    struct Case {
        const char* name;
        std::string bytes;
        bool ok;
    } cases[] = {
        {"plain", Wave(Chunk("fmt ", Format(), 16) + Chunk("data", samples, 8)), true},
        {"extra chunk before fmt", Wave(Chunk("LIST", "abcd", 4) + Chunk("fmt ", Format(), 16) + Chunk("data", samples, 8)),
         true},
        {"not RIFF", "RIFX" + Wave(Chunk("fmt ", Format(), 16) + Chunk("data", samples, 8)).substr(4), false},
        {"no fmt", Wave(Chunk("data", samples, 8)), false},
        {"fmt too large", Wave(Chunk("fmt ", Format(), 0x7FFFFFF0) + Chunk("data", samples, 8)), false},
        {"no data", Wave(Chunk("fmt ", Format(), 16)), false},
        {"data beyond the file", Wave(Chunk("fmt ", Format(), 16) + Chunk("data", samples, 9)), false},
        {"data size wraps", Wave(Chunk("fmt ", Format(), 16) + Chunk("data", samples, 0xFFFFFFFF)), false},
        {"cut inside a size", Wave(Chunk("fmt ", Format(), 16) + "da"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaveImage wave;
        std::string why;
        const bool ok = ParseWave(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), wave, why);
        EXPECT_EQ(c.ok, ok) << why;
        if (ok) {
            EXPECT_EQ(16u, wave.format.size());
            EXPECT_EQ(8u, wave.dataSize);
            EXPECT_EQ(0, std::memcmp(wave.data, samples.data(), 8));
        }
    }
}

TEST(ClashreelFiles, NamesAndNight) {
    EXPECT_EQ("19999.dat", FigureFileName(19999, 0, false));
    EXPECT_EQ("g20000.dat", FigureFileName(20000, 0, false));
    EXPECT_EQ("0042b.dat", FigureFileName(42, 2, false));
    EXPECT_EQ("0042.dat", FigureFileName(42, 2, true));
    EXPECT_STREQ("bg56.dat", BackgroundFile(60));
    EXPECT_EQ(nullptr, BackgroundFile(64));
    EXPECT_EQ("07a.wav", SoundFileName(7, 0));
    EXPECT_EQ("18.wav", SoundFileName(18, 1));
    EXPECT_EQ(static_cast<uint16_t>((20 << 10) | (0 << 5) | 10), DarkenPixel((31 << 10) | (1 << 5) | 15));
}

}  // namespace
