#include <gtest/gtest.h>

#include "command_world.h"
#include "game/rules/commands/QMRCCommandSearchAnswers.h"
#include "open_map_services.h"

namespace {

const int kBaseMissile = 4500;  // missile bases name weapons from 4000 on

class Missiles : public ::testing::Test {
protected:
    void SetUp() override {
        TroopWeapon m = w->W(kMissile);
        m.id = kBaseMissile;
        m.modes[0].move = 2;
        m.modes[0].fuel = 10;
        w->game.weapons[kBaseMissile] = m;
        w->game.weaponLayer[kBaseMissile] = m.altitude;
    }
    int Base(int column, int row, int owner) {
        const int b = w->AddBuilding(column, row, kPlain, owner);
        w->map.buildings[b].weapon = kBaseMissile + 1;
        w->map.buildings[b].missileStock = 3;
        w->map.buildings[b].reloadTime = 4;
        w->missiles.SelectMissileBase(b);
        return b;
    }
    std::unique_ptr<CommandWorld> w = MakeWorld();
};

TEST_F(Missiles, WithoutTheMissilePhaseALaunchStrikesAtOnce) {
    const int b = Base(1, 1, 0);
    const int target = w->Add(1, kTank, 2, 1);
    const int m = w->missiles.LaunchMissileFromBuilding(2, 1);
    ASSERT_GE(m, 0);
    EXPECT_TRUE(w->T(100, m).IsEmpty());  // spent
    EXPECT_LT(w->T(1, target).SumMemberStrength(), 100);
    EXPECT_EQ(2, w->map.buildings[b].missileStock);
    EXPECT_EQ(4, w->map.buildings[b].directionOrReload);
    EXPECT_TRUE(w->game.Shown("launch 8:0 at 2,1 slot 0"));
    EXPECT_TRUE(w->game.Shown("missile hit"));
    EXPECT_EQ(200, w->state.actingCountry);  // the base acts again afterwards
}

TEST_F(Missiles, InTheMissilePhaseAMissileFliesTurnAfterTurn) {
    w->game.rules.Set(RuleSwitchId::MissilePhase, 1);
    Base(1, 1, 0);
    const int target = w->Add(1, kTank, 6, 1);
    const int m = w->missiles.LaunchMissileFromBuilding(6, 1);
    ASSERT_GE(m, 0);
    EXPECT_EQ(0xC001, w->T(100, m).flags);
    EXPECT_EQ(100, w->T(1, target).SumMemberStrength());

    w->missiles.FlyMissile(0, m);  // (1, 1) to (3, 1): 2 points of 10, and half the mode's fuel idling
    EXPECT_EQ(3, w->T(100, m).column);
    EXPECT_EQ(5, w->T(100, m).fuel);
    EXPECT_TRUE(w->occupancy.SlotHoldsTroop(3, 1, 1, 100, m));
    EXPECT_TRUE(w->game.Shown("end action"));
    w->missiles.FlyMissile(0, m);  // to (5, 1), next to the target: it strikes
    EXPECT_TRUE(w->T(100, m).IsEmpty());
    EXPECT_FALSE(w->occupancy.HasHexTroop(5, 1, 1));
    EXPECT_LT(w->T(1, target).SumMemberStrength(), 100);
}

// A missile's flight is shown as a troop's walk is: through the viewing country's eyes, every
// step after the start, so an enemy missile crossing unsearched land stays unseen there.
TEST_F(Missiles, AFlightShowsOnlyTheStepsTheViewerSees) {
    struct Case {
        const char* name;
        std::vector<int> hidden;  // columns of row 1 where the viewer sees nothing
        std::string animated;
    };
    const Case cases[] = {
        {"all in sight", {}, "animate 2 2 "},
        {"over unsearched land", {2, 3}, "animate - 0 "},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CommandWorld> v = MakeWorld();
        TroopWeapon m = v->W(kMissile);
        m.id = kBaseMissile;
        m.modes[0].move = 2;
        m.modes[0].fuel = 10;
        v->game.weapons[kBaseMissile] = m;
        v->game.weaponLayer[kBaseMissile] = m.altitude;
        v->game.rules.Set(RuleSwitchId::MissilePhase, 1);
        const int b = v->AddBuilding(1, 1, kPlain, 0);
        v->map.buildings[b].weapon = kBaseMissile + 1;
        v->map.buildings[b].missileStock = 3;
        v->missiles.SelectMissileBase(b);
        v->Add(1, kTank, 6, 1);
        const int missile = v->missiles.LaunchMissileFromBuilding(6, 1);
        ASSERT_GE(missile, 0);
        v->game.phase = kPhaseMissile;
        v->game.viewer = 1;
        for (int column : c.hidden) v->game.hiddenHexes.insert({column, 1});
        v->game.shown.clear();
        v->missiles.FlyMissile(0, missile);  // (1, 1) to (3, 1)
        ASSERT_EQ(3, v->T(100, missile).column) << c.name;
        std::string animated;
        for (const std::string& line : v->game.shown)
            if (line.rfind("animate", 0) == 0) animated += line.substr(0, line.find("sound"));
        EXPECT_EQ(c.animated, animated) << c.name;
    }
}

// A flight step stops on a free hex round the farthest hex the move points reach toward the
// target: with that hex and the one before it taken in the missile's layer, the missile stops
// beside them, the cheapest of the nearest ring, rather than finding no free hex on its route.
TEST_F(Missiles, AFlightStopsOnAFreeHexRoundTheFarthestHexItReaches) {
    OpenMapServices services;
    QMRCRulesContext context{w->map, w->game, services};
    QMRCCommandSearchAnswers answers{context, w->interception};
    w->game.missileFlight = [&answers](int code, int index, int column, int row, int points,
                                       std::vector<QMRCCommandHost::RouteStep>& route) {
        return answers.TraceMissileFlight(code, index, column, row, points, route);
    };
    w->game.rules.Set(RuleSwitchId::MissilePhase, 1);
    Base(1, 1, 0);
    w->Add(1, kTank, 6, 1);
    const int m = w->missiles.LaunchMissileFromBuilding(6, 1);
    ASSERT_GE(m, 0);
    for (int column : {2, 3}) w->Add(0, kEcmPlane, column, 1);  // the missile's layer, on its way

    w->missiles.FlyMissile(0, m);  // 2 points: (3, 1) is the farthest it reaches

    const TroopRecord& missile = w->T(100, m);
    ASSERT_TRUE(missile.IsOnMap());
    // Of (3, 0) and (3, 2), both 2 points away, the later in the ring's order comes first.
    EXPECT_EQ((HexPos{3, 2}), (HexPos{missile.column, missile.row}));
    EXPECT_TRUE(w->occupancy.SlotHoldsTroop(3, 2, 1, 100, m));
}

TEST_F(Missiles, AMissileWithoutAWayVanishesWhenItsFuelRunsOut) {
    w->game.rules.Set(RuleSwitchId::MissilePhase, 1);
    Base(1, 1, 0);
    const int m = w->missiles.LaunchMissileFromBuilding(6, 6);  // no straight route
    ASSERT_GE(m, 0);
    w->missiles.FlyMissile(0, m);
    EXPECT_TRUE(w->T(100, m).IsEmpty());
}

TEST_F(Missiles, AStrikeIntoAPactPartnersLandBreaksThePact) {
    w->game.Pact(0, 3);
    w->Cell(2, 1).territory = 4;
    Base(1, 1, 0);
    w->missiles.LaunchMissileFromBuilding(2, 1);
    EXPECT_EQ(0, w->game.countries[0].pactMask);
    EXPECT_TRUE(w->game.Shown("notice 14 0 3"));
}

TEST_F(Missiles, ATroopFiresItsLauncher) {
    w->W(kGunner).slots[1] = w->W(kGunner).slots[0];
    w->W(kGunner).slots[1].missileWeapon = kBaseMissile;
    w->W(kGunner).slots[1].reload = 2;
    w->game.rules.Set(RuleSwitchId::MissilePhase, 1);
    w->game.rules.Set(RuleSwitchId::Experience, 1);
    const int launcher = w->Add(0, kGunner, 1, 1, 3);
    w->T(0, launcher).ammo[1] = 1;
    w->state.actingCountry = 0;
    w->state.actingIndex = launcher;
    const int m = w->missiles.DoFire(7, 1, kBaseMissile);
    ASSERT_GE(m, 0);
    EXPECT_EQ(3, w->T(100, m).CountMembers());  // one member per live member of the launcher
    EXPECT_EQ(0, w->T(0, launcher).ammo[1]);
    EXPECT_EQ(2, w->T(0, launcher).reloadCountdown[1]);
    EXPECT_EQ(50, w->T(0, launcher).experience);
    EXPECT_TRUE(w->T(0, launcher).HasFlag(TroopRecord::kActed));
    EXPECT_TRUE(w->game.Shown("launch 0:0 at 7,1 slot 1"));
}

// A launcher stored in a building fires from the open: it leaves the building and stands
// in its hex slot.
TEST_F(Missiles, AStoredLauncherLeavesItsBuildingToFire) {
    w->W(kGunner).slots[1] = w->W(kGunner).slots[0];
    w->W(kGunner).slots[1].missileWeapon = kBaseMissile;
    w->game.rules.Set(RuleSwitchId::MissilePhase, 1);
    const int b = w->AddBuilding(1, 1, kCapital, 0);
    const int launcher = w->Add(0, kGunner, 1, 1, 3);
    w->T(0, launcher).ammo[1] = 1;
    w->state.actingCountry = 0;
    w->state.actingIndex = launcher;
    w->move.DoStoreInBuilding();
    ASSERT_TRUE(w->T(0, launcher).HasFlag(TroopRecord::kStored));
    ASSERT_FALSE(w->occupancy.SlotHoldsTroop(1, 1, 3, 0, launcher));

    ASSERT_GE(w->missiles.DoFire(7, 1, kBaseMissile), 0);

    EXPECT_FALSE(w->T(0, launcher).HasFlag(TroopRecord::kStored));
    for (const BuildingRecord::StorageSlot& slot : w->map.buildings[b].storage) EXPECT_EQ(0, slot.side);
    EXPECT_TRUE(w->occupancy.SlotHoldsTroop(1, 1, 3, 0, launcher));
}

TEST_F(Missiles, TheInterceptionPassHitsOnlyIdleTroopsInAZone) {
    for (bool rule : {false, true}) {
        w = MakeWorld();
        w->game.rules.Set(RuleSwitchId::Interception, rule);
        w->W(kTank).slots[0].targetValue[3] = 250;
        const int idle = w->Add(0, kTank, 3, 3, 1, 1);
        const int moved = w->Add(0, kTank, 7, 7, 1, 1);
        w->T(0, moved).flags |= TroopRecord::kActed;
        const int guard = w->Add(1, kTank, 4, 3);
        const int guard2 = w->Add(1, kTank, 7, 6);
        w->game.detection.Mark(1, 3, 3, 3, 0, 0, 0);
        w->game.detection.Mark(1, 7, 7, 3, 0, 0, 0);
        w->game.interceptors = {PackedTroopList::Pack(1, guard), PackedTroopList::Pack(1, guard2)};
        w->missiles.RunInterceptionPass(0);
        EXPECT_EQ(rule, w->T(0, idle).IsEmpty());
        EXPECT_FALSE(w->T(0, moved).IsEmpty());
        EXPECT_EQ(rule, w->game.Shown("victory 1"));
        // One fight, one refresh of the displays.
        EXPECT_EQ(rule ? 1 : 0, w->game.windows.CallCount("PostCommandRefreshes"));
    }
}

}  // namespace
