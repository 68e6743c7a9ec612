// The scenario texts: what each field may hold, counted as the text is stored, so a text
// that fits its field is never refused; line breaks stored as one line feed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/scenario_dialogs/QMRMECScenarioTexts.h"

namespace {

std::string Lines(int lines, int bytesPerLine) {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        if (i) text += "\r\n";
        text += std::string(static_cast<size_t>(bytesPerLine), 'a');
    }
    return text;
}

TEST(ScenarioTexts, LimitsCountTheStoredForm) {
    struct Case {
        const char* name;
        int field;
        std::string shown;
        const char* refusal;  // null: accepted
    } const cases[] = {
        {"a body of 4800 bytes without breaks", 2, std::string(4800, 'x'), nullptr},
        {"a body one byte over", 2, std::string(4801, 'x'), "ブリーフィング 本文文字数が長すぎます。(最大4800byte、入力4801byte)"},
        // 100 lines of 47 bytes: 4799 stored bytes, 4898 as shown with CR LF.
        {"a body that fits only as stored", 4, Lines(100, 47), nullptr},
        {"a body over as stored", 8, Lines(100, 48), "エンディング 本文文字数が長すぎます。(最大4800byte、入力4899byte)"},
        {"an operation name of 60", 3, std::string(60, 'n'), nullptr},
        {"an operation name of 61", 3, std::string(61, 'n'), "作戦指令書 作戦名文字数が長すぎます。(最大60byte、入力61byte)"},
        {"a headline of 22 double-byte bytes", 0, "見出し見出し見出し見出", nullptr},
        {"a headline of 24", 0, "見出し見出し見出し見出し", "ブリーフィング 見出し文字数が長すぎます。(最大22byte、入力24byte)"},
        {"conditions of 561", 5, std::string(561, 'c'), "勝敗条件文字数が長すぎます。(最大560byte、入力561byte)"},
        {"countries of 900 with breaks", 6, Lines(10, 88), nullptr},
    };
    for (const Case& c : cases) {
        std::string texts[kScenarioTextCount];
        texts[c.field] = c.shown;
        const std::vector<std::string> refusals = CheckScenarioTexts(texts);
        if (!c.refusal) {
            EXPECT_TRUE(refusals.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(refusals.size(), 1u) << c.name;
        EXPECT_EQ(refusals[0], c.refusal) << c.name;
    }
}

TEST(ScenarioTexts, EveryTooLongTextIsReportedInFieldOrder) {
    std::string texts[kScenarioTextCount];
    texts[7] = std::string(61, 'e');
    texts[1] = std::string(41, 's');
    const std::vector<std::string> refusals = CheckScenarioTexts(texts);
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_NE(refusals[0].find("小見出し"), std::string::npos);
    EXPECT_NE(refusals[1].find("エンディング 見出し"), std::string::npos);
}

TEST(ScenarioTexts, LineBreaksAreStoredAsOneLineFeedAndShownAsTwo) {
    std::string texts[kScenarioTextCount];
    texts[2] = "一行目\r\n二行目\r\n";
    texts[8] = "終わり";
    ScenarioHeader header;
    std::memset(&header, 0x55, sizeof header);
    StoreScenarioTexts(header, texts);
    EXPECT_STREQ(header.briefingBody, "一行目\n二行目\n");
    EXPECT_STREQ(header.endingBody, "終わり");
    EXPECT_EQ(header.orderName[0], 0);  // an empty text clears its whole field
    EXPECT_EQ(header.orderName[61], 0);
    EXPECT_EQ(ShownScenarioText(header, 2), texts[2]);
    // A double-byte character whose second byte looks like a break is copied whole.
    EXPECT_EQ(StoredScenarioText("\x83\x0d\r\n"), std::string("\x83\x0d\n"));
}

}  // namespace
