// Supply lines: with the supply-line rule on, a building serves its owner only while the
// owner's road network joins it to the capital or to one of its large cities.
#pragma once

struct QMRCRulesContext;

class QMRCSupplyLines {
public:
    // Recomputes every country's network; the current country's also into the hexes.
    static void UpdateSupplyLines(QMRCRulesContext& game);
    static void FloodSupplyLine(QMRCRulesContext& game, int country);
};
