// Escorts and followers: a transport ship gets one escort while empty and two once loaded,
// and a follower keeps close to its leader.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "game/ai/actions/QMRCThinkActionsEscort.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/LandRecord.h"

namespace {

const int kFrigate = 451, kTransportShip = 521, kTank = 191, kReconCar = 221;
const int kKindEscortShip = 14, kKindFollowTanks = 17;

class CompanyActions : public AiActionTest {
protected:
    // Sea over the whole map.
    void Flood() {
        const int sea = FindLandOfKind(LandKindSea);
        ASSERT_GE(sea, 0);
        for (int row = 0; row < 16; ++row)
            for (int column = 0; column < 16; ++column)
                state->mapContents.planes.Cell(column, row)->landType = static_cast<uint8_t>(sea);
    }
    // Gives the troop a task on another troop of country 0, as an earlier turn would have.
    void GiveTask(int troop, QMRCThinkTaskKind taskKind, int other) {
        QMRCThinkTask task;
        task.kind = taskKind;
        task.key = other;
        task.Write(*state->GetTroop(0, troop));
    }
    bool HasTaskOn(int troop, int taskKind, int other) {
        return Task(troop).kind == taskKind && Task(troop).key == other;
    }
};

TEST_F(CompanyActions, TransportShipHasOneEscortWhileEmptyAndTwoWhenLoaded) {
    struct Case {
        bool loaded;
        int escortsTaken;
    } cases[] = {{false, 1}, {true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loaded ? "loaded" : "empty");
        ASSERT_NO_FATAL_FAILURE(Restart());
        ASSERT_NO_FATAL_FAILURE(Flood());
        const int ship = AddTroop(0, kTransportShip, 8, 8, 1);
        if (c.loaded) state->GetTroop(0, ship)->flags |= TroopRecord::kCarries;
        const int first = AddTroop(0, kFrigate, 3, 8, 1);
        const int second = AddTroop(0, kFrigate, 3, 10, 1);
        RunKind(kKindEscortShip, first);
        RunKind(kKindEscortShip, second);
        int escorts = 0;
        for (int t : {first, second})
            if (Task(t).kind == kTaskEscortShip && Task(t).key == ship) ++escorts;
        EXPECT_EQ(c.escortsTaken, escorts);
        // The first escort went to the ship.
        EXPECT_LE(GetHexDistance(At(first), At(ship)), 3);
    }
}

TEST_F(CompanyActions, GroundFollowerKeepsWithinTwoHexesOfItsTank) {
    const int tank = AddTroop(0, kTank, 10, 6, 10);
    const int car = AddTroop(0, kReconCar, 4, 6, 10);
    RunKind(kKindFollowTanks, car);
    EXPECT_EQ(kTaskFollow, Task(car).kind);
    EXPECT_EQ(tank, Task(car).key);
    EXPECT_LE(GetHexDistance(At(car), At(tank)), 2);
    EXPECT_FALSE(At(car) == At(tank));
}

// Kind 15: an aircraft or helicopter carrying troops gets escorts, at most two; an escort keeps
// its task only while the aircraft still carries troops and has no more than two.
TEST_F(CompanyActions, TroopCarryingAircraftGetsAtMostTwoEscorts) {
    const int kAttackHelicopter = 131, kTransportHelicopter = 141, kTransportPlane = 101;
    const int kPersonnelCarrier = 211;
    const int kKindEscortAircraft = 15;
    struct Case {
        const char* name;
        int escortedWeapon;
        bool carries;
        bool alreadyEscorting;  // the acting troop holds the task from an earlier turn
        int otherEscorts;
        bool escorts;
    };
    const Case cases[] = {
        {"loaded helicopter", kTransportHelicopter, true, false, 0, true},
        {"loaded transport plane", kTransportPlane, true, false, 0, true},
        {"loaded helicopter with one escort", kTransportHelicopter, true, false, 1, true},
        {"loaded helicopter with two escorts", kTransportHelicopter, true, false, 2, false},
        {"empty helicopter", kTransportHelicopter, false, false, 0, false},
        {"loaded ground carrier", kPersonnelCarrier, true, false, 0, false},
        {"kept: second of two escorts", kTransportHelicopter, true, true, 1, true},
        {"kept: would be the third", kTransportHelicopter, true, true, 2, false},
        {"kept: helicopter emptied", kTransportHelicopter, false, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int escorted = AddTroop(0, c.escortedWeapon, 11, 8, 1);
        if (c.carries) state->GetTroop(0, escorted)->flags |= TroopRecord::kCarries;
        for (int k = 0; k < c.otherEscorts; ++k) GiveTask(AddTroop(0, kAttackHelicopter, k, 15, 1), kTaskEscortAircraft, escorted);
        const int escort = AddTroop(0, kAttackHelicopter, 3, 8, 1);
        if (c.alreadyEscorting) GiveTask(escort, kTaskEscortAircraft, escorted);
        RunKind(kKindEscortAircraft, escort);
        if (c.escorts) {
            EXPECT_TRUE(HasTaskOn(escort, kTaskEscortAircraft, escorted));
            EXPECT_LE(GetHexDistance(At(escort), At(escorted)), 3);
        } else {
            EXPECT_EQ((HexPos{3, 8}), At(escort));
        }
    }
}

// The company is counted per escorted aircraft: one with two escorts is passed by for a farther
// one that has none, whichever of them was put on the map first.
TEST_F(CompanyActions, AnEscortGoesToTheAircraftThatStillNeedsCompany) {
    const int kAttackHelicopter = 131, kTransportHelicopter = 141;
    const int kKindEscortAircraft = 15;
    for (bool crowdedFirst : {true, false}) {
        SCOPED_TRACE(crowdedFirst ? "crowded first" : "crowded last");
        ASSERT_NO_FATAL_FAILURE(Restart());
        const HexPos nearHex{5, 8}, farHex{12, 8};
        const int a = AddTroop(0, kTransportHelicopter, crowdedFirst ? nearHex.column : farHex.column, 8, 1);
        const int b = AddTroop(0, kTransportHelicopter, crowdedFirst ? farHex.column : nearHex.column, 8, 1);
        const int crowded = crowdedFirst ? a : b, alone = crowdedFirst ? b : a;
        for (int t : {a, b}) state->GetTroop(0, t)->flags |= TroopRecord::kCarries;
        for (int k = 0; k < 2; ++k) GiveTask(AddTroop(0, kAttackHelicopter, k, 15, 1), kTaskEscortAircraft, crowded);
        const int escort = AddTroop(0, kAttackHelicopter, 3, 8, 1);
        RunKind(kKindEscortAircraft, escort);
        EXPECT_TRUE(HasTaskOn(escort, kTaskEscortAircraft, alone));
    }
}

// Kinds 16 and 18: an aircraft follows fighters and a ship follows warships, coming to the
// nearest hex 4 hexes from the leader; a leader of another class, one with two followers
// already, or (for fighters) a follower aboard a carrier makes no follower.
TEST_F(CompanyActions, AircraftAndShipsFollowTheirLeaderClasses) {
    const int kInterceptor = 1, kFighter = 11, kBomber = 51, kAttackPlane = 31;
    const int kAircraftCarrier = 481, kCarrierFighterBomber = 21;
    const int kBattleship = 401, kCorvette = 461, kMissileBoat = 471;
    const int kKindFollowFighters = 16, kKindFollowWarships = 18;
    struct Case {
        const char* name;
        int kind;
        bool sea;
        int leaderWeapon, followerWeapon;
        int otherFollowers;
        bool aboard;
        bool follows;
    };
    const Case cases[] = {
        {"fighter leads", kKindFollowFighters, false, kFighter, kAttackPlane, 0, false, true},
        {"interceptor leads", kKindFollowFighters, false, kInterceptor, kAttackPlane, 0, false, true},
        {"fighter with one follower", kKindFollowFighters, false, kFighter, kAttackPlane, 1, false, true},
        {"fighter with two followers", kKindFollowFighters, false, kFighter, kAttackPlane, 2, false, false},
        {"bomber does not lead", kKindFollowFighters, false, kBomber, kAttackPlane, 0, false, false},
        {"follower aboard a carrier", kKindFollowFighters, true, kFighter, kCarrierFighterBomber, 0, true, false},
        {"battleship leads", kKindFollowWarships, true, kBattleship, kFrigate, 0, false, true},
        {"corvette leads", kKindFollowWarships, true, kCorvette, kFrigate, 0, false, true},
        {"transport ship does not lead", kKindFollowWarships, true, kTransportShip, kFrigate, 0, false, false},
        {"missile boat does not lead", kKindFollowWarships, true, kMissileBoat, kFrigate, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        if (c.sea) { ASSERT_NO_FATAL_FAILURE(Flood()); }
        const HexPos start{2, 8};
        const int leader = AddTroop(0, c.leaderWeapon, 9, 8, 1);
        for (int k = 0; k < c.otherFollowers; ++k) GiveTask(AddTroop(0, c.followerWeapon, 15, 15 - k, 1), kTaskFollow, leader);
        const int follower = AddTroop(0, c.followerWeapon, start.column, start.row, 1);
        if (c.aboard) { ASSERT_NO_FATAL_FAILURE(PutAboard(follower, AddTroop(0, kAircraftCarrier, start.column, start.row, 1))); }
        RunKind(c.kind, follower);
        if (c.follows) {
            EXPECT_TRUE(HasTaskOn(follower, kTaskFollow, leader));
            // Aircraft and ships keep 4 hexes; the nearest such hex lies on the near side.
            EXPECT_EQ(4, GetHexDistance(At(follower), At(leader)));
            EXPECT_LT(GetHexDistance(At(follower), start), GetHexDistance(start, At(leader)));
        } else {
            EXPECT_FALSE(HasTaskOn(follower, kTaskFollow, leader));
            EXPECT_EQ(start, At(follower));
        }
    }
}

}  // namespace
