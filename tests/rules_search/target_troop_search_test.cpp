// The troops an attacker could strike, and the torpedo reach it gets with torpedoes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/search/QMRCTargetTroopSearch.h"
#include "game/rules/search/QMRCTroopSearches.h"
#include "gamedata/WeaponRecord.h"
#include "rules_fixture.h"

using namespace fixture;

namespace {
// Accepts every troop that is not the attacker's country's.
QMRCTargetTroopSearch::ValidTarget NotOwnedBy(RulesWorld& world, int country) {
    return [&world, country](int, int, int code, int, bool, const QMRCMoveRange*) { return code != country; };
}
}  // namespace

TEST(TargetTroopSearch, ListsAcceptedTroopsWithinTheWeaponRange) {
    RulesWorld world({"........", "........", "........", "........"});
    world.Arm(kTank, 2);
    const int attacker = world.AddTroop(0, kTank, 1, 1);
    const int own = world.AddTroop(0, kRifles, 2, 1);
    const int near = world.AddTroop(1, kRifles, 3, 1);
    world.AddTroop(1, kRifles, 6, 1);  // five hexes away: out of range
    (void)own;

    QMRCTargetTroopSearch search(world.Game(), 0, attacker, 1, 1, false, NotOwnedBy(world, 0));
    EXPECT_EQ(search.TorpedoReach(), nullptr);  // no torpedoes, no water reach
    search.RunWithWeaponRange(2);
    EXPECT_EQ(search.troops, std::vector<int32_t>{PackTroop(1, near)});

    QMRCTargetTroopSearch none(world.Game(), 0, attacker, 1, 1, false, nullptr);
    none.RunWithWeaponRange(2);
    EXPECT_TRUE(none.troops.empty());
}

TEST(TargetTroopSearch, TorpedoesGiveAWaterReachFromTheTargetHex) {
    RulesWorld world({"~~~~~~~~", "~~~~~~~~", "~~~~~~~~", "~~~~~~~~"});
    world.Arm(kShip, 3);
    world.Weapon(kShip).slots[0].kind = ArmamentTorpedo;
    const int attacker = world.AddTroop(0, kShip, 1, 1);
    world.Troop(0, attacker).ammo[0] = 5;

    const QMRCMoveRange* seen = nullptr;
    QMRCTargetTroopSearch search(world.Game(), 0, attacker, 1, 1, false,
                                 [&seen](int, int, int, int, bool, const QMRCMoveRange* reach) {
                                     seen = reach;
                                     return false;
                                 });
    const QMRCMoveRange* reach = search.TorpedoReach();
    ASSERT_NE(reach, nullptr);
    EXPECT_GE(reach->GetCost(3, 1), 0);
    EXPECT_LT(reach->GetCost(7, 1), 0);  // six hexes of water: beyond three points
    world.AddTroop(1, kShip, 2, 1);
    search.RunWithWeaponRange(3);
    EXPECT_EQ(seen, reach);  // the rules judge targets with the reach
}

TEST(FireHexSearch, DirectRangeSetsTheRadiusAndNoRangeRunsNothing) {
    RulesWorld world(std::vector<std::string>(8, "........"));
    auto everyHex = [](int, int) { return true; };
    const struct {
        int range;
        int hits;
    } cases[] = {{0, 0}, {-1, 0}, {1, 7}, {2, 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        QMRCFireHexSearch search(world.Game(), everyHex);
        search.RunWithDirectRange(3, 3, c.range);  // far enough from the edges for radius 2
        EXPECT_EQ(search.GetHitCount(), c.hits);
    }
}
