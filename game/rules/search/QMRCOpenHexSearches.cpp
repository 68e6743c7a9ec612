#include "game/rules/search/QMRCOpenHexSearches.h"

#include "game/rules/search/QMRCProbeSearches.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "gamedata/MapCellRecord.h"
#include "gamedata/TroopRecord.h"

using namespace rules;

QMRCZocFreeLandSearch::QMRCZocFreeLandSearch(const QMRCRulesContext& game, const QMRCMoveRange& range,
                                             int country)
    : QMRCCountryAreaSearch(game, country, range.Width(), range.Height()), range_(range) {}

void QMRCZocFreeLandSearch::Visit(int column, int row) {
    if (bestRing < Ring()) {
        Stop();
        return;
    }
    const int cost = range_.GetCost(column, row);
    if (cost < 0) return;
    if (landTableA) {
        if (!HexInLandTableA(game_, column, row)) return;
    } else if (landTableB && !HexInLandTableB(game_, column, row)) {
        return;
    }
    if (range_.HasMapCellFlag(column, row)) return;
    if (weaponClassFilter != UnitClassNone) {
        QMRCCountryTroopProbe probe(game_, country_, weaponClassFilter);
        probe.Run(column, row, probeRadius);
        if (probe.found) return;
    }
    if (Ring() < bestRing || cost < bestCost) {
        bestRing = Ring();
        bestCost = cost;
        resultColumn = column;
        resultRow = row;
    }
}

QMRCOpenDestinationSearch::QMRCOpenDestinationSearch(const QMRCRulesContext& game, const QMRCMoveRange& range,
                                                     int country, int troopIndex)
    : QMRCCountryAreaSearch(game, country, range.Width(), range.Height()), range_(range),
      troopIndex_(troopIndex) {
    const TroopRecord* troop = Troop(game, country, troopIndex);
    if (troop) layer_ = TroopLayer(game, *troop);
}

void QMRCOpenDestinationSearch::Visit(int column, int row) {
    if (!range_.IsMarked(column, row) || range_.HasMapCellFlag(column, row)) return;
    if (game_.occupancy.SlotHoldsOtherTroop(column, row, layer_, country_, troopIndex_)) return;
    const int distance = GetHexDistance(HexPos{GetCentreColumn(), GetCentreRow()}, HexPos{column, row});
    const int cost = range_.GetCost(column, row);
    if (distance < bestDistance || (distance == bestDistance && cost < bestCost)) {
        bestDistance = distance;
        bestCost = cost;
        resultColumn = column;
        resultRow = row;
    }
}

QMRCOpenLayerHexSearch::QMRCOpenLayerHexSearch(const QMRCRulesContext& game, int country, bool withNeighbours)
    : QMRCCountryAreaSearch(game, country), withNeighbours_(withNeighbours) {
    SetRandom([&game](int lo, int hi) { return Random(game, lo, hi); });
}

bool QMRCOpenLayerHexSearch::HasKnownLandMine(int column, int row) const {
    const MapCellRecord* cell = Cell(game_, column, row);
    return cell && cell->mineKind == MapCellRecord::kLandMine && country_ >= 0 && country_ < 8 &&
           (cell->mineKnownBy & (1 << country_));
}

void QMRCOpenLayerHexSearch::Visit(int column, int row) {
    if (!IsHexOpenInLayer3(game_, country_, column, row, true)) return;
    int n = HasKnownLandMine(column, row) ? 1 : 0;
    if (withNeighbours_) {
        for (int d = 0; d < 6; ++d) {
            HexPos p;
            GetHexNeighbor(p, column, row, d, MapWidth(), MapHeight());
            if (p.column >= 0 && HasKnownLandMine(p.column, p.row)) ++n;
        }
    }
    if (n >= 2) AddHit(column, row, n, 0);
}

QMRCOpenLayerMarkSearch::QMRCOpenLayerMarkSearch(const QMRCRulesContext& game, int country, bool markMode)
    : QMRCCountryProbe(game, country), markMode_(markMode) {
    // Fire at a hex is indirect fire: it never lands on the firer's hex or beside it.
    SetMinimumRing(2);
}

void QMRCOpenLayerMarkSearch::Visit(int column, int row) {
    if (!IsHexOpenInLayer3(game_, country_, column, row, true)) return;
    if (markMode_) {
        if (uint16_t* mark = HexMark(game_, column, row)) *mark |= 0x0004;
        return;
    }
    found = true;
    Stop();
}
