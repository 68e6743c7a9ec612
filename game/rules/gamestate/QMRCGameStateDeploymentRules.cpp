#include "game/rules/gamestate/QMRCGameStateDeploymentRules.h"

#include "game/rules/search/QMRCPaintSearches.h"
#include "gamedata/QMRCGameState.h"

QMRCGameStateDeploymentRules::QMRCGameStateDeploymentRules(QMRCGameState& state)
    : state_(state), services_(state), troopRules_(state.mapContents, services_) {}

void QMRCGameStateDeploymentRules::MarkArea(int column, int row, int radius) {
    QMRCAreaMarkSearch(state_.mapContents.planes).Run(column, row, radius);
}

bool QMRCGameStateDeploymentRules::CanStore(const BuildingRecord& building, int country, int craftCategory) const {
    return troopRules_.CanStore(building, country, craftCategory);
}
