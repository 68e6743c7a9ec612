#include "game/battle/QMRCBattleAnimationHost.h"

#include "game/battle/QMRCBattleEngine.h"

namespace {
const int kTemplate = 113;
const int kMarginMs = 10000;
}  // namespace

QMRCBattleAnimationHost::QMRCBattleAnimationHost(swCWindow* parent, const BattleAnimationSideRecord* records,
                                                 bool sound, int volume, std::atomic<HWND>* registration)
    : swCDialog(kTemplate, parent, nullptr),
      records_(records),
      sound_(sound),
      volume_(volume),
      registration_(registration) {}

QMRCBattleAnimationHost::~QMRCBattleAnimationHost() {
    if (registration_) {
        HWND self = hwnd;
        registration_->compare_exchange_strong(self, nullptr);
    }
}

int QMRCBattleAnimationHost::OnInitDialog() {
    SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (registration_) registration_->store(hwnd);
    started_ = BattleAnimationPlay(records_, sound_, volume_);
    if (!started_) {
        // Nothing will report an end: the host ends now.
        PostMessageA(hwnd, WM_CLOSE, 0, 0);
        return 1;
    }
    int frames = 600;
    if (QMRCBattleEngine* engine = BattleAnimationEngine()) frames = engine->PlanCopy().totalFrames;
    SetTimer(hwnd, kSafetyTimer, frames * 1000 / QMRCBattleEngine::kFramesPerSecond + kMarginMs, nullptr);
    return 1;
}

int QMRCBattleAnimationHost::OnCommand(swCMessage&, int id, int) {
    // Enter and Escape do not close the host: only the end of the animation does.
    return id == IDOK || id == IDCANCEL ? 1 : 0;
}

int QMRCBattleAnimationHost::OnMessage(swCMessage& message) {
    switch (message.msg) {
    case WM_TIMER:
        if (message.wParam != static_cast<WPARAM>(kSafetyTimer)) break;
        KillTimer(hwnd, kSafetyTimer);
        BattleAnimationEnd();
        result = started_ ? 1 : 0;
        EndModal();
        return 1;
    case WM_CLOSE:
        KillTimer(hwnd, kSafetyTimer);
        result = started_ ? 1 : 0;
        EndModal();
        return 1;
    default:
        break;
    }
    return swCDialog::OnMessage(message);
}
