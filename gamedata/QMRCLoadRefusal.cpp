#include "gamedata/QMRCLoadRefusal.h"

#include <windows.h>

#include <string>

#include "framework/swError.h"
#include "framework/swPrompt.h"
#include "gamedata/QMRCByteStream.h"

std::string LoadRefusalText(const char* path, const char* reason) {
    return std::string(path ? path : "") + "\n" + reason;
}

void ShowLoadRefusal(const char* path, const char* reason) {
    swMessageBox(nullptr, LoadRefusalText(path, reason).c_str(), "注意", MB_OK | MB_ICONWARNING);
}

const char* ReadChosenFileFault(const char* path, std::vector<uint8_t>& bytes) {
    const DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) return "ファイルが見つかりません。";
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return "ファイルではなくフォルダです。";
    try {
        ReadWholeFile(path, bytes);
    } catch (const swCError& error) {
        const int code = error.Code();
        return code == swCFileError::Size ? "ファイルが大きすぎます。"
               : code == swCFileError::Open ? "ファイルを開けませんでした（使用中か、読み取りが許されていません）。"
                                            : "ファイルを最後まで読み込めませんでした。";
    }
    return nullptr;
}

bool ReadChosenFile(const char* path, std::vector<uint8_t>& bytes) {
    const char* fault = ReadChosenFileFault(path, bytes);
    if (fault) ShowLoadRefusal(path, fault);
    return !fault;
}
