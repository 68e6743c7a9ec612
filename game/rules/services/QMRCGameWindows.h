// The windows the game progress thread talks to, the requests it posts to them and the
// events the windows set when they have answered. The main window fills in the handles;
// a test fills them with a responder window of its own.
#pragma once
#include <windows.h>

#include <cstdint>

#include "game/rules/services/QMRCGameRequestIds.h"
#include "game/rules/services/QMRCPublishedWait.h"
#include "game/rules/services/QMRCWindowRequest.h"
#include "game/rules/turn/QMRCPhaseWindows.h"

// MapRefresh's wParam when the thread waits: the map window acknowledges its redraw
// (AckMapViewRequest).
const WPARAM kMapRefreshAcknowledged = 1;

// A troop's new experience rank that the game thread has the map window show.
struct QMRCLevelChangeRequest {
    uint8_t rise;  // 1 rank up, 0 rank down
    int32_t side, index, column, row;
};

struct QMRCGameWindows {
    HWND mainWindow = nullptr;
    HWND mapWindow = nullptr;
    HWND infoPanel = nullptr;

    // Events that a request publishes here instead of passing them in the message.
    QMRCEventSlot mapResetEvent{nullptr};   // set by the map window after its reset
    QMRCEventSlot pendingUiEvent{nullptr};  // set after the income window, game end
    QMRCEventSlot mapRequestEvent{nullptr}; // set by AckMapViewRequest
    QMRCEventSlot progressEvent{nullptr};   // set by AckThinkProgress
    std::atomic<int> incomeValue{0};                // read by the income window

    // Requests a window claims from here (Take) and holds while it answers.
    QMRCRequestSlot<QMRCNoRecord> phaseAnnouncement;
    QMRCRequestSlot<int> productionQuestion;  // the answer: IDYES or IDNO
    QMRCRequestSlot<QMRCNoRecord> thinkClose;  // answered once the progress window is closed
    QMRCRequestSlot<QMRCFillRequest> fillRequest;
    QMRCRequestSlot<SupplyRequest> supplyRequest;
    QMRCRequestSlot<QMRCLevelChangeRequest> levelChange;  // answered once the map has drawn it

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

    // A hex in one message word (MapShowHex, MapMsgScrollTo): row * 65536 + column.
    static WPARAM PackHex(int column, int row);
};
