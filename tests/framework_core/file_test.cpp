#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/swError.h"
#include "framework/swFile.h"
#include "support/temp_folder.h"

namespace {
// Runs the action and returns the file error it throws (none when none).
template <typename Action>
std::optional<swCError> FileErrorOf(Action action) {
    try {
        action();
    } catch (const swCError& error) {
        EXPECT_NE(dynamic_cast<const swCFileError*>(&error), nullptr);
        return error;
    }
    return std::nullopt;
}

class FileTest : public testing::Test {
protected:
    TempFolder folder;
};
}  // namespace

TEST_F(FileTest, OpeningAMissingFileThrowsCodeZeroCaptionedWithThePath) {
    std::string path = folder.Path("missing.dat");
    auto error = FileErrorOf([&] { swCFile f(path.c_str(), swCFile::ModeRead); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code(), swCFileError::Open);
    EXPECT_EQ(std::string(error->Caption()), path);
}

TEST_F(FileTest, ReadingPastTheEndReturnsWhatIsThere) {
    folder.WriteFile("data.bin", std::string(100, 'a'));
    swCFile f(folder.Path("data.bin").c_str(), swCFile::ModeRead);
    EXPECT_EQ(f.GetSize(), 100u);
    EXPECT_EQ(f.Seek(90, 0), 90);
    char buffer[100];
    EXPECT_EQ(f.Read(buffer, 100), 10);
    EXPECT_EQ(f.Read(buffer, 100), 0);
    EXPECT_EQ(f.Seek(-20, 2), 80);
    EXPECT_EQ(f.Seek(5, 1), 85);
}

TEST_F(FileTest, NegativeSeekThrowsCodeThreeAndReleasesTheFile) {
    folder.WriteFile("data.bin", "abcdef");
    swCFile f(folder.Path("data.bin").c_str(), swCFile::ModeRead);
    auto error = FileErrorOf([&] { f.Seek(-1, 0); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code(), swCFileError::Seek);
    EXPECT_FALSE(f.IsOpen());
    // Without a file every operation fails with its own code.
    char c;
    auto readError = FileErrorOf([&] { f.Read(&c, 1); });
    ASSERT_TRUE(readError);
    EXPECT_EQ(readError->Code(), swCFileError::Read);
    auto sizeError = FileErrorOf([&] { f.GetSize(); });
    ASSERT_TRUE(sizeError);
    EXPECT_EQ(sizeError->Code(), swCFileError::Size);
    f.Close();  // nothing held: nothing to do
}

TEST_F(FileTest, WriteModesKeepOrEmptyTheFile) {
    const struct {
        int mode;
        std::string expected;
    } cases[] = {
        {swCFile::ModeCreate, "WXYZ"},
        {swCFile::ModeUpdate, "WXYZefghij"},
        {swCFile::ModeReadWrite, "WXYZefghij"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        folder.WriteFile("data.bin", "abcdefghij");
        {
            swCFile f(folder.Path("data.bin").c_str(), c.mode);
            EXPECT_EQ(f.Write("WXYZ", 4), 4);
        }
        EXPECT_EQ(folder.ReadFile("data.bin"), c.expected);
    }
    // Missing files are created by the write modes.
    swCFile created(folder.Path("new.bin").c_str(), swCFile::ModeUpdate);
    EXPECT_EQ(created.GetSize(), 0u);
}

TEST_F(FileTest, AFileOpenForWritingIsNotShared) {
    std::string path = folder.Path("locked.bin");
    swCFile writer(path.c_str(), swCFile::ModeCreate);
    auto error = FileErrorOf([&] { swCFile second(path.c_str(), swCFile::ModeCreate); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code(), swCFileError::Open);
    auto readError = FileErrorOf([&] { swCFile reader(path.c_str(), swCFile::ModeRead); });
    ASSERT_TRUE(readError);
}

TEST_F(FileTest, WritingToAReadOnlyStreamThrowsCodeTwo) {
    folder.WriteFile("data.bin", "abc");
    swCFile f(folder.Path("data.bin").c_str(), swCFile::ModeRead);
    auto error = FileErrorOf([&] { f.Write("x", 1); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code(), swCFileError::Write);
}

TEST_F(FileTest, FileExistsOnlyForFiles) {
    folder.WriteFile("one.map", "x");
    EXPECT_TRUE(FileExists(folder.Path("one.map").c_str()));
    EXPECT_FALSE(FileExists(folder.Path("two.map").c_str()));
    EXPECT_FALSE(FileExists(folder.Path().c_str()));
    EXPECT_TRUE(FileExists(folder.Path("*.map").c_str()));
    EXPECT_FALSE(FileExists(folder.Path("*.sav").c_str()));
}
