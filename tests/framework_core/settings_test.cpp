#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "framework/swSettings.h"

namespace {
class SettingsTest : public testing::Test {
protected:
    void SetUp() override { DeleteFileA(swCSettings::IniPath().c_str()); }
    void TearDown() override { DeleteFileA(swCSettings::IniPath().c_str()); }
    void Write(const char* key, const char* value) {
        WritePrivateProfileStringA("Environment", key, value, swCSettings::IniPath().c_str());
    }
};
}  // namespace

TEST(SettingsPath, ReplacesTheExtensionAfterTheLastDot) {
    EXPECT_EQ(swCSettings::IniPathFor("C:\\games\\vhgame.exe"), "C:\\games\\vhgame.ini");
    EXPECT_EQ(swCSettings::IniPathFor("C:\\v1.2\\game.v2\\vhgame.exe"),
              "C:\\v1.2\\game.v2\\vhgame.ini");
    EXPECT_EQ(swCSettings::IniPathFor("C:\\v1.2\\vhgame"), "C:\\v1.ini");
}

TEST_F(SettingsTest, TheProgramsOwnFileIsUsed) {
    char module[MAX_PATH];
    GetModuleFileNameA(nullptr, module, MAX_PATH);
    std::string expected(module);
    expected.replace(expected.size() - 3, 3, "ini");
    EXPECT_EQ(swCSettings::IniPath(), expected);
}

TEST_F(SettingsTest, IntegersAndBooleans) {
    struct Case {
        const char* stored;  // null: key missing
        int defaultValue;
        int asInt;
        bool asBoolDefaultFalse;
    } cases[] = {
        {nullptr, 7, 7, false}, {"1", 0, 1, true},  {"1 ", 0, 1, true},  {"01", 0, 1, true},
        {"2", 0, 2, false},     {"-1", 0, -1, false}, {"yes", 0, 0, false}, {"42abc", 0, 42, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        DeleteFileA(swCSettings::IniPath().c_str());
        if (c.stored) Write("Value", c.stored);
        swCSettings s("Value");
        EXPECT_EQ(s.ReadInt(c.defaultValue), c.asInt);
        EXPECT_EQ(s.ReadBool(false), c.asBoolDefaultFalse);
    }
    swCSettings missing("Missing");
    EXPECT_TRUE(missing.ReadBool(true));
    EXPECT_FALSE(missing.ReadBool(false));
}

TEST_F(SettingsTest, WritesReadBack) {
    swCSettings number("Number");
    ASSERT_TRUE(number.WriteInt(-250));
    EXPECT_EQ(number.ReadInt(0), -250);
    swCSettings flag("Flag");
    flag.WriteBool(true);
    EXPECT_TRUE(flag.ReadBool(false));
    flag.WriteBool(false);
    EXPECT_FALSE(flag.ReadBool(true));

    swCSettings placement("WindowInfo", "MainWindowPosLeft");
    placement.WriteInt(12);
    EXPECT_EQ(placement.ReadInt(0), 12);
    EXPECT_EQ(swCSettings("MainWindowPosLeft").ReadInt(-5), -5);  // other section

    swCSettings text("Folder");
    text.WriteString("save\\地図");
    std::string value = "default";
    EXPECT_EQ(text.ReadString(value), 9);
    EXPECT_EQ(value, "save\\地図");
    std::string fallback = "fallback";
    swCSettings("Nothing").ReadString(fallback);
    EXPECT_EQ(fallback, "fallback");
}

TEST_F(SettingsTest, LongTextIsCutTo1023Characters) {
    std::string longText(1500, 'x');
    swCSettings key("Long");
    key.WriteString(longText.c_str());
    std::string value;
    EXPECT_EQ(key.ReadString(value), 1023);
    EXPECT_EQ(value, std::string(1023, 'x'));
}

TEST_F(SettingsTest, DeveloperSwitchNeedsTheExactCodeWord) {
    swCSettings key("Debug");
    EXPECT_FALSE(key.IsTrue());  // missing
    std::string lower = swCSettings::DeveloperCodeWord;
    for (char& c : lower) c = static_cast<char>(tolower(c));
    const struct {
        std::string value;
        bool expected;
    } cases[] = {{swCSettings::DeveloperCodeWord, true}, {lower, false}, {"", false},
                 {std::string(swCSettings::DeveloperCodeWord) + "X", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        key.WriteString(c.value.c_str());
        EXPECT_EQ(key.IsTrue(), c.expected);
    }
}
