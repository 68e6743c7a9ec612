// What the combat numbers ask of the game beyond the map and the troop rules: what a country
// sees, its ECM cover and a torpedo's water path. The commands' host answers (it is one).
#pragma once

class QMRCCombatQueries {
public:
    virtual ~QMRCCombatQueries() = default;

    virtual bool IsTroopSeenAt(int country, int code, int index, int column, int row) const = 0;
    // The hex lies in the country's ECM cover area of the search update.
    virtual bool IsEcmAreaMarked(int country, int column, int row) const = 0;
    // Cost of a torpedo's water path from one hex to another within its range; -1 none.
    virtual int GetTorpedoPathCost(int code, int index, int fromColumn, int fromRow,
                                   int toColumn, int toRow, int range) const = 0;
};
