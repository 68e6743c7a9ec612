#include "game/rules/movement/QMRCTerrainBounds.h"

#include <cstring>
#include <functional>
#include <queue>
#include <utility>

#include "game/rules/gamestate/QMRCRulesAccess.h"
#include "gamedata/MapCellRecord.h"

using namespace rules;

uint64_t QMRCTerrainBounds::TerrainPrint(const QMRCRulesContext& game) {
    const int width = MapWidth(game), height = MapHeight(game);
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint32_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(static_cast<uint32_t>(width));
    mix(static_cast<uint32_t>(height));
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const MapCellRecord* cell = Cell(game, column, row);
            if (!cell) continue;
            mix(cell->landType | (static_cast<uint32_t>(cell->roadLinks) << 8) |
                (static_cast<uint32_t>(cell->river) << 16));
        }
    }
    return h;
}

void QMRCTerrainBounds::Compute(const QMRCRulesContext& game, int moveType, HexPos goal, std::vector<int32_t>& out) {
    const int width = MapWidth(game), height = MapHeight(game);
    out.assign(static_cast<size_t>(width) * height, kNoWay);
    if (goal.column < 0 || goal.row < 0 || goal.column >= width || goal.row >= height) return;
    const MoveCostTable terrain(game, moveType);
    // The entry cost as a range keeps it (one byte); 0 closes the hex.
    std::vector<int16_t> entry(out.size(), -1);
    auto entryCost = [&](int i) {
        if (entry[i] < 0) {
            const MapCellRecord* cell = Cell(game, i % width, i / width);
            entry[i] = static_cast<int16_t>(cell ? static_cast<uint8_t>(terrain.At(*cell)) : 0);
        }
        return entry[i];
    };
    // Backwards from the goal: a hex costs the entry of the hex it steps into and that hex's
    // cost onward.
    using Item = std::pair<int32_t, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    const int start = goal.column + goal.row * width;
    out[start] = 0;
    open.push(Item{0, start});
    while (!open.empty()) {
        const Item item = open.top();
        open.pop();
        const int i = item.second;
        if (item.first != out[i]) continue;
        const int k = entryCost(i);
        if (k == 0) continue;  // nothing enters this hex, so nothing goes on through it
        for (int d = 0; d < 6; ++d) {
            HexPos n;
            GetHexNeighbor(n, i % width, i / width, d, width, height);
            if (n.column < 0) continue;
            const int j = n.column + n.row * width;
            const int32_t c = item.first + k;
            if (out[j] != kNoWay && out[j] <= c) continue;
            out[j] = c;
            open.push(Item{c, j});
        }
    }
}

void QMRCTerrainBounds::Check(const QMRCRulesContext& game) {
    const int width = MapWidth(game), height = MapHeight(game);
    // The cells as they were at the last check: when none changed at all, neither did the
    // terrain, which a comparison of the memory tells faster than the print.
    const MapCellRecord* cells = width > 0 && height > 0 ? Cell(game, 0, 0) : nullptr;
    const size_t count = cells ? static_cast<size_t>(width) * height : 0;
    if (width == width_ && height == height_ && count == lastCells_.size() &&
        (count == 0 || std::memcmp(cells, lastCells_.data(), count * sizeof(MapCellRecord)) == 0))
        return;
    lastCells_.assign(cells, cells + count);
    const uint64_t print = TerrainPrint(game);
    if (print == print_ && width == width_ && height == height_) return;
    entries_.clear();
    print_ = print;
    width_ = width;
    height_ = height;
}

const int32_t* QMRCTerrainBounds::To(const QMRCRulesContext& game, int moveType, HexPos goal) {
    if (goal.column < 0 || goal.row < 0 || goal.column >= width_ || goal.row >= height_) return nullptr;
    if (MapWidth(game) != width_ || MapHeight(game) != height_) return nullptr;
    for (auto e = entries_.begin(); e != entries_.end(); ++e) {
        if (e->moveType != moveType || !(e->goal == goal)) continue;
        entries_.splice(entries_.end(), entries_, e);  // the values stay where they are
        return entries_.back().values.data();
    }
    if (entries_.size() >= kKept) entries_.pop_front();
    entries_.push_back(Entry{moveType, goal, {}});
    Compute(game, moveType, goal, entries_.back().values);
    return entries_.back().values.data();
}
