// Supply lines: with the supply-line rule on, a building serves its owner only while the
// owner's road network joins it to the capital or to one of its large cities.
#pragma once

struct QMRCRulesContext;

class QMRCSupplyLines {
public:
    // Recomputes every country's network; the current country's also into the hexes. The
    // work follows the networks and the buildings: the hexes' supply bytes are cleared where
    // the last update wrote them, the whole map only the first time (or after a new map).
    static void UpdateSupplyLines(QMRCRulesContext& game);
    static void FloodSupplyLine(QMRCRulesContext& game, int country);
    // The hexes may hold bytes this update did not write (a map loaded into the game): the
    // next update clears the whole map.
    static void ForgetWrittenHexes(QMRCRulesContext& game);
};
