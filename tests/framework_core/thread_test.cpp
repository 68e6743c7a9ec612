#include <atomic>
#include <gtest/gtest.h>
#include <windows.h>

#include "framework/swThread.h"

namespace {
// A body that works until asked to stop, or returns at once.
class Worker : public swCThread {
public:
    explicit Worker(bool returnAtOnce = false, bool* destroyed = nullptr)
        : running(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
          looped(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
          release(CreateEventA(nullptr, TRUE, TRUE, nullptr)),
          returnAtOnce_(returnAtOnce),
          destroyed_(destroyed) {}
    ~Worker() override {
        CloseHandle(running);
        CloseHandle(looped);
        CloseHandle(release);
        if (destroyed_) *destroyed_ = true;
    }

    std::atomic<int> loops{0};
    HANDLE running;
    HANDLE looped;  // set once the body has gone round its loop
    HANDLE release;  // the body returns only once this is set (it is, unless a test resets it)

protected:
    void Run() override {
        SetEvent(running);
        while (!returnAtOnce_ && !stopRequested) {
            ++loops;
            SetEvent(looped);
            Sleep(1);
        }
        WaitForSingleObject(release, INFINITE);
    }

private:
    bool returnAtOnce_;
    bool* destroyed_;
};

bool WaitUntil(std::atomic<bool>& flag) {
    for (int i = 0; i < 5000 && !flag; ++i) Sleep(1);
    return flag;
}
}  // namespace

TEST(Thread, StopOnANeverStartedThreadReturnsAtOnce) {
    Worker worker;
    EXPECT_TRUE(worker.Stop(INFINITE));
    EXPECT_FALSE(worker.stopRequested);
    EXPECT_FALSE(worker.started);
}

TEST(Thread, StopHandshakeEndsTheBody) {
    Worker worker;
    ASSERT_TRUE(worker.Start());
    ASSERT_EQ(WaitForSingleObject(worker.running, 5000), WAIT_OBJECT_0);
    EXPECT_TRUE(worker.started);
    // Held, so that the body cannot end between the request and the zero wait on a busy machine.
    ResetEvent(worker.release);
    EXPECT_FALSE(worker.Stop(0));  // still running: time-out
    EXPECT_TRUE(worker.stopRequested);
    SetEvent(worker.release);
    EXPECT_TRUE(worker.Stop(INFINITE));
    EXPECT_TRUE(worker.finished);
    // The done signal is auto-reset: it was consumed by the successful stop.
    EXPECT_EQ(WaitForSingleObject(worker.doneEvent->handle, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    WaitForSingleObject(worker.threadHandle, INFINITE);
}

TEST(Thread, ABodyThatAlreadyReturnedLeavesItsSignalPending) {
    Worker worker(true);
    ASSERT_TRUE(worker.Start());
    ASSERT_TRUE(WaitUntil(worker.finished));
    EXPECT_TRUE(worker.Stop(0));
    WaitForSingleObject(worker.threadHandle, INFINITE);
}

TEST(Thread, StartClearsAnEarlierStopRequest) {
    Worker worker;
    worker.stopRequested = true;
    ASSERT_TRUE(worker.Start());
    // The earlier request is gone: the body loops instead of seeing it and returning.
    ASSERT_EQ(WaitForSingleObject(worker.looped, 5000), WAIT_OBJECT_0);
    EXPECT_GT(worker.loops, 0);
    EXPECT_TRUE(worker.Stop(INFINITE));
    WaitForSingleObject(worker.threadHandle, INFINITE);
}

TEST(Thread, AnAbandonedThreadDeletesItself) {
    bool destroyed = false;
    Worker* running = new Worker(false, &destroyed);
    ASSERT_TRUE(running->Start());
    ASSERT_EQ(WaitForSingleObject(running->running, 5000), WAIT_OBJECT_0);
    running->Abandon();  // the body sees the stop request and returns
    for (int i = 0; i < 5000 && !destroyed; ++i) Sleep(1);
    EXPECT_TRUE(destroyed);

    // Abandoned after its body returned: nobody else would release it.
    bool finishedDestroyed = false;
    Worker* finished = new Worker(true, &finishedDestroyed);
    ASSERT_TRUE(finished->Start());
    ASSERT_TRUE(WaitUntil(finished->finished));
    finished->Abandon();
    for (int i = 0; i < 5000 && !finishedDestroyed; ++i) Sleep(1);
    EXPECT_TRUE(finishedDestroyed);
}

TEST(Event, AutoResetWakesOneWaitManualResetStays) {
    swCEvent autoReset(false);
    swCEvent manualReset(true);
    EXPECT_EQ(WaitForSingleObject(autoReset.handle, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    SetEvent(autoReset.handle);
    SetEvent(manualReset.handle);
    EXPECT_EQ(WaitForSingleObject(autoReset.handle, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(autoReset.handle, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_EQ(WaitForSingleObject(manualReset.handle, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(manualReset.handle, 0), WAIT_OBJECT_0);
}

namespace {
struct Handshake {
    swCEvent request{false};
    swCEvent answer{false};
    int value = 0;
};

DWORD WINAPI Answer(void* p) {
    Handshake* h = static_cast<Handshake*>(p);
    WaitForSingleObject(h->request.handle, INFINITE);
    h->value = 42;
    SetEvent(h->answer.handle);
    return 0;
}
}  // namespace

TEST(Event, WaitReturnsWhenTheOtherThreadAnswers) {
    Handshake h;
    HANDLE thread = CreateThread(nullptr, 0, &Answer, &h, 0, nullptr);
    ASSERT_TRUE(thread);
    EXPECT_EQ(WaitForSingleObject(h.answer.handle, 50), static_cast<DWORD>(WAIT_TIMEOUT));
    SetEvent(h.request.handle);
    EXPECT_EQ(WaitForSingleObject(h.answer.handle, 5000), WAIT_OBJECT_0);
    EXPECT_EQ(h.value, 42);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}
