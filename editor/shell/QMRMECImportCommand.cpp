// The import of maps and scenarios of the older formats: the question about unsaved work,
// the open dialog over the fourteen old file types with its preview, the import into a fresh document (a file
// that cannot be taken leaves the current one as it was) and the notice about troops that
// had no equivalent weapon.
#include <string>

#include "editor/document/QMRMECDocument.h"
#include "editor/mapview/QMRMECMapWindowFactory.h"
#include "editor/shell/QMRMECFileDialogs.h"
#include "editor/shell/QMRMECFloatingWindows.h"
#include "editor/shell/QMRMECLegacyPreview.h"
#include "editor/shell/QMRMECMainWindow.h"
#include "framework/swApplication.h"
#include "framework/swPrompt.h"
#include "framework/swSettings.h"
#include "game/uikit/QMRCFileDialog.h"
#include "game/uikit/QMRCSaveDialog.h"

namespace {
// The old products' file patterns in the dialog's order; the format itself is always told
// by the file's first bytes, whatever its name.
const int kLegacyFilterCount = 14;
const char* const kLegacyPatterns[kLegacyFilterCount] = {"*.zq2;*.zm2", "*.zrm", "*.vhm", "*.zpm", "*.map", "*.kpx", "*.vfx",
                                         "*.vfx",       "*.mdx", "*.mdx", "*.mv4", "*.mv4", "*.mfx", "*.txm"};

std::string LegacyFilter() {
    std::string filter;
    for (int i = 0; i < kLegacyFilterCount; ++i) {
        filter += "旧形式ﾏｯﾌﾟ" + std::to_string(i + 1) + " (" + kLegacyPatterns[i] + ")";
        filter.push_back('\0');
        filter += kLegacyPatterns[i];
        filter.push_back('\0');
    }
    filter.push_back('\0');
    return filter;
}
}  // namespace

void QMRMECMainWindow::ImportLegacy() {
    if (!AskSaveChanges()) return;
    QMRCFileDialogRequest request;
    request.owner = hwnd;
    request.promptId = LegacyOpenPrompt;
    request.title = "Morvayneｼﾘｰｽﾞﾏｯﾌﾟを開く";
    char programFolder[MAX_PATH + 4] = {};
    theApp.GetModuleFolder(programFolder);
    request.folder = programFolder;
    swCSettings("OtherPath").ReadString(request.folder);
    request.filter = LegacyFilter();
    request.defaultExtension = "zq2";
    // The selected file's preview, read as the import would read it.
    request.hook = LegacyPreviewHook;
    request.templateId = SavePreviewTemplate;
    request.hookData = reinterpret_cast<LPARAM>(&doc_.Master());
    request.flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOTESTFILECREATE | OFN_HIDEREADONLY;
    // The file type the author chose last time; an entry the list lacks is the first.
    const int remembered = swCSettings("FilterIndex").ReadInt(1);
    request.filterIndex = remembered >= 1 && remembered <= kLegacyFilterCount ? remembered : 1;
    std::string path, folder;
    int filterIndex = request.filterIndex;
    if (!RunFileDialog(request, path, &folder, &filterIndex)) return;
    swCSettings("OtherPath").WriteString(folder.c_str());
    swCSettings("FilterIndex").WriteInt(filterIndex);
    // A file that is not an old map has been reported; the document stays as it was.
    if (!doc_.ImportLegacyFile(path.c_str())) return;
    doc_.changesSaved = 0;
    StartEditorMapAfresh(mapWindow_);
    floating_->DocumentOpened();
    RefreshAfterDocumentChange();
    if (doc_.importDroppedTroops) {
        swMessageBox(hwnd, "仕様の変更に伴い、一部の初期配置部隊が変更されました。", "注意", MB_OK | MB_ICONWARNING);
        doc_.importDroppedTroops = 0;
    }
}
