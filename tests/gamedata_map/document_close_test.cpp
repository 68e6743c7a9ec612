// Closing the document while its game thread still runs: the thread is stopped before the
// events it waits on are freed.
#include <atomic>
#include <gtest/gtest.h>

#include "framework/swThread.h"
#include "gamedata/QMRCGameState.h"

namespace {

// What the waiting thread saw; it outlives the thread object, which deletes itself.
struct WaitLog {
    std::atomic<bool> waitFailed{false};
    std::atomic<bool> done{false};
};

// Waits on the phase-end event in short slices, as the game thread does, until asked to stop.
class PhaseEndWaiter : public swCThread {
public:
    PhaseEndWaiter(QMRCGameState& state, WaitLog& log) : state_(state), log_(log) {}

protected:
    void Run() override {
        while (!stopRequested) {
            swCEvent* event = state_.phaseEnd.event;
            if (!event || WaitForSingleObject(event->handle, 5) == WAIT_FAILED) log_.waitFailed = true;
        }
        Sleep(20);  // a last look at the events after the request, as a wait slice would take
        swCEvent* event = state_.phaseEnd.event;
        if (!event || WaitForSingleObject(event->handle, 0) == WAIT_FAILED) log_.waitFailed = true;
        log_.done = true;
    }

private:
    QMRCGameState& state_;
    WaitLog& log_;
};

TEST(DocumentClose, ARunningGameThreadStopsBeforeItsEventsGo) {
    WaitLog log;
    QMRCGameState* state = new QMRCGameState;
    state->AllocateTables();
    PhaseEndWaiter* thread = new PhaseEndWaiter(*state, log);
    state->gameThread = thread;
    ASSERT_TRUE(thread->Start());
    Sleep(30);

    delete state;

    EXPECT_TRUE(log.done);  // stopped within the close, not left running
    EXPECT_FALSE(log.waitFailed);
}

}  // namespace
