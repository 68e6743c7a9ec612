// Driving the setup dialogs by messages, as clicks and typing would: the test's prompt
// handlers get the dialog's window and work it through these.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "game/dialogs/QMRCSetupSounds.h"
#include "support/game_state_fixture.h"

namespace driver {

// Runs the messages waiting for this thread (posted notices, repaints).
void Pump();
void Click(HWND dialog, int id);
void Type(HWND dialog, int id, const char* text);
std::string Text(HWND dialog, int id);
bool Enabled(HWND dialog, int id);
bool Checked(HWND dialog, int id);
// Picks the combo box item with that text, as the user would, with its notice.
void Choose(HWND dialog, int id, const char* item);
// Gives the control the focus (shown first, as on screen) and runs the notices.
void Focus(HWND dialog, int id);
// Selects a tab, as a click on it does.
void SelectTab(HWND dialog, int id, int tab);
// A right click of the mouse itself at a point of `target` (the dialog or one of its
// controls), routed by the system's hit testing as a user's is; a context menu the control
// opens is closed again. Then the messages of half a second.
void RightClickWithTheMouse(HWND dialog, HWND target, POINT client);
// A key pressed while `focus` (the dialog or one of its controls) has the focus, as the
// dialog manager takes it; then the messages it posted.
void PressKey(HWND dialog, HWND focus, WPARAM key);

}  // namespace driver

// The game folder's master data, and the settings the dialogs write put back afterwards.
class DialogTest : public LoadedGameTest {
protected:
    DialogTest() { restoreOptions = true; }
    void SetUp() override;
    void TearDown() override;

private:
    std::string newGamePath_, saveGamePath_;
};

// Installed in place of the main window's sounds for its life: records what was asked.
class RecordingSetupSounds : public QMRCSetupSounds {
public:
    RecordingSetupSounds() : previous_(SetupSounds()) { SetSetupSounds(this); }
    ~RecordingSetupSounds() override { SetSetupSounds(previous_); }
    void PlayPageTurn() override { ++pageTurns; }
    void StopBackgroundMusic() override { ++musicStops; }
    void RestartBackgroundMusic() override { ++musicRestarts; }
    void PreviewMusic(const std::string& path) override { previews.push_back(path); }
    void StopPreview() override { ++previewStops; }

    int pageTurns = 0, musicStops = 0, musicRestarts = 0, previewStops = 0;
    std::vector<std::string> previews;

private:
    QMRCSetupSounds* previous_;
};
