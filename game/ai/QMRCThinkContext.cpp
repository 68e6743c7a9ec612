#include <atomic>
#include "game/ai/QMRCThinkContext.h"

#include <algorithm>

#include "framework/swThread.h"
#include "game/rules/services/QMRCWindowServices.h"

namespace {
long long Ticks() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}
}  // namespace

void QMRCThinkContext::Pause(int milliseconds) {
    if (pause) return pause(milliseconds);
    // Sleep(0) still yields the processor to the windows, as a pause of 0 should.
    int left = std::max(milliseconds, 0);
    do {
        const int slice = std::min(left, 50);
        Sleep(static_cast<DWORD>(slice));
        left -= slice;
    } while (left > 0 && !Stopping());
}

short QMRCThinkContext::PollLeftButton() { return pollLeftButton ? pollLeftButton() : GetAsyncKeyState(VK_LBUTTON); }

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
    if (!world.windows || !world.state.gameRunning) return;
    world.windows->PostThinkProgress(percent, wait, StopFlag());
}

void QMRCThinkContext::OpenProgressWindow() {
    if (world.windows) world.windows->OpenThinkProgress();
}

void QMRCThinkContext::CloseProgressWindow(bool wait) {
    if (world.windows) world.windows->CloseThinkProgress(wait, StopFlag());
}

const std::atomic<bool>& QMRCThinkContext::StopFlag() const {
    static const std::atomic<bool> kNeverStopped{false};
    return stop ? *stop : kNeverStopped;
}
