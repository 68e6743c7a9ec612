// Starts and resets play on the game state: the game state's own steps, then the rules'
// layers, then the game progress thread, which the game state owns while it runs.
#pragma once
#include <functional>
#include <memory>

#include "game/rules/services/QMRCComputerPlayer.h"
#include "game/rules/gamestate/QMRCGameStateThreadHost.h"

class QMRCPlayState;
struct QMRCGameWindows;

class QMRCGameStarter {
public:
    QMRCGameStarter(QMRCPlayState& state, QMRCGameWindows& windows);
    ~QMRCGameStarter();  // the thread uses the host: it is stopped first
    QMRCGameStarter(const QMRCGameStarter&) = delete;
    QMRCGameStarter& operator=(const QMRCGameStarter&) = delete;

    // The host holds the turn state; whoever loads the map sets its turn limit and kind.
    QMRCGameStateThreadHost& Host() { return *host_; }

    // The window services every call from the rules and the game thread to the windows goes
    // through; whoever owns the windows sets them, and they stay across a reset (null: the
    // services over the window handles, headless where no window answers).
    void SetWindowServices(QMRCWindowServices* services);
    QMRCWindowServices& WindowServices() { return host_->Windows(); }

    // Prepares the loaded or new game and starts the thread unless one runs; false when
    // the system refused the thread.
    bool StartGame();
    // A map chosen by the user starts with its countries' troops whole (every member at full
    // strength, its mode's ammunition and fuel), then as StartGame.
    bool StartNewMap();
    // Stops the thread, waits for its end and empties the per-game tables. Safe on the
    // window thread: no wait of the game thread needs the windows once it is told to stop.
    void ResetForNewGame();

    // The program's computer player, made for every game's host (a reset makes a new host).
    // Unset: computer turns end at once.
    typedef std::function<std::unique_ptr<QMRCComputerPlayer>(QMRCGameStateThreadHost& host)> ComputerPlayerMaker;
    void SetComputerPlayerMaker(ComputerPlayerMaker maker);
    QMRCComputerPlayer* ComputerPlayer() const { return player_.get(); }

private:
    // The host's ways back to the windows and to this starter; the game state's names
    // then reach the rules through it.
    void ConnectHost();
    void ForgetHost();  // before the host goes: the game state's names answer plainly

    QMRCPlayState& state_;
    QMRCGameWindows& windows_;
    std::unique_ptr<QMRCGameStateThreadHost> host_;
    QMRCWindowServices* windowServices_ = nullptr;
    ComputerPlayerMaker makePlayer_;
    std::unique_ptr<QMRCComputerPlayer> player_;  // goes before the host it plays on
};
