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

    // How long a wait for something that must happen lasts before the test fails. Only a
    // fault reaches it; a machine loaded with three busy processes per core has taken over
    // five seconds for a window to open and answer.
    static constexpr DWORD kEventuallyMs = 120000;

    // Pumps the thread's requests until done() or the limit; false on time-out. Messages
    // of the main window listed in `held` are not dispatched: they count as arrived
    // (`arrived`) but stay unanswered, as when the window has not got to them yet.
    bool PumpUntil(const std::function<bool()>& done, DWORD limitMs = kEventuallyMs);
    // Pumps until done() for as long as the game moves on: false when where() (e.g. the
    // turn, country and phase) stays the same for `stallMs`. A hanging game fails within
    // that time; a slow, loaded machine only takes longer (up to an hour in all).
    bool PumpWhileMoving(const std::function<bool()>& done, const std::function<int()>& where,
                         DWORD stallMs = 120000);
    void PumpOnce();
    // Closes the main window as its close box does; true when it was destroyed in time.
    bool CloseAndWait(DWORD limitMs = kEventuallyMs);

    // The user ends each phase the thread waits in (through the End-turn command).
    bool userEndsPhases = false;
    std::set<UINT> held;
    std::set<UINT> arrived;

    QMRCMainWindow* main = nullptr;
    HWND mainHwnd = nullptr;
};
