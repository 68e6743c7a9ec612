// The environment settings dialog: a borderless picture (env.bmp) with bare check boxes,
// radio buttons, a number field and trackbars laid over it, editing the game state's
// options. OK stores them (the game state writes them to the settings file when it goes);
// cancel stores nothing. The volume trackbars are heard at once while dragged.
#pragma once
#include <functional>
#include <memory>

#include "framework/swBitmap.h"
#include "framework/swDialog.h"
#include "framework/swSelfClippedControls.h"
#include "game/dialogs/QMRCDialogKit.h"
#include "resources/resource.h"

class QMRCGameState;

// Where the dialog's live volume preview is heard: the main window's players.
class QMRCVolumePreview {
public:
    virtual ~QMRCVolumePreview() = default;
    virtual void SetMusicVolume(int volume) = 0;
    virtual void SetEffectVolume(int volume) = 0;
    virtual void PlayChime() = 0;
};

class QMRCEnvironmentDialog : public swCDialog {
public:
    static constexpr int kTemplate = IDD_ENVIRONMENT;
    enum Control {
        OkButton = 1000, CancelButton = 1001, MoneyAlarmField = 1036, MusicVolume = 1025, EffectVolume = 1026,
        CustomColourButton = 1043, QuickInfoTime = 1053, DisplayMethod = 1039,
    };
    static constexpr int kWidth = 456, kHeight = 600;

    // customColours runs the custom colour dialog and says whether it ended with OK; when
    // empty the button is disabled.
    QMRCEnvironmentDialog(swCWindow* parent, QMRCGameState& state, QMRCVolumePreview& preview,
                          std::function<bool(HWND owner)> customColours);
    ~QMRCEnvironmentDialog() override;

    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int OnInitDialog() override;
    int ExchangeData(int direction) override;

    // True once the custom colour dialog was closed with OK while this dialog was open.
    bool CustomColoursChanged() const { return customColoursChanged_; }

private:
    void UpdateEnabling();
    void ApplyWindowRegion();
    void Preview(HWND trackbar, int request);

    QMRCGameState& state_;
    QMRCModalInputGuard modal_{state_};
    QMRCVolumePreview& preview_;
    std::function<bool(HWND)> customColours_;
    std::unique_ptr<swCBitmap> picture_;
    bool regionPending_ = false;
    std::unique_ptr<swCSelfClippedControls> selfClipped_;  // from the controls' creation to WM_DESTROY
    HBRUSH trackBrush_ = nullptr;
    bool customColoursChanged_ = false;
};
