// Which hexes one mover can reach with a budget of movement points, at what cost and by
// which route, and which hexes lie under an enemy zone of control, inside an enemy
// interception zone or on a known mine. A breadth-first label-correcting pass over a FIFO
// ring of hexes; a second, safe pass avoids interception zones and known mines.
//
// The work follows the hexes the search touches: a hex's passability, flags and costs are
// set up the first time the range reads it. Buildings that can bear on the hexes within reach
// of the start are applied by Compute; the troops that can are filed by block of the map, and
// their marks made on a block the first time one of its hexes is set up. The other buildings
// and troops are applied only once a query asks about a hex beyond that reach. The whole-map
// buffers are kept between ranges (and handed from one range object to the next), and a
// generation stamp per hex and per block retires the last range's values without clearing
// them.
//
// A range asked to take its hexes on demand (`passOnDemand`, no target) stops its passes where
// Compute leaves them and goes on, cheapest hexes first, only as far as a query needs: a hex's
// cost is final once every cheaper hex is taken, so each answer is the whole pass's. Hexes are
// set up from the game when the pass reaches them: the game must stay as it was until Settle.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "gamedata/HexGeometry.h"

class QMRCHexTroopIndex;
struct QMRCRulesContext;
struct TroopRecord;
struct MapCellRecord;
struct HexOccupancyRecord;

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
    // How many sets of whole-map buffers are kept for the next range objects: more than the
    // computer player keeps ranges at once, so that each set is cleared once.
    static const int kSpareBuffers = 64;
    // How many are kept now.
    static int SpareBuffersKept();

    explicit QMRCMoveRange(const QMRCRulesContext& game);
    ~QMRCMoveRange();
    QMRCMoveRange(const QMRCMoveRange&) = delete;
    QMRCMoveRange& operator=(const QMRCMoveRange&) = delete;

    void Reset();
    void InitForTroop(int country, int troopIndex);
    void InitAtHex(int country, int column, int row, int moveType, int layer);
    void Compute();

    // Queries take hexes on the map; an uncomputed range answers unreachable.
    int GetCost(int column, int row, int limit = -1) const;
    int GetCostTo(int column, int row, int limit = -1) const { return GetCost(column, row, limit); }
    // GetCost's answer when it lies within 0..bound, else -1: a range on demand need not go
    // past the bound to tell.
    int GetCostWithin(int column, int row, int bound) const;
    // The first of the hexes with the lowest GetCost answer within 0..bound (-1 when none lies
    // within it), that answer in cost: a range on demand goes on only a little past it.
    int GetCheapestWithin(const std::vector<HexPos>& hexes, int bound, int& cost) const;
    // GetCheapestWithin's answer and the route TraceRoute gives to that hex, found by a search
    // steered toward the hexes: onward[i] holds, for every hex (row after row), a lower bound
    // on the cost from there to hexes[i] (negative: no way), or is null for a hex off the map.
    // It takes only hexes that may lie on a cheapest way, and leaves the range as it was.
    int GetCheapestGuided(const std::vector<HexPos>& hexes, const std::vector<const int32_t*>& onward, int bound,
                          int& cost, std::vector<HexPos>& route) const;
    // Before Compute, for a range that is to mark troops and has no target: false when no hex
    // of the list is the start and a visible enemy troop holds each of them against the mover,
    // or holds or lays a zone of control over each neighbour the mover could come from, so
    // that neither GetCheapestGuided nor GetCheapestWithin can find one. Reads only the troops
    // on and around those hexes.
    bool MayEnterAnyOf(const std::vector<HexPos>& hexes) const;
    int GetSafeCost(int column, int row) const;
    // False for a hex farther from the start than the budget goes (a step costs at least 1):
    // the range never reaches it, which a search can tell without asking the pass.
    bool MayReach(int column, int row) const;
    // False when MayReach is false for every hex within the radius of the hex.
    bool MayReachNear(int column, int row, int radius) const;
    void CopyCosts(int32_t* buffer) const;
    uint32_t GetFlags(int column, int row) const;
    bool IsMarked(int column, int row) const { return (GetFlags(column, row) & kRangeDestination) != 0; }
    // These read no destination mark, so they never wait for the pass.
    bool IsZocOrAdjacent(int column, int row) const {
        return (HexFlags(column, row) & (kRangeZoc | kRangeNextToEnemy)) != 0;
    }
    bool IsOutsideZoc(int column, int row) const { return (HexFlags(column, row) & kRangeZoc) == 0; }
    bool HasMapCellFlag(int column, int row) const { return (HexFlags(column, row) & kRangeKnownMine) != 0; }
    bool IsInterceptionZone(int column, int row) const {
        return (HexFlags(column, row) & kRangeInterception) != 0;
    }
    int GetSideMask(int column, int row) const;
    int GetEntryCost(int column, int row) const;

    // Route from the first step after the start to the target (empty for the start).
    bool FindRoute(int column, int row, std::vector<HexPos>& route, int limit = -1) const {
        return TraceRoute(column, row, route, limit);
    }
    bool TraceRoute(int column, int row, std::vector<HexPos>& route, int limit = -1) const;

    void MarkDestinations(bool ignoreOccupants);
    // Takes every hex a range on demand has left, so that it answers without the game.
    void Settle() const;
    // Every hex with a cost (GetCost >= 0), the start first; settles the range.
    void ListReached(std::vector<HexPos>& hexes) const;

    // Painting onto the game's hex mark layer for the map view.
    void MarkBand(int lo, int hi, uint16_t mark);
    void MarkCostBand(int lo, int hi) { MarkBand(lo, hi, 0x0001); }
    void MarkFuelBand(int lo, int hi) { MarkBand(lo, hi, 0x0008); }
    void MarkInterceptionDanger();
    void UnmarkBlockedHexes();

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
    uint8_t passOnDemand = 0;  // see the head of this file; a range with a target takes all at once
    // The troops of the board as it is now, filed by hex: the range finds those near the start
    // there instead of walking the troop tables, block by block as its hexes are set up, so
    // it must outlive Compute (a range on demand reads it until Settle). Unset, or an index of
    // another board size or troop count, walks the tables.
    const QMRCHexTroopIndex* hexTroops = nullptr;
    // The computer player's strategic map answers the permission test; unset = allowed.
    std::function<bool(int column, int row)> hexAllowed;

private:
    friend class QMRCMoveRangeZonePaint;
    struct Buffers;
    enum class Stage { kNearStart, kRest };

    int Index(int column, int row) const { return column + row * width_; }
    bool OnMap(int column, int row) const {
        return column >= 0 && row >= 0 && column < width_ && row < height_;
    }
    // Sets the hex up for this range the first time it is read; the troops and buildings
    // beyond the start's reach are applied before a query reads a hex there.
    void Prepare(int index) const;
    void Prepare(int index, int column, int row) const;  // the hex's position at hand
    void SetUpHex(int index, int column, int row) const;
    void TakeMapArrays() const;
    void PrepareForQuery(int column, int row) const;
    bool NearStart(int column, int row, int margin) const {
        const int limit = request_.reach + margin;
        if (!request_.startOnMap || row - request_.startRow > limit || request_.startRow - row > limit ||
            column - request_.startColumn > limit + 1 || request_.startColumn - column > limit + 1)
            return false;
        return GetHexDistance(HexPos{request_.startColumn, request_.startRow}, HexPos{column, row}) <= limit;
    }
    void ApplyRest() const;
    int EntryCostAt(int index) const;
    int32_t CostAt(int index) const;
    int32_t SafeCostAt(int index) const;
    // Whether the safe pass's answers are still the first pass's; starts the safe pass once
    // they no longer are.
    bool SafePassFollowsFirst() const;
    uint32_t HexFlags(int column, int row) const;  // without settling the destination mark

    // A cheapest-first pass: hexes in buckets by cost modulo 256 (entering a hex costs 1 to
    // 255); every bucket below nextCost is taken.
    struct PassFront {
        int nextCost = 0;
        int pending = 0;  // bucket entries not yet taken
    };
    int SeedStart(int pass) const;
    void StartCheapestFirst(int pass) const;
    bool TakeNextCost(int pass) const;
    // Goes on with the pass until the hex's cost is final or known to be above bound.
    void SettleHex(int pass, int index, int bound) const;
    bool NeverEntered(int pass, int index) const;
    void DecideDestination(int index) const;
    template <bool towardTarget, class Take>
    void Expand(int pass, int32_t* grid, int index, Take&& take) const;
    // The route to the hex over the costs grid gives (-1 unknown), stepping back to the
    // cheapest neighbour it may have been entered from.
    bool TraceOver(const std::function<int32_t(int)>& grid, int column, int row, std::vector<HexPos>& route) const;
    // Whether the first pass may ever enter the hex: no enemy holds it, it has an entry cost
    // and an open side, and some neighbour the pass goes on from (the start, or a hex outside
    // zones of control that the pass may enter) opens onto it.
    bool MayEnterFromSomeSide(int index) const;
    bool EnterableAlone(int index) const;
    // Before Compute: the troop on the hex when Compute would mark it as an enemy, else null.
    const TroopRecord* MarkedEnemy(int code, int index, int column, int row) const;
    // Before Compute: whether a troop marked as an enemy bars the mover from the hex, and
    // whether one lays a zone of control over it.
    bool HeldAgainstEntry(int column, int row) const;
    bool InEnemyZone(int column, int row) const;

    void ApplyBuildings(Stage stage) const;

    // The troops' marks: presence, zones of control and interception zones.
    struct TroopMarks {
        uint32_t own;         // on the troop's hex
        uint32_t neighbours;  // on the six around it
        int radius;           // of the interception zone painted around it
    };
    // Hexes from columnLow..columnHigh in rows rowLow..rowHigh.
    struct HexBox {
        int columnLow, rowLow, columnHigh, rowHigh;
        bool Holds(int column, int row) const {
            return column >= columnLow && column <= columnHigh && row >= rowLow && row <= rowHigh;
        }
    };
    enum class TroopStage { kNone, kNearStart, kRest };
    struct TroopRules;
    void ReadTroopRules(TroopRules& rules) const;
    // The stage whose set-up marks the troop (none: it marks nothing), and the interception
    // radius of its weapon against the mover's layer when it makes zones.
    TroopStage StageOf(const TroopRules& rules, int code, int index, const TroopRecord& troop, int& zone) const;
    // False for a troop its stage passed that marks nothing all the same.
    bool MarksOf(const TroopRules& rules, int code, int index, const TroopRecord& troop, int zone,
                 TroopMarks& marks) const;
    // Makes the marks on the hexes of the box, setting each up first.
    void ApplyMarks(int column, int row, const TroopMarks& marks, const HexBox& box) const;
    void FileNearTroops() const;
    // Calls visit(block) for every block the marks of a near troop on the hex may reach.
    template <class Visit>
    void ForEachBlockMarkedFrom(int column, int row, Visit&& visit) const;
    // With the filing by hex: reads entry number of the filing for this range the first time,
    // true when the troop bears on the part Compute sets up.
    bool NearOfEntry(int number, int code, int index) const;
    // With the filing by hex: calls visit(number) for every troop filed near enough the start
    // to bear on that part.
    template <class Visit>
    void ForEachIndexedNearTroop(Visit&& visit) const;
    void MarkRestTroops() const;
    // The near troops' marks on the block of the hex, the first time the range asks.
    void MarkTroopBlock(int column, int row) const;
    void MarkTroopBlockAt(int block) const;
    // Every near troop's marks: the hexes they mark are set up from the game as it is now.
    void MarkAllNearTroops() const;
    void PaintZone(int column, int row, int radius, const HexBox& box) const;
    void RunPass(int pass);
    // Both hexes set up: no closed border between them across the side.
    bool Crossable(int from, int side, int to) const;
    bool Stacking() const;
    class StopRules;

    const QMRCRulesContext& game_;
    int width_ = 0;
    int height_ = 0;
    mutable int currentLimit_ = 0;
    Buffers* buffers_ = nullptr;
    bool computed_ = false;
    bool safeComputed_ = false;
    mutable bool unsafeSeen_ = false;  // the first pass met an interception zone or a known mine
    // On demand, the safe pass is not run while the first pass has met no hex it avoids: it
    // would take the same hexes in the same order at the same costs. The first such hex
    // starts it from the start.
    mutable bool safeFollowsFirst_ = false;
    bool onDemand_ = false;
    mutable PassFront fronts_[2];
    // MarkDestinations on a range on demand: each hex is decided when first asked.
    mutable bool destinationsPending_ = false;
    struct PendingMarks {  // what MarkDestinations was asked
        bool ignoreOccupants;
        int layerShift;
        int start;
        int country;
        int troopIndex;
    } pendingMarks_ = {};
    mutable bool restApplied_ = false;
    mutable bool nearTroopsPending_ = false;  // filed near troops whose marks are not all made
    // The map's cell and hex records, read by index while a hex is set up (null: by position).
    mutable const MapCellRecord* cellBase_ = nullptr;
    mutable const HexOccupancyRecord* hexBase_ = nullptr;

    // What Compute was asked, kept for the hexes set up later.
    struct Request {
        int country = 0;
        int troopIndex = -1;
        uint32_t moveType = 0;
        uint8_t waterMode = 0;
        int layer = 0;
        uint32_t targetClass = 0;
        int detectionLimit = 0;
        int startColumn = 0;
        int startRow = 0;
        bool startOnMap = false;
        int reach = 0;  // hexes within this distance of the start are set up by Compute
        bool markTroops = false;
        // Read until the troops near the start are all marked (until Settle on demand).
        const QMRCHexTroopIndex* hexTroops = nullptr;
        bool skipTargetOccupant = true;
        int targetColumn = -1;
        int targetRow = -1;
        int targetIndex = -1;  // -1 when the target is off the map
        bool permissionTest = false;
        bool knownMines = false;
        bool minesBlock = false;
        bool cellZones = false;
        bool stacking = false;
        int roadCost = 0;
    } request_;
};
