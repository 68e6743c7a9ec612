#include "game/rules/movement/QMRCMoveRange.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <type_traits>

#include "game/rules/movement/QMRCMoveRangeBuffers.h"
#include "game/rules/movement/QMRCMoveRangeSteps.h"

using movesteps::Step;
using movesteps::kPassSideOrder;


// Spare buffers for the next range object; atomic slots, since ranges are built on more than
// one thread.
QMRCMoveRange::Buffers::Spares& QMRCMoveRange::Buffers::SpareSlots() {
    static Spares spares;
    return spares;
}

QMRCMoveRange::Buffers::Spares::~Spares() {
    for (std::atomic<Buffers*>& slot : slots) delete slot.exchange(nullptr);
}

QMRCMoveRange::Buffers* QMRCMoveRange::Buffers::Take() {
    for (std::atomic<Buffers*>& slot : SpareSlots().slots) {
        Buffers* buffers = slot.exchange(nullptr);
        if (buffers) return buffers;
    }
    return new Buffers;
}

void QMRCMoveRange::Buffers::Give(Buffers* buffers) {
    for (std::atomic<Buffers*>& slot : SpareSlots().slots) {
        Buffers* empty = nullptr;
        if (slot.compare_exchange_strong(empty, buffers)) return;
    }
    delete buffers;
}

QMRCMoveRange::~QMRCMoveRange() { Buffers::Give(buffers_); }

int QMRCMoveRange::SpareBuffersKept() { return Buffers::Kept(); }

int QMRCMoveRange::Buffers::Kept() {
    int kept = 0;
    for (const std::atomic<Buffers*>& slot : SpareSlots().slots) kept += slot.load() ? 1 : 0;
    return kept;
}

void QMRCMoveRange::Compute() {
    Buffers& b = *buffers_;
    b.Begin(width_, height_);
    nearTroopsPending_ = false;
    TakeMapArrays();
    computed_ = true;
    safeComputed_ = safePass == 1;
    safeFollowsFirst_ = false;
    restApplied_ = false;

    Request& r = request_;
    r.country = country;
    r.troopIndex = troopIndex;
    r.moveType = moveType;
    r.waterMode = waterMode;
    r.layer = layer;
    r.targetClass = targetClass;
    r.detectionLimit = detectionLimit;
    r.startColumn = startColumn;
    r.startRow = startRow;
    r.startOnMap = OnMap(startColumn, startRow);
    // The passes read no hex farther from the start than the move points and one step;
    // a margin keeps them clear of the border of what Compute sets up.
    r.reach = std::max(movePoints, 0) + 2;
    r.markTroops = markTroops == 1;
    r.hexTroops = hexTroops;
    r.skipTargetOccupant = skipTargetOccupant == 1;
    r.targetColumn = targetColumn;
    r.targetRow = targetRow;
    r.targetIndex = OnMap(targetColumn, targetRow) ? Index(targetColumn, targetRow) : -1;
    r.permissionTest = permissionTest == 1;
    r.knownMines = (safePass == 1 || minesBlock == 1) && country >= 0 && country <= 7;  // side 8 knows none
    r.minesBlock = minesBlock == 1;
    r.cellZones = markTroops == 1 && layer >= 0 && layer <= 7;  // the cell's zone bits cover eight layers
    r.stacking = Stacking();
    if (!waterMode) b.terrain.emplace(game_, static_cast<int>(moveType));

    // The troops are filed before any hex is set up: setting a hex up marks its block.
    if (r.markTroops) {
        ReadTroopRules(b.troopRules);
        FileNearTroops();
    }
    ApplyBuildings(Stage::kNearStart);
    currentLimit_ = movePoints;
    unsafeSeen_ = false;
    destinationsPending_ = false;
    onDemand_ = passOnDemand == 1 && r.targetIndex < 0 && r.startOnMap;
    if (onDemand_) {
        StartCheapestFirst(0);
        safeFollowsFirst_ = safePass == 1;
        return;
    }
    RunPass(0);
    if (safePass == 1) {
        // Without a target both passes take the hexes in the same order, so a first pass that
        // met no interception zone and no known mine leaves the safe pass nothing to avoid: its
        // costs are the first pass's, hex for hex.
        if (unsafeSeen_ || r.targetIndex >= 0)
            RunPass(1);
        else
            for (const int i : b.reached) b.safeCost[i] = b.cost[i];
    }
    // The range answers from here on without the game, as far as the troops go.
    MarkAllNearTroops();
}

void QMRCMoveRange::Prepare(int index) const {
    if (buffers_->stamp[index] != buffers_->generation) SetUpHex(index, index % width_, index / width_);
}

void QMRCMoveRange::Prepare(int index, int column, int row) const {
    if (buffers_->stamp[index] != buffers_->generation) SetUpHex(index, column, row);
}

void QMRCMoveRange::PrepareForQuery(int column, int row) const {
    const int i = Index(column, row);
    const bool rest = !restApplied_ && !NearStart(column, row, 0);
    if (buffers_->stamp[i] == buffers_->generation && !rest) return;
    TakeMapArrays();  // the game may have changed since the range was computed
    Prepare(i);
    if (rest) ApplyRest();
}

void QMRCMoveRange::ApplyRest() const {
    restApplied_ = true;
    ApplyBuildings(Stage::kRest);
    if (request_.markTroops) MarkRestTroops();
}

bool QMRCMoveRange::Crossable(int from, int side, int to) const {
    const Buffers& b = *buffers_;
    return !((b.hex[from].closedSides >> side) & 1) && !((b.hex[to].closedSides >> ((side + 3) % 6)) & 1);
}

int QMRCMoveRange::EntryCostAt(int index) const {
    const uint16_t k = buffers_->hex[index].entryCost;
    return (k & Buffers::kMineBlocked) ? 0 : (k & 0xFF);
}

int32_t QMRCMoveRange::CostAt(int index) const {
    return buffers_->stamp[index] == buffers_->generation ? buffers_->cost[index] : -1;
}

int32_t QMRCMoveRange::SafeCostAt(int index) const {
    if (SafePassFollowsFirst()) return CostAt(index);
    return buffers_->stamp[index] == buffers_->generation ? buffers_->safeCost[index] : -1;
}

// Up to the first hex the safe pass refuses, both passes do the same steps: every hex the
// first pass has a cost for by then has that cost in the safe pass too, however far either
// went. From there on the safe pass runs on its own, from the start.
bool QMRCMoveRange::SafePassFollowsFirst() const {
    if (!safeFollowsFirst_) return false;
    if (!unsafeSeen_) return true;
    safeFollowsFirst_ = false;
    StartCheapestFirst(1);
    return false;
}

// Expands a hex, handing take each neighbour that is to be expanded in its turn, with its
// new cost.
template <bool towardTarget, class Take>
void QMRCMoveRange::Expand(int pass, int32_t* grid, int i, Take&& take) const {
    Buffers& b = *buffers_;
    // Held in locals: a store to the grid could otherwise be taken to change them.
    Buffers::Hex* const hexes = b.hex.data();
    const uint32_t* const stamps = b.stamp.data();
    const uint32_t generation = b.generation;
    const int width = width_;
    const int c = grid[i];
    const Buffers::Hex& here = hexes[i];
    const int m = here.sideMask & ~here.closedSides;  // sides open both for the mask and the border
    const int openMask = here.sideMask;
    // Away from the map's edges every neighbour is on the map, one step of the index away;
    // at the edges the position tells.
    const bool inner = !(here.closedSides & Buffers::Hex::kMapEdge);
    const int odd = (here.closedSides & Buffers::Hex::kOddRow) ? 1 : 0;
    int row = 0, column = 0;
    if (!inner) {
        row = b.RowOf(i);
        column = i - row * width;
    }
    // An enemy on the hex bars it, or with stacking one in the mover's layer.
    const uint32_t enemyBars = request_.stacking ? kRangeEnemyInLayer << request_.layer : ~0u;
    // The sides in the pass's order, each a constant: inlined, each side's step and the
    // side it enters by fold to constants, with no call and no jump table per neighbour.
    auto side = [&](auto sideConstant) __attribute__((always_inline)) {
        constexpr int d = decltype(sideConstant)::value;
        constexpr int entrySide = (d + 3) % 6;
        if (!(openMask & (1 << d))) return;
        int n;
        if (inner) {
            n = i + movesteps::IndexStep(d, odd, width);
        } else {
            int nc, nr;
            Step(column, row, d, nc, nr);
            if (!OnMap(nc, nr)) return;
            n = nc + nr * width;
        }
        if (stamps[n] != generation) {
            const int nr = b.RowOf(n);
            SetUpHex(n, n - nr * width, nr);
        }
        // The hex's own border across the side is tested after the neighbour is set up.
        if (!(m & (1 << d))) return;
        const Buffers::Hex& to = hexes[n];
        const uint32_t f = to.flags;
        const uint32_t word = to.EntryWord();
        constexpr uint32_t closedBit = Buffers::Hex::kClosedInWord << entrySide;
        constexpr uint32_t openBit = Buffers::Hex::kSideInWord << entrySide;
        // The neighbour's border is tested before its flags: only a hex crossed into counts
        // as an interception zone or a mine met.
        if (f & (kRangeEnemyPresent | kRangeInterception | kRangeKnownMine)) {
            if (word & closedBit) return;
            if ((f & kRangeEnemyPresent) && (f & enemyBars)) return;
            if (f & (kRangeInterception | kRangeKnownMine)) {
                if (pass == 1) return;
                unsafeSeen_ = true;
            }
        }
        // Open across the side on both borders, and an entry cost of 1 to 255 with no mine
        // closing the hex: one test.
        const uint32_t k = word & (Buffers::kMineBlocked | 0xFF);
        if (((word & (closedBit | openBit)) != openBit) | (k - 1u >= 0xFFu)) return;
        const int nn = c + static_cast<int>(k);
        const int limit = currentLimit_;
        if (nn > limit) return;
        const int32_t old = grid[n];
        // Unset is -1: above every cost as unsigned.
        if (static_cast<uint32_t>(nn) >= static_cast<uint32_t>(old)) return;
        if (pass == 0 && old == -1) b.reached.push_back(n);
        grid[n] = nn;
        if (nn >= limit) return;
        if (towardTarget && n == request_.targetIndex) currentLimit_ = nn;
        if (!(f & kRangeZoc)) take(n, nn);
    };
    static_assert(kPassSideOrder[0] == 0 && kPassSideOrder[1] == 3 && kPassSideOrder[2] == 5 &&
                      kPassSideOrder[3] == 1 && kPassSideOrder[4] == 4 && kPassSideOrder[5] == 2,
                  "the sides below follow the pass's order");
    side(std::integral_constant<int, 0>());
    side(std::integral_constant<int, 3>());
    side(std::integral_constant<int, 5>());
    side(std::integral_constant<int, 1>());
    side(std::integral_constant<int, 4>());
    side(std::integral_constant<int, 2>());
}

// The start's cost is 0 in the pass's grid; the first pass also records it as reached.
int QMRCMoveRange::SeedStart(int pass) const {
    Buffers& b = *buffers_;
    Buffers::CostGrid& grid = pass == 0 ? b.cost : b.safeCost;
    const int start = Index(request_.startColumn, request_.startRow);
    Prepare(start);
    grid[start] = 0;
    if (pass == 0) b.reached.push_back(start);
    return start;
}

void QMRCMoveRange::RunPass(int pass) {
    // A start off the map reaches nothing.
    if (!request_.startOnMap) return;
    if (OnMap(request_.targetColumn, request_.targetRow)) {
        // Reaching the target cuts the budget to its cost then, which depends on the order
        // the hexes are taken in: first in, first out.
        Buffers& b = *buffers_;
        Buffers::CostGrid& grid = pass == 0 ? b.cost : b.safeCost;
        const int start = SeedStart(pass);
        std::vector<int32_t>& queue = b.queue;
        queue.clear();
        queue.push_back(start);
        for (size_t head = 0; head < queue.size(); ++head) Expand<true>(pass, grid.data(), queue[head], [&](int n, int) { queue.push_back(n); });
        return;
    }
    // Without a target every order gives the same costs: cheapest first, each hex expanded
    // once.
    StartCheapestFirst(pass);
    while (TakeNextCost(pass)) {
    }
}

void QMRCMoveRange::StartCheapestFirst(int pass) const {
    Buffers& b = *buffers_;
    const int start = SeedStart(pass);
    std::vector<std::vector<int32_t>>& buckets = b.buckets[pass];
    if (buckets.size() != 256) buckets.resize(256);
    // A range on demand that was not settled leaves entries behind; a finished pass none.
    if (b.bucketsLeft[pass])
        for (std::vector<int32_t>& bucket : buckets) bucket.clear();
    b.bucketsLeft[pass] = true;
    buckets[0].push_back(start);
    fronts_[pass] = PassFront{0, 1};
}

bool QMRCMoveRange::TakeNextCost(int pass) const {
    PassFront& front = fronts_[pass];
    if (front.pending == 0) return false;
    Buffers& b = *buffers_;
    Buffers::CostGrid& grid = pass == 0 ? b.cost : b.safeCost;
    std::vector<std::vector<int32_t>>& buckets = b.buckets[pass];
    const int cost = front.nextCost;
    std::vector<int32_t>& bucket = buckets[cost & 255];
    int pending = front.pending;  // a local the compiler can keep at hand
    // Entering a hex costs 1 to 255: nothing taken here lands in this bucket, which keeps
    // its entries where they are.
    const int32_t* const entries = bucket.data();
    const size_t count = bucket.size();
    int32_t* const costs = grid.data();
    for (size_t j = 0; j < count; ++j) {
        --pending;
        const int i = entries[j];
        if (costs[i] != cost) continue;  // reached more cheaply since
        // No target: the budget stays as it is.
        Expand<false>(pass, costs, i, [&](int n, int nextCost) {
            buckets[nextCost & 255].push_back(n);
            ++pending;
        });
    }
    bucket.clear();
    front.pending = pending;
    ++front.nextCost;
    if (pending == 0) b.bucketsLeft[pass] = false;
    return true;
}

void QMRCMoveRange::SettleHex(int pass, int index, int bound) const {
    if (!onDemand_) return;
    if (pass == 1 && safeFollowsFirst_) {
        SettleHex(0, index, bound);
        if (SafePassFollowsFirst()) return;
    }
    if (fronts_[pass].pending == 0) return;
    // Entering a hex costs the same from every side, and the hexes are taken cheapest first:
    // the first cost a hex is given is its last.
    auto reached = [&] { return (pass == 0 ? CostAt(index) : SafeCostAt(index)) >= 0; };
    if (reached() || NeverEntered(pass, index)) return;
    const PassFront& front = fronts_[pass];
    while (front.pending > 0 && front.nextCost <= bound && !reached()) TakeNextCost(pass);
}

// Whether the pass can tell without going on that it never enters the hex (not the start):
// too far for the budget, or a hex the pass refuses to enter whatever the side and cost.
bool QMRCMoveRange::NeverEntered(int pass, int index) const {
    const int column = index % width_;
    const int row = index / width_;
    // Every step costs at least 1, and the last one the hex's own entry cost.
    const int distance = GetHexDistance(HexPos{request_.startColumn, request_.startRow}, HexPos{column, row});
    if (distance > currentLimit_) return true;
    // Within the budget the hex lies in the part Compute set up: its troops and buildings are
    // applied once it is set up.
    Prepare(index, column, row);
    const Buffers& b = *buffers_;
    const uint32_t f = b.hex[index].flags;
    if ((f & kRangeEnemyPresent) && (!request_.stacking || (f & (kRangeEnemyInLayer << request_.layer)))) return true;
    if (pass == 1 && (f & (kRangeInterception | kRangeKnownMine))) return true;
    const int k = EntryCostAt(index);
    return k == 0 || b.hex[index].sideMask == 0 || distance - 1 + k > currentLimit_;
}

void QMRCMoveRange::Settle() const {
    if (!onDemand_) return;
    MarkAllNearTroops();
    while (TakeNextCost(0)) {
    }
    if (safeComputed_ && !SafePassFollowsFirst()) {
        while (TakeNextCost(1)) {
        }
    }
    if (destinationsPending_) {
        for (const int i : buffers_->reached) DecideDestination(i);
        destinationsPending_ = false;
    }
}

void QMRCMoveRange::ListReached(std::vector<HexPos>& hexes) const {
    hexes.clear();
    if (!computed_) return;
    Settle();
    hexes.reserve(buffers_->reached.size());
    for (const int i : buffers_->reached) hexes.push_back(HexPos{i % width_, i / width_});
}

int QMRCMoveRange::GetCost(int column, int row, int limit) const {
    if (!computed_ || !OnMap(column, row)) return -1;
    const int i = Index(column, row);
    if (onDemand_) {
        // No safe route where there is no route at all; a safe cost above the limit is not used.
        SettleHex(0, i, INT_MAX);
        if (CostAt(i) < 0) return -1;
        if (safeComputed_) SettleHex(1, i, limit == -1 ? INT_MAX : limit);
    }
    const int32_t safe = safeComputed_ ? SafeCostAt(i) : -1;
    if (safe >= 0 && (limit == -1 || safe <= limit)) return safe;
    return CostAt(i);
}

int QMRCMoveRange::GetCostWithin(int column, int row, int bound) const {
    if (!computed_ || !OnMap(column, row) || bound < 0) return -1;
    if (onDemand_) {
        // Above the bound without the safe pass, or with a safe cost within it, the answer is
        // known; otherwise it turns on whether the safe pass reaches the hex at all.
        const int i = Index(column, row);
        SettleHex(0, i, bound);
        const int32_t plain = CostAt(i);
        if (plain < 0 || plain > bound) return -1;
        if (!safeComputed_) return plain;
        SettleHex(1, i, bound);
        const int32_t safe = SafeCostAt(i);
        if (safe >= 0 && safe <= bound) return safe;
    }
    const int cost = GetCost(column, row);
    return cost <= bound ? cost : -1;
}

int QMRCMoveRange::GetCheapestWithin(const std::vector<HexPos>& hexes, int bound, int& cost) const {
    cost = -1;
    if (!computed_ || bound < 0) return -1;
    // No hex costs more than the budget. The hexes are asked together with a growing reach:
    // once one of them lies within it, so does the cheapest, and every hex within it has its
    // final answer; the pass need not run to the budget for a hex it never reaches.
    const int top = onDemand_ ? std::min(bound, std::max(currentLimit_, 0)) : bound;
    const int kFirstReach = 16;
    int reach = std::min(top, kFirstReach);
    if (!onDemand_) reach = top;
    for (;;) {
        int best = -1;
        for (size_t i = 0; i < hexes.size(); ++i) {
            const int c = GetCostWithin(hexes[i].column, hexes[i].row, reach);
            if (c >= 0 && (best < 0 || c < cost)) best = static_cast<int>(i), cost = c;
        }
        if (best >= 0 || reach >= top) return best;
        // Small steps: the pass goes at most a step past the cheapest hex.
        const int step = std::max(kFirstReach / 2, reach / 16);
        reach = top - reach <= step ? top : reach + step;
    }
}

bool QMRCMoveRange::MayReach(int column, int row) const {
    if (!computed_ || !OnMap(column, row)) return false;
    // The start itself costs nothing; request_.reach is the budget and a margin.
    return !request_.startOnMap ||
           GetHexDistance(HexPos{request_.startColumn, request_.startRow}, HexPos{column, row}) <= request_.reach;
}

bool QMRCMoveRange::MayReachNear(int column, int row, int radius) const {
    if (!computed_ || radius < 0) return computed_ && MayReach(column, row);
    return !request_.startOnMap ||
           GetHexDistance(HexPos{request_.startColumn, request_.startRow}, HexPos{column, row}) <= request_.reach + radius;
}

int QMRCMoveRange::GetSafeCost(int column, int row) const {
    if (!safeComputed_ || !OnMap(column, row)) return -1;
    SettleHex(1, Index(column, row), INT_MAX);
    return SafeCostAt(Index(column, row));
}

void QMRCMoveRange::CopyCosts(int32_t* buffer) const {
    if (!computed_) return;
    Settle();
    std::fill(buffer, buffer + width_ * height_, -1);
    for (int i : buffers_->reached) buffer[i] = buffers_->cost[i];
}

uint32_t QMRCMoveRange::GetFlags(int column, int row) const {
    if (!computed_ || !OnMap(column, row)) return 0;
    PrepareForQuery(column, row);
    if (destinationsPending_) DecideDestination(Index(column, row));
    return buffers_->hex[Index(column, row)].flags;
}

uint32_t QMRCMoveRange::HexFlags(int column, int row) const {
    if (!computed_ || !OnMap(column, row)) return 0;
    PrepareForQuery(column, row);
    return buffers_->hex[Index(column, row)].flags;
}

int QMRCMoveRange::GetSideMask(int column, int row) const {
    if (!computed_ || !OnMap(column, row)) return 0;
    PrepareForQuery(column, row);
    return buffers_->hex[Index(column, row)].sideMask;
}

int QMRCMoveRange::GetEntryCost(int column, int row) const {
    if (!computed_ || !OnMap(column, row)) return 0;
    PrepareForQuery(column, row);
    return EntryCostAt(Index(column, row));
}

bool QMRCMoveRange::TraceRoute(int column, int row, std::vector<HexPos>& route, int limit) const {
    route.clear();
    if (!computed_ || !OnMap(column, row)) return false;
    const int target = Index(column, row);
    if (onDemand_) {
        // Once the target is reached, the hex it was reached from is; every neighbour reached
        // later costs more than that one, so the route steps as the whole range's does.
        SettleHex(0, target, INT_MAX);
        if (CostAt(target) < 0) return false;
        if (safeComputed_) SettleHex(1, target, limit == -1 ? INT_MAX : limit);
    }
    const int32_t safe = safeComputed_ ? SafeCostAt(target) : -1;
    const bool useSafe = safe >= 0 && (limit == -1 || safe <= limit);
    // Every hex with a cost, and so every hex read below, was set up by this range.
    return TraceOver([&](int i) { return useSafe ? SafeCostAt(i) : CostAt(i); }, column, row, route);
}

bool QMRCMoveRange::TraceOver(const std::function<int32_t(int)>& grid, int column, int row,
                              std::vector<HexPos>& route) const {
    route.clear();
    const Buffers& b = *buffers_;
    if (grid(Index(column, row)) < 0) return false;
    int x = column;
    int y = row;
    for (int step = 0;; ++step) {
        const int e = grid(Index(x, y));
        if (e == 0) {
            std::reverse(route.begin(), route.end());
            return true;
        }
        route.push_back(HexPos{x, y});
        int bestColumn = -1, bestRow = -1, best = e;
        for (int i = 0; i < 6; ++i) {
            const int d = (step & 1) ? 5 - i : i;
            int nc, nr;
            Step(x, y, d, nc, nr);
            if (!OnMap(nc, nr)) continue;
            const int n = Index(nc, nr);
            const int l = grid(n);
            if (l == -1) continue;
            if (!(b.hex[Index(x, y)].sideMask & (1 << d))) continue;
            if (!(b.hex[n].sideMask & (1 << ((d + 3) % 6)))) continue;
            if (!Crossable(Index(x, y), d, n)) continue;
            if (l != 0 && (b.hex[n].flags & kRangeZoc)) continue;
            if (l < best) {
                best = l;
                bestColumn = nc;
                bestRow = nr;
            }
        }
        if (bestColumn < 0) {
            route.clear();
            return false;
        }
        x = bestColumn;
        y = bestRow;
    }
}
