#include "game/info/QMRCInfoWindowHost.h"

#include <string>

#include "framework/swSettings.h"
#include "framework/swWindow.h"
#include "framework/swWindowReach.h"
#include "gamedata/QMRCGameState.h"

int TroopListSideOf(QMRCInfoWindowHost& host) {
    const QMRCGameState& state = host.State();
    const int current = state.currentSide;
    if (current >= 0 && current < CountryCount && state.IsHumanSide(current)) return current;
    const int viewer = host.Board().GetViewingCountry();
    return viewer >= 0 && viewer < CountryCount ? viewer : -1;
}

POINT InfoWindowDefaultTopLeft(QMRCInfoWindowHost& host) {
    POINT p = {host.State().options.leftInfoPanel ? host.State().GetInfoPanelWidth()
                                                  : GetSystemMetrics(SM_CXVSCROLL),
               0};
    swCWindow* main = host.MainWindow();
    if (main && main->hwnd) ClientToScreen(main->hwnd, &p);
    return p;
}

RECT ReadInfoWindowPlacement(const char* name, const RECT& defaults) {
    auto read = [&](const char* key, LONG value) {
        return static_cast<LONG>(swCSettings("WindowInfo", (std::string(name) + key).c_str()).ReadInt(value));
    };
    RECT r;
    r.left = read("WindowPosLeft", defaults.left);
    r.top = read("WindowPosTop", defaults.top);
    r.right = read("WindowPosRight", defaults.right);
    r.bottom = read("WindowPosBottom", defaults.bottom);
    // A damaged placement, or one on a screen no longer there, gives the default place.
    return swIsWindowReachable(r) ? r : defaults;
}
