// Times movement ranges, the main hex area searches and the fog-of-war updates for every
// troop of a generated 256 x 256 map with several hundred troops per side.
// Usage: rules_bench.exe [troops per side]   (default 400)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/rules/QMRCFogOfWar.h"
#include "game/rules/QMRCHexListSearches.h"
#include "game/rules/QMRCMoveRange.h"
#include "game/rules/QMRCRangeHexSearches.h"
#include "game/rules/QMRCRulesAccess.h"
#include "game/rules/QMRCSupplyLines.h"
#include "game/rules/QMRCTroopSearches.h"
#include "gamedata/TroopRecord.h"
#include "rules_fixture.h"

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

struct Timing {
    const char* name;
    double microseconds = 0;
    long runs = 0;
    long hexes = 0;
    void Print() const {
        // Hexes: reached by a range, in the area of a search, or of the whole map.
        std::printf("%-34s %8ld runs %12.1f us/run %10.1f hexes/run %8.3f us/hex\n", name, runs,
                    runs ? microseconds / runs : 0.0, runs ? double(hexes) / runs : 0.0,
                    hexes ? microseconds / hexes : 0.0);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const int troopsPerSide = argc > 1 ? std::atoi(argv[1]) : 400;
    RulesWorld world(GenerateTerrain());
    world.SetRule(rules::kRuleZoc, true);
    world.SetRule(rules::kRuleSearch, true);
    world.SetRule(kRuleStacking, true);
    world.SetRule(rules::kRuleInterception, true);
    world.SetRule(rules::kRuleSupplyLine, true);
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
    for (int side = 0; side < kSides; ++side) {
        world.AddBuilding(kHq, side, side == 0 ? 10 : kSize - 10, 8);
        for (int b = 0; b < 60; ++b)
            world.AddBuilding(kCity, side, Next(kSize), 8 + 16 * Next(kSize / 16));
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

    Timing fog{"fog of war rebuild"}, fogMove{"fog of war update after a move"};
    for (int i = 0; i < 5; ++i) {
        Clock clock;
        QMRCFogOfWar::RebuildFogOfWar(world.Game());
        fog.microseconds += clock.Microseconds();
        fog.runs++;
        fog.hexes += kSize * kSize;
        Clock clock2;
        QMRCFogOfWar::UpdateSearchAfterMove(world.Game());
        fogMove.microseconds += clock2.Microseconds();
        fogMove.runs++;
        fogMove.hexes += kSize * kSize;
    }

    Timing supply{"supply lines"};
    {
        Clock clock;
        QMRCSupplyLines::UpdateSupplyLines(world.Game());
        supply.microseconds = clock.Microseconds();
        supply.runs = 1;
        supply.hexes = kSize * kSize;
    }

    Timing bare{"movement range (terrain only)"};
    Timing range{"movement range (with troops)"}, destination{"destination search"},
        target{"move target search"}, freeHex{"free hex in range search"},
        enemies{"enemy troop search, radius 8"}, visible{"visibility of every enemy"};
    for (const auto& t : troops) {
        const int side = t.first, index = t.second;
        const TroopRecord& troop = world.Troop(side, index);
        const int movePoints = rules::TroopMovePoints(world.Game(), side, index);

        {
            Clock clock;
            QMRCMoveRange terrain(world.Game());
            terrain.InitForTroop(side, index);
            terrain.movePoints = movePoints;
            terrain.Compute();
            bare.microseconds += clock.Microseconds();
            bare.runs++;
            for (int r = 0; r < kSize; ++r)
                for (int c = 0; c < kSize; ++c) bare.hexes += terrain.GetCost(c, r) >= 0 ? 1 : 0;
        }

        Clock clock;
        QMRCMoveRange moves(world.Game());
        moves.InitForTroop(side, index);
        moves.movePoints = movePoints;
        moves.markTroops = 1;
        moves.Compute();
        moves.MarkDestinations(false);
        range.microseconds += clock.Microseconds();
        range.runs++;
        for (int r = 0; r < kSize; ++r)
            for (int c = 0; c < kSize; ++c) range.hexes += moves.GetCost(c, r) >= 0 ? 1 : 0;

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
    for (const Timing* t : {&fog, &fogMove, &supply, &bare, &range, &destination, &target, &freeHex, &enemies, &visible})
        t->Print();
    return 0;
}
