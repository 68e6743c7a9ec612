// The main window's side of the setup dialogs' sounds: the page turn on its effect player,
// the music preview on its music player.
#pragma once
#include <memory>

#include "game/dialogs/QMRCSetupSounds.h"

class QMRCMainWindow;

std::unique_ptr<QMRCSetupSounds> MakeMainSetupSounds(QMRCMainWindow& window);
