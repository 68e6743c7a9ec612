// The cheapest of several hexes and the route to it, by a search steered toward them with
// lower bounds on the cost onward. Each hex is entered and left as the first pass does it,
// so every hex the search closes has the first pass's cost; it closes every hex whose cost
// and bound together stay within the cheapest answer, which holds every hex a route to that
// answer steps back through.
#include <algorithm>
#include <climits>
#include <functional>
#include <queue>
#include <utility>

#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/movement/QMRCMoveRangeBuffers.h"
#include "game/rules/movement/QMRCMoveRangeSteps.h"

using movesteps::Step;

bool QMRCMoveRange::EnterableAlone(int index) const {
    Prepare(index);
    const Buffers& b = *buffers_;
    const uint32_t f = b.hex[index].flags;
    if ((f & kRangeEnemyPresent) && (!request_.stacking || (f & (kRangeEnemyInLayer << request_.layer)))) return false;
    return EntryCostAt(index) != 0 && b.hex[index].sideMask != 0;
}

bool QMRCMoveRange::MayEnterFromSomeSide(int index) const {
    if (!EnterableAlone(index)) return false;
    const Buffers& b = *buffers_;
    const int start = Index(request_.startColumn, request_.startRow);
    const int column = index % width_, row = index / width_;
    for (int d = 0; d < 6; ++d) {
        if (!(b.hex[index].sideMask & (1 << d))) continue;
        int nc, nr;
        Step(column, row, d, nc, nr);
        if (!OnMap(nc, nr)) continue;
        const int n = Index(nc, nr);
        Prepare(n, nc, nr);
        const int out = (d + 3) % 6;  // the neighbour's side toward the hex
        if (!(b.hex[n].sideMask & (1 << out)) || !Crossable(n, out, index)) continue;
        if (n == start || (EnterableAlone(n) && !(b.hex[n].flags & kRangeZoc))) return true;
    }
    return false;
}

bool QMRCMoveRange::MayEnterAnyOf(const std::vector<HexPos>& hexes) const {
    if (markTroops != 1 || OnMap(targetColumn, targetRow) || !OnMap(startColumn, startRow)) return true;
    const HexPos start{startColumn, startRow};
    for (const HexPos& hex : hexes) {
        if (!OnMap(hex.column, hex.row)) continue;
        if (hex == start) return true;
        if (HeldAgainstEntry(hex.column, hex.row)) continue;
        // The pass enters a hex from the start, or from a hex it goes on from: one outside
        // every zone of control.
        for (int d = 0; d < 6; ++d) {
            HexPos from;
            GetHexNeighbor(from, hex.column, hex.row, d, width_, height_);
            if (from.column < 0) continue;
            if (from == start) return true;
            if (!HeldAgainstEntry(from.column, from.row) && !InEnemyZone(from.column, from.row)) return true;
        }
    }
    return false;
}

int QMRCMoveRange::GetCheapestGuided(const std::vector<HexPos>& hexes, const std::vector<const int32_t*>& onward,
                                     int bound, int& cost, std::vector<HexPos>& route) const {
    cost = -1;
    route.clear();
    bool steerable = computed_ && request_.startOnMap && !safeComputed_ && request_.targetIndex < 0 &&
                     onward.size() == hexes.size();
    for (size_t t = 0; steerable && t < hexes.size(); ++t)
        if (OnMap(hexes[t].column, hexes[t].row) && !onward[t]) steerable = false;
    if (!steerable) {
        const int best = GetCheapestWithin(hexes, bound, cost);
        if (best >= 0) TraceRoute(hexes[best].column, hexes[best].row, route);
        return best;
    }
    if (bound < 0) return -1;
    TakeMapArrays();
    if (!restApplied_) ApplyRest();  // the search may go anywhere on the map
    const Buffers& b = *buffers_;
    const int cells = width_ * height_;
    const int start = Index(request_.startColumn, request_.startRow);
    const int top = std::min(bound, currentLimit_);

    Buffers::GuidedScratch& scratch = buffers_->guided;
    scratch.Fit(cells);
    struct SetBack {
        Buffers::GuidedScratch& scratch;
        ~SetBack() { scratch.Blank(); }
    } setBack{scratch};
    std::vector<int32_t>& g = scratch.g;
    std::vector<int32_t>& lower = scratch.lower;  // -2 not read yet, -1 no way to any hex
    std::vector<uint8_t>& closed = scratch.closed;
    std::vector<uint8_t>& isGoal = scratch.isGoal;
    std::vector<int32_t>& written = scratch.written;  // g and closed are written only where lower is
    // A hex no pass can enter costs nothing to rule out, and would otherwise be looked for
    // over every hex within the bound.
    std::vector<char> usable(hexes.size(), 0);
    bool any = false;
    for (size_t t = 0; t < hexes.size(); ++t) {
        if (!OnMap(hexes[t].column, hexes[t].row)) continue;
        const int i = Index(hexes[t].column, hexes[t].row);
        if (i != start && !MayEnterFromSomeSide(i)) continue;
        usable[t] = 1;
        isGoal[i] = 1;
        written.push_back(i);
        any = true;
    }
    if (!any) return -1;

    auto lowerAt = [&](int i) {
        if (lower[i] == -2) {
            int32_t m = -1;
            for (size_t t = 0; t < hexes.size(); ++t) {
                if (!usable[t]) continue;
                const int32_t v = onward[t][i];
                if (v >= 0 && (m < 0 || v < m)) m = v;
            }
            lower[i] = m;
            written.push_back(i);
        }
        return lower[i];
    };

    using Item = std::pair<int32_t, int>;  // cost with bound, hex
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    if (lowerAt(start) < 0) return -1;
    g[start] = 0;
    open.push(Item{lower[start], start});
    int32_t best = INT_MAX;
    while (!open.empty()) {
        const Item item = open.top();
        if (item.first > top || item.first > best) break;
        open.pop();
        const int i = item.second;
        if (closed[i] || item.first != g[i] + lower[i]) continue;  // closed, or reached more cheaply since
        closed[i] = 1;
        if (isGoal[i] && g[i] < best) best = g[i];
        // As the pass: a zone of control stops the mover, and the budget's last point too.
        if (i != start && (b.hex[i].flags & kRangeZoc)) continue;
        if (g[i] >= currentLimit_) continue;
        const int column = i % width_, row = i / width_;
        for (int d = 0; d < 6; ++d) {
            if (!(b.hex[i].sideMask & (1 << d))) continue;
            int nc, nr;
            Step(column, row, d, nc, nr);
            if (!OnMap(nc, nr)) continue;
            const int n = Index(nc, nr);
            if (closed[n]) continue;
            Prepare(n, nc, nr);
            if (!Crossable(i, d, n)) continue;
            const uint32_t f = b.hex[n].flags;
            if ((f & kRangeEnemyPresent) && (!request_.stacking || (f & (kRangeEnemyInLayer << request_.layer))))
                continue;
            if (!(b.hex[n].sideMask & (1 << ((d + 3) % 6)))) continue;
            const int k = EntryCostAt(n);
            if (k == 0) continue;
            const int32_t c = g[i] + k;
            if (c > currentLimit_ || (g[n] != -1 && c >= g[n])) continue;
            const int32_t l = lowerAt(n);
            if (l < 0 || c + l > top) continue;
            g[n] = c;
            open.push(Item{c + l, n});
        }
    }
    if (best == INT_MAX) return -1;
    int pick = -1;
    for (size_t t = 0; t < hexes.size() && pick < 0; ++t) {
        if (!usable[t]) continue;
        const int i = Index(hexes[t].column, hexes[t].row);
        if (closed[i] && g[i] == best) pick = static_cast<int>(t);
    }
    cost = best;
    TraceOver([&](int i) { return closed[i] ? g[i] : -1; }, hexes[pick].column, hexes[pick].row, route);
    return pick;
}
