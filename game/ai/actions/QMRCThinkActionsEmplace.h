// Kind 22: a weapon that fires in a slower linked (emplaced) form goes to a position near an
// own building, changes form there and fires from it; with no target for a while, or out of
// ammunition in its longest-range armament, it changes back and moves on.
#pragma once
#include "game/ai/QMRCThinkProcAction.h"

class QMRCThinkActionEmplace : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;

private:
    int Turn() const;
    // The armament with the longest range among those the troop's mode carries; -1 none.
    int LongestRangeSlot() const;
    bool IsPositionFree(HexPos hex, int weaponId) const;
    bool giveUp_ = false;
    bool fire_ = false;
    int side_ = 0, target_ = 0, slot_ = -1;
};
