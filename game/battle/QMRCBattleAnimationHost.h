// The invisible modal dialog that waits for a battle animation: it starts the play and ends
// when the main window, told by the animation that it is over, closes it. A play that cannot
// start ends the host at once, and a play that never reports its end is given up after its
// length and a margin, so the thread that waits here always goes on.
#pragma once
#include <atomic>

#include "framework/swDialog.h"
#include "game/battle/BattleAnimationSideRecord.h"
#include "game/uikit/QMRCModalInputGuard.h"

class QMRCBattleAnimationHost : public swCDialog {
public:
    // `registration`: where the main window finds the host to close (cleared by it).
    QMRCBattleAnimationHost(swCWindow* parent, const BattleAnimationSideRecord* records, bool sound, int volume,
                            std::atomic<HWND>* registration);
    ~QMRCBattleAnimationHost() override;

    int OnInitDialog() override;
    int OnCommand(swCMessage& message, int id, int code) override;
    int OnMessage(swCMessage& message) override;

    bool Started() const { return started_; }

private:
    static const int kSafetyTimer = 1;
    const BattleAnimationSideRecord* records_;
    bool sound_;
    int volume_;
    std::atomic<HWND>* registration_;
    bool started_ = false;
    QMRCModalInputGuard modal_;  // the map behind takes no input, not even the arrow keys
};
