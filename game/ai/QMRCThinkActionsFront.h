// The action kind that takes troops to the front: kind 5 reinforces a block where the enemy
// is strong and the own side weak.
#pragma once
#include "game/ai/QMRCThinkProcAction.h"

enum QMRCFrontTask {
    kTaskReinforce = 7,  // key: block y x 256 + block x
};

// Kind 5.
class QMRCThinkActionReinforceFront : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;
};

// A troop aboard may leave its carrier unless it is an aircraft, which stays with it.
bool MayLeaveCarrier(const QMRCThinkWorld& world, int country, int troop);
