#include "game/uikit/QMRCFileDialog.h"

#include <cstring>

#include "framework/swApplication.h"
#include "framework/swFile.h"
#include "framework/swPrompt.h"
#include "game/uikit/QMRCMessageBox.h"
#include "game/uikit/QMRCModalInputGuard.h"

std::string MakeFileFilter(const char* label, const char* patterns) {
    std::string filter = label;
    filter.push_back('\0');
    filter += patterns;
    filter.push_back('\0');
    filter.push_back('\0');
    return filter;
}

void FillOpenFileName(OPENFILENAMEA& ofn, const QMRCFileDialogRequest& request, char* file) {
    ofn = OPENFILENAMEA();
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = request.owner;
    ofn.hInstance = theApp.instance;
    ofn.lpstrFilter = request.filter.c_str();
    ofn.nFilterIndex = request.filterIndex >= 1 ? static_cast<DWORD>(request.filterIndex) : 1;
    ofn.lpstrFile = file;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrInitialDir = request.folder.c_str();
    ofn.lpstrTitle = request.title;
    ofn.lpstrDefExt = request.defaultExtension;
    ofn.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | request.flags;
    if (request.hook) {
        ofn.Flags |= OFN_ENABLEHOOK;
        ofn.lpfnHook = request.hook;
        ofn.lCustData = request.hookData;
    }
    if (request.hook && request.templateId) {
        ofn.Flags |= OFN_ENABLETEMPLATE;
        ofn.lpTemplateName = MAKEINTRESOURCEA(request.templateId);
    }
}

UINT_PTR CALLBACK OpenFileHookProc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_NOTIFY || !lParam) return 0;
    const NMHDR* note = reinterpret_cast<const NMHDR*>(lParam);
    if (note->code != CDN_FILEOK) return 0;
    const HWND box = GetParent(dialog);
    char path[MAX_PATH + 1] = {};
    SendMessageA(box, CDM_GETFILEPATH, MAX_PATH, reinterpret_cast<LPARAM>(path));
    if (path[0] && FileExists(path)) return 0;
    char caption[65] = {};
    GetWindowTextA(box, caption, 64);
    const std::string text = std::string(path) + "\nファイルが見つかりません。\n指定したファイル名が正しいかどうか確認してください。";
    ShowMessageBox(box, text.c_str(), caption, MB_OK | MB_ICONWARNING);
    SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 1);
    return 1;
}

namespace {

// What the save dialog does to a name typed without an extension.
void AppendDefaultExtension(char* file, const char* extension) {
    if (!extension || !*extension || !file[0]) return;
    std::string name(file);
    size_t slash = name.find_last_of("\\/");
    size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return;
    name += std::string(".") + extension;
    if (name.size() < MAX_PATH) std::memcpy(file, name.c_str(), name.size() + 1);
}

}  // namespace

bool RunFileDialog(const QMRCFileDialogRequest& request, std::string& path, std::string* folder, int* chosenFilter) {
    char file[MAX_PATH] = {};
    if (request.fileName.size() < MAX_PATH) std::memcpy(file, request.fileName.c_str(), request.fileName.size() + 1);
    bool chosen;
    size_t nameOffset = std::string::npos;
    int filter = request.filterIndex;
    if (swPromptHook hook = swGetPromptHook()) {
        swCPromptRequest prompt{swPromptModalDialog, request.owner, file, request.title, 0, request.promptId, nullptr, nullptr};
        chosen = hook(prompt) == IDOK;
        file[MAX_PATH - 1] = '\0';
        if (chosen && request.save) AppendDefaultExtension(file, request.defaultExtension);
    } else {
        OPENFILENAMEA ofn;
        FillOpenFileName(ofn, request, file);
        QMRCModalInputGuard modal;
        chosen = (request.save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn)) != 0;
        if (chosen) nameOffset = ofn.nFileOffset, filter = static_cast<int>(ofn.nFilterIndex);
    }
    if (!chosen || !file[0]) return false;
    path = file;
    if (chosenFilter) *chosenFilter = filter;
    if (folder) {
        if (nameOffset == std::string::npos || nameOffset > path.size()) {
            size_t slash = path.find_last_of("\\/");
            nameOffset = slash == std::string::npos ? 0 : slash + 1;
        }
        *folder = path.substr(0, nameOffset);
    }
    return true;
}
