// The main window's part in starting, loading and leaving a game, with no window on screen:
// a hidden main and map window answer the game thread's requests as the real ones do, and
// the new-game, load-game and close commands take the main window's steps on the game state
// and the starter, in its order (the user's choices made: the new game is chosen, every
// country played by the computer, saving before leaving declined).
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/rules/gamestate/QMRCPlayState.h"
#include "game/rules/services/QMRCGameWindows.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "moment_services.h"


class MainWindowStandIn {
public:
    explicit MainWindowStandIn(QMRCPlayState& state);
    ~MainWindowStandIn();
    MainWindowStandIn(const MainWindowStandIn&) = delete;
    MainWindowStandIn& operator=(const MainWindowStandIn&) = delete;

    // The program starts: the game's starter with the window services and the computer player.
    void Open();
    // The program ends once Close has succeeded: the starter goes.
    void Shut();

    // The commands. Each stops a running game first; `afterStop` runs then, before anything
    // new is loaded. `hash` is the game state's once the game is set up, before it starts.
    // False with `error` when the command failed.
    bool NewGame(const std::string& path, unsigned seed, uint64_t& hash, std::string& error);
    bool LoadGame(const std::string& path, uint64_t& hash, std::string& error);
    // The close box: the close request, asked again while the game thread is on its way out,
    // until the window would be destroyed.
    void Close();
    std::function<void()> afterStop;
    // The computer player's sleeps, when replaced (unset: it sleeps as in the game).
    std::function<void(int milliseconds)> computerPause;

    // One round of the window thread: its messages, waiting up to `waitMs` for one or for `also`.
    void PumpOnce(DWORD waitMs, HANDLE also = nullptr);
    int DeferredCloses() const { return deferredCloses_; }  // closes that waited for an attack's end

    QMRCPlayState& state;
    QMRCGameWindows windows;
    QMRCGameWindows* windowsInUse = &windows;  // what the posted services post through
    MomentServices services{windowsInUse, state};
    std::unique_ptr<QMRCGameStarter> starter;

private:
    static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
    LRESULT Answer(HWND, UINT, WPARAM, LPARAM);
    void StopGameForGood();
    bool AttackInProgress() const;
    bool StartLoadedGame(int gameKind, std::string& error);

    HWND main_ = nullptr, map_ = nullptr;
    bool progressOpen_ = false;
    bool closeReposted_ = false;
    int deferredCloses_ = 0;
};
