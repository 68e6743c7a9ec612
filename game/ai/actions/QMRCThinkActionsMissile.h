// Kind 37: a troop with a missile armament fires it, on average one turn in three, at a
// target its missile can reach (a troop first, else a place worth striking).
#pragma once
#include "game/ai/QMRCThinkProcAction.h"

class QMRCThinkActionLaunchMissile : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanB() override;
    void Execute() override;

private:
    // A random hit of the search, when the turn allows striking there; false otherwise.
    bool TakeRandomHit(const class QMRCHexAreaSearch& hits);
    int column_ = -1, row_ = -1, missile_ = 0;
};
