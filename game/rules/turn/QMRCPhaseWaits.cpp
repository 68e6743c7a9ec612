#include <atomic>
#include "game/rules/turn/QMRCPhaseWaits.h"

#include "framework/swThread.h"
#include "gamedata/QMRCGameState.h"

bool WaitAnswered(swCEvent& event, const std::atomic<bool>& stop, DWORD sliceMs) {
    for (;;) {
        DWORD r = WaitForSingleObject(event.handle, stop ? 0 : sliceMs);
        if (r == WAIT_OBJECT_0) return true;
        if (r != WAIT_TIMEOUT) return false;  // a broken handle: nobody can answer
        if (stop) return false;
    }
}

bool WaitForUser(QMRCHandshake& wait, std::atomic<bool>& waiting, const std::atomic<bool>& stop,
                 const std::function<void()>& started) {
    if (!wait.event) wait.event = new swCEvent(false);
    // An answer given while nobody waited must not end this wait.
    ResetEvent(wait.event->handle);
    wait.answer = 0;
    waiting = true;
    if (started) started();
    bool answered = WaitAnswered(*wait.event, stop, kUserPollMs);
    waiting = false;
    return answered && wait.answer == 1;
}

void SignalUser(QMRCHandshake& wait, const std::atomic<bool>& waiting, int answer) {
    if (!waiting || !wait.event) return;
    wait.Release(answer == 1 ? 1 : 0);
}

int WaitForPauseAnswer(QMRCPauseHandshake& wait, std::atomic<bool>& parked, const std::atomic<bool>& stop) {
    if (!wait.event) wait.event = new swCEvent(false);
    // The answer decides, the event only wakes the thread: an answer given before the wait
    // is taken at once, and a wake-up without one (left from an answer already taken) waits
    // on.
    for (;;) {
        const int answer = wait.Take();
        if (answer != QMRCPauseHandshake::kNoAnswer) return answer;
        parked = true;
        const bool woken = WaitAnswered(*wait.event, stop);
        parked = false;  // before the answer is taken and the caller touches the game again
        if (!woken) return 1;
    }
}
