#include "game/shell/QMRCApplication.h"

#include "framework/swApplication.h"

void QMRCApplication::Run() {
    // The main window arrives with the game's shell; until then the program ends at once.
}
