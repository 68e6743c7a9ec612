#include "game/shell/QMRCGameFileChooser.h"

#include <cstdio>

#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "game/uikit/QMRCFileDialog.h"
#include "game/uikit/QMRCMessageBox.h"

namespace {

bool FileExists(const char* path) {
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Choose(HWND owner, int promptId, const char* title, const std::string& folder, const std::string& filter,
            std::string& path) {
    QMRCFileDialogRequest request;
    request.owner = owner;
    request.promptId = promptId;
    request.title = title;
    request.folder = folder;
    request.filter = filter;
    request.flags = OFN_FILEMUSTEXIST;
    std::string file;
    if (!RunFileDialog(request, file)) return false;
    if (!FileExists(file.c_str())) {
        char text[MAX_PATH + 128];
        std::snprintf(text, sizeof text, "%s\nファイルが見つかりません。\n指定したファイル名が正しいかどうか確認してください。",
                      file.c_str());
        ShowMessageBox(owner, text, title, MB_OK | MB_ICONWARNING);
        return false;
    }
    path = file;
    return true;
}

}  // namespace

bool ChooseSavedGameFile(HWND owner, const char* extension, std::string& path) {
    std::string folder;
    QMRCGameState* state = QMRCGameState::Current();
    if (state && !state->options.saveGamePath.empty())
        folder = state->options.saveGamePath;
    else
        QMRCGameState::MakeDataPath(folder, "save\\", DataKindRoot);
    std::string pattern = std::string("*.") + extension;
    return Choose(owner, LoadGameFilePrompt, "ｹﾞｰﾑ再開", folder, MakeFileFilter(("保存したゲーム (" + pattern + ")").c_str(),
                                                                        pattern.c_str()),
                  path);
}
