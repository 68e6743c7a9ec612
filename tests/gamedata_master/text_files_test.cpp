// The Shift-JIS line reader, field splitter and the small path and text routines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_folder_fixture.h"
#include "gamedata/QMRCDataFiles.h"

namespace {
std::vector<std::string> ReadAllLines(const std::string& bytes, int bufferSize = CsvLineBufferSize) {
    QMRCCsvTextFile file;
    file.SetData(bytes.data(), static_cast<int>(bytes.size()));
    std::vector<std::string> lines;
    std::vector<char> buffer(bufferSize);
    while (!file.AtEnd()) {
        file.ReadLine(buffer.data(), bufferSize);
        lines.push_back(buffer.data());
    }
    return lines;
}

std::vector<std::string> Split(std::string line) {
    std::vector<char*> fields;
    int n = SplitCommaList(&line[0], fields);
    EXPECT_EQ(n, static_cast<int>(fields.size()));
    return std::vector<std::string>(fields.begin(), fields.end());
}
}  // namespace

TEST(CsvLineReader, LineEndsAndLastLine) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"empty file", "", {}},
        {"CR LF ends, no extra line", "a\r\nb\r\n", {"a", "b"}},
        {"LF ends", "a\nb\n", {"a", "b"}},
        {"last line without end", "a\r\nlast", {"a", "last"}},
        {"lone CR is a character", "a\rb\n", {"a\rb"}},
        {"zero byte ends a line", std::string("a\0b", 3), {"a", "b"}},
        {"empty line in between", "a\n\nb", {"a", "", "b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadAllLines(c.bytes), c.lines) << c.what;
}

TEST(CsvLineReader, TrailByteThatLooksLikeLineEndOrComma) {
    // "ソ" is 0x83 0x5C and "表" 0x95 0x5C: the trail byte is a backslash; 0x81 0x0A is no
    // real character but shows that a trail byte never ends a line.
    std::string text = std::string("ソ表,x") + "\x81\x0A" + "y\r\nz";
    std::vector<std::string> lines = ReadAllLines(text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string("ソ表,x") + "\x81\x0A" + "y");
    EXPECT_EQ(lines[1], "z");
}

TEST(CsvLineReader, LongLineIsCutAndTheNextLineFollows) {
    std::string longLine(2000, 'x');
    std::vector<std::string> lines = ReadAllLines(longLine + "\r\nnext");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(1023, 'x'));
    EXPECT_EQ(lines[1], "next");

    // A double-byte character that would not fit whole is left out whole.
    std::string kana = std::string(1022, 'a') + "ア" + "\n";
    lines = ReadAllLines(kana);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], std::string(1022, 'a'));
}

TEST(CsvFieldSplitter, FieldsAndTrailBytes) {
    EXPECT_EQ(Split("A,,B"), (std::vector<std::string>{"A", "", "B"}));
    EXPECT_EQ(Split("single"), (std::vector<std::string>{"single"}));
    EXPECT_EQ(Split(""), (std::vector<std::string>{""}));
    EXPECT_EQ(Split("a,"), (std::vector<std::string>{"a", ""}));
    // 0x82 0x2C would be a comma as a single byte; inside the character it is not.
    std::string tricky = std::string("x\x82\x2Cy,z");
    EXPECT_EQ(Split(tricky), (std::vector<std::string>{"x\x82\x2Cy", "z"}));
    EXPECT_EQ(Split("ソ,表"), (std::vector<std::string>{"ソ", "表"}));
}

TEST(CsvFields, ColumnsBeyondTheLineReadAsEmpty) {
    std::string line = "12abc,○,x";
    std::vector<char*> fields;
    SplitCommaList(&line[0], fields);
    EXPECT_EQ(CsvInt(fields, 0), 12);
    EXPECT_TRUE(CsvFlag(fields, 1));
    EXPECT_FALSE(CsvFlag(fields, 2));
    EXPECT_STREQ(CsvField(fields, 50), "");
    EXPECT_EQ(CsvInt(fields, 50), 0);
    EXPECT_FALSE(CsvFlag(fields, 50));
}

TEST(TextRoutines, BackslashesAndFileNames) {
    // The last folder name ends in "表" whose trail byte is 0x5C.
    std::string path = "C:\\data\\表\\x";
    EXPECT_EQ(FindLastBackslash(path.c_str()), static_cast<int>(path.size()) - 2);
    std::string folderOnly = "C:\\data\\表";
    EXPECT_EQ(FindLastBackslash(folderOnly.c_str()), 7);
    EXPECT_EQ(FindLastBackslash("none"), -1);

    std::string name;
    GetFileNamePart(name, "save\\game1.v4m");
    EXPECT_EQ(name, "game1.v4m");
    GetFileNamePart(name, "game1.v4m");
    EXPECT_EQ(name, "");
}

TEST(TextRoutines, TrimLowerMidiCrLf) {
    std::string trimmed;
    TrimTrailingBlanks(trimmed, "名前　 ");
    EXPECT_EQ(trimmed, "名前");
    TrimTrailingBlanks(trimmed, "a　b ");
    EXPECT_EQ(trimmed, "a　b");

    char text[] = "BGM\\ソAbC.WAV";
    ToLowerShiftJis(text);
    EXPECT_STREQ(text, "bgm\\ソabc.wav");

    EXPECT_FALSE(IsMidiFileName(".mid"));
    EXPECT_TRUE(IsMidiFileName("a.MiD"));
    EXPECT_FALSE(IsMidiFileName("a.midi"));

    char out[64];
    CopyTextKeepCrLf(out, "a\nb\r\nソ\n");
    EXPECT_STREQ(out, "a\r\nb\r\nソ\r\n");
}

TEST(DataPaths, KindsAndSubFolders) {
    SetDataFolderOverride("C:\\game");
    std::string path;
    QMRCGameState::MakeDataPath(path, "class3.rul", DataKindRule);
    EXPECT_EQ(path, "C:\\game\\rule\\class3.rul");
    QMRCGameState::MakeDataPath(path, "save\\autosave", DataKindRoot);
    EXPECT_EQ(path, "C:\\game\\save\\autosave");
    QMRCGameState::MakeDataPath(path, "x.bmp", DataKindBitmap);
    EXPECT_EQ(path, "C:\\game\\bmp\\x.bmp");
    QMRCGameState::MakeDataPath(path, "x", 42);
    EXPECT_EQ(path, "C:\\game\\x");
    SetDataFolderOverride(nullptr);
    QMRCGameState::MakeDataPath(path, "land.dat", DataKindLand);
    EXPECT_NE(path.find("\\land.dat"), std::string::npos);
    EXPECT_EQ(path.find("\\\\"), std::string::npos);
}

TEST(MemoryReadStream, ReadsAndSeeksLikeAFile) {
    const char block[] = "0123456789";
    QMRCMemoryReadStream stream(block);
    char out[4] = {};
    EXPECT_EQ(stream.Read(out, 3), 3);
    EXPECT_STREQ(out, "012");
    EXPECT_EQ(stream.Seek(2, 1), 2);
    EXPECT_EQ(stream.Read(out, 2), 2);
    EXPECT_EQ(std::string(out, 2), "56");
    EXPECT_EQ(stream.Seek(1, 0), 1);
    EXPECT_EQ(stream.Position(), 1);
    stream.Seek(4, 2);  // no length: other origins leave the position
    EXPECT_EQ(stream.Position(), 1);
    EXPECT_EQ(stream.Write("x", 1), 0);
    EXPECT_FALSE(stream.IsOpen());
}
