// The movement range an auto-move route is laid in: which hexes one troop of the document
// reaches from a start with a budget of move points, and by which path. Terrain alone
// decides (the document's move costs, foreign bridges, a bridge's two open sides); other
// troops and mines play no part, as the route is an order the game re-plans each turn.
#pragma once
#include <cstdint>
#include <vector>

#include "gamedata/HexGeometry.h"

class QMRMECDocument;

class QMRMECAutoMoveRange {
public:
    explicit QMRMECAutoMoveRange(const QMRMECDocument& doc) : doc_(doc) {}

    // Takes the troop's move type and layer from its weapon, its hex as the start and its
    // fuel as the move points; false for an empty slot or an unknown weapon.
    bool InitForTroop(int side, int slot);
    void Compute();

    // -1 off the map, unreached or before Compute.
    int GetCost(int column, int row) const;
    // The hexes from the first step after the start up to the target; false (and empty)
    // when the target was not reached.
    bool TraceRoute(int column, int row, std::vector<HexPos>& route) const;

    int startColumn = 0;
    int startRow = 0;
    int movePoints = 0;

private:
    int Index(int column, int row) const { return column + row * width_; }
    bool OnMap(int column, int row) const { return column >= 0 && row >= 0 && column < width_ && row < height_; }
    void FillPassability();

    const QMRMECDocument& doc_;
    int side_ = 0;
    int moveType_ = 0;
    int layer_ = 0;
    bool infantry_ = false;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> entryCost_;
    std::vector<uint8_t> sideMask_;  // bit d: the hex may be entered and left across side d
    std::vector<int32_t> cost_;
};
