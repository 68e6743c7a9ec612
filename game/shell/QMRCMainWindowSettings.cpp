// The settings commands. The environment dialog previews volumes on the main window's
// players; a cancelled dialog puts them back, an accepted one has its options applied.
#include "game/dialogs/QMRCEnvironmentDialog.h"
#include "game/dialogs/QMRCRuleListWindow.h"
#include "game/dialogs/QMRCRuleSettingDialog.h"
#include "game/shell/QMRCMainWindow.h"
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
    QMRCEnvironmentDialog dialog(this, state_, volumes, nullptr);
    dialog.ShowModal();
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
