// Texts in the sources and resource scripts are UTF-8; the programs must see Shift-JIS.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {
std::string Bytes(std::initializer_list<unsigned char> bytes) {
    return std::string(bytes.begin(), bytes.end());
}
}  // namespace

TEST(Charset, LiteralsBecomeShiftJis) {
    // "表" has the trail byte 0x5C, the backslash: it must survive as a character.
    EXPECT_EQ(std::string("表示"), Bytes({0x95, 0x5C, 0x8E, 0xA6}));
    EXPECT_EQ(std::string("ソ"), Bytes({0x83, 0x5C}));
    EXPECT_EQ(std::string("警告"), Bytes({0x8C, 0x78, 0x8D, 0x90}));
    EXPECT_EQ(std::string("○"), Bytes({0x81, 0x9B}));
    EXPECT_EQ(sizeof("表"), 3u);
}

TEST(Charset, ResourceStringsBecomeShiftJis) {
    char text[64] = {};
    ASSERT_GT(LoadStringA(GetModuleHandleA(nullptr), 1, text, sizeof text), 0);
    EXPECT_EQ(std::string(text), Bytes({0x95, 0x5C, 0x8E, 0xA6}));
    ASSERT_GT(LoadStringA(GetModuleHandleA(nullptr), 2, text, sizeof text), 0);
    EXPECT_EQ(std::string(text), std::string("ソ連製ＡＫ"));
    // A trail byte 0x5C before the closing quote or before a letter is no escape.
    ASSERT_GT(LoadStringA(GetModuleHandleA(nullptr), 3, text, sizeof text), 0);
    EXPECT_EQ(std::string(text), std::string("予定表"));
    ASSERT_GT(LoadStringA(GetModuleHandleA(nullptr), 4, text, sizeof text), 0);
    EXPECT_EQ(std::string(text), std::string("表n十t"));
}
