// The one way the game thread waits for a window's answer on a published event: it ends on
// the answer or on a stop, and the event is freed by the waiter only once nobody can set it.
#include <atomic>
#include <gtest/gtest.h>

#include <thread>

#include "framework/swThread.h"
#include "game/rules/services/QMRCPublishedWait.h"

namespace {

TEST(PublishedWait, AnAnswerEndsTheWaitAndEmptiesTheSlot) {
    QMRCEventSlot slot{nullptr};
    std::atomic<bool> stop{false};
    std::thread window;
    bool answered = PublishPostAndWait(slot, [&] {
        window = std::thread([&] { SetPublished(slot); });
        return true;
    }, stop);
    window.join();
    EXPECT_TRUE(answered);
    EXPECT_EQ(nullptr, slot.load());
}

TEST(PublishedWait, AFailedPostDoesNotWaitAndTakesTheEventBack) {
    QMRCEventSlot slot{nullptr};
    std::atomic<bool> stop{false};
    swCEvent* published = nullptr;
    EXPECT_FALSE(PublishPostAndWait(slot, [&] {
        published = slot.load();
        return false;
    }, stop));
    EXPECT_NE(nullptr, published);
    EXPECT_EQ(nullptr, slot.load());
    SetPublished(slot);  // a late answer finds nothing to set
}

TEST(PublishedWait, AStopWhileWaitingEndsTheWaitAndTakesTheEventBack) {
    QMRCEventSlot slot{nullptr};
    std::atomic<bool> stop{false};
    swCEvent posted(false);
    std::thread stopper([&] {
        WaitForSingleObject(posted.handle, INFINITE);  // the request is out
        stop = true;
    });
    bool answered = PublishPostAndWait(slot, [&] {
        SetEvent(posted.handle);
        return true;
    }, stop);
    stopper.join();
    EXPECT_FALSE(answered);
    EXPECT_EQ(nullptr, slot.load());
    SetPublished(slot);  // the window answering after the stop sets nothing freed
}

TEST(PublishedWait, AStopAfterTheWindowTookTheEventWaitsForItsSetBeforeFreeing) {
    QMRCEventSlot slot{nullptr};
    std::atomic<bool> stop{false};
    std::atomic<bool> setterRan{false};
    std::thread window;
    bool answered = PublishPostAndWait(slot, [&] {
        // The window takes the event out of the slot; the game is stopped before it sets it.
        swCEvent* taken = slot.exchange(nullptr);
        stop = true;
        window = std::thread([&setterRan, taken] {
            setterRan = true;
            SetEvent(taken->handle);
        });
        return true;
    }, stop);
    // The waiter returned only after the window's set: the event was alive for it.
    EXPECT_TRUE(setterRan);
    window.join();
    EXPECT_EQ(nullptr, slot.load());
    (void)answered;  // either outcome is right: the set and the stop race
}

}  // namespace
