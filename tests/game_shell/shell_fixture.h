// The game's main window on the loaded game state, driven by messages as the user and the
// game thread drive it; message boxes and dialogs are answered through the prompt seam.
#pragma once
#include <windows.h>

#include <functional>
#include <set>

#include "game/rules/turn/QMRCGameStarter.h"
#include "game/shell/QMRCMainWindow.h"
#include "support/game_state_fixture.h"

class ShellTest : public LoadedGameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The main window with its game screen (no title, no sound players).
    void OpenMainWindow();
    // The bundled scenario with its user country, loaded (not started).
    void LoadScenario();
    // Loads the scenario and starts its game thread through the main window.
    void StartScenario();

    // Pumps the thread's requests until done() or the limit; false on time-out. Messages
    // of the main window listed in `held` are not dispatched: they count as arrived
    // (`arrived`) but stay unanswered, as when the window has not got to them yet.
    bool PumpUntil(const std::function<bool()>& done, DWORD limitMs = 15000);
    // Pumps until done() for as long as the game moves on: false when where() (e.g. the
    // turn, country and phase) stays the same for `stallMs`. A hanging game fails within
    // that time; a slow, loaded machine only takes longer (up to an hour in all).
    bool PumpWhileMoving(const std::function<bool()>& done, const std::function<int()>& where,
                         DWORD stallMs = 120000);
    void PumpOnce();
    // Closes the main window as its close box does; true when it was destroyed in time.
    bool CloseAndWait(DWORD limitMs = 5000);

    // The user ends each phase the thread waits in (through the End-turn command).
    bool userEndsPhases = false;
    std::set<UINT> held;
    std::set<UINT> arrived;

    QMRCMainWindow* main = nullptr;
    HWND mainHwnd = nullptr;
};
