// The civilian side's action kinds: heading for an evacuation goal (kind 41) and wandering to
// a random quiet neighbour (kind 42).
#pragma once
#include "game/ai/QMRCThinkProcAction.h"

// The civilian side's evacuation goals as the scenario sets them.
struct QMRCEvacuationGoal {
    bool set = false;
    HexPos hex{-1, -1};
};
QMRCEvacuationGoal GetEvacuationGoal(const QMRCGameState& state, int which);

// Kind 41.
class QMRCThinkActionEvacuate : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanB() override;
    void Execute() override;
};

// Kind 42.
class QMRCThinkActionCivilianWander : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override { return true; }
    void Execute() override;
};
