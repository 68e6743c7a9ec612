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
#include "game/shell/QMRCMapWindow.h"
#include "game/shell/QMRCMapWindowMessages.h"
#include "game/panels/QMRCInfoPanelWindow.h"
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
    const QMRCGameOptions before = options;
    MainWindowVolumes volumes(*this);
    auto customColours = [this](HWND owner) {
        if (!state_.customColors) return false;
        swCWindow* settings = swCWindow::FromHandle(owner);
        try {
            QMRCCustomColorDialog colours(settings ? settings : this, *state_.customColors);
            return colours.ShowModal() && colours.result == 1;
        } catch (const swCError& error) {  // a sample picture that cannot be read
            error.Show(hwnd, nullptr);
            return false;
        }
    };
    QMRCEnvironmentDialog dialog(this, state_, volumes, customColours);
    dialog.ShowModal();
    if (dialog.result != 1) {
        options.waveVolume = before.waveVolume;
        options.seVolume = before.seVolume;
    }
    SetBgmVolume(options.waveVolume);
    SetSoundEffectVolume(options.seVolume);
    ApplyEnvironmentChanges(before, dialog.CustomColoursChanged(), dialog.result == 1);
}

void QMRCMainWindow::ApplyEnvironmentChanges(const QMRCGameOptions& before, bool coloursChanged, bool accepted) {
    const QMRCGameOptions& now = state_.options;
    const HWND map = mapWindow ? mapWindow->hwnd : nullptr;
    // The info panel's place: the map window moves over and the panel follows at once.
    if (now.fixedInfoPanel != before.fixedInfoPanel || now.leftInfoPanel != before.leftInfoPanel) {
        if (map) SendMessageA(map, MapMsgPanelSide, 0, 0);
        windows_.PostPanel(PanelPlace);
    }
    // New side colours are in force (and saved) even when the settings are cancelled: the
    // map's pictures are recoloured by reloading them.
    if (coloursChanged && map) {
        SendMessageA(map, MapMsgReloadEffects, 0, 0);
        SendMessageA(map, MapMsgReloadTroops, 0, 0);
        RedrawMap();
    }
    if (!accepted) return;
    const bool unitIconChanged = now.showUnitIcon != before.showUnitIcon;
    if (unitIconChanged && !coloursChanged && map) SendMessageA(map, MapMsgReloadTroops, 0, 0);
    if (state_.gameRunning) {
        if (coloursChanged || unitIconChanged) {
            windows_.PostPanel(PanelRedrawTroop);
            windows_.PostPanel(PanelRedrawHex);
            windows_.PostPanel(PanelTerrainEffect);
        }
        if (now.stageNight != before.stageNight && mapWindow)
            static_cast<QMRCMapWindow*>(mapWindow)->RequestDayNightUpdate(true);
        const bool supplyLineChanged = now.supplyLine != before.supplyLine;
        if (now.mapOnTroopNum != before.mapOnTroopNum || now.mapOnLabel != before.mapOnLabel ||
            now.mapOnLabelSize != before.mapOnLabelSize || now.mapOnWinLabel != before.mapOnWinLabel ||
            now.mapOnWinLabelSize != before.mapOnWinLabelSize || now.stageNight != before.stageNight ||
            now.fixedInfoPanel != before.fixedInfoPanel || now.leftInfoPanel != before.leftInfoPanel ||
            unitIconChanged || supplyLineChanged) {
            RedrawMap();
            PostToToolWindow(*this, ToolLabels);
            if (supplyLineChanged) PostToToolWindow(*this, ToolFlipSupplyLines);
        }
    }
    if (before.playBgm && !now.playBgm) StopBgm();
    if (!before.playBgm && now.playBgm) RestartBgm();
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
    // An open one stays: the display reset before every start of play has closed it.
    if (state_.options.showWinInfo && !(winInfo_ && winInfo_->hwnd)) OpenWinInfo();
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
