// The waits of the game progress thread. Every wait also ends when the thread is told to
// stop, so that stopping a game never hangs on a window that will not answer any more.
#pragma once
#include <atomic>
#include <functional>
#include <windows.h>

class swCEvent;
struct QMRCHandshake;
struct QMRCPauseHandshake;

// Slice of every wait between two looks at the stop flag.
const DWORD kStopPollMs = 100;
// Slice of the waits for a user's end of phase or turn.
const DWORD kUserPollMs = 500;

// True when the event was set, false when the stop flag ended the wait.
bool WaitAnswered(swCEvent& event, const std::atomic<bool>& stop, DWORD sliceMs = kStopPollMs);

// Parks the thread in a user's phase (end of phase, end of turn) until a window answers or
// the game stops. True when the answer was 1. `started` runs once the waiting flag is up,
// before the first slice: the windows that follow the user's turn are told then.
bool WaitForUser(QMRCHandshake& wait, std::atomic<bool>& waiting, const std::atomic<bool>& stop,
                 const std::function<void()>& started = {});
// A window's answer to the user wait; dropped when the thread is not waiting, so a late
// answer can never end the next wait.
void SignalUser(QMRCHandshake& wait, const std::atomic<bool>& waiting, int answer);

// The computer player's wait for the answer to an interrupt: takes an answer given before
// it came (at once) or waits for one; the stop answer is 1. `parked` is set only while the
// thread stands still in it, and is cleared before it takes an answer, so a window that sees
// it set can count on the thread not touching the game.
int WaitForPauseAnswer(QMRCPauseHandshake& wait, std::atomic<bool>& parked, const std::atomic<bool>& stop);
