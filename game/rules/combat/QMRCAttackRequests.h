// The requests the window threads make while an attack runs on the game thread: a stop of
// the computer turn, or a close of the program. The attack's end takes them; a request made
// just as the attack ends is taken back by its sender and carried out at once. Each request
// is carried out exactly once, by one of the two threads.
#pragma once
#include <atomic>

class QMRCAttackRequests {
public:
    enum Request : unsigned { kNone = 0, kInterrupt = 1, kInterruptAndClose = 3 };

    // Game thread.
    void Begin() { running_.store(true); }
    // The requests the attack's end carries out; none are left behind.
    Request End() {
        running_.store(false);
        return static_cast<Request>(pending_.exchange(kNone));
    }

    // Window threads. True while the attack runs: then it takes the request at its end, which
    // replaces one made before (a stop drops an earlier close). False when no attack runs:
    // the caller carries the request out now.
    bool Defer(Request request) {
        if (!running_.load()) return false;
        pending_.store(request);
        if (running_.load()) return true;
        // The attack ended meanwhile: the request is the sender's again unless the end took it.
        return pending_.exchange(kNone) == kNone;
    }

    bool Running() const { return running_.load(); }
    Request Pending() const { return static_cast<Request>(pending_.load()); }

private:
    std::atomic<bool> running_{false};
    std::atomic<unsigned> pending_{kNone};
};
