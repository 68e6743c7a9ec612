// Times movement ranges, the main hex area searches and the fog-of-war updates for every
// troop of a generated 256 x 256 map with several hundred troops per side. Each movement
// range is set against a plain Dijkstra search over the range's own per-hex costs, run in
// the same process on the same hexes.
// Usage: rules_bench.exe [troops per side]   (default 400, at most what a troop table holds)
// Each movement range and its baseline count the fastest of three runs.
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "game/rules/movement/QMRCFogOfWar.h"
#include "game/rules/movement/QMRCSightMemo.h"
#include "game/rules/search/QMRCHexListSearches.h"
#include "game/rules/movement/QMRCHexTroopIndex.h"
#include "game/rules/movement/QMRCMoveRange.h"
#include "game/rules/search/QMRCRangeHexSearches.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/supply/QMRCSupplyLines.h"
#include "game/rules/search/QMRCTroopSearches.h"
#include "gamedata/QMRCTroopTables.h"
#include "gamedata/TroopRecord.h"
#include "rules_fixture.h"
#include "whole_map_supply_lines.h"

using namespace fixture;

namespace {

const int kSize = 256;
const int kSides = 2;

class Clock {
public:
    Clock() {
        QueryPerformanceFrequency(&frequency_);
        QueryPerformanceCounter(&start_);
    }
    double Microseconds() const {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        return 1e6 * static_cast<double>(now.QuadPart - start_.QuadPart) / frequency_.QuadPart;
    }

private:
    LARGE_INTEGER frequency_;
    LARGE_INTEGER start_;
};

// A fixed pseudo-random sequence, so every run times the same map.
uint32_t g_seed = 12345;
// The fastest of three runs, in microseconds: the other processes of a shared machine
// only ever add time.
double Fastest(const std::function<void()>& run) {
    double best = 0;
    for (int k = 0; k < 3; ++k) {
        Clock clock;
        run();
        const double t = clock.Microseconds();
        if (k == 0 || t < best) best = t;
    }
    return best;
}
int Next(int n) {
    g_seed = g_seed * 1103515245u + 12345u;
    return static_cast<int>((g_seed >> 16) % static_cast<uint32_t>(n));
}

std::vector<std::string> GenerateTerrain() {
    std::vector<std::string> rows(kSize, std::string(kSize, '.'));
    for (int r = 0; r < kSize; ++r)
        for (int c = 0; c < kSize; ++c) {
            const int roll = Next(100);
            rows[r][c] = roll < 20 ? 'f' : roll < 25 ? 's' : roll < 28 ? 'w' : '.';
        }
    // A few lakes.
    for (int lake = 0; lake < 40; ++lake) {
        const int cx = Next(kSize), cy = Next(kSize), radius = 2 + Next(6);
        for (int r = cy - radius; r <= cy + radius; ++r)
            for (int c = cx - radius; c <= cx + radius; ++c)
                if (r >= 0 && c >= 0 && r < kSize && c < kSize && (r - cy) * (r - cy) + (c - cx) * (c - cx) <= radius * radius)
                    rows[r][c] = '~';
    }
    return rows;
}

// Counts the on-map hexes a search of the same centre and radius visits.
class VisitCounter : public QMRCHexAreaSearch {
public:
    VisitCounter() : QMRCHexAreaSearch(kSize, kSize) {}
    long visits = 0;

protected:
    void Visit(int, int) override { ++visits; }
};

// Counts the hexes a movement range reached, over the area its move points span.
class ReachCounter : public QMRCHexAreaSearch {
public:
    explicit ReachCounter(const QMRCMoveRange& range) : QMRCHexAreaSearch(kSize, kSize), range_(range) {}
    long reached = 0;

protected:
    void Visit(int column, int row) override { reached += range_.GetCost(column, row) >= 0 ? 1 : 0; }

private:
    const QMRCMoveRange& range_;
};

// Whether two ranges answer alike on every hex of the area searched: costs and flags.
class SameRange : public QMRCHexAreaSearch {
public:
    SameRange(const QMRCMoveRange& a, const QMRCMoveRange& b) : QMRCHexAreaSearch(kSize, kSize), a_(a), b_(b) {}
    bool same = true;

protected:
    void Visit(int column, int row) override {
        same = same && a_.GetCost(column, row) == b_.GetCost(column, row) &&
               a_.GetFlags(column, row) == b_.GetFlags(column, row);
    }

private:
    const QMRCMoveRange& a_;
    const QMRCMoveRange& b_;
};

// The baseline: a plain Dijkstra search with a binary heap over per-hex entry costs copied
// from a movement range (0 impassable), stopping at the hexes the range stops at. Its arrays
// are kept between searches and only the hexes a search touched are reset.
class PlainDijkstra {
public:
    PlainDijkstra() : entry_(kSize * kSize, 0), stops_(kSize * kSize, 0), cost_(kSize * kSize, -1) {}

    // Copies the range's costs within its move points (and one step) of the start.
    void Load(const QMRCMoveRange& range, int column, int row, int movePoints) {
        for (int i : loaded_) entry_[i] = stops_[i] = 0;
        loaded_.clear();
        Loader loader(*this, range);
        loader.Run(column, row, movePoints + 1);
    }

    // Returns the number of hexes reached.
    long Run(int column, int row, int limit) {
        for (int i : touched_) cost_[i] = -1;
        touched_.clear();
        const int start = column + row * kSize;
        cost_[start] = 0;
        touched_.push_back(start);
        heap_.push(Entry{0, start});
        while (!heap_.empty()) {
            const Entry here = heap_.top();
            heap_.pop();
            if (here.cost != cost_[here.hex]) continue;
            if (here.hex != start && stops_[here.hex]) continue;
            const int c = here.hex % kSize, r = here.hex / kSize;
            for (int d = 0; d < 6; ++d) {
                HexPos n;
                GetHexNeighbor(n, c, r, d, kSize, kSize);
                if (n.column < 0) continue;
                const int i = n.column + n.row * kSize;
                const int k = entry_[i];
                if (k == 0) continue;
                const int cost = here.cost + k;
                if (cost > limit || (cost_[i] >= 0 && cost >= cost_[i])) continue;
                if (cost_[i] < 0) touched_.push_back(i);
                cost_[i] = cost;
                heap_.push(Entry{cost, i});
            }
        }
        return static_cast<long>(touched_.size());
    }

private:
    struct Entry {
        int cost;
        int hex;
        bool operator>(const Entry& other) const { return cost > other.cost; }
    };
    class Loader : public QMRCHexAreaSearch {
    public:
        Loader(PlainDijkstra& owner, const QMRCMoveRange& range)
            : QMRCHexAreaSearch(kSize, kSize), owner_(owner), range_(range) {}

    protected:
        void Visit(int column, int row) override {
            const int i = column + row * kSize;
            const uint32_t flags = range_.GetFlags(column, row);
            const bool enemy = (flags & kRangeEnemyPresent) != 0;
            owner_.entry_[i] = static_cast<uint8_t>(enemy ? 0 : range_.GetEntryCost(column, row));
            owner_.stops_[i] = (flags & kRangeZoc) != 0;
            owner_.loaded_.push_back(i);
        }

    private:
        PlainDijkstra& owner_;
        const QMRCMoveRange& range_;
    };

    std::vector<uint8_t> entry_;
    std::vector<uint8_t> stops_;
    std::vector<int32_t> cost_;
    std::vector<int> loaded_;
    std::vector<int> touched_;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> heap_;
};

struct Timing {
    const char* name;
    double microseconds = 0;
    long runs = 0;
    long hexes = 0;
    const Timing* baseline = nullptr;  // printed as a ratio to it
    void Print() const {
        // Hexes: reached by a range, in the area of a search, or of the whole map.
        std::printf("%-34s %8ld %-4s %12.1f us/run %10.1f hexes/run %8.3f us/hex", name, runs,
                    runs == 1 ? "run" : "runs", runs ? microseconds / runs : 0.0,
                    runs ? double(hexes) / runs : 0.0, hexes ? microseconds / hexes : 0.0);
        if (baseline && baseline->microseconds > 0)
            std::printf(" %6.2fx %s", microseconds / baseline->microseconds, baseline->name);
        std::printf("\n");
    }
};

// The troops per side from the command line: a whole number from 1 to what a troop table holds.
bool ParseTroopCount(int argc, char** argv, int& troops) {
    troops = 400;
    if (argc < 2) return true;
    const char* text = argv[1];
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno == ERANGE) {
        std::fprintf(stderr, "troops per side must be a whole number, not \"%s\"\n", text);
        return false;
    }
    if (value < 1 || value > QMRCTroopTables::kSlots) {
        std::fprintf(stderr, "troops per side must be from 1 to %d (what a troop table holds), not %ld\n",
                     QMRCTroopTables::kSlots, value);
        return false;
    }
    troops = static_cast<int>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int troopsPerSide;
    if (!ParseTroopCount(argc, argv, troopsPerSide)) return 2;
    RulesWorld world(GenerateTerrain());
    world.SetRule(RuleSwitchId::Zoc, true);
    world.SetRule(RuleSwitchId::Search, true);
    world.SetRule(RuleSwitchId::Stacking, true);
    world.SetRule(RuleSwitchId::Interception, true);
    world.SetRule(RuleSwitchId::SupplyLine, true);
    world.Weapon(kRifles).sight[3] = 3;
    world.Weapon(kTank).sight[3] = 2;
    world.Weapon(kFighter).sight[3] = 5;
    world.Weapon(kShip).sight[3] = 4;
    world.Arm(kTank, 2);
    world.Arm(kFighter, 3);
    world.WeaponSearch(kFighter).intercept[3] = 3;

    // Roads every 16 rows, headquarters and cities along them.
    for (int r = 8; r < kSize; r += 16)
        for (int c = 0; c + 1 < kSize; ++c) {
            world.SetLand(c, r, kPlain);
            world.SetLand(c + 1, r, kPlain);
            world.JoinRoad(c, r, c + 1, r);
        }
    std::vector<int> cities;
    for (int side = 0; side < kSides; ++side) {
        world.AddBuilding(kHq, side, side == 0 ? 10 : kSize - 10, 8);
        for (int b = 0; b < 60; ++b)
            cities.push_back(world.AddBuilding(kCity, side, Next(kSize), 8 + 16 * Next(kSize / 16)));
    }
    const int weapons[] = {kRifles, kTank, kTank, kRifles, kFighter, kTruck};
    std::vector<std::pair<int, int>> troops;
    for (int side = 0; side < kSides; ++side) {
        for (int n = 0; n < troopsPerSide; ++n) {
            const int weapon = weapons[Next(6)];
            int c, r;
            do {
                c = side == 0 ? Next(kSize / 2 + 20) : kSize / 2 - 20 + Next(kSize / 2 + 20);
                r = Next(kSize);
            } while (rules::MoveCost(world.Game(), c, r, world.Weapon(weapon).moveType) == 0);
            troops.push_back(std::make_pair(side, world.AddTroop(side, weapon, c, r)));
        }
    }
    std::printf("map %dx%d, %d sides x %d troops\n", kSize, kSize, kSides, troopsPerSide);

    // The sight map keeps what each building and troop painted: between updates one enemy
    // troop steps a hex, so that each update repaints around it.
    Timing fog{"fog of war rebuild"}, fogMove{"fog of war update after a move"};
    for (int i = 0; i < 5; ++i) {
        Clock clock;
        QMRCFogOfWar::RebuildFogOfWar(world.Game());
        fog.microseconds += clock.Microseconds();
        fog.runs++;
        fog.hexes += kSize * kSize;
        if (kSides > 1 && troopsPerSide > 0) {
            TroopRecord& enemy = world.Troop(1, troops[troopsPerSide].second);
            enemy.column = static_cast<uint8_t>(enemy.column + (i % 2 ? -1 : 1));
        }
        Clock clock2;
        QMRCFogOfWar::UpdateSearchAfterMove(world.Game());
        fogMove.microseconds += clock2.Microseconds();
        fogMove.runs++;
        fogMove.hexes += kSize * kSize;
    }
    // Moves in a row, as in a turn: the masks stay those of the first, so each update
    // composes only around the troop that stepped.
    Timing fogMoves{"fog of war, moves in a row"};
    QMRCFogOfWar::UpdateSearchAfterMove(world.Game());
    for (int i = 0; i < 20 && kSides > 1 && troopsPerSide > 0; ++i) {
        TroopRecord& enemy = world.Troop(1, troops[troopsPerSide].second);
        enemy.column = static_cast<uint8_t>(enemy.column + (i % 2 ? -1 : 1));
        Clock clock;
        QMRCFogOfWar::UpdateSearchAfterMove(world.Game());
        fogMoves.microseconds += clock.Microseconds();
        fogMoves.runs++;
        fogMoves.hexes += world.Game().sightMemo ? world.Game().sightMemo->lastComposed : kSize * kSize;
    }

    // Supply lines as kept between updates against the plain whole-map update, in turn on the
    // same game, with a city changing hands before each pair of runs.
    Timing supplyWhole{"supply lines, whole map (before)"}, supply{"supply lines after a capture"};
    supply.baseline = &supplyWhole;
    bool supplySame = true;
    QMRCSupplyLines::UpdateSupplyLines(world.Game());  // the first update clears the whole map
    for (int i = 0; i < 20; ++i) {
        BuildingRecord& captured = world.Building(cities[i % cities.size()]);
        captured.owner = static_cast<uint8_t>(kSides + 1 - captured.owner);
        const fixture::SupplyLinePicture before = fixture::TakeSupplyLinePicture(world.Game());
        Clock clock;
        QMRCSupplyLines::UpdateSupplyLines(world.Game());
        supply.microseconds += clock.Microseconds();
        supply.runs++;
        supply.hexes += kSize * kSize;
        const fixture::SupplyLinePicture kept = fixture::TakeSupplyLinePicture(world.Game());
        fixture::RestoreBuildingFlags(world.Game(), before);
        Clock clock2;
        fixture::WholeMapSupplyLines(world.Game());
        supplyWhole.microseconds += clock2.Microseconds();
        supplyWhole.runs++;
        supplyWhole.hexes += kSize * kSize;
        supplySame = supplySame && kept == fixture::TakeSupplyLinePicture(world.Game());
    }

    Timing bare{"movement range (terrain only)"}, bareBase{"plain Dijkstra (terrain only)"},
        bareSetUp{"  of which set-up, before the search"};
    Timing range{"movement range (with troops)"}, rangeBase{"plain Dijkstra (with troops)"},
        rangeSetUp{"  of which set-up, before the search"};
    // The same ranges walking the troop tables instead of the index of troops by hex.
    Timing rangeWalk{"  the same, troop tables walked"}, indexBuild{"troop index by hex, built"};
    rangeWalk.baseline = &rangeBase;
    bool indexSame = true;
    bare.baseline = &bareBase;
    range.baseline = &rangeBase;
    PlainDijkstra dijkstra;
    // The board stays as it is while the ranges are timed: one index serves them all.
    indexBuild.microseconds = Fastest([&] { QMRCHexTroopIndex built(world.Game()); });
    const QMRCHexTroopIndex hexTroops(world.Game());
    indexBuild.runs = 1;
    indexBuild.hexes = kSize * kSize;
    Timing destination{"destination search"},
        target{"move target search"}, freeHex{"free hex in range search"},
        enemies{"enemy troop search, radius 8"}, visible{"visibility of every enemy"};
    for (const auto& t : troops) {
        const int side = t.first, index = t.second;
        const TroopRecord& troop = world.Troop(side, index);
        const int movePoints = rules::TroopMovePoints(world.Game(), side, index);

        // Terrain only, then with troops: the range, the set-up it does before its search
        // (no move points), and the plain search over the range's own costs.
        for (int withTroops = 0; withTroops < 2; ++withTroops) {
            Timing& whole = withTroops ? range : bare;
            Timing& setUp = withTroops ? rangeSetUp : bareSetUp;
            Timing& base = withTroops ? rangeBase : bareBase;
            auto compute = [&](QMRCMoveRange& r, int points, bool walk = false) {
                r.InitForTroop(side, index);
                r.movePoints = points;
                r.markTroops = static_cast<uint8_t>(withTroops);
                r.hexTroops = walk ? nullptr : &hexTroops;
                r.Compute();
                if (withTroops) r.MarkDestinations(false);
            };
            whole.microseconds += Fastest([&] {
                QMRCMoveRange r(world.Game());
                compute(r, movePoints);
            });
            whole.runs++;
            setUp.microseconds += Fastest([&] {
                QMRCMoveRange r(world.Game());
                compute(r, 0);
            });
            setUp.runs++;
            QMRCMoveRange kept(world.Game());
            compute(kept, movePoints);
            if (withTroops) {
                rangeWalk.microseconds += Fastest([&] {
                    QMRCMoveRange r(world.Game());
                    compute(r, movePoints, true);
                });
                rangeWalk.runs++;
                QMRCMoveRange walked(world.Game());
                compute(walked, movePoints, true);
                SameRange same(kept, walked);
                same.Run(troop.column, troop.row, movePoints + 3);
                indexSame = indexSame && same.same;
            }
            ReachCounter reach(kept);
            reach.Run(troop.column, troop.row, movePoints);
            whole.hexes += reach.reached;
            dijkstra.Load(kept, troop.column, troop.row, movePoints);
            long reached = 0;
            base.microseconds += Fastest([&] { reached = dijkstra.Run(troop.column, troop.row, movePoints); });
            base.hexes += reached;
            base.runs++;
        }
        QMRCMoveRange moves(world.Game());
        moves.InitForTroop(side, index);
        moves.movePoints = movePoints;
        moves.markTroops = 1;
        moves.Compute();
        moves.MarkDestinations(false);

        VisitCounter counter;
        counter.Run(troop.column, troop.row, movePoints);
        VisitCounter counter8;
        counter8.Run(troop.column, troop.row, 8);

        Clock c1;
        QMRCDestinationSearch d(moves, false);
        d.Run(troop.column, troop.row, movePoints);
        destination.microseconds += c1.Microseconds();
        destination.runs++;
        destination.hexes += counter.visits;

        Clock c2;
        QMRCMoveTargetSearch m(moves);
        m.Run(troop.column, troop.row, movePoints);
        target.microseconds += c2.Microseconds();
        target.runs++;
        target.hexes += counter.visits;

        Clock c3;
        QMRCFreeHexInRangeSearch f(world.Game(), moves, movePoints);
        f.SetMinimumRing(1);
        f.Run(troop.column, troop.row, movePoints);
        freeHex.microseconds += c3.Microseconds();
        freeHex.runs++;
        freeHex.hexes += counter.visits;

        Clock c4;
        QMRCEnemyTroopSearch e(world.Game(), side);
        e.collect = true;
        e.visibleOnly = true;
        e.Run(troop.column, troop.row, 8);
        enemies.microseconds += c4.Microseconds();
        enemies.runs++;
        enemies.hexes += counter8.visits;
    }
    {
        Clock clock;
        long checks = 0;
        for (const auto& t : troops) {
            QMRCFogOfWar::IsTroopVisibleTo(world.Game(), 1 - t.first, t.first, t.second);
            ++checks;
        }
        visible.microseconds = clock.Microseconds();
        visible.runs = checks;
        visible.hexes = checks;
    }
    std::printf("supply lines: kept and whole-map updates %s\n", supplySame ? "identical" : "DIFFER");
    rangeWalk.hexes = range.hexes;
    std::printf("movement ranges: with the troop index and walking the tables %s\n",
                indexSame ? "identical" : "DIFFER");
    for (const Timing* t : {&fog, &fogMove, &fogMoves, &supplyWhole, &supply, &bareBase, &bare, &bareSetUp, &rangeBase, &range,
                            &rangeSetUp, &rangeWalk, &indexBuild, &destination, &target, &freeHex, &enemies, &visible})
        t->Print();
    return 0;
}
