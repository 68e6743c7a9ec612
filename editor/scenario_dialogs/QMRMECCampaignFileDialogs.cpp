#include "editor/scenario_dialogs/QMRMECCampaignFileDialogs.h"

#include <commdlg.h>

#include <cstdio>
#include <cstring>

#include "framework/swApplication.h"
#include "framework/swFile.h"
#include "framework/swPrompt.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "game/pictures/QMRCGamePictures.h"
#include "game/uikit/QMRCFileDialog.h"
#include "gamedata/CampaignFileFormat.h"
#include "gamedata/QMRCCampaignFileReader.h"
#include "gamedata/QMRCGameState.h"

const char* const kCampaignFileFilter = "ヘックスフロントｷｬﾝﾍﾟｰﾝﾃﾞｰﾀ(*.v2c)";

namespace {
const int kPreviewWidth = 565, kPreviewHeight = 38;
const int kPreviewFont = 6;  // the seventh of the document's fonts

HFONT PreviewFont() {
    const QMRCGamePictures* pictures = QMRCGamePictures::Current();
    return pictures ? pictures->fonts[kPreviewFont] : nullptr;
}

void BuildPreview(HWND dialog) {
    SetWindowPos(dialog, nullptr, 0, 0, kPreviewWidth, kPreviewHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    HWND name = AddControl(dialog, "STATIC", "キャンペーン名：", SS_NOPREFIX, 0, CampaignPreviewName, 8, 0, 288, 12);
    HWND maps = AddControl(dialog, "STATIC", "マップ数：", SS_NOPREFIX, 0, CampaignPreviewMaps, 8, 18, 228, 12);
    if (HFONT font = PreviewFont()) {
        SendMessageA(name, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        SendMessageA(maps, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
}

std::string SelectedPath(HWND dialog) {
    char path[MAX_PATH] = {};
    HWND box = GetParent(dialog);
    if (SendMessageA(box, CDM_GETFILEPATH, sizeof path, reinterpret_cast<LPARAM>(path)) <= 0) return std::string();
    return path;
}

// A name that names no file is refused with the path in the message; the dialog stays.
bool RefuseMissingFile(HWND dialog) {
    const std::string path = SelectedPath(dialog);
    if (!path.empty() && FileExists(path.c_str())) return false;
    char title[128] = {};
    GetWindowTextA(GetParent(dialog), title, sizeof title);
    const std::string text = path + "\nファイルが見つかりません。\n指定したファイル名が正しいかどうか確認してください。";
    swMessageBox(GetParent(dialog), text.c_str(), title, MB_OK | MB_ICONWARNING);
    SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 1);
    return true;
}

bool Ask(HWND owner, int promptId, const char* title, bool save, const std::string& folder, std::string& path,
         std::string& chosenFolder) {
    QMRCFileDialogRequest request;
    request.owner = owner;
    request.promptId = promptId;
    request.title = title;
    request.folder = folder;
    request.filter = MakeFileFilter(kCampaignFileFilter, "*.v2c");
    request.defaultExtension = "v2c";
    request.save = save;
    request.flags = OFN_NOTESTFILECREATE | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | (save ? 0 : OFN_FILEMUSTEXIST);
    request.hook = CampaignFilePreviewHook;
    request.templateId = kCampaignPreviewTemplate;
    std::string chosen, chosenFolderPart;
    if (!RunFileDialog(request, chosen, &chosenFolderPart)) return false;
    if (save && FileExists(chosen.c_str())) {
        // The question belongs to the main window, above the campaign editor.
        HWND frame = owner ? GetWindow(owner, GW_OWNER) : nullptr;
        if (swMessageBox(frame ? frame : owner, "同じ名前のファイルが存在しています。\n上書きしますか？", "確認",
                         MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
    }
    path = chosen;
    chosenFolder = chosenFolderPart;
    return true;
}
}  // namespace

bool CampaignPreviewTexts(const char* path, std::string& name, std::string& maps) {
    const size_t length = path ? std::strlen(path) : 0;
    if (length < 4 || path[length - 4] != '.' || path[length - 3] != 'v' || path[length - 1] != 'c') return false;
    if (!FileExists(path)) return false;
    CampaignRecord record;
    QMRCCampaignFileReader::Table table = {};
    table.record = &record;
    if (!QMRCCampaignFileReader(&table).Read(path)) return false;
    char text[96];
    std::snprintf(text, sizeof text, "キャンペーン名：%.*s", static_cast<int>(strnlen(record.name, sizeof record.name)),
                  record.name);
    name = text;
    std::snprintf(text, sizeof text, "マップ数：%d", static_cast<int>(static_cast<int8_t>(record.mapCount)));
    maps = text;
    return true;
}

UINT_PTR CALLBACK CampaignFilePreviewHook(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        BuildPreview(dialog);
        return 1;
    case WM_NOTIFY: {
        const auto* note = reinterpret_cast<const OFNOTIFYA*>(lParam);
        if (!note) return 0;
        if (note->hdr.code == CDN_SELCHANGE) {
            std::string name, maps;
            if (CampaignPreviewTexts(SelectedPath(dialog).c_str(), name, maps)) {
                SetDlgItemTextA(dialog, CampaignPreviewName, name.c_str());
                SetDlgItemTextA(dialog, CampaignPreviewMaps, maps.c_str());
            }
            return 0;
        }
        if (note->hdr.code == CDN_FILEOK && note->lpOFN && (note->lpOFN->Flags & OFN_FILEMUSTEXIST))
            return RefuseMissingFile(dialog) ? 1 : 0;
        return 0;
    }
    default:
        return 0;
    }
}

UINT_PTR CALLBACK FileMustExistHook(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_NOTIFY) return 0;
    const auto* note = reinterpret_cast<const OFNOTIFYA*>(lParam);
    if (!note || note->hdr.code != CDN_FILEOK) return 0;
    return RefuseMissingFile(dialog) ? 1 : 0;
}

bool AskCampaignOpenFile(HWND owner, int promptId, const std::string& folder, std::string& path,
                         std::string& chosenFolder) {
    return Ask(owner, promptId, "ｷｬﾝﾍﾟｰﾝを開く", false, folder, path, chosenFolder);
}

bool AskCampaignSaveFile(HWND owner, int promptId, const std::string& folder, std::string& path,
                         std::string& chosenFolder) {
    return Ask(owner, promptId, "ｷｬﾝﾍﾟｰﾝﾃﾞｰﾀとして保存", true, folder, path, chosenFolder);
}
