#include "game/rules/movement/QMRCTerrainBounds.h"

#include <functional>
#include <iterator>
#include <utility>

#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/board/QMRCSameBytes.h"
#include "gamedata/MapCellRecord.h"

using namespace rules;

void QMRCTerrainBounds::Compute(const QMRCRulesContext& game, int moveType, HexPos goal, std::vector<int32_t>& out,
                                int32_t cap) {
    Scratch scratch;
    Compute(game, moveType, goal, out, cap, scratch);
}

void QMRCTerrainBounds::Compute(const QMRCRulesContext& game, int moveType, HexPos goal, std::vector<int32_t>& out,
                                int32_t cap, Scratch& scratch) {
    const int width = MapWidth(game), height = MapHeight(game);
    const size_t cells = static_cast<size_t>(width) * height;
    out.assign(cells, kNoWay);
    if (goal.column < 0 || goal.row < 0 || goal.column >= width || goal.row >= height) return;
    const MoveCostTable terrain(game, moveType);
    // The entry cost as a range keeps it (one byte); 0 closes the hex. Read when the search
    // first steps on the hex: with a cap it takes only the hexes near the goal.
    std::vector<int16_t>& entry = scratch.entry;
    entry.assign(cells, -1);
    auto entryOf = [&](int i) {
        if (entry[i] < 0) {
            const MapCellRecord* cell = Cell(game, i % width, i / width);
            entry[i] = cell ? static_cast<uint8_t>(terrain.At(*cell)) : 0;
        }
        return entry[i];
    };
    // Backwards from the goal: a hex costs the entry of the hex it steps into and that hex's
    // cost onward. A step costs at most 255, so the hexes still open lie within 256 costs of
    // the cheapest: a ring of 256 lists taken in order of cost is a priority queue.
    std::vector<std::vector<int>>& ring = scratch.ring;
    ring.resize(kBuckets);
    for (std::vector<int>& bucket : ring) bucket.clear();  // a capped computation leaves some filled
    size_t waiting = 1;
    const int start = goal.column + goal.row * width;
    out[start] = 0;
    ring[0].push_back(start);
    for (int32_t cost = 0; waiting > 0; ++cost) {
        if (cost > cap) break;  // every hex up to the cap has its value
        std::vector<int>& bucket = ring[cost % kBuckets];
        // Hexes entered at this cost are entered into a later bucket: this one only shrinks.
        for (size_t b = 0; b < bucket.size(); ++b) {
            const int i = bucket[b];
            if (out[i] != cost) continue;  // reached more cheaply since
            const int k = entryOf(i);
            if (k == 0) continue;  // nothing enters this hex, so nothing goes on through it
            const int32_t c = cost + k;
            for (int d = 0; d < 6; ++d) {
                HexPos n;
                GetHexNeighbor(n, i % width, i / width, d, width, height);
                if (n.column < 0) continue;
                const int j = n.column + n.row * width;
                if (out[j] != kNoWay && out[j] <= c) continue;
                out[j] = c;
                ring[c % kBuckets].push_back(j);
                ++waiting;
            }
        }
        waiting -= bucket.size();
        bucket.clear();
    }
    if (cap == kNoCap) return;
    // The rest cost more, if they can be reached at all.
    for (int32_t& value : out)
        if (value == kNoWay || value > cap) value = cap + 1;
}

void QMRCTerrainBounds::Check(const QMRCRulesContext& game) {
    const int width = MapWidth(game), height = MapHeight(game);
    // The cells as they were at the last check: when none changed at all, neither did the
    // terrain, which a comparison of the memory tells faster than a walk over the fields.
    const MapCellRecord* cells = width > 0 && height > 0 ? Cell(game, 0, 0) : nullptr;
    const size_t count = cells ? static_cast<size_t>(width) * height : 0;
    if (width == width_ && height == height_ && count == lastCells_.size() &&
        SameBytes(cells, lastCells_.data(), count * sizeof(MapCellRecord)))
        return;
    if (width != width_ || height != height_ || count != lastCells_.size()) {
        entries_.clear();
    } else {
        std::vector<size_t> changed;
        for (size_t i = 0; i < count && changed.size() <= kFewChanges; ++i)
            if (!SameTerrain(cells[i], lastCells_[i])) changed.push_back(i);
        if (changed.size() > kFewChanges)
            entries_.clear();  // another map, most likely: every goal is worked out again
        else if (!changed.empty())
            DropCrossed(game, cells, changed);
    }
    lastCells_.assign(cells, cells + count);
    width_ = width;
    height_ = height;
}

bool QMRCTerrainBounds::SameTerrain(const MapCellRecord& a, const MapCellRecord& b) {
    return a.landType == b.landType && a.roadLinks == b.roadLinks && a.river == b.river;
}

void QMRCTerrainBounds::DropCrossed(const QMRCRulesContext& game, const MapCellRecord* cells,
                                    const std::vector<size_t>& changed) {
    // A hex whose entry cost changed alters the values only when a way from it reaches the
    // goal: the last such hex on a cheapest way, old or new, would have to reach the goal over
    // unchanged hexes. Values that no such hex touches stay as they are.
    for (auto e = entries_.begin(); e != entries_.end();) {
        const MoveCostTable terrain(game, e->moveType);
        bool crossed = false;
        for (size_t i : changed) {
            if (e->values[i] == kNoWay) continue;
            if (terrain.At(cells[i]) != terrain.At(lastCells_[i])) {
                crossed = true;
                break;
            }
        }
        e = crossed ? entries_.erase(e) : std::next(e);
    }
}

const int32_t* QMRCTerrainBounds::To(const QMRCRulesContext& game, int moveType, HexPos goal, int32_t cap) {
    if (goal.column < 0 || goal.row < 0 || goal.column >= width_ || goal.row >= height_) return nullptr;
    if (MapWidth(game) != width_ || MapHeight(game) != height_) return nullptr;
    for (auto e = entries_.begin(); e != entries_.end(); ++e) {
        if (e->moveType != moveType || !(e->goal == goal)) continue;
        if (e->cap < cap) {  // worked out not far enough
            entries_.erase(e);
            break;
        }
        entries_.splice(entries_.end(), entries_, e);  // the values stay where they are
        return entries_.back().values.data();
    }
    if (!entries_.empty() && entries_.size() >= kept_) {
        // The oldest goal makes way; its values' storage serves the new one.
        entries_.splice(entries_.end(), entries_, entries_.begin());
        Entry& e = entries_.back();
        e.moveType = moveType;
        e.goal = goal;
        e.cap = cap;
    } else {
        entries_.push_back(Entry{moveType, goal, cap, {}});
    }
    Compute(game, moveType, goal, entries_.back().values, cap, scratch_);
    return entries_.back().values.data();
}
