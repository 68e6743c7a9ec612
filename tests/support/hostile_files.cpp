#include "support/hostile_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void PutInt32(std::string& bytes, size_t at, int32_t value) { std::memcpy(&bytes[at], &value, 4); }

void MakeHostileFile(const TempFolder& folder, const std::string& name, const std::string& bytes, HostileMake make) {
    const std::string path = folder.Path(name.c_str());
    if (make == HostileMake::Bytes || make == HostileMake::SparseTail) folder.WriteFile(name.c_str(), bytes);
    if (make == HostileMake::SparseTail) {
        // Grown without writing: the tail is a hole the file system does not store.
        HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, file);
        LARGE_INTEGER end;
        end.QuadPart = static_cast<LONGLONG>(bytes.size()) + (64 << 20);
        const bool grown = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
        CloseHandle(file);
        ASSERT_TRUE(grown);
    }
    if (make == HostileMake::Folder) {
        ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr));
    }
}

bool ExpectRefusedByName(const PromptAnswers& prompts, size_t shownBefore, const std::string& path, const char* says,
                         HostileMake make, const std::string& onDisk) {
    if (prompts.Prompts().size() != shownBefore + 1) {
        ADD_FAILURE() << "one caution, no more: " << prompts.Prompts().size() - shownBefore;
        return false;
    }
    const RecordedPrompt& p = prompts.Prompts().back();
    EXPECT_EQ(swPromptMessageBox, p.kind);
    EXPECT_EQ(0u, p.text.find(path + "\n")) << p.text;
    EXPECT_NE(std::string::npos, p.text.find(says)) << p.text;
    if (make == HostileMake::Bytes) {
        EXPECT_TRUE(onDisk == ReadBytes(path)) << "the file changed";
    }
    if (make == HostileMake::Missing) {
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(path.c_str()));
    }
    return true;
}
