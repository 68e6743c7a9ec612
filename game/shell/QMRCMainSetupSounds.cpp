#include "game/shell/QMRCMainSetupSounds.h"

#include "game/shell/QMRCMainWindow.h"
#include "gamedata/QMRCGameState.h"

namespace {
const int kPageTurnSlot = 10;

class MainSetupSounds : public QMRCSetupSounds {
public:
    explicit MainSetupSounds(QMRCMainWindow& window) : window_(window) {}
    void PlayPageTurn() override {
        const QMRCGameState* state = QMRCGameState::Current();
        if (state && state->options.playSe) window_.PlaySoundEffect(kPageTurnSlot);
    }
    void StopBackgroundMusic() override { window_.StopBgm(); }
    void RestartBackgroundMusic() override { window_.RestartBgm(); }
    void PreviewMusic(const std::string& path) override { window_.Sound().PreviewMusic(path); }
    void StopPreview() override { window_.StopBgm(); }

private:
    QMRCMainWindow& window_;
};
}  // namespace

std::unique_ptr<QMRCSetupSounds> MakeMainSetupSounds(QMRCMainWindow& window) {
    return std::unique_ptr<QMRCSetupSounds>(new MainSetupSounds(window));
}
