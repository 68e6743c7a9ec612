// Kind 21: a radar vehicle observes from a post near an own building in its linked (post)
// form; it keeps the post while enemy aircraft come into sight at least every few turns,
// then changes back and looks for another.
#pragma once
#include "game/ai/QMRCThinkProcAction.h"

class QMRCThinkActionRadarPost : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;

private:
    bool SeesEnemyAircraft() const;
    // No own radar of its class watches within the sight of the weapon around the hex.
    bool IsUnwatched(HexPos hex, const WeaponRecord& postWeapon) const;
    int Turn() const;
    bool giveUp_ = false;
};
