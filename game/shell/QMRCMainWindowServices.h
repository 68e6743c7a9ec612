// The window services of the running game as the main window answers them: its own
// visibility, close and refresh requests, error reports and sounds, the dialogs and notices
// of play, the computer turn's progress window, and the map window's refreshes. The map's
// effects are the map window's own (QMRCMapWindowServices wraps these services once it
// exists); before that there is no map to draw them on.
#pragma once
#include <string>
#include <vector>

#include "game/rules/services/QMRCWindowServices.h"
#include "game/rules/services/QMRCPublishedWait.h"

class QMRCMainWindow;

class QMRCMainWindowServices : public QMRCWindowServices {
public:
    explicit QMRCMainWindowServices(QMRCMainWindow& main) : main_(main) {}

    // Every service of the list; the main window answers each (QMRCMainWindowServices.cpp).
    QMRC_WINDOW_SERVICES(QMRC_OVERRIDE_WINDOW_SERVICE)

private:
    void RefreshPanelReadouts();  // info panel
    QMRCMainWindow& main_;
    QMRCEventSlot nextMapBriefing_{nullptr};  // the game thread waits on it while the briefing is open
};
