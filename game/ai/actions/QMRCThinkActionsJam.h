// Kind 29: an electronic-warfare aircraft picks the enemy aircraft that sees farthest and
// flies to jam it.
#pragma once
#include "game/ai/QMRCThinkProcAction.h"

class QMRCThinkActionJam : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;

private:
    // The best target within the radius: -1 side when none.
    void ChooseTarget(int radius, int& side, int& index) const;
    bool IsJammable(int side, int index) const;
    bool OtherJammerHas(int side, int index) const;
    int EcmRange() const;
};
