// How the supply and fill rules put a question to a user, and where the running game's
// window services are held. On the game progress thread the main window gets the request
// and the thread waits, the wait ending on the thread's stop flag too; on the window thread
// (a user's own command) the window services run the window modally at once. With nobody
// to show it, or once the game is being stopped, the request stands.
#pragma once
#include "game/rules/turn/QMRCPhaseWindows.h"
#include "game/rules/services/QMRCPostedWindowServices.h"

class QMRCGameState;
struct QMRCGameWindows;

class QMRCUserAsk {
public:
    explicit QMRCUserAsk(QMRCGameState& state) : state_(state) {}
    QMRCUserAsk(const QMRCUserAsk&) = delete;
    QMRCUserAsk& operator=(const QMRCUserAsk&) = delete;

    QMRCGameWindows* windows = nullptr;  // null: no main window to post to

    // The window services every call to the windows goes through. Whoever owns the windows
    // sets them (null: the services over the handles above, headless where no window is).
    QMRCWindowServices& Windows() const { return *services_; }
    void SetWindowServices(QMRCWindowServices* services) { services_ = services ? services : &posted_; }

    // True when a window answered (the request may have changed).
    bool AskSupply(SupplyRequest& request);
    bool AskFill(QMRCFillRequest& request);

    bool OnGameThread() const;
    // True while the game progress thread is being stopped.
    bool Stopping() const;
    // Centres the map on the hex and, on the game thread, waits until the map window has.
    void ShowHex(int column, int row);

private:
    template <class Request, class Modal, class Posted>
    bool Ask(Request& request, Modal modal, Posted posted);

    QMRCGameState& state_;
    QMRCPostedWindowServices posted_{windows};
    QMRCWindowServices* services_ = &posted_;
};
