// A movement range that takes its hexes on demand answers every question exactly as the
// range computed in full: costs, safe costs, bounded costs, flags, destinations and routes,
// whatever hex is asked first and in whatever order, for starts, budgets and troops of every
// kind, among zones of control, interception zones, known mines, bridges and allies.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/rules/movement/QMRCMoveRange.h"
#include "gamedata/HexGeometry.h"
#include "patchwork_map.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {

struct Request {
    int country;
    int troop;
    int movePoints;
    bool markTroops;
    bool safePass;
    bool minesBlock;
};

void Compute(QMRCMoveRange& range, const Request& r, bool onDemand) {
    range.InitForTroop(r.country, r.troop);
    range.movePoints = r.movePoints;
    range.markTroops = r.markTroops ? 1 : 0;
    range.safePass = r.safePass ? 1 : 0;
    range.minesBlock = r.minesBlock ? 1 : 0;
    range.passOnDemand = onDemand ? 1 : 0;
    range.Compute();
    range.MarkDestinations(false);
}

// The question asked of a hex, by its place in the order of asking.
enum class Question { kCost, kSafeCost, kCostWithin, kCostLimited, kFlags, kRoute, kRouteLimited, kZoc, kCount };

std::string Ask(const QMRCMoveRange& range, Question q, HexPos hex, int bound) {
    std::vector<HexPos> route;
    switch (q) {
    case Question::kCost: return std::to_string(range.GetCost(hex.column, hex.row));
    case Question::kSafeCost: return std::to_string(range.GetSafeCost(hex.column, hex.row));
    case Question::kCostWithin: return std::to_string(range.GetCostWithin(hex.column, hex.row, bound));
    case Question::kCostLimited: return std::to_string(range.GetCost(hex.column, hex.row, bound));
    case Question::kFlags: return std::to_string(range.GetFlags(hex.column, hex.row));
    case Question::kRoute:
    case Question::kRouteLimited: {
        const bool found = range.TraceRoute(hex.column, hex.row, route, q == Question::kRoute ? -1 : bound);
        std::string text = found ? "found" : "none";
        for (const HexPos& step : route) text += " " + std::to_string(step.column) + "," + std::to_string(step.row);
        return text;
    }
    case Question::kZoc:
        return std::to_string(range.IsZocOrAdjacent(hex.column, hex.row)) +
               std::to_string(range.IsInterceptionZone(hex.column, hex.row)) +
               std::to_string(range.HasMapCellFlag(hex.column, hex.row));
    default: return "";
    }
}

// Every question about every hex, in a fixed order: what the whole range answers.
std::vector<std::string> AskAll(const QMRCMoveRange& range, const std::vector<HexPos>& hexes, int bound) {
    std::vector<std::string> answers;
    for (const HexPos& hex : hexes)
        for (int q = 0; q < static_cast<int>(Question::kCount); ++q)
            answers.push_back(Ask(range, static_cast<Question>(q), hex, bound));
    std::vector<int32_t> copied(range.Width() * range.Height(), 7);
    range.CopyCosts(copied.data());
    for (int32_t c : copied) answers.push_back(std::to_string(c));
    return answers;
}

}  // namespace

TEST(MoveRangeOnDemand, EveryAnswerInEveryOrderIsTheWholeRangesAnswer) {
    RulesWorld world(PatchworkRows());
    MakeSwampAndWoodsCostly(world);
    world.SetRule(RuleSwitchId::Zoc, true);
    world.SetRule(RuleSwitchId::Search, true);
    world.SetRule(RuleSwitchId::Stacking, true);
    world.SetRule(RuleSwitchId::Interception, true);
    world.Weapon(kFighter).sight[3] = 5;
    world.Arm(kTank, 2);
    world.Arm(kFighter, 3);
    world.WeaponSearch(kFighter).intercept[3] = 3;
    world.WeaponSearch(kFighter).intercept[1] = 2;
    for (int c = 0; c + 1 < 24; ++c) world.JoinRoad(c, 5, c + 1, 5);
    world.Ally(0, 2);
    const int own = world.AddBuilding(kBridge, 0, 7, 3);
    world.Building(own).directionOrReload = 1;
    const int foreign = world.AddBuilding(kBridge, 1, 8, 7);
    world.Building(foreign).directionOrReload = 2;
    const int broken = world.AddBuilding(kBridge, -1, 8, 10);
    world.Building(broken).destroyed = 1;
    world.AddTempBridge(8, 1, 3, 5);
    world.AddBuilding(kCity, 0, 2, 5);
    world.AddBuilding(kCity, 1, 18, 5);
    world.SetMine(4, 5, 1, 1 << 0);
    world.SetMine(13, 3, 1, 1 << 0 | 1 << 1);
    world.SetMine(7, 8, 2, 1 << 0);
    world.SetMine(11, 5, 1, 1 << 0);

    std::vector<int> movers = {
        world.AddTroop(0, kRifles, 2, 2),  world.AddTroop(0, kTank, 4, 5),   world.AddTroop(0, kTruck, 3, 5),
        world.AddTroop(0, kFighter, 1, 9), world.AddTroop(0, kShip, 8, 4),   world.AddTroop(0, kTank, 12, 6),
        world.AddTroop(0, kTank, 10, 4),   world.AddTroop(0, kRifles, 16, 6),
    };
    world.AddTroop(0, kRifles, 5, 6);
    world.AddTroop(2, kTank, 11, 4);
    world.AddTroop(1, kTank, 15, 5);
    world.AddTroop(1, kRifles, 14, 2);
    world.AddTroop(1, kFighter, 19, 8);
    world.AddTroop(1, kFighter, 12, 9);
    world.AddTroop(1, kShip, 9, 9);
    world.AddTroop(1, kTank, 22, 1);
    const int enemyTank = world.AddTroop(1, kTank, 17, 9);

    std::vector<Request> requests;
    for (int movePoints : {0, 2, 5, 9, 40})
        for (int settings : {0, 1, 3, 7})
            for (int mover : movers)
                requests.push_back(Request{0, mover, movePoints, (settings & 1) != 0, (settings & 2) != 0,
                                           (settings & 4) != 0});
    requests.push_back(Request{1, enemyTank, 6, true, true, true});

    std::vector<HexPos> rowOrder;
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 24; ++column) rowOrder.push_back(HexPos{column, row});

    int nearFirstChecked = 0;
    for (size_t n = 0; n < requests.size(); ++n) {
        const Request& r = requests[n];
        const HexPos start{world.Troop(r.country, r.troop).column, world.Troop(r.country, r.troop).row};
        SCOPED_TRACE("request " + std::to_string(n) + ": troop " + std::to_string(r.troop) + ", " +
                     std::to_string(r.movePoints) + " points, settings " + std::to_string(r.markTroops) +
                     std::to_string(r.safePass) + std::to_string(r.minesBlock));
        const int bound = r.movePoints / 2;
        QMRCMoveRange whole(world.Game());
        Compute(whole, r, false);
        const std::vector<std::string> expected = AskAll(whole, rowOrder, bound);

        // The orders of asking: nearest first, farthest first, and a shuffle; each question
        // in turn, so that every kind of question is the first to reach past the pass's front.
        std::vector<HexPos> nearest = rowOrder;
        std::stable_sort(nearest.begin(), nearest.end(), [&](HexPos a, HexPos b) {
            return GetHexDistance(start, a) < GetHexDistance(start, b);
        });
        std::vector<HexPos> farthest(nearest.rbegin(), nearest.rend());
        std::vector<HexPos> shuffled = rowOrder;
        unsigned seed = 12345u + static_cast<unsigned>(n);
        for (size_t i = shuffled.size(); i > 1; --i) {
            seed = seed * 1103515245u + 12345u;
            std::swap(shuffled[i - 1], shuffled[(seed >> 8) % i]);
        }
        const std::vector<HexPos>* orders[] = {&nearest, &farthest, &shuffled};
        for (int o = 0; o < 3; ++o) {
            for (int first = 0; first < static_cast<int>(Question::kCount); ++first) {
                SCOPED_TRACE("order " + std::to_string(o) + ", first question " + std::to_string(first));
                QMRCMoveRange lazy(world.Game());
                Compute(lazy, r, true);
                const std::vector<HexPos>& order = *orders[o];
                for (size_t i = 0; i < order.size(); ++i) {
                    const HexPos hex = order[i];
                    const Question q = static_cast<Question>((first + i) % static_cast<int>(Question::kCount));
                    const size_t at = (hex.row * 24 + hex.column) * static_cast<int>(Question::kCount) + static_cast<int>(q);
                    ASSERT_EQ(expected[at], Ask(lazy, q, hex, bound))
                        << "hex " << hex.column << "," << hex.row << " question " << static_cast<int>(q);
                }
                // And everything again once the range has settled.
                ASSERT_EQ(expected, AskAll(lazy, rowOrder, bound));
            }
        }
        ++nearFirstChecked;
    }
    EXPECT_EQ(static_cast<int>(requests.size()), nearFirstChecked);
}

// A range on demand reads the board as its pass goes on: once settled it answers as computed
// whatever changes next; asked only about its start, it sees a change on the way.
TEST(MoveRangeOnDemand, ASettledRangeAnswersAsComputedAfterTheBoardChanges) {
    struct Case {
        const char* name;
        bool settle;  // Settle before water cuts the map across column 3
        bool reachesSix;
    };
    const Case cases[] = {{"settled", true, true}, {"not settled", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesWorld world({"..........", "..........", ".........."});
        const int tank = world.AddTroop(0, kTank, 0, 1);
        QMRCMoveRange range(world.Game());
        range.InitForTroop(0, tank);
        range.movePoints = 30;
        range.passOnDemand = 1;
        range.Compute();
        EXPECT_EQ(0, range.GetCost(0, 1));
        if (c.settle) range.Settle();
        for (int row = 0; row < 3; ++row) world.SetLand(3, row, kWater);
        EXPECT_EQ(c.reachesSix, range.GetCost(6, 1) > 0);
    }
}

// Asked for the cheapest of several hexes, a range on demand gives the whole range's answer:
// the first of the lowest costs within the bound, whatever the list holds (ties, hexes out of
// reach or off the map, none) and however far earlier questions took the pass.
TEST(MoveRangeOnDemand, TheCheapestOfSeveralHexesIsTheWholeRangesAnswer) {
    RulesWorld world({
        "..ff..~~~~......",
        ".f..s.~~~~..ff..",
        "...ff.~~~~~.....",
        "......~~~~....ff",
        "..ss..~~~......f",
        "......~~~~......",
        ".ww...~~~~....ss",
        "......~~~~......",
    });
    for (int type : {kSwamp, kWoods}) {
        LandTraits& land = world.Land(type);
        for (size_t t = 0; t < sizeof(land.moveCost) / sizeof(land.moveCost[0]); ++t)
            if (land.moveCost[t] > 0) land.moveCost[t] = type == kSwamp ? 5 : 3;
    }
    world.SetRule(RuleSwitchId::Zoc, true);
    world.SetRule(RuleSwitchId::Interception, true);
    world.Arm(kFighter, 3);
    world.WeaponSearch(kFighter).intercept[3] = 3;
    world.AddBuilding(kBridge, 0, 7, 3);
    world.SetMine(3, 5, 1, 1 << 0);
    const int tank = world.AddTroop(0, kTank, 2, 2);
    const int rifles = world.AddTroop(0, kRifles, 13, 5);
    world.AddTroop(1, kTank, 12, 2);
    world.AddTroop(1, kFighter, 4, 7);

    std::vector<HexPos> hexes;
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 16; ++column) hexes.push_back(HexPos{column, row});
    hexes.push_back(HexPos{-1, -1});
    hexes.push_back(HexPos{20, 3});

    const int bounds[] = {0, 4, 7, 18, 1000};
    const Request requests[] = {{0, tank, 40, true, true, true}, {0, tank, 9, false, false, false},
                                {0, rifles, 30, true, true, false}, {0, rifles, 0, true, false, false}};
    for (const Request& r : requests) {
        SCOPED_TRACE("troop " + std::to_string(r.troop) + ", " + std::to_string(r.movePoints) + " points");
        QMRCMoveRange whole(world.Game());
        Compute(whole, r, false);
        QMRCMoveRange kept(world.Game());  // asked list after list
        Compute(kept, r, true);
        // A hex the range may not reach is one it never reaches.
        for (const HexPos& hex : hexes) {
            if (whole.GetCost(hex.column, hex.row) >= 0 || whole.IsMarked(hex.column, hex.row)) {
                EXPECT_TRUE(kept.MayReach(hex.column, hex.row)) << hex.column << "," << hex.row;
            }
        }
        unsigned seed = 777u;
        for (int n = 0; n < 60; ++n) {
            std::vector<HexPos> list;
            for (int k = 0; k < n % 7; ++k) {
                seed = seed * 1103515245u + 12345u;
                list.push_back(hexes[(seed >> 8) % hexes.size()]);
            }
            if (n % 5 == 4 && !list.empty()) list.push_back(list.front());  // the same hex twice
            for (int bound : bounds) {
                SCOPED_TRACE("list " + std::to_string(n) + ", bound " + std::to_string(bound));
                int expected = -1, expectedCost = -1;
                for (size_t i = 0; i < list.size(); ++i) {
                    const int c = whole.GetCost(list[i].column, list[i].row);
                    if (c >= 0 && c <= bound && (expected < 0 || c < expectedCost))
                        expected = static_cast<int>(i), expectedCost = c;
                }
                QMRCMoveRange fresh(world.Game());
                Compute(fresh, r, true);
                const QMRCMoveRange* ranges[] = {&whole, &fresh, &kept};
                for (const QMRCMoveRange* range : ranges) {
                    int cost = 7;
                    EXPECT_EQ(expected, range->GetCheapestWithin(list, bound, cost));
                    EXPECT_EQ(expectedCost, cost);
                }
            }
        }
    }
}

// The pass stops a little past the cheapest hex: a hex it never reaches (land across the sea)
// does not take it to the end of its budget. It reads the board as it goes, so water laid
// past the stop bars the way; a pass that had gone on would still answer the old way.
TEST(MoveRangeOnDemand, TheCheapestOfSeveralHexesStopsThePassNearIt) {
    std::string land(60, '.');
    land[50] = land[51] = '~';
    RulesWorld world({land, land, land});
    const int tank = world.AddTroop(0, kTank, 0, 1);
    QMRCMoveRange range(world.Game());
    range.InitForTroop(0, tank);
    range.movePoints = 200;
    range.passOnDemand = 1;
    range.Compute();
    int cost = -1;
    EXPECT_EQ(1, range.GetCheapestWithin({HexPos{55, 1}, HexPos{5, 1}}, 1000, cost));
    EXPECT_EQ(5, cost);
    for (int row = 0; row < 3; ++row) world.SetLand(40, row, kWater);
    EXPECT_EQ(-1, range.GetCost(45, 1));
    EXPECT_EQ(-1, range.GetCost(55, 1));
}
