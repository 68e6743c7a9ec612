#include <atomic>
#include "game/ai/QMRCThinkContext.h"

#include <algorithm>

#include "framework/swThread.h"
#include "game/rules/services/QMRCGameWindows.h"
#include "game/rules/services/QMRCPublishedWait.h"

namespace {
long long Ticks() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}
}  // namespace

QMRCThinkStopwatch::QMRCThinkStopwatch(double& total) : total_(total), start_(Ticks()) {}

QMRCThinkStopwatch::~QMRCThinkStopwatch() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    total_ += static_cast<double>(Ticks() - start_) / static_cast<double>(frequency.QuadPart);
}

void QMRCThinkContext::StartThinkProgress(int side) {
    progressTotal_ = world.state.mapContents.troops.CountTroops(side);
    progressDone_ = 0;
    for (int i = 0; i < world.TroopCount(side); ++i) {
        const TroopRecord* t = world.Troop(side, i);
        if (QMRCThinkWorld::IsActive(t) && t->HasFlag(TroopRecord::kActed)) ++progressDone_;
    }
    progressShown_ = 0;
}

void QMRCThinkContext::StepThinkProgress() {
    ranges.BoardChanged();
    ++progressDone_;
    if (progressTotal_ <= 0) return;
    const int percent = std::min(100, progressDone_ * 100 / progressTotal_);
    if (percent - progressShown_ < 4) return;
    progressShown_ = percent;
    PostThinkProgress(percent, false);
}

void QMRCThinkContext::PostThinkProgress(int percent, bool wait) {
    if (!world.windows) return;
    if (!wait) {
        world.windows->PostThinkProgress(percent, nullptr, world.state.gameRunning);
        return;
    }
    if (!world.state.gameRunning) return;
    static const std::atomic<bool> kNeverStopped{false};
    QMRCGameWindows& windows = *world.windows;
    PublishPostAndWait(
        windows.progressEvent,
        [&] { return windows.PostMain(MainThinkProgress, static_cast<WPARAM>(percent), 0); },
        stop ? *stop : kNeverStopped);
}

void QMRCThinkContext::OpenProgressWindow() {
    if (world.windows) world.windows->PostMain(MainThinkOpen, 1, 0);
}

void QMRCThinkContext::CloseProgressWindow(bool wait) {
    if (!world.windows) return;
    if (!wait) {
        world.windows->PostMain(MainThinkClose, 0, 0);
        return;
    }
    swCEvent* done = new swCEvent(false);
    if (!world.windows->PostMain(MainThinkClose, reinterpret_cast<WPARAM>(done), 0)) {
        delete done;  // nobody will answer
        return;
    }
    // The event travels in the message: after a stop it is left to the window.
    for (;;) {
        const DWORD r = WaitForSingleObject(done->handle, 100);
        if (r == WAIT_OBJECT_0) {
            delete done;
            return;
        }
        if (r != WAIT_TIMEOUT || Stopping()) return;
    }
}
