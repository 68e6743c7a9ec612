// A stop or a close asked for while an attack runs is carried out exactly once: by the
// attack's end, or at once by its sender when the attack has ended meanwhile. None waits for
// an attack that may never come.
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

#include "game/rules/combat/QMRCAttackRequests.h"

namespace {

using Request = QMRCAttackRequests::Request;

TEST(AttackRequests, TheAttacksEndTakesTheLastRequestAndLeavesNone) {
    struct Case {
        const char* name;
        bool running;
        Request first, second;
        bool deferred;
        Request taken;
    };
    const Case cases[] = {
        {"no attack: the sender acts now", false, QMRCAttackRequests::kInterruptAndClose, QMRCAttackRequests::kNone,
         false, QMRCAttackRequests::kNone},
        {"a close", true, QMRCAttackRequests::kInterruptAndClose, QMRCAttackRequests::kNone, true,
         QMRCAttackRequests::kInterruptAndClose},
        {"a stop drops a close before it", true, QMRCAttackRequests::kInterruptAndClose,
         QMRCAttackRequests::kInterrupt, true, QMRCAttackRequests::kInterrupt},
        {"a close after a stop", true, QMRCAttackRequests::kInterrupt, QMRCAttackRequests::kInterruptAndClose, true,
         QMRCAttackRequests::kInterruptAndClose},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMRCAttackRequests requests;
        if (c.running) requests.Begin();
        EXPECT_EQ(c.deferred, requests.Defer(c.first));
        if (c.second != QMRCAttackRequests::kNone) { EXPECT_EQ(c.deferred, requests.Defer(c.second)); }
        EXPECT_EQ(c.taken, requests.End());
        EXPECT_FALSE(requests.Running());
        EXPECT_EQ(QMRCAttackRequests::kNone, requests.Pending());
        // The next attack starts with nothing to carry out.
        requests.Begin();
        EXPECT_EQ(QMRCAttackRequests::kNone, requests.End());
    }
}

// The sender and the attack's end race in each round; whichever way it falls, exactly one of
// them carries the request out, and nothing is left behind for a later attack.
TEST(AttackRequests, ARequestMadeAsTheAttackEndsIsCarriedOutOnceByOneSide) {
    // Each round is a hand-over between the two threads. Quiet, all rounds take seconds; on a
    // machine loaded with three busy processes per core a hand-over can wait for a time slice,
    // and the rounds would take hours: there the test stops after a minute's worth, but never
    // before a few hundred rounds.
    const int kRounds = 20000;
    const int kLeastRounds = 500;
    const auto kEnough = std::chrono::seconds(60);
    const auto start = std::chrono::steady_clock::now();
    std::atomic<int> lastRound{kRounds};
    QMRCAttackRequests requests;
    std::atomic<int> round{0};      // the round the game thread has begun
    std::atomic<int> senderDone{0}; // the last round the sender has finished
    std::atomic<int> takenBySender{0};
    int takenByEnd = 0, twice = 0, neither = 0, leftBehind = 0, played = 0;
    std::thread sender([&] {
        for (int r = 1; r <= kRounds; ++r) {
            while (round.load() < r) {
                if (r > lastRound.load()) return;
                std::this_thread::yield();
            }
            if (!requests.Defer(QMRCAttackRequests::kInterruptAndClose)) ++takenBySender;
            senderDone.store(r);
        }
    });
    for (int r = 1; r <= kRounds; ++r) {
        requests.Begin();
        const int before = takenBySender.load();
        round.store(r);
        for (int spin = r % 64; spin > 0; --spin) std::this_thread::yield();  // vary the meeting point
        const bool ended = requests.End() != QMRCAttackRequests::kNone;
        while (senderDone.load() < r) std::this_thread::yield();
        const bool acted = takenBySender.load() != before;
        if (ended) ++takenByEnd;
        if (ended && acted) ++twice;
        if (!ended && !acted) ++neither;
        if (requests.Pending() != QMRCAttackRequests::kNone) {
            ++leftBehind;
            (void)requests.End();  // the next round starts clean
        }
        played = r;
        if (r >= kLeastRounds && std::chrono::steady_clock::now() - start > kEnough) break;
    }
    lastRound.store(played);
    sender.join();
    EXPECT_EQ(0, twice) << played << " rounds";
    EXPECT_EQ(0, neither) << played << " rounds";
    EXPECT_EQ(0, leftBehind) << played << " rounds";
    EXPECT_EQ(played, takenByEnd + takenBySender.load());
}

}  // namespace
