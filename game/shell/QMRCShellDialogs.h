// The small dialogs of the main window: the save question before a game is left, the
// version information and simple mode's phase announcement.
#pragma once
#include "framework/swDialog.h"
#include "game/dialogs/QMRCAboutDialog.h"

// "このゲームを保存しますか？": its result is the button pressed (IDYES, IDNO or IDCANCEL).
// Only the buttons end it; it sits centred over the main window.
class QMRCSaveConfirmDialog : public swCDialog {
public:
    explicit QMRCSaveConfirmDialog(swCWindow* parent);
    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;
};

// Simple mode's word on the phase a user's country enters, with the choice not to show it
// again for that phase.
class QMRCPhaseAnnounceDialog : public swCDialog {
public:
    QMRCPhaseAnnounceDialog(swCWindow* parent, int phase);
    int OnInitDialog() override;
    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    // The caption and text of a phase (empty for phases without an announcement).
    static const char* Caption(int phase);
    static const char* Text(int phase);
    // The settings key that switches a phase's announcement ("FaseIncome" ...).
    static const char* SettingKey(int phase);

private:
    int phase_;
};

// Centres a window over the main window's client area, or over the screen when the main
// window is minimised or missing.
void CentreOverMainWindow(HWND window, HWND mainWindow);
