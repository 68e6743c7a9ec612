#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <type_traits>

#include "framework/swApplication.h"
#include "framework/swCharBuffer.h"
#include "framework/swError.h"
#include "framework/swFile.h"
#include "framework/swWindow.h"
#include "support/prompt_answers.h"

namespace {
// Errors are thrown and caught by value, so none can be made on the heap, where each catcher
// would have to free it by hand.
template <typename T, typename = void>
struct MadeOnHeap : std::false_type {};
template <typename T>
struct MadeOnHeap<T, std::void_t<decltype(new T(0))>> : std::true_type {};
static_assert(!MadeOnHeap<swCError>::value && !MadeOnHeap<swCFileError>::value &&
                  !MadeOnHeap<swCBitmapError>::value && !MadeOnHeap<swCDirectDrawError>::value,
              "framework errors are thrown by value");

// Shows the error through the prompt seam and returns what the box would say.
RecordedPrompt Shown(const swCError& error, const char* text = nullptr) {
    PromptAnswers answers;
    answers.Push(IDOK);
    error.Show(nullptr, text);  // catchers show through the base
    EXPECT_EQ(answers.Prompts().size(), 1u);
    return answers.Prompts().empty() ? RecordedPrompt{} : answers.Prompts()[0];
}
}  // namespace

TEST(Error, EachClassShowsTheTextOfItsCode) {
    const swCBitmapError bitmap0(0), bitmap1(1), bitmap9(9);
    const swCDirectDrawError draw7(7), drawMinus2(-2);
    const swCDirectSoundError sound0(0), sound3(3);
    const swCFileError file0(0), file1(1), file2(2), file3(3), file4(4), file5(5);
    const swCMCIError mci0(0), mci1(1);
    const struct {
        const swCError& error;
        const char* text;
    } cases[] = {
        {bitmap0, "ビットマップの作成に失敗しました"},
        {bitmap1, "ビットマップの保存に失敗しました"},
        {bitmap9, "swCBitmapError"},
        {draw7, "swCDirectDrawError - 7"},
        {drawMinus2, "swCDirectDrawError - -2"},
        {sound0,
         "DirectSoundの初期化に失敗しました\nサウンドデバイスは使用できません"},
        {sound3, "DirectSoundでエラーが発生しました"},
        {file0, "ファイルのオープンに失敗しました"},
        {file1, "ファイルの読み込みに失敗しました"},
        {file2, "ファイルの書き込みに失敗しました"},
        {file3, "ファイルのシークに失敗しました"},
        {file4, "ファイルのクローズに失敗しました"},
        {file5, "ファイルエラーが発生しました"},
        {mci0, "マルチメディアデバイスをオープンできませんでした"},
        {mci1, "マルチメディアデバイスにエラーが発生しました"},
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
    RecordedPrompt withText = Shown(swCError(0, "警告"), "地形データ land.dat が見つかりません");
    EXPECT_EQ(withText.text, "地形データ land.dat が見つかりません");
    EXPECT_EQ(withText.caption, "警告");

    RecordedPrompt empty = Shown(swCError(0, "警告"), nullptr);
    EXPECT_EQ(empty.text, "");
    EXPECT_EQ(empty.caption, "警告");
}

TEST(Error, CaptionIsCopied) {
    swCCharBuffer caption("C:\\data\\表.dat");
    const swCFileError error(0, &caption);
    caption.Resize(0);
    EXPECT_EQ(std::string(error.Caption()), "C:\\data\\表.dat");
    EXPECT_EQ(Shown(error).caption, "C:\\data\\表.dat");

    swCCharBuffer none("");
    const swCError uncaptioned(3, &none);
    EXPECT_EQ(std::string(uncaptioned.Caption()), "");
    EXPECT_EQ(uncaptioned.Code(), 3);
}

TEST(Error, AFailureReachesItsCatcherByReferenceAndKeepsItsClass) {
    bool caught = false;
    try {
        swCFile file("C:\\no such folder\\missing.dat", swCFile::ModeRead);
    } catch (const swCError& error) {
        caught = true;
        EXPECT_NE(dynamic_cast<const swCFileError*>(&error), nullptr);
        EXPECT_EQ(error.Code(), swCFileError::Open);
        EXPECT_EQ(Shown(error).text, "ファイルのオープンに失敗しました") << "shown as its class through the base";
    }
    EXPECT_TRUE(caught);
}

// A box that names no owner stands over the program's main window, which waits for the answer;
// asked from another thread it has none: that thread's box cannot take a window the main
// thread may be holding while it waits for the asker.
TEST(Error, WithoutAnOwnerTheBoxBelongsToTheMainWindowOfItsOwnThread) {
    auto* main = new swCWindow("HexfrontErrorMainWindow", nullptr, 0);  // deleted with its window
    main->style = WS_POPUP;
    main->width = main->height = 100;
    ASSERT_TRUE(main->Create());
    const HWND frame = main->hwnd;
    RecordedPrompt alone = Shown(swCError(0, "注意"));
    theApp.mainWindow = main;
    RecordedPrompt here = Shown(swCError(0, "注意"));
    RecordedPrompt elsewhere;
    std::thread([&elsewhere] { elsewhere = Shown(swCError(0, "注意")); }).join();
    theApp.mainWindow = nullptr;
    main->Destroy();
    EXPECT_EQ(alone.owner, nullptr) << "no main window yet";
    EXPECT_EQ(here.owner, frame);
    EXPECT_EQ(elsewhere.owner, nullptr) << "asked from another thread";
}
