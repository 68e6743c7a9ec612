// The interrupt of a computer turn: the windows ask for a pause and answer it, the game thread
// takes the answer between two troops. The answer stays until the thread has taken it (or a
// new request voids it), and the event only wakes the thread: so an answer given before the
// thread looks, or before it stands still in its wait, is not lost, and an answer nobody took
// never ends a later pause.
#pragma once
#include <climits>

#include "gamedata/QMRCHandshake.h"

struct QMRCPauseHandshake : QMRCHandshake {
    static const int kNoAnswer = INT_MIN;

    QMRCPauseHandshake() { answer = kNoAnswer; }

    // Forgets an answer nobody took: a new request, a new computer turn.
    void Clear();
    bool Answered() const { return answer != kNoAnswer; }
    // The game thread's side: the answer, or kNoAnswer while none was given.
    int Take() { return answer.exchange(kNoAnswer); }
};
