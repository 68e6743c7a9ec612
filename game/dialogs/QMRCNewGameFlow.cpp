#include "game/dialogs/QMRCNewGameFlow.h"

#include <string>

#include "framework/swPrompt.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "game/dialogs/QMRCMapSettingListDialog.h"
#include "game/dialogs/QMRCMapSettingsDialog.h"
#include "gamedata/QMRCGameLoader.h"
#include "gamedata/QMRCGameState.h"

namespace {
swCWindow* OwnerObject(HWND owner) { return swCWindow::FromHandle(owner); }
}  // namespace

bool RunNewGameDialog(HWND owner, QMRCGameState& state, QMRCNewGameChoice& choice) {
    QMRCNewGameDialog dialog(OwnerObject(owner), state, choice.resume, choice.kind);
    if (!dialog.ShowModal() || dialog.result != 1) return false;
    choice.kind = dialog.Kind();
    choice.path = dialog.SelectedPath();
    return true;
}

bool CheckChosenGame(QMRCGameState& state, const QMRCNewGameChoice& choice) {
    const QMRCGameLoader loader(state, state.loadedGame);
    return choice.kind == NewGameKindCampaign ? loader.CheckCampaignFile(choice.path.c_str())
                                              : loader.CheckScenarioFile(choice.path.c_str());
}

bool SetUpChosenGame(HWND owner, QMRCGameState& state, const QMRCNewGameChoice& choice) {
    bool loaded = false;
    if (choice.resume)
        loaded = state.ReadSaveGame(choice.path.c_str());
    else if (choice.kind == NewGameKindCampaign)
        loaded = state.OpenCampaign(choice.path.c_str());
    else
        loaded = state.LoadScenarioFile(choice.path.c_str());
    if (!loaded) {
        // Saved games and maps say themselves what is wrong with the file.
        if (!choice.resume && choice.kind == NewGameKindCampaign) {
            std::string text = choice.path + "\nこのファイルを読み込めませんでした。";
            ShowCaution(owner, text.c_str());
        }
        return false;
    }
    if (choice.resume || choice.kind != NewGameKindMap) return true;
    return RunMapSettingListForNewMap(owner, state);
}
