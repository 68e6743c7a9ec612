#include "game/info/QMRCInfoWindowHost.h"

#include "framework/swWindow.h"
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
