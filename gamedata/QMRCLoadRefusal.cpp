#include "gamedata/QMRCLoadRefusal.h"

#include <windows.h>

#include <string>

#include "framework/swApplication.h"
#include "framework/swError.h"
#include "framework/swPrompt.h"
#include "gamedata/QMRCByteStream.h"

std::string LoadRefusalText(const char* path, const char* reason) {
    return std::string(path ? path : "") + "\n" + reason;
}

void ShowLoadRefusal(const char* path, const char* reason) {
    // Over the program's main window, which waits for the answer as the user reads it.
    swMessageBox(theApp.MessageOwner(), LoadRefusalText(path, reason).c_str(), "注意", MB_OK | MB_ICONWARNING);
}

namespace {
const char* const kMissing = "ファイルが見つかりません。";
const char* const kFolder = "ファイルではなくフォルダです。";

// What the user is told of a file that failed at this step. The file's attributes are asked
// only once the open has failed: a file that opens needs no other look.
const char* ReadFault(const char* path, int step) {
    if (step == swCFileError::Open) {
        const DWORD attributes = GetFileAttributesA(path);
        if (attributes == INVALID_FILE_ATTRIBUTES) return kMissing;
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) return kFolder;
        return "ファイルを開けませんでした（使用中か、読み取りが許されていません）。";
    }
    return step == swCFileError::Size ? "ファイルが大きすぎます。" : "ファイルを最後まで読み込めませんでした。";
}
}  // namespace

const char* ReadChosenFileFault(const char* path, std::vector<uint8_t>& bytes) {
    FileReadFailure failure;
    return ReadFileBytes(path, bytes, failure) ? nullptr : ReadFault(path, failure.step);
}

bool ReadCompanionFile(const char* path, std::vector<uint8_t>& bytes) {
    FileReadFailure failure;
    if (ReadFileBytes(path, bytes, failure)) return true;
    bytes.clear();
    const bool absent = failure.step == swCFileError::Open &&
                        (failure.systemError == ERROR_FILE_NOT_FOUND || failure.systemError == ERROR_PATH_NOT_FOUND);
    if (absent) return true;
    const char* fault = ReadFault(path, failure.step);
    if (fault == kMissing || fault == kFolder) return true;
    ShowLoadRefusal(path, fault);
    return false;
}

bool ReadChosenFile(const char* path, std::vector<uint8_t>& bytes) {
    const char* fault = ReadChosenFileFault(path, bytes);
    if (fault) ShowLoadRefusal(path, fault);
    return !fault;
}
