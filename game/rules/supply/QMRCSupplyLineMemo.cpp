#include "game/rules/supply/QMRCSupplyLineMemo.h"

#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/board/QMRCRulesContext.h"

using namespace rules;

QMRCSupplyLineMemo::QMRCSupplyLineMemo(const QMRCRulesContext& game)
    : hexes(game.map.planes.Occupancy(0, 0)), width(MapWidth(game)), height(MapHeight(game)), map(game, 0) {}

bool QMRCSupplyLineMemo::Fits(const QMRCRulesContext& game) const {
    return hexes == game.map.planes.Occupancy(0, 0) && width == MapWidth(game) && height == MapHeight(game);
}
