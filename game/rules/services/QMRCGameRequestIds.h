// The private messages (WM_USER + N) the game progress thread posts to the main window, the
// map window and the info panel. They live beside the window services, which post them, so
// the rules need no header of the windows; the table of every private message of the game's
// windows includes them under the same numbers.
#pragma once
#include <windows.h>

// Requests to the main window.
enum QMRCMainRequest : UINT {
    MainIncomeWindow = WM_USER + 113,       // modal income window; sets the pending UI event
    MainReopenInfoWindows = WM_USER + 116,
    MainThinkOpen = WM_USER + 119,          // wParam 1: open the think progress window or raise it
    MainThinkClose = WM_USER + 120,         // close it, then answer the think-close request if one waits
    MainThinkProgress = WM_USER + 121,
    MainFillWindow = WM_USER + 142,         // the request waits in the game windows' fill slot
    MainSupplyWindow = WM_USER + 143,       // the request waits in the game windows' supply slot
    MainRestartDisplays = WM_USER + 144,
    MainGameEnd = WM_USER + 149,            // game-end screens; sets the pending UI event
    MainStopGameWhenEnded = WM_USER + 150,
    MainOpenDeployment = WM_USER + 173,
    MainProductionQuestion = WM_USER + 183, // answers the waiting question: 6 = yes
    MainStopGameWhenEnded2 = WM_USER + 185,
    MainGameStarted = WM_USER + 188,
    MainGameThreadEnded = WM_USER + 189,
    MainPhaseAnnouncement = WM_USER + 190,  // answered once the announcement is closed
    MainStopMusic = WM_USER + 191,
};

// Requests to the map window and the info panel.
enum QMRCMapRequest : UINT {
    MapReset = WM_USER + 105,        // the map window sets the view-ready event once its view is ready
    MapRefresh = WM_USER + 106,      // lParam: event or null
    MapShowHex = WM_USER + 108,      // wParam row * 65536 + column; acknowledged on the request event
    MapLevelChange = WM_USER + 115,  // the map window draws the rank change waiting for it
    MapCentreHex = WM_USER + 119,    // wParam column, lParam row; acknowledged on the request event
    PanelRestart = WM_USER + 107,
};

static_assert(MainSupplyWindow == 1167 && MainFillWindow == 1166 && MainOpenDeployment == 1197,
              "the numbers the game thread posts are fixed");
static_assert(MapRefresh == 1130 && PanelRestart == 1131, "the map window's numbers are fixed");
