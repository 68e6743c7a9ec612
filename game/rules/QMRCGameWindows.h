// The windows the game progress thread talks to, the requests it posts to them and the
// events the windows set when they have answered. The main window fills in the handles;
// a test fills them with a responder window of its own.
#pragma once
#include <windows.h>

class swCEvent;

// Requests to the main window.
enum QMRCMainRequest : UINT {
    MainIncomeWindow = 1137,       // modal income window; sets the pending UI event
    MainReopenInfoWindows = 1140,
    MainThinkOpen = 1143,          // wParam 1: open the think progress window or raise it
    MainThinkClose = 1144,         // wParam event or 0: close it, then set the event
    MainThinkProgress = 1145,
    MainFillWindow = 1166,         // wParam fill request, lParam event
    MainSupplyWindow = 1167,       // wParam supply request, lParam event
    MainRestartDisplays = 1168,
    MainGameEnd = 1173,            // game-end screens; sets the pending UI event
    MainStopGameWhenEnded = 1174,
    MainOpenDeployment = 1197,
    MainProductionQuestion = 1207, // wParam QMRCHandshake*: answer 6 = yes, then its event
    MainStopGameWhenEnded2 = 1209,
    MainGameStarted = 1212,
    MainGameThreadEnded = 1213,
    MainPhaseAnnouncement = 1214,  // wParam event
    MainStopMusic = 1215,
};

// Requests to the map window and the info panel.
enum QMRCMapRequest : UINT {
    MapReset = 1129,        // the map window sets the view-ready event once its view is ready
    MapRefresh = 1130,      // lParam: event or null
    MapShowHex = 1132,      // wParam row * 65536 + column; acknowledged on the request event
    MapLevelChange = 1139,  // wParam record, lParam event
    MapCentreHex = 1143,    // wParam column, lParam row; acknowledged on the request event
    PanelRestart = 1131,
};

struct QMRCGameWindows {
    HWND mainWindow = nullptr;
    HWND mapWindow = nullptr;
    HWND infoPanel = nullptr;

    // Events that a request publishes here instead of passing them in the message.
    swCEvent* volatile mapResetEvent = nullptr;    // set by the map window after its reset
    swCEvent* volatile pendingUiEvent = nullptr;   // set after the income window, game end
    swCEvent* volatile mapRequestEvent = nullptr;  // set by AckMapViewRequest
    swCEvent* volatile progressEvent = nullptr;    // set by AckThinkProgress
    volatile int incomeValue = 0;                  // read by the income window

    // False when the window is missing or the post failed: nobody will answer then.
    bool PostMain(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    bool PostMap(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    bool PostPanel(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    bool IsMainWindowShown() const;  // visible and not minimised

    // The answers of the windows (any thread): set the published event and forget it.
    void SetMapReset() { SetPublished(mapResetEvent); }
    void SetPendingUi() { SetPublished(pendingUiEvent); }
    void AckMapViewRequest() { SetPublished(mapRequestEvent); }
    void AckThinkProgress() { SetPublished(progressEvent); }

    // Requests of the rules code from any thread. While a game runs the window sets the
    // event when it is done; otherwise, or when no window can take the request, the event
    // is set at once so that the caller never waits for nobody.
    void RequestShowHex(int column, int row, swCEvent* event, bool gameRunning);
    void RequestMapViewUpdate(WPARAM wParam, LPARAM lParam, swCEvent* event, bool gameRunning);
    void PostThinkProgress(int percent, swCEvent* event, bool gameRunning);

private:
    static void SetPublished(swCEvent* volatile& slot);
    void Request(swCEvent* volatile& slot, bool toMap, UINT message, WPARAM wParam,
                 LPARAM lParam, swCEvent* event, bool gameRunning);
};
