// Fog of war: the per-layer search map (which sides see each hex at each altitude), whether
// a country sees a troop, and concealment. With the search rule off everybody sees all.
#pragma once

struct QMRCRulesContext;

class QMRCFogOfWar {
public:
    // Start of every country's turn and after loading a saved game.
    static void RebuildFogOfWar(QMRCRulesContext& game);
    // After a move: what the current country has seen this turn stays seen.
    static void UpdateSearchAfterMove(QMRCRulesContext& game);
    // After jamming: only the current country's and its allies' sight stays.
    static void UpdateSearchForCurrent(QMRCRulesContext& game);

    static void PaintBuildingSearchAreas(QMRCRulesContext& game);
    static void PaintBuildingSearchArea(QMRCRulesContext& game, int building);
    static void PaintSideSearchAreas(QMRCRulesContext& game, int side);
    static void PaintTroopSearchArea(QMRCRulesContext& game, int column, int row, int code, int index);
    // The same, just after the troop painted it at (fromColumn, fromRow) with the same ranges:
    // a step to a neighbouring hex adds only hexes of the area's outer ring.
    static void PaintTroopSearchStep(QMRCRulesContext& game, int fromColumn, int fromRow, int column, int row,
                                     int code, int index);

    // code: 0-8, or 100 + country for a missile.
    static bool IsTroopVisibleTo(const QMRCRulesContext& game, int viewer, int code, int index);
    static bool IsTroopSeenAt(const QMRCRulesContext& game, int viewer, int code, int index, int column,
                              int row);

    // The attack-area map as the viewing country sees it, after every action and phase
    // that moves or creates troops.
    static void UpdateSearchAreas(QMRCRulesContext& game, int viewer);
    static void PaintTroopAreas(QMRCRulesContext& game, int viewer, int country, int index);

    // The radius within which an observer must stand to see the troop; 0 = not concealed.
    static int ConcealmentRadius(const QMRCRulesContext& game, int code, int index, int column, int row);
};
