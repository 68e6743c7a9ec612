#include "game/dialogs/QMRCSetupSounds.h"

namespace {
QMRCSetupSounds* installed = nullptr;
}

QMRCSetupSounds* SetupSounds() { return installed; }
void SetSetupSounds(QMRCSetupSounds* sounds) { installed = sounds; }
