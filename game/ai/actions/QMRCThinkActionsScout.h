// Kind 1: scouts look at the blocks their country sees poorly and watch neutral buildings
// from a post near them.
#pragma once
#include "game/ai/QMRCThinkProcAction.h"

class QMRCThinkActionScout : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;

protected:
    bool PlanA() override;
    bool PlanB() override;
    void Execute() override;

private:
    // The weapon sees in its main sight layer; the patrol classes watch only the sea.
    int SightLayer() const;
    bool IsSeaPatrol() const;
    bool UsesLandFilter() const;
    int Turn() const;
    // Whether another troop of the country with the same sight layer watches the building.
    bool IsWatched(int buildingPlusOne) const;
    bool KeepWatch(QMRCThinkTask& task);
};
