#include "game/shell/QMRCGameFileChooser.h"

#include <cstdio>

#include "game/uikit/QMRCMessageBox.h"

bool SavedGameFileExists(HWND owner, const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return true;
    char text[MAX_PATH + 128];
    std::snprintf(text, sizeof text, "%s\nファイルが見つかりません。\n指定したファイル名が正しいかどうか確認してください。",
                  path.c_str());
    ShowMessageBox(owner, text, "ｹﾞｰﾑ再開", MB_OK | MB_ICONWARNING);
    return false;
}
