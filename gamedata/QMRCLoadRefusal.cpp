#include "gamedata/QMRCLoadRefusal.h"

#include <windows.h>

#include <string>

#include "framework/swError.h"
#include "framework/swPrompt.h"
#include "gamedata/QMRCByteStream.h"

void ShowLoadRefusal(const char* path, const char* reason) {
    const std::string text = std::string(path ? path : "") + "\n" + reason;
    swMessageBox(nullptr, text.c_str(), "注意", MB_OK | MB_ICONWARNING);
}

bool ReadChosenFile(const char* path, std::vector<uint8_t>& bytes) {
    const DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        ShowLoadRefusal(path, "ファイルが見つかりません。");
        return false;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        ShowLoadRefusal(path, "ファイルではなくフォルダです。");
        return false;
    }
    try {
        ReadWholeFile(path, bytes);
    } catch (swCError* error) {
        const int code = error->Code();
        delete error;
        ShowLoadRefusal(path, code == swCFileError::Size ? "ファイルが大きすぎます。"
                              : code == swCFileError::Open ? "ファイルを開けませんでした（使用中か、読み取りが許されていません）。"
                                                           : "ファイルを最後まで読み込めませんでした。");
        return false;
    }
    return true;
}
