// What the setup dialogs hear through the main window: the page-turn sound of the new-game
// dialog and the music preview of the map settings. The dialogs work silently without it.
#pragma once
#include <string>

class QMRCSetupSounds {
public:
    virtual ~QMRCSetupSounds() = default;
    virtual void PlayPageTurn() = 0;  // heard only while sound effects are on
    virtual void StopBackgroundMusic() = 0;
    virtual void RestartBackgroundMusic() = 0;
    // Plays the file looped in the background music's place until StopPreview.
    virtual void PreviewMusic(const std::string& path) = 0;
    virtual void StopPreview() = 0;
};

// The sounds the main window installs at start-up (null: none; tests install their own).
QMRCSetupSounds* SetupSounds();
void SetSetupSounds(QMRCSetupSounds* sounds);
