// The main window's side of the auto-move set window: it opens and closes the one window,
// answers its buttons by changing the running game's selection (start, go on to the
// destination, confirm, cancel) and tells the map window, the tool window and the auto-move
// window what changed. The game's selection lives in the command state, never here.
#pragma once
#include <windows.h>

#include <atomic>

#include "game/ai/automove/QMRCAutoMoveSetWindow.h"

class QMRCGameState;
class QMRCGameStateThreadHost;

// What the requests need of the other windows; every answer must be given.
class QMRCAutoMoveSetPeers {
public:
    virtual ~QMRCAutoMoveSetPeers() = default;
    virtual QMRCGameStateThreadHost* RunningGame() = 0;  // null while no game runs
    // The map window: lay the route of the selected troops, store it (receiver flag and
    // reference as the map window chose them, both 0 for none), or drop the setting.
    virtual void StartMapRoute() = 0;
    virtual void FinishMapRoute(WPARAM receiverIsTroop, LPARAM receiver) = 0;
    virtual void CancelMapRoute() = 0;
    // The tool window's phase and turn end buttons.
    virtual void EnablePhaseEnds(bool enabled) = 0;
};

class QMRCAutoMoveSetRequests : public QMRCAutoMoveFactSource {
public:
    QMRCAutoMoveSetRequests(QMRCGameState& state, QMRCAutoMoveSetPeers& peers) : state_(state), peers_(peers) {}

    // True when the message was one of the window's requests (start, destination, chosen,
    // clear, toggle); the caller answers it with 0.
    bool Handle(swCWindow* mainWindow, UINT message, WPARAM wParam, LPARAM lParam);
    // Opens the window, or cancels a selection in progress and closes it.
    void Toggle(swCWindow* mainWindow);
    // Closes the window (the game screen goes); a selection in progress is cancelled.
    void Close();
    bool IsOpen() const;
    QMRCAutoMoveSetWindow* Window() const;

    // Refreshes of the window from any thread; nothing while it is closed.
    void PostRefresh() const { Post(AutoMoveSetRefresh); }
    void PostTroopAdded() const { Post(AutoMoveSetTroopAdded); }
    void PostIdle() const { Post(AutoMoveSetIdle); }
    void PostDisable() const { Post(AutoMoveSetDisable); }

    QMRCAutoMoveFacts AutoMoveFacts() const override;

private:
    void Post(UINT message) const;
    void Cancel();

    QMRCGameState& state_;
    QMRCAutoMoveSetPeers& peers_;
    std::atomic<HWND> window_{nullptr};  // the window deletes itself with its handle
};
