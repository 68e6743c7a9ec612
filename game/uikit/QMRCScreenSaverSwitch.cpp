#include "game/uikit/QMRCScreenSaverSwitch.h"

#include <windows.h>

namespace {
// Main windows are made and destroyed on the user's thread only.
int g_holders = 0;
BOOL g_userSetting = FALSE;
}  // namespace

QMRCScreenSaverSwitch::QMRCScreenSaverSwitch() {
    if (g_holders++ > 0) return;  // already off, and the user's setting already kept
    g_userSetting = FALSE;
    SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &g_userSetting, 0);
    // No SPIF_UPDATEINIFILE: the change lasts for this session only.
    SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, FALSE, nullptr, 0);
}

QMRCScreenSaverSwitch::~QMRCScreenSaverSwitch() {
    if (--g_holders > 0) return;
    SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, g_userSetting ? TRUE : FALSE, nullptr, 0);
}
