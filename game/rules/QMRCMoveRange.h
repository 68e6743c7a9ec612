// Which hexes one mover can reach with a budget of movement points, at what cost and by
// which route, and which hexes lie under an enemy zone of control, inside an enemy
// interception zone or on a known mine. A breadth-first label-correcting pass over a FIFO
// ring of hexes; a second, safe pass avoids interception zones and known mines.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "gamedata/HexGeometry.h"

struct QMRCRulesContext;

enum MoveRangeHexFlags : uint32_t {
    kRangeEnemyInLayer = 0x00000001,    // << layer
    kRangeOwnInLayer = 0x00000040,      // << layer
    kRangeAlliedInLayer = 0x00001000,   // << layer
    kRangeKnownMine = 0x00800000,
    kRangeStartHex = 0x01000000,
    kRangeEnemyPresent = 0x02000000,
    kRangeOwnPresent = 0x04000000,
    kRangeAlliedPresent = 0x08000000,
    kRangeZoc = 0x10000000,
    kRangeNextToEnemy = 0x20000000,
    kRangeInterception = 0x40000000,
    kRangeDestination = 0x80000000,
};

class QMRCMoveRange {
public:
    explicit QMRCMoveRange(const QMRCRulesContext& game);
    QMRCMoveRange(const QMRCMoveRange&) = delete;
    QMRCMoveRange& operator=(const QMRCMoveRange&) = delete;

    void Reset();
    void InitForTroop(int country, int troopIndex);
    void InitAtHex(int country, int column, int row, int moveType, int layer);
    void Compute();

    // Queries take hexes on the map; an uncomputed range answers unreachable.
    int GetCost(int column, int row, int limit = -1) const;
    int GetCostTo(int column, int row, int limit = -1) const { return GetCost(column, row, limit); }
    int GetSafeCost(int column, int row) const;
    void CopyCosts(int32_t* buffer) const;
    uint32_t GetFlags(int column, int row) const;
    bool IsMarked(int column, int row) const { return (GetFlags(column, row) & kRangeDestination) != 0; }
    bool IsZocOrAdjacent(int column, int row) const {
        return (GetFlags(column, row) & (kRangeZoc | kRangeNextToEnemy)) != 0;
    }
    bool IsOutsideZoc(int column, int row) const { return (GetFlags(column, row) & kRangeZoc) == 0; }
    bool HasMapCellFlag(int column, int row) const { return (GetFlags(column, row) & kRangeKnownMine) != 0; }
    bool IsInterceptionZone(int column, int row) const {
        return (GetFlags(column, row) & kRangeInterception) != 0;
    }
    bool HasTroopInLayer(int column, int row, int layer) const;
    void SetFlag(int column, int row, uint32_t bits);
    int GetSideMask(int column, int row) const;
    void SetSideMask(int column, int row, int mask);
    int GetEntryCost(int column, int row) const;

    // Route from the first step after the start to the target (empty for the start).
    bool FindRoute(int column, int row, std::vector<HexPos>& route, int limit = -1) const {
        return TraceRoute(column, row, route, limit);
    }
    bool TraceRoute(int column, int row, std::vector<HexPos>& route, int limit = -1) const;

    void MarkDestinations(bool ignoreOccupants);

    // Painting onto the game's hex mark layer for the map view.
    void MarkBand(int lo, int hi, uint16_t mark);
    void MarkCostBand(int lo, int hi) { MarkBand(lo, hi, 0x0001); }
    void MarkFuelBand(int lo, int hi) { MarkBand(lo, hi, 0x0008); }
    void MarkInterceptionDanger();
    void UnmarkBlockedHexes();

    bool IsComputed() const { return !cost_.empty(); }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Request fields, set by the caller before Compute.
    int country = 0;
    int troopIndex = -1;
    int movePoints = 0;
    uint32_t moveType = 0;
    uint8_t waterMode = 0;
    int16_t carriedByClass = 0;
    int detectionLimit = 0;
    int layer = 0;
    uint32_t targetClass = 0;
    int startColumn = 0;
    int startRow = 0;
    uint8_t markTroops = 0;
    uint8_t skipTargetOccupant = 1;
    uint8_t safePass = 0;
    uint8_t minesBlock = 0;
    int targetColumn = -1;
    int targetRow = -1;
    uint8_t permissionTest = 0;
    // The computer player's strategic map answers the permission test; unset = allowed.
    std::function<bool(int column, int row)> hexAllowed;

    void PaintInterceptionZone(int column, int row, int radius);

private:
    int Index(int column, int row) const { return column + row * width_; }
    bool OnMap(int column, int row) const {
        return column >= 0 && row >= 0 && column < width_ && row < height_;
    }
    void FillPassability();
    void MarkKnownMines();
    void MarkTroops();
    void RunPass(int pass);
    bool TryEnter(int column, int row, int cost, int entrySide, int pass);
    bool CellFilter(int column, int row, int side) const;
    bool Stacking() const;
    bool MayStopOnOwn(int column, int row) const;
    bool MayStopOnAllied(int column, int row) const;

    const QMRCRulesContext& game_;
    int width_ = 0;
    int height_ = 0;
    int currentLimit_ = 0;
    std::vector<uint8_t> entryCost_;
    std::vector<uint32_t> flags_;
    std::vector<uint8_t> sideMask_;
    std::vector<int32_t> cost_;
    std::vector<int32_t> safeCost_;
};
