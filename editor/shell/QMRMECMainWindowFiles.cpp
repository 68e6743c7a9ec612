// The file commands: the save-changes prompt, new map, open, the intermediate saves, map
// and scenario saves, the mode switch and leaving the editor.
#include <cstdio>
#include <vector>

#include "editor/document/QMRMECDocument.h"
#include "editor/shell/QMRMECFileDialogs.h"
#include "editor/shell/QMRMECFloatingWindows.h"
#include "editor/shell/QMRMECListWindows.h"
#include "editor/shell/QMRMECMainWindow.h"
#include "editor/shell/QMRMECMapCheckDialog.h"
#include "editor/shell/QMRMECMapOpenDialog.h"
#include "editor/shell/QMRMECShellDialogs.h"
#include "editor/mapview/QMRMECMapWindowFactory.h"
#include "framework/swFile.h"
#include "framework/swPrompt.h"
#include "framework/swSettings.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameState.h"

namespace {

// A starting folder kept in the settings; the map folder when none is kept yet.
std::string StartingFolder(const char* key) {
    std::string folder;
    QMRCGameState::MakeDataPath(folder, "", DataKindMap);
    swCSettings(key).ReadString(folder);
    return folder;
}

int AskYesNo(HWND owner, const char* text) { return swMessageBox(owner, text, "確認", MB_YESNO | MB_ICONQUESTION); }

}  // namespace

bool QMRMECMainWindow::AskSaveChanges() {
    if (doc_.mapLoaded != 1 || doc_.changesSaved == 1) return true;
    QMRMECSaveChangesDialog dialog(this);
    if (!dialog.ShowModal()) return false;  // no question could be asked: keep the work
    switch (dialog.result) {
    case IDYES:
        return SaveIntermediateAs();
    case IDNO:
        return true;
    default:
        return false;
    }
}

void QMRMECMainWindow::NewMap() {
    if (!AskSaveChanges()) return;
    doc_.NewMap();
    doc_.changesSaved = 1;
    StartEditorMapAfresh(mapWindow_);
    floating_->DocumentOpened();
    RefreshAfterDocumentChange();
}

void QMRMECMainWindow::OpenMap() {
    if (!AskSaveChanges()) return;
    QMRMECMapOpenDialog dialog(this, doc_.Master().IsSimpleMode(), 0, false, MapFileKindScenario);
    if (!dialog.ShowModal() || dialog.result != 1 || dialog.SelectedPath().empty()) return;
    const std::string& path = dialog.SelectedPath();
    if (!FileExists(path.c_str())) {
        // Gone since it was previewed: say which file, keep the document.
        std::string text = path + "\nファイルが見つかりません。\n指定したファイル名が正しいかどうか確認してください。";
        swMessageBox(hwnd, text.c_str(), "ﾏｯﾌﾟを開く", MB_OK | MB_ICONWARNING);
        return;
    }
    // A file that cannot be taken has been reported; the document and its name stay as they were.
    if (!doc_.OpenMapFile(path.c_str())) return;
    doc_.fileName = dialog.SelectedPath();
    doc_.changesSaved = 1;
    if (doc_.tool.placementMode == kPlaceReinforcement) doc_.RebuildReinforcementPlane();
    StartEditorMapAfresh(mapWindow_);
    floating_->DocumentOpened();
    RefreshAfterDocumentChange();
}

void QMRMECMainWindow::SaveIntermediate() {
    std::string path = doc_.fileName;
    if (path.empty()) {
        SaveIntermediateAs();
        return;
    }
    // The overwrite belongs to ".v2t" names in both modes (the menu offers it for them alone).
    const char* extension = IntermediateFileType(false).extension;
    if (!doc_.IsIntermediateFileName()) {
        size_t slash = path.find_last_of("\\/");
        std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
        size_t dot = name.find_last_of('.');
        std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
        char text[MAX_PATH + 64];
        std::snprintf(text, sizeof text, "中間ファイル %s.%s として保存しますか？", stem.c_str(), extension);
        if (AskYesNo(hwnd, text) != IDYES) return;
        size_t pathDot = path.find_last_of('.');
        if (pathDot == std::string::npos || (slash != std::string::npos && pathDot < slash))
            path += std::string(".") + extension;
        else
            path = path.substr(0, pathDot + 1) + extension;
    }
    // A failed write has been reported: the document stays unsaved under its old name.
    if (!doc_.SaveIntermediate(path.c_str())) return;
    doc_.changesSaved = 1;
    UpdateTitle();
}

bool QMRMECMainWindow::SaveIntermediateAs() {
    QMRMECFileChoice choice;
    if (!AskIntermediateFileName(hwnd, StartingFolder("TmpPath"), doc_.Master().IsSimpleMode(), choice)) return false;
    swCSettings("TmpPath").WriteString(choice.folder.c_str());
    if (!doc_.SaveIntermediate(choice.path.c_str())) return false;  // reported; nothing is lost
    doc_.changesSaved = 1;
    UpdateTitle();
    return true;
}

void QMRMECMainWindow::SaveAsScenario(int kind) {
    std::vector<QMRMECDocument::MapCheckFinding> findings;
    doc_.CheckMap(findings);
    if (!findings.empty()) {  // the findings are shown and nothing is saved
        QMRMECMapCheckDialog dialog(this, doc_);
        dialog.ShowModal();
        return;
    }
    const bool simple = doc_.Master().IsSimpleMode();
    if (!simple) {
        const bool scenario = doc_.HasScenarioData();
        if (kind == 1 && !scenario &&
            AskYesNo(hwnd, "シナリオ設定が入力されていないデータを、シナリオデータとして保存しようとしています。\n"
                           "よろしいですか？") != IDYES)
            return;
        if (kind == 0 && scenario &&
            AskYesNo(hwnd, "シナリオ設定が入力されているデータを、マップデータとして保存しようとしています。\n"
                           "シナリオ設定は保存されませんが、よろしいですか？") != IDYES)
            return;
    }
    if (doc_.PrepareMapSave()) RedrawMap();
    QMRMECFileChoice choice;
    if (!AskScenarioFileName(hwnd, StartingFolder("MapPath"), kind, simple, choice)) return;
    swCSettings("MapPath").WriteString(choice.folder.c_str());
    if (!doc_.SaveScenario(choice.path.c_str(), kind == 1)) return;
    // The unsaved mark stays: only the working copy (the intermediate file) clears it, so
    // leaving still offers to keep the work in one.
    UpdateTitle();
}

void QMRMECMainWindow::Exit() {
    if (!AskSaveChanges()) return;
    lists_->CloseAll();
    DestroyWindow(hwnd);
}

void QMRMECMainWindow::SwitchMode() {
    if (!AskSaveChanges()) return;
    const bool simple = doc_.Master().IsSimpleMode();
    const char* text = simple ? "通常ﾓｰﾄﾞへ切り替えを行います。\n切り替えには本エディタの再起動が必要になりますが、\nよろしいですか？"
                              : "ｼﾝﾌﾟﾙﾓｰﾄﾞへ切り替えを行います。\n切り替えには本エディタの再起動が必要になりますが、\nよろしいですか？";
    if (AskYesNo(hwnd, text) != IDYES) return;
    // The game state stores the other mode when it goes and the start-up starts again.
    QMRCGameState::RequestModeSwitchRestart();
    lists_->CloseAll();
    DestroyWindow(hwnd);
}
