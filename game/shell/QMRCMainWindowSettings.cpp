// The settings commands. The environment dialog previews volumes on the main window's
// players; a cancelled dialog puts them back, an accepted one has its options applied.
#include "game/dialogs/QMRCCustomColorDialog.h"
#include "game/dialogs/QMRCEnvironmentDialog.h"
#include "game/dialogs/QMRCProductTypeListWindow.h"
#include "game/dialogs/QMRCRuleInfoWindow.h"
#include "game/dialogs/QMRCRuleListWindow.h"
#include "game/dialogs/QMRCVictoryConditionDialog.h"
#include "game/info/QMRCWeaponListWindow.h"
#include "game/panels/QMRCToolWindow.h"
#include "game/shell/QMRCMainPanels.h"
#include "game/dialogs/QMRCRuleSettingDialog.h"
#include "game/shell/QMRCMainWindow.h"
#include "game/shell/QMRCMapWindowMessages.h"
#include "framework/swError.h"
#include "gamedata/QMRCGameState.h"

namespace {
class MainWindowVolumes : public QMRCVolumePreview {
public:
    explicit MainWindowVolumes(QMRCMainWindow& window) : window_(window) {}
    void SetMusicVolume(int volume) override { window_.SetBgmVolume(volume); }
    void SetEffectVolume(int volume) override { window_.SetSoundEffectVolume(volume); }
    void PlayChime() override { window_.PlayChime(); }

private:
    QMRCMainWindow& window_;
};
}  // namespace

void QMRCMainWindow::OpenEnvironmentSettings() {
    QMRCGameOptions& options = state_.options;
    const int music = options.waveVolume, effects = options.seVolume;
    const bool bgm = options.playBgm;
    MainWindowVolumes volumes(*this);
    auto customColours = [this](HWND owner) {
        if (!state_.customColors) return false;
        swCWindow* settings = swCWindow::FromHandle(owner);
        try {
            QMRCCustomColorDialog colours(settings ? settings : this, *state_.customColors);
            return colours.ShowModal() && colours.result == 1;
        } catch (swCError* error) {  // a sample picture that cannot be read
            error->Show(hwnd, nullptr);
            delete error;
            return false;
        }
    };
    QMRCEnvironmentDialog dialog(this, state_, volumes, customColours);
    dialog.ShowModal();
    // New side colours are in force (and saved) even when the settings are cancelled: the
    // map's pictures are recoloured by reloading them at the same size.
    if (dialog.CustomColoursChanged() && mapWindow && mapWindow->hwnd) {
        SendMessageA(mapWindow->hwnd, MapMsgZoom, static_cast<WPARAM>(display_.scaleIndex), 0);
        RedrawMap();
    }
    if (dialog.result != 1) {
        options.waveVolume = music;
        options.seVolume = effects;
    }
    SetBgmVolume(options.waveVolume);
    SetSoundEffectVolume(options.seVolume);
    if (dialog.result != 1) return;
    if (bgm && !options.playBgm) StopBgm();
    if (!bgm && options.playBgm) RestartBgm();
    RedrawMap();
}

void QMRCMainWindow::OpenRuleList() {
    if (state_.IsSimpleMode()) return;  // the simple menu has no rule making
    QMRCRuleListWindow window(this, state_);
    window.ShowModal();
}

void QMRCMainWindow::OpenProductTypes(int command) {
    if (state_.IsSimpleMode()) return;  // the simple menu has no production types
    const ProductTypeListMode mode = command == IDM_PRODUCT_TYPE_READ    ? ProductTypeListMode::Read
                                     : command == IDM_PRODUCT_TYPE_WRITE ? ProductTypeListMode::Write
                                                                         : ProductTypeListMode::Edit;
    QMRCProductTypeListWindow window(this, state_, mode);
    window.ShowModal();
    // The weapon list offers the user types by name: it takes them again.
    if (HWND list = FindWindowA(QMRCWeaponListWindow::kClassName, nullptr))
        SendMessageA(list, QMRCWeaponListWindow::RefillTypes, 0, 0);
}

void QMRCMainWindow::OpenRuleInfo() {
    if (ruleInfo_ && ruleInfo_->hwnd) {
        SetForegroundWindow(ruleInfo_->hwnd);
        return;
    }
    ruleInfo_ = state_.IsSimpleMode() ? new QMRCReducedRuleInfoWindow(this, state_, hwnd)
                                      : new QMRCRuleInfoWindow(this, state_, hwnd);
    if (!ruleInfo_->ShowModeless()) {
        delete ruleInfo_;
        ruleInfo_ = nullptr;
        return;
    }
    state_.options.showRuleInfo = true;
    PostToToolWindow(*this, ToolRuleInfo);
}

void QMRCMainWindow::CloseRuleInfo(bool keepSetting) {
    if (!keepSetting) state_.options.showRuleInfo = false;
    if (!ruleInfo_) return;
    QMRCRuleInfoWindow* window = ruleInfo_;
    ruleInfo_ = nullptr;
    if (window->hwnd) DestroyWindow(window->hwnd);  // the window deletes its object
    PostToToolWindow(*this, ToolRuleInfo);
}

void QMRCMainWindow::ReopenRuleInfo() {
    if (!state_.options.showRuleInfo) return;
    if (ruleInfo_ && ruleInfo_->hwnd)
        PostMessageA(ruleInfo_->hwnd, QMRCRuleInfoWindow::kShowAgain, 0, 0);
    else
        OpenRuleInfo();
}

void QMRCMainWindow::OpenWinInfo() {
    if (winInfo_ && winInfo_->hwnd) {
        SetForegroundWindow(winInfo_->hwnd);
        return;
    }
    VictoryConditionRecord block[CountryCount];
    GetVictoryConditions(state_, block);
    winInfo_ = new QMRCVictoryConditionDialog(this, state_, block, hwnd);
    if (!winInfo_->ShowModeless()) {
        delete winInfo_;
        winInfo_ = nullptr;
        return;
    }
    state_.options.showWinInfo = true;
}

void QMRCMainWindow::CloseWinInfo(bool keepSetting) {
    if (!keepSetting) state_.options.showWinInfo = false;
    if (!winInfo_) return;
    QMRCVictoryConditionDialog* window = winInfo_;
    winInfo_ = nullptr;
    if (window->hwnd) DestroyWindow(window->hwnd);  // the window deletes its object
}

void QMRCMainWindow::ReopenWinInfo() {
    if (!state_.options.showWinInfo) return;
    CloseWinInfo(true);  // the new game's conditions
    OpenWinInfo();
}

// The running game's rules edited on a copy; only OK puts the copy in force.
void QMRCMainWindow::EditRunningRules() {
    RuleSetRecord set;
    set.rules = state_.GetActiveRules();
    QMRCRuleSettingDialog dialog(this, state_, set, RuleDialogMode::Setting, state_.IsSimpleMode());
    if (!dialog.ShowModal() || dialog.result != 1) return;
    state_.GetActiveRules() = dialog.Working().rules;
    MarkGameChanged();
    RedrawMap();
}
