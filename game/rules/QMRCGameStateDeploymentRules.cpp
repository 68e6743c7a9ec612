#include "game/rules/QMRCGameStateDeploymentRules.h"

#include "game/rules/QMRCPaintSearches.h"
#include "gamedata/QMRCMapPlanes.h"

void QMRCGameStateDeploymentRules::MarkArea(int column, int row, int radius) {
    QMRCAreaMarkSearch(planes_).Run(column, row, radius);
}
