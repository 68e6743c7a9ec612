// How the supply and fill rules put a question to a user. On the game progress thread the
// main window gets the request and the thread waits, the wait ending on the thread's stop
// flag too; on the window thread (a user's own command) the window runs modally at once
// through the hook that the window's code sets. With nobody to show it, or once the
// game is being stopped, the request stands.
#pragma once
#include <functional>

#include "game/rules/QMRCPhaseWindows.h"

class QMRCGameState;
struct QMRCGameWindows;

class QMRCUserAsk {
public:
    explicit QMRCUserAsk(QMRCGameState& state) : state_(state) {}

    QMRCGameWindows* windows = nullptr;  // null: no main window to post to
    // Modal windows on the window thread; unset, nothing is shown there.
    std::function<void(SupplyRequest&)> supplyWindow;
    std::function<void(QMRCFillRequest&)> fillWindow;

    // True when a window answered (the request may have changed).
    bool AskSupply(SupplyRequest& request);
    bool AskFill(QMRCFillRequest& request);

    bool OnGameThread() const;
    // True while the game progress thread is being stopped.
    bool Stopping() const;
    // Centres the map on the hex and, on the game thread, waits until the map window has.
    void ShowHex(int column, int row);

private:
    template <class Request, class Post>
    bool Ask(Request& request, const std::function<void(Request&)>& modal, Post post);

    QMRCGameState& state_;
};
