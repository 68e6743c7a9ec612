#include "game/rules/commands/QMRCCommandSearchAnswers.h"

#include <algorithm>

#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCHexListSearches.h"
#include "game/rules/search/QMRCTroopSearches.h"

namespace {

const int kInterceptionRadius = 99;
const int kSurfaceLayer = 4;

}  // namespace

void QMRCCommandSearchAnswers::SearchInterceptors(int country, int targetClass, int altitude, int column, int row,
                                                  const std::vector<uint32_t>& used,
                                                  std::vector<uint32_t>& out) const {
    const std::vector<int32_t> intercepted(used.begin(), used.end());
    QMRCInterceptorSearch search(
        game_, country, targetClass, altitude,
        [this](int code, int index, int distance, int layer, int cls) {
            return interception_.CanInterceptAt(code, index, distance, layer, cls);
        },
        intercepted);
    search.Run(column, row, kInterceptionRadius);
    for (int i = 0; i < search.GetHitCount(); ++i) out.push_back(static_cast<uint32_t>(search.GetHit(i).extra));
}

void QMRCCommandSearchAnswers::ListEnemyTroops(int country, int column, int row, int radius,
                                               std::vector<HexPos>& hexes, std::vector<int>& codes,
                                               std::vector<int>& indexes) const {
    QMRCEnemyTroopSearch search(game_, country);
    search.collect = true;
    search.Run(column, row, radius);
    for (int i = 0; i < search.GetHitCount(); ++i) {
        const HexSearchHit& hit = search.GetHit(i);
        hexes.push_back(HexPos{hit.column, hit.row});
        codes.push_back(static_cast<int16_t>(hit.extra & 0xFFFF));
        indexes.push_back(static_cast<int>(static_cast<uint32_t>(hit.extra) >> 16));
    }
}

bool QMRCCommandSearchAnswers::TraceRoute(int code, int index, int column, int row, int movePoints,
                                          std::vector<QMRCCommandHost::RouteStep>& route) const {
    const TroopRecord* troop = game_.map.troops.GetTroop(code, index);
    TroopWeapon weapon;
    if (!troop || !game_.services.GetTroopWeapon(troop->weaponId, weapon)) return false;
    QMRCMoveRange range(game_);
    if (code >= kMissileCodeBase)
        range.InitAtHex(code - kMissileCodeBase, troop->column, troop->row, weapon.moveType, weapon.altitude);
    else
        range.InitForTroop(code, index);
    range.movePoints = movePoints;
    // The route and its costs are final once the pass has gone as far as the target: it
    // need not go on to the rest of the move points.
    range.passOnDemand = 1;
    range.Compute();
    // Every step costs a move point: the route has no more hexes than the points, and most
    // routes are short, so its list is made once.
    std::vector<HexPos> hexes;
    hexes.reserve(std::min(std::max(movePoints, 0), 64));
    if (!range.TraceRoute(column, row, hexes)) return false;
    route.reserve(route.size() + hexes.size());
    for (const HexPos& h : hexes) route.push_back(QMRCCommandHost::RouteStep{h, range.GetCost(h.column, h.row)});
    return true;
}

bool QMRCCommandSearchAnswers::TraceMissileFlight(int code, int index, int column, int row, int movePoints,
                                                  std::vector<QMRCCommandHost::RouteStep>& route) const {
    const TroopRecord* missile = game_.map.troops.GetTroop(code, index);
    TroopWeapon weapon;
    if (!missile || !game_.services.GetTroopWeapon(missile->weaponId, weapon)) return false;
    QMRCMoveRange range(game_);
    range.InitAtHex(code >= kMissileCodeBase ? code - kMissileCodeBase : code, missile->column, missile->row,
                    weapon.moveType, weapon.altitude);
    range.movePoints = missile->fuel;
    range.Compute();
    // The reach: as far along the route to the target as the move points go.
    std::vector<HexPos> toTarget;
    if (!range.TraceRoute(column, row, toTarget)) return false;
    HexPos reach{-1, -1};
    for (const HexPos& h : toTarget) {
        if (range.GetCost(h.column, h.row) > movePoints) break;
        reach = h;
    }
    if (reach.column < 0) return false;
    // The stop: a free hex of the missile's layer round the reach, the nearest ring first and
    // the cheapest of it.
    QMRCFreeHexInRangeSearch free(game_, range, movePoints);
    free.Run(reach.column, reach.row, movePoints);
    if (free.GetHitCount() == 0) return false;
    const HexSearchHit& stop = free.GetHit(0);
    std::vector<HexPos> hexes;
    if (!range.TraceRoute(stop.column, stop.row, hexes)) return false;
    for (const HexPos& h : hexes) route.push_back(QMRCCommandHost::RouteStep{h, range.GetCost(h.column, h.row)});
    return true;
}

int QMRCCommandSearchAnswers::GetTorpedoPathCost(int code, int, int fromColumn, int fromRow, int toColumn,
                                                 int toRow, int range) const {
    // A range for the attacker from the firing hex, as far as the torpedo runs: wherever the
    // torpedo's movement type goes on the sea surface.
    QMRCMoveRange water(game_);
    water.InitAtHex(CountryOfCode(code), fromColumn, fromRow, kMoveTypeShip, kSurfaceLayer);
    water.movePoints = range;
    water.Compute();
    return water.GetCost(toColumn, toRow);
}
