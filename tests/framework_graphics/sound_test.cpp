// Wave files, the sound list on a machine without a sound device, and MCI errors.
#include <gtest/gtest.h>

#include "framework/swError.h"
#include "framework/swMCI.h"
#include "framework/swSoundDevice.h"
#include "framework/swSoundList.h"
#include "framework/swWave.h"
#include "support/prompt_answers.h"
#include "test_files.h"

namespace {
const Bytes kSamples = {0x80, 0x90, 0xA0, 0x90, 0x80, 0x70, 0x60};

Bytes Chunk(const char* id, const Bytes& data) {
    Bytes out;
    AppendText(out, id);
    Append32(out, data.size());
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

int WaveErrorCode(const std::string& path) {
    try {
        swCWave wave(path.c_str());
    } catch (const swCError& error) {
        int code = dynamic_cast<const swCFileError*>(&error) ? error.Code() : -100;
        return code;
    }
    return -1;
}
}  // namespace

TEST(Wave, FindsTheFormatAndTheSamples) {
    TempFolder folder;
    struct Case {
        const char* name;
        Bytes before;
    } cases[] = {
        {"canonical", {}},
        {"list chunk before the data", Chunk("LIST", {'I', 'N', 'F', 'O'})},
        {"odd chunk without pad byte", Chunk("junk", {1, 2, 3})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = Write(folder, "sound.wav", MakeWave(kSamples, c.before));
        try {
            swCWave wave(path.c_str());
            EXPECT_EQ(wave.GetFormat()->wFormatTag, WAVE_FORMAT_PCM);
            EXPECT_EQ(wave.GetFormat()->nSamplesPerSec, 8000u);
            EXPECT_EQ(wave.GetFormat()->cbSize, 0);
            EXPECT_EQ(wave.GetFormatSize(), 16);
            ASSERT_EQ(wave.GetDataSize(), kSamples.size());
            EXPECT_EQ(Bytes(wave.GetData(), wave.GetData() + wave.GetDataSize()), kSamples);
        } catch (const swCError& error) {
            ADD_FAILURE() << "error code " << error.Code();
        }
    }
}

TEST(Wave, DamagedFilesAreRefused) {
    TempFolder folder;
    const Bytes good = MakeWave(kSamples);
    struct Case {
        const char* name;
        Bytes bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"shorter than the format chunk", Bytes(good.begin(), good.begin() + 18)});
    cases.push_back({"format cut", Bytes(good.begin(), good.begin() + 30)});
    cases.push_back({"samples cut", Bytes(good.begin(), good.end() - 2)});
    Bytes b = good;
    Put32(b, 16, 0x7FFFFFF0);
    cases.push_back({"format size beyond the file", b});
    // A chunk before the format chunk moves it away from offset 12.
    Bytes moved;
    AppendText(moved, "RIFF");
    Append32(moved, 0);
    AppendText(moved, "WAVE");
    Bytes junk = Chunk("JUNK", {0, 0, 0, 0});
    moved.insert(moved.end(), junk.begin(), junk.end());
    moved.insert(moved.end(), good.begin() + 12, good.end());
    cases.push_back({"format chunk not at 12", moved});
    b = MakeWave(kSamples, Chunk("LIST", {1, 2, 3, 4}));
    Put32(b, 40, 0xFFFFFFF0);
    cases.push_back({"chunk size beyond the file", b});
    b = good;
    Put32(b, 40, kSamples.size() + 1);
    cases.push_back({"data size beyond the file", b});
    b = good;
    b[36] = 'D';
    cases.push_back({"no data chunk", b});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WaveErrorCode(Write(folder, "bad.wav", c.bytes)), swCFileError::Read);
    }
    EXPECT_EQ(WaveErrorCode(folder.Path("absent.wav")), swCFileError::Open);
}

TEST(SoundList, WithoutASoundDeviceSoundIsOffAfterOneMessage) {
    TempFolder folder;
    std::string wave = Write(folder, "click.wav", MakeWave(kSamples));
    PromptAnswers answers;
    answers.Push(IDOK);
    swCSoundList list(nullptr);
    ASSERT_EQ(answers.Prompts().size(), 1u);
    EXPECT_EQ(answers.Prompts()[0].text,
              "DirectSoundの初期化に失敗しました\nサウンドデバイスは使用できません");
    EXPECT_TRUE(list.IsDisabled());
    EXPECT_FALSE(list.UsesDirectSound());
    // Every call does nothing and asks nothing.
    list.Add(wave.c_str(), 1);
    list.Add(folder.Path("absent.wav").c_str(), 2);
    list.Play(1, 2);
    EXPECT_FALSE(list.IsPlaying(1));
    list.SetVolume(-1, -1000);
    list.Remove(1);
    list.RemoveAll();
    EXPECT_EQ(answers.Prompts().size(), 1u);
}

TEST(SoundList, WithoutTheLibraryEffectsGoThroughPlaySound) {
    TempFolder folder;
    std::string wave = Write(folder, "click.wav", MakeWave(kSamples));
    swCDirectSound::SetLibraryName("hexfront_absent_dsound.dll");
    PromptAnswers answers;
    answers.Push(IDOK);
    {
        swCSoundList list(nullptr);
        ASSERT_EQ(answers.Prompts().size(), 1u);
        EXPECT_EQ(answers.Prompts()[0].text, "DirectSoundでエラーが発生しました");
        EXPECT_FALSE(list.IsDisabled());
        EXPECT_FALSE(list.UsesDirectSound());
        list.Add(wave.c_str(), 1);
        list.Add(folder.Path("absent.wav").c_str(), 2);  // not reported on this path
        EXPECT_EQ(list.Find(2), 1);
        list.Play(1, 2);
        list.Play(2, 1);
        EXPECT_FALSE(list.IsPlaying(1));
        list.SetVolume(-1, -1000);
        list.Play(1, 0);
        list.Remove(1);
        EXPECT_EQ(list.Find(1), -1);
        EXPECT_EQ(list.Find(2), 0);
    }
    swCDirectSound::SetLibraryName("dsound.dll");
    EXPECT_EQ(answers.Prompts().size(), 1u);
}

TEST(MCIDevice, OpenFailureNamesTheFile) {
    TempFolder folder;
    std::string missing = folder.Path("absent.mid");
    try {
        swCMCIDevice device("sequencer", missing.c_str());
        device.Close();
        FAIL() << "a missing file opened";
    } catch (const swCError& error) {
        ASSERT_NE(dynamic_cast<const swCMCIError*>(&error), nullptr);
        EXPECT_EQ(error.Code(), 0);
        PromptAnswers answers;
        answers.Push(IDOK);
        error.Show(nullptr, nullptr);
        ASSERT_EQ(answers.Prompts().size(), 1u);
        EXPECT_EQ(answers.Prompts()[0].caption, missing);
        EXPECT_EQ(answers.Prompts()[0].text, "マルチメディアデバイスをオープンできませんでした");
    }
}
