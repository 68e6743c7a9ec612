#include "game/shell/QMRCGameFileChooser.h"

#include <commdlg.h>

#include <cstdio>

#include "framework/swPrompt.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"
#include "game/uikit/QMRCMessageBox.h"

namespace {

bool FileExists(const char* path) {
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Choose(HWND owner, int promptId, const char* title, const std::string& folder, const std::string& filter,
            std::string& path) {
    char file[MAX_PATH] = {};
    bool chosen;
    if (swPromptHook hook = swGetPromptHook()) {
        swCPromptRequest request{swPromptModalDialog, owner, file, title, 0, promptId, nullptr};
        chosen = hook(request) == IDOK;
        file[MAX_PATH - 1] = '\0';
    } else {
        OPENFILENAMEA ofn = {};
        ofn.lStructSize = sizeof ofn;
        ofn.hwndOwner = owner;
        ofn.lpstrFilter = filter.c_str();
        ofn.lpstrFile = file;
        ofn.nMaxFile = MAX_PATH;
        ofn.lpstrInitialDir = folder.c_str();
        ofn.lpstrTitle = title;
        ofn.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
        QMRCInputPause pause;
        chosen = GetOpenFileNameA(&ofn) != 0;
    }
    if (!chosen || !file[0]) return false;
    if (!FileExists(file)) {
        char text[MAX_PATH + 128];
        std::snprintf(text, sizeof text, "%s\nファイルが見つかりません。\n指定したファイル名が正しいかどうか確認してください。",
                      file);
        ShowMessageBox(owner, text, title, MB_OK | MB_ICONWARNING);
        return false;
    }
    path = file;
    return true;
}

std::string Filter(const char* label, const char* patterns) {
    std::string filter = label;
    filter.push_back('\0');
    filter += patterns;
    filter.push_back('\0');
    filter.push_back('\0');
    return filter;
}

}  // namespace

bool ChooseNewGameFile(HWND owner, std::string& path) {
    std::string folder;
    QMRCGameState::MakeDataPath(folder, "", DataKindMap);
    return Choose(owner, NewGameFilePrompt, "新規ｹﾞｰﾑ - シナリオまたはキャンペーンを選んでください", folder,
                  Filter("シナリオ・キャンペーン (*.v2s;*.v2c)", "*.v2s;*.v2c"), path);
}

bool ChooseSavedGameFile(HWND owner, const char* extension, std::string& path) {
    std::string folder;
    QMRCGameState* state = QMRCGameState::Current();
    if (state && !state->options.saveGamePath.empty())
        folder = state->options.saveGamePath;
    else
        QMRCGameState::MakeDataPath(folder, "save\\", DataKindRoot);
    std::string pattern = std::string("*.") + extension;
    return Choose(owner, LoadGameFilePrompt, "ｹﾞｰﾑ再開", folder, Filter(("保存したゲーム (" + pattern + ")").c_str(),
                                                                        pattern.c_str()),
                  path);
}
