// What the selection needs of the movement range built for the acting troop: reach, costs,
// routes and the painting of the reachable hexes. The movement range answers.
#pragma once
#include <cstdint>
#include <vector>

#include "gamedata/HexGeometry.h"

class QMRCActingRange {
public:
    virtual ~QMRCActingRange() = default;

    // markTroops: the other troops' presence, zones of control and interception zones bear
    // on the range; off, only the terrain does (a troop picked for an auto-move order shows
    // its whole fuel reach).
    virtual void InitForTroop(int country, int index, bool safePass, bool markTroops) = 0;
    virtual void Compute(int points) = 0;
    // Sets the mark bits on every reached hex whose cost lies in [lo, hi].
    virtual void MarkBand(int lo, int hi, uint16_t bits) = 0;
    // Marks the interception danger and unmarks the blocked hexes.
    virtual void MarkDangerAndBlocked() = 0;
    virtual int GetCost(int column, int row) const = 0;  // -1 unreachable
    virtual bool TraceRoute(int column, int row, std::vector<HexPos>& route) const = 0;
    virtual void SetStart(int column, int row) = 0;
    // An enemy zone of control of the range covers the hex.
    virtual bool IsZoc(int column, int row) const = 0;
};
