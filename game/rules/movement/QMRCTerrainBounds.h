// The cheapest cost from every hex to a goal hex over the terrain alone: no troops, zones of
// control, buildings or closed borders, every side open. A movement range never charges less
// for the same way (those only close hexes and sides), so each value is a lower bound that a
// guided search may steer by. Kept per goal and movement type; a change of the terrain drops
// only the values it can alter.
#pragma once
#include <climits>
#include <cstdint>
#include <list>
#include <vector>

#include "gamedata/HexGeometry.h"
#include "gamedata/MapCellRecord.h"

struct QMRCRulesContext;

class QMRCTerrainBounds {
public:
    static constexpr int32_t kNoWay = -1;  // no way over the terrain: no range reaches the goal
    static constexpr int32_t kNoCap = INT32_MAX;

    QMRCTerrainBounds() = default;
    // Keeps the values of this many goals.
    explicit QMRCTerrainBounds(size_t kept) : kept_(kept) {}

    // Drops the values a change of the terrain since the last check may have altered: called
    // before the values of a question are read, and once for all the goals it asks.
    void Check(const QMRCRulesContext& game);
    // The values toward the goal (width x height, row after row); null for a goal off the map.
    // Valid until the next Check, or until this many other goals are asked. With a cap, the
    // values need be worked out only that far: a dearer hex (or one with no way) may hold any
    // value above the cap, still a lower bound, for a fraction of the work. Kept values worked
    // out farther serve a smaller cap.
    const int32_t* To(const QMRCRulesContext& game, int moveType, HexPos goal, int32_t cap = kNoCap);

    // What tells one terrain from another: each cell's land type, roads and rivers.
    static bool SameTerrain(const MapCellRecord& a, const MapCellRecord& b);
    // The working lists of a computation, kept from one to the next so that they need not be
    // allocated again.
    struct Scratch {
        std::vector<int16_t> entry;
        std::vector<std::vector<int>> ring;
    };
    // Worked out anew, for tests and for the cache; with a cap, a hex dearer than that (or
    // with no way) holds cap + 1.
    static void Compute(const QMRCRulesContext& game, int moveType, HexPos goal, std::vector<int32_t>& out,
                        int32_t cap = kNoCap);
    static void Compute(const QMRCRulesContext& game, int moveType, HexPos goal, std::vector<int32_t>& out,
                        int32_t cap, Scratch& scratch);

private:
    struct Entry {
        int moveType;
        HexPos goal;
        int32_t cap;
        std::vector<int32_t> values;
    };
    static const int kBuckets = 256;  // one more than the dearest step
    static const size_t kKept = 24;  // goals x movement types of a few countries
    size_t kept_ = kKept;
    static const size_t kFewChanges = 64;  // beyond, all values are dropped unexamined
    void DropCrossed(const QMRCRulesContext& game, const MapCellRecord* cells, const std::vector<size_t>& changed);
    std::list<Entry> entries_;  // the last asked last
    int width_ = -1, height_ = -1;
    std::vector<MapCellRecord> lastCells_;
    Scratch scratch_;
};
