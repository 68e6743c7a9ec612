// The private messages (WM_USER + N) that the game's windows answer: the main window's and
// the map window's, in one table below the shell so that the rules, the game thread, the
// windows and the editor use the same names. The numbers are the original program's
// (WM_USER is 1024: MainSupplyWindow is 1167).
#pragma once
#include <windows.h>

// Requests to the main window.
enum QMRCMainRequest : UINT {
    MainIncomeWindow = WM_USER + 113,       // modal income window; sets the pending UI event
    MainReopenInfoWindows = WM_USER + 116,
    MainThinkOpen = WM_USER + 119,          // wParam 1: open the think progress window or raise it
    MainThinkClose = WM_USER + 120,         // wParam event or 0: close it, then set the event
    MainThinkProgress = WM_USER + 121,
    MainFillWindow = WM_USER + 142,         // wParam fill request, lParam event
    MainSupplyWindow = WM_USER + 143,       // wParam supply request, lParam event
    MainRestartDisplays = WM_USER + 144,
    MainGameEnd = WM_USER + 149,            // game-end screens; sets the pending UI event
    MainStopGameWhenEnded = WM_USER + 150,
    MainOpenDeployment = WM_USER + 173,
    MainProductionQuestion = WM_USER + 183, // wParam QMRCHandshake*: answer 6 = yes, then its event
    MainStopGameWhenEnded2 = WM_USER + 185,
    MainGameStarted = WM_USER + 188,
    MainGameThreadEnded = WM_USER + 189,
    MainPhaseAnnouncement = WM_USER + 190,  // wParam event
    MainStopMusic = WM_USER + 191,
};

// Requests to the map window and the info panel.
enum QMRCMapRequest : UINT {
    MapReset = WM_USER + 105,        // the map window sets the view-ready event once its view is ready
    MapRefresh = WM_USER + 106,      // lParam: event or null
    MapShowHex = WM_USER + 108,      // wParam row * 65536 + column; acknowledged on the request event
    MapLevelChange = WM_USER + 115,  // wParam record, lParam event
    MapCentreHex = WM_USER + 119,    // wParam column, lParam row; acknowledged on the request event
    PanelRestart = WM_USER + 107,
};

static_assert(MainSupplyWindow == 1167 && MainFillWindow == 1166 && MainOpenDeployment == 1197,
              "the numbers the game thread posts are the original program's");
static_assert(MapRefresh == 1130 && PanelRestart == 1131, "the map window's numbers are the original's");
