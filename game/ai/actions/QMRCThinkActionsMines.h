// The action kinds that deal with mines the country knows of: clearing them from where the
// troop stands (kind 38) and going next to one to clear it (kind 39).
#pragma once
#include "game/ai/QMRCThinkProcAction.h"

// Kind 38: a known mine on or next to the troop is cleared from its own hex.
class QMRCThinkActionClearMinesHere : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanB() override;
    void Execute() override;

private:
    // The known mines of a kind next to the troop (direction order), then under it.
    std::vector<HexPos> KnownMinesAround(bool sea) const;
};

// Kind 39: the troop heads for the nearest known mine and clears it from a neighbour.
class QMRCThinkActionGoClearMines : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;

private:
    // The cheapest neighbour of the mine to clear it from, preferring one where the troop
    // may stop; (-1, -1) when none is in reach.
    HexPos ApproachHex(HexPos mine);
};
