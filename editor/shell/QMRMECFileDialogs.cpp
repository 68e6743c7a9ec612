#include "editor/shell/QMRMECFileDialogs.h"

#include "framework/swFile.h"
#include "framework/swPrompt.h"
#include "game/uikit/QMRCSaveDialog.h"

namespace {

QMRCFileDialogRequest SaveRequest(HWND owner, int promptId, const char* title, const std::string& folder,
                                  const QMRMECFileType& type) {
    QMRCFileDialogRequest request;
    request.owner = owner;
    request.promptId = promptId;
    request.title = title;
    request.folder = folder;
    request.filter = MakeFileFilter(type.filterText, type.pattern);
    request.defaultExtension = type.extension;
    request.save = true;
    request.flags = OFN_NOTESTFILECREATE;
    request.hook = OpenFilePreviewHook;
    request.templateId = SavePreviewTemplate;
    return request;
}

bool AskSave(const QMRCFileDialogRequest& request, QMRMECFileChoice& choice) {
    // The hook previews into this image while the dialog runs; nothing is previewed yet.
    QMRCSaveImage image;
    g_previewMode = 0;
    std::string path, chosenFolder;
    if (!RunFileDialog(request, path, &chosenFolder)) return false;
    if (FileExists(path.c_str()) &&
        swMessageBox(request.owner, "同じ名前のファイルが存在しています。\n上書きしますか？", "確認",
                     MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    choice.path = path;
    choice.folder = chosenFolder;
    return true;
}

}  // namespace

QMRMECFileType ScenarioFileType(int kind, bool simple) {
    if (simple) return {"ヘックスフロントｼﾝﾌﾟﾙﾓｰﾄﾞﾃﾞｰﾀ(*.smp)", "*.smp", "smp"};
    if (kind == 1) return {"ヘックスフロントｼﾅﾘｵﾃﾞｰﾀ(*.v2s)", "*.v2s", "v2s"};
    return {"ヘックスフロントﾏｯﾌﾟﾃﾞｰﾀ(*.v2m)", "*.v2m", "v2m"};
}

const char* ScenarioSaveTitle(int kind, bool simple) {
    if (simple) return "ｼﾝﾌﾟﾙﾏｯﾌﾟﾌｧｲﾙとして保存";
    return kind == 1 ? "ｼﾅﾘｵﾏｯﾌﾟﾌｧｲﾙとして保存" : "ﾉｰﾏﾙﾏｯﾌﾟﾌｧｲﾙとして保存";
}

QMRMECFileType IntermediateFileType(bool simple) {
    if (simple) return {"ヘックスフロントｼﾝﾌﾟﾙﾓｰﾄﾞ中間ﾃﾞｰﾀ(*.smt)", "*.smt", "smt"};
    return {"ヘックスフロント中間ﾃﾞｰﾀ(*.v2t)", "*.v2t", "v2t"};
}

QMRCFileDialogRequest ScenarioSaveRequest(HWND owner, const std::string& folder, int kind, bool simple) {
    return SaveRequest(owner, ScenarioSavePrompt, ScenarioSaveTitle(kind, simple), folder,
                       ScenarioFileType(kind, simple));
}

QMRCFileDialogRequest IntermediateSaveRequest(HWND owner, const std::string& folder, bool simple) {
    return SaveRequest(owner, IntermediateSavePrompt, "中間ﾌｧｲﾙで名前を付けて保存", folder,
                       IntermediateFileType(simple));
}

bool AskScenarioFileName(HWND owner, const std::string& folder, int kind, bool simple, QMRMECFileChoice& choice) {
    return AskSave(ScenarioSaveRequest(owner, folder, kind, simple), choice);
}

bool AskIntermediateFileName(HWND owner, const std::string& folder, bool simple, QMRMECFileChoice& choice) {
    return AskSave(IntermediateSaveRequest(owner, folder, simple), choice);
}
