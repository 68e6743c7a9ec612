#include <gtest/gtest.h>

#include <string>

#include "framework/swCharBuffer.h"
#include "framework/swError.h"
#include "support/prompt_answers.h"

namespace {
// Shows the error through the prompt seam and returns what the box would say.
RecordedPrompt Shown(swCError* error, const char* text = nullptr) {
    PromptAnswers answers;
    answers.Push(IDOK);
    error->Show(nullptr, text);
    delete error;  // catchers delete through the base
    EXPECT_EQ(answers.Prompts().size(), 1u);
    return answers.Prompts().empty() ? RecordedPrompt{} : answers.Prompts()[0];
}
}  // namespace

TEST(Error, EachClassShowsTheTextOfItsCode) {
    const struct {
        swCError* error;
        const char* text;
    } cases[] = {
        {new swCBitmapError(0), "ビットマップの作成に失敗しました"},
        {new swCBitmapError(1), "ビットマップの保存に失敗しました"},
        {new swCBitmapError(9), "swCBitmapError"},
        {new swCDirectDrawError(7), "swCDirectDrawError - 7"},
        {new swCDirectDrawError(-2), "swCDirectDrawError - -2"},
        {new swCDirectSoundError(0),
         "DirectSoundの初期化に失敗しました\nサウンドデバイスは使用できません"},
        {new swCDirectSoundError(3), "DirectSoundでエラーが発生しました"},
        {new swCFileError(0), "ファイルのオープンに失敗しました"},
        {new swCFileError(1), "ファイルの読み込みに失敗しました"},
        {new swCFileError(2), "ファイルの書き込みに失敗しました"},
        {new swCFileError(3), "ファイルのシークに失敗しました"},
        {new swCFileError(4), "ファイルのクローズに失敗しました"},
        {new swCFileError(5), "ファイルエラーが発生しました"},
        {new swCMCIError(0), "マルチメディアデバイスをオープンできませんでした"},
        {new swCMCIError(1), "マルチメディアデバイスにエラーが発生しました"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RecordedPrompt shown = Shown(c.error, "ignored by the subclasses");
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.caption, "");
        EXPECT_EQ(shown.style, static_cast<unsigned>(MB_OK));
    }
}

TEST(Error, TheBaseShowsTheGivenTextUnderItsCaption) {
    RecordedPrompt withText = Shown(new swCError(0, "警告"), "地形データ land.dat が見つかりません");
    EXPECT_EQ(withText.text, "地形データ land.dat が見つかりません");
    EXPECT_EQ(withText.caption, "警告");

    RecordedPrompt empty = Shown(new swCError(0, "警告"), nullptr);
    EXPECT_EQ(empty.text, "");
    EXPECT_EQ(empty.caption, "警告");
}

TEST(Error, CaptionIsCopied) {
    swCCharBuffer caption("C:\\data\\表.dat");
    swCError* error = new swCFileError(0, &caption);
    caption.Resize(0);
    EXPECT_EQ(std::string(error->Caption()), "C:\\data\\表.dat");
    EXPECT_EQ(Shown(error).caption, "C:\\data\\表.dat");

    swCCharBuffer none("");
    swCError* uncaptioned = new swCError(3, &none);
    EXPECT_EQ(std::string(uncaptioned->Caption()), "");
    EXPECT_EQ(uncaptioned->Code(), 3);
    delete uncaptioned;
}
