// The action kinds that fire at a point on the ground rather than at a troop (with the rule
// that allows it): shelling a known minefield (kind 40) and area fire at a hex next to an
// enemy (kind 43).
#pragma once
#include "game/ai/QMRCThinkProcAction.h"

// Kind 40.
class QMRCThinkActionShellMinefield : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanB() override;
    void Execute() override;

private:
    int column_ = -1, row_ = -1, slot_ = -1;
};

// Kind 43.
class QMRCThinkActionAreaFireNearEnemy : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanB() override;
    void Execute() override;

private:
    // The area armament with the longest range that has ammunition and hurts ground or
    // ships; -1 when there is none.
    int ChooseAreaSlot() const;
    bool MayFireAt(int side, const TroopRecord& target, int slot) const;
    // A firing hex exactly one beyond the range from the target and an open neighbour of the
    // target within range of it.
    bool FindFiringHex(const TroopRecord& target, int slot);
    int fireColumn_ = -1, fireRow_ = -1, aimColumn_ = -1, aimRow_ = -1, slot_ = -1;
};
