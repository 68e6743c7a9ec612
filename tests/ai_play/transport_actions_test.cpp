// Ferrying infantry: a carrier takes an infantry troop that walks slowly to its building on
// board, carries it toward the building, and an escort stays with an infantry troop.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "game/ai/actions/QMRCThinkActionsTransport.h"
#include "gamedata/HexGeometry.h"
#include "gamedata/LandRecord.h"

namespace {

const int kInfantry = 371, kCarrierVehicle = 211, kTank = 191;
const int kSmallCityLand = 34;
const int kKindCapture = 2, kKindFerry = 3, kKindEscort = 4;

class TransportActions : public AiActionTest {
protected:
    // A neutral city far east, an infantry troop far west that is to take it, and a carrier
    // vehicle beside the infantry.
    void SetUpRide() {
        building = AddBuilding(15, 8, -1, kSmallCityLand);
        infantry = AddTroop(0, kInfantry, 1, 8, 10);
        QMRCThinkTask capture;
        capture.kind = kTaskCapture;
        capture.column = 15, capture.row = 8, capture.key = building + 1;
        capture.Write(*state->GetTroop(0, infantry));
        carrier = AddTroop(0, kCarrierVehicle, 3, 8, 10);
    }
    void NextTurn() {
        for (int t : {infantry, carrier}) state->GetTroop(0, t)->flags &= ~TroopRecord::kActed;
    }
    bool Aboard() {
        const TroopRecord* t = state->GetTroop(0, infantry);
        return t->HasFlag(TroopRecord::kCarried) && t->carrierRef == carrier + 1;
    }
    int building = -1, infantry = -1, carrier = -1;
};

TEST_F(TransportActions, SlowInfantryBoardsTheCarrierThatIsFasterToItsBuilding) {
    SetUpRide();
    RunKind(kKindFerry, carrier);
    EXPECT_EQ(kTaskFerryPassenger, Task(carrier).kind);
    EXPECT_EQ(infantry, Task(carrier).key);
    RunKind(kKindCapture, infantry);
    EXPECT_EQ(kTaskRideFerry, Task(infantry).kind);
    EXPECT_EQ(building + 1, Task(infantry).third);
    EXPECT_TRUE(Aboard());
}

TEST_F(TransportActions, InfantryChoosingABuildingRidesWhenItsCarrierIsFaster) {
    struct Case {
        const char* name;
        int column;  // of the neutral city, on the infantry's row
    };
    const Case cases[] = {
        {"a city the valued search finds", 9},
        {"a city found block by block", 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        building = AddBuilding(c.column, 8, -1, kSmallCityLand);
        infantry = AddTroop(0, kInfantry, 1, 8, 10);
        carrier = AddTroop(0, kCarrierVehicle, 2, 8, 10);
        RunKind(kKindFerry, carrier);
        ASSERT_EQ(infantry, Task(carrier).key);
        RunKind(kKindCapture, infantry);
        EXPECT_EQ(kTaskRideFerry, Task(infantry).kind);
        EXPECT_EQ(building + 1, Task(infantry).third);
    }
}

TEST_F(TransportActions, CarrierTakesItsPassengerToABuildingItCanDropItAt) {
    struct Case {
        const char* name;
        bool island;   // the near city stands alone in the sea
        bool claimed;  // another infantry troop is to take the near city
    };
    const Case cases[] = {
        {"the near city is out of reach", true, false},
        {"the near city is another troop's", false, true},
    };
    const int kOpenSeaLand = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        if (c.island)
            for (int row = 5; row <= 11; ++row)
                for (int column = 4; column <= 8; ++column)
                    if (GetHexDistance(HexPos{column, row}, HexPos{6, 8}) <= 2)
                        state->mapContents.planes.Cell(column, row)->landType = kOpenSeaLand;
        const int nearCity = AddBuilding(6, 8, -1, kSmallCityLand);
        const int farCity = AddBuilding(13, 8, -1, kSmallCityLand);
        if (c.claimed) {
            const int other = AddTroop(0, kInfantry, 1, 12, 10);
            QMRCThinkTask capture;
            capture.kind = kTaskCapture;
            capture.column = 6, capture.row = 8, capture.key = nearCity + 1;
            capture.Write(*state->GetTroop(0, other));
        }
        infantry = AddTroop(0, kInfantry, 2, 8, 10);
        carrier = AddTroop(0, kCarrierVehicle, 2, 9, 10);
        ASSERT_NO_FATAL_FAILURE(PutAboard(infantry, carrier));
        RunKind(kKindFerry, carrier);
        ASSERT_EQ(infantry, Task(carrier).key);
        EXPECT_EQ(farCity + 1, Task(infantry).third);
    }
}

TEST_F(TransportActions, CarrierBringsItsPassengerNearerItsBuilding) {
    SetUpRide();
    RunKind(kKindFerry, carrier);
    RunKind(kKindCapture, infantry);
    ASSERT_TRUE(Aboard());
    const int before = GetHexDistance(At(carrier), HexPos{15, 8});
    NextTurn();
    RunKind(kKindFerry, carrier);
    EXPECT_LT(GetHexDistance(At(carrier), HexPos{15, 8}), before);
    EXPECT_TRUE(Aboard());
}

TEST_F(TransportActions, EscortGoesWithTheInfantryTowardItsBuilding) {
    SetUpRide();
    const int tank = AddTroop(0, kTank, 1, 12, 10);
    RunKind(kKindEscort, tank);
    EXPECT_EQ(kTaskEscortInfantry, Task(tank).kind);
    EXPECT_EQ(infantry, Task(tank).key);
    EXPECT_LT(GetHexDistance(At(tank), HexPos{15, 8}), GetHexDistance(HexPos{1, 12}, HexPos{15, 8}));
}

// An escort leaving a building within a move of the infantry's goal stops at the open hex
// nearest it when the goal itself is held; one out in the field waits for the hex instead.
TEST_F(TransportActions, StoredEscortStopsBesideAHeldGoal) {
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored ? "stored in a city" : "in the field");
        ASSERT_NO_FATAL_FAILURE(Restart());
        SetUpRide();
        // The infantry's building is held by another own troop.
        AddTroop(0, kTank, 15, 8, 10);
        AddBuilding(12, 8, 0, kSmallCityLand);
        const int tank = AddTroop(0, kTank, 12, 8, 10);
        if (stored) state->GetTroop(0, tank)->flags |= TroopRecord::kStored;
        QMRCThinkTask escort;
        escort.kind = kTaskEscortInfantry;
        escort.key = infantry;
        escort.Write(*state->GetTroop(0, tank));
        RunKind(kKindEscort, tank);
        if (stored)
            EXPECT_EQ(1, GetHexDistance(At(tank), HexPos{15, 8}));
        else
            EXPECT_EQ((HexPos{12, 8}), At(tank));
    }
}

// One escort of each role group per infantry troop: a tank leaves the nearer infantry to the
// tank already with it, but not to a carrier vehicle, and not for a tank that goes with another troop.
TEST_F(TransportActions, EscortSkipsInfantryThatHasAnEscortOfItsRoleGroup) {
    struct Case {
        const char* name;
        int escortWeapon;  // of the troop already escorting
        bool escortsNear;  // it escorts the nearer infantry, else the farther
        bool takesNear;
    };
    const Case cases[] = {
        {"a tank escorts the nearer", kTank, true, false},
        {"a carrier escorts the nearer", kCarrierVehicle, true, true},
        {"a tank escorts the farther", kTank, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        SetUpRide();
        const int farther = AddTroop(0, kInfantry, 9, 12, 10);
        QMRCThinkTask capture = Task(infantry);
        capture.Write(*state->GetTroop(0, farther));
        const int tank = AddTroop(0, kTank, 1, 12, 10);
        const int other = AddTroop(0, c.escortWeapon, 5, 14, 10);
        QMRCThinkTask escort;
        escort.kind = kTaskEscortInfantry;
        escort.key = c.escortsNear ? infantry : farther;
        escort.Write(*state->GetTroop(0, other));
        ASSERT_EQ(c.escortWeapon == kTank, state->FindWeapon(c.escortWeapon)->GetRoleGroup() ==
                                               state->FindWeapon(kTank)->GetRoleGroup());
        RunKind(kKindEscort, tank);
        EXPECT_EQ(kTaskEscortInfantry, Task(tank).kind);
        EXPECT_EQ(c.takesNear ? infantry : farther, Task(tank).key);
    }
}

// Any infantry gets an escort, busy or idle, except one away on a supply or repair trip.
TEST_F(TransportActions, EscortGoesWithInfantryNotAwayForSupplyOrRepair) {
    struct Case {
        const char* name;
        QMRCThinkTaskKind infantryTask;
        bool escorted;
    };
    const Case cases[] = {
        {"on its way to a building", kTaskCapture, true},
        {"idle", kTaskNone, true},
        {"riding a ferry", kTaskRideFerry, true},
        {"on a supply trip", kTaskSupplyBuilding, false},
        {"on a repair trip", kTaskReplenish, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        SetUpRide();
        const int tank = AddTroop(0, kTank, 1, 12, 10);
        QMRCThinkTask busy = Task(infantry);
        busy.kind = c.infantryTask;
        busy.Write(*state->GetTroop(0, infantry));
        RunKind(kKindEscort, tank);
        EXPECT_EQ(c.escorted, Task(tank).kind == kTaskEscortInfantry);
        if (c.escorted) {
            EXPECT_EQ(infantry, Task(tank).key);
        } else {
            EXPECT_EQ((HexPos{1, 12}), At(tank));
            EXPECT_FALSE(state->GetTroop(0, tank)->HasFlag(TroopRecord::kActed));
        }
    }
}

// A building the infantry is to take stays its goal until the country or an ally owns it:
// a ruined one too, which it then takes as it is.
TEST_F(TransportActions, InfantryKeepsItsBuildingUntilItsSideOwnsIt) {
    struct Case {
        const char* name;
        int owner;  // of the building: -1 neutral
        bool ruined;
        bool kept;
    };
    const Case cases[] = {
        {"neutral", -1, false, true},
        {"neutral and ruined", -1, true, true},
        {"enemy's and ruined", 1, true, true},
        {"own", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int goal = AddBuilding(14, 8, c.owner, kSmallCityLand);  // beyond a fresh choice's first look
        if (c.ruined) state->mapContents.buildings[goal].destroyed = 1;
        const int nearer = AddBuilding(3, 9, -1, kSmallCityLand);  // another city to take
        const int troop = AddTroop(0, kInfantry, 2, 8, 10);
        QMRCThinkTask capture;
        capture.kind = kTaskCapture;
        capture.column = 14, capture.row = 8, capture.key = goal + 1;
        capture.Write(*state->GetTroop(0, troop));
        RunKind(kKindCapture, troop);
        EXPECT_EQ(kTaskCapture, Task(troop).kind);
        EXPECT_EQ(c.kept ? goal + 1 : nearer + 1, Task(troop).key);
        if (c.kept) {
            EXPECT_LT(GetHexDistance(At(troop), HexPos{14, 8}), 12);
        }
    }
}

// Infantry to ride a ferry waits at the meeting hex it was given, wherever the ferry is now.
TEST_F(TransportActions, InfantryWaitsForItsFerryAtTheMeetingHex) {
    SetUpRide();
    const HexPos meeting{4, 10};
    QMRCThinkTask ride;
    ride.kind = kTaskRideFerry;
    ride.column = meeting.column, ride.row = meeting.row;
    ride.key = carrier;
    ride.third = building + 1;
    ride.Write(*state->GetTroop(0, infantry));
    RunKind(kKindCapture, infantry);
    EXPECT_EQ(kTaskRideFerry, Task(infantry).kind);
    EXPECT_EQ(meeting.column, Task(infantry).column);
    EXPECT_EQ(meeting.row, Task(infantry).row);
    EXPECT_LT(GetHexDistance(At(infantry), meeting), GetHexDistance(HexPos{1, 8}, meeting));
    EXPECT_FALSE(Aboard());
}

// Aboard its ferry short of the drop hex, infantry stays aboard while its building lies
// beyond this turn's move, and sets out for one out of all reach.
TEST_F(TransportActions, InfantryAboardLeavesItsFerryForABuildingOutOfAllReach) {
    struct Case {
        const char* name;
        int fuel;    // of the infantry
        int column;  // of the building, on the infantry's row
        bool leaves;
    };
    const Case cases[] = {
        {"building beyond the move", 30, 12, false},
        {"building beyond the fuel", 3, 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        building = AddBuilding(c.column, 8, -1, kSmallCityLand);
        infantry = AddTroop(0, kInfantry, 2, 8, 10);
        carrier = AddTroop(0, kCarrierVehicle, 2, 9, 10);
        ASSERT_NO_FATAL_FAILURE(PutAboard(infantry, carrier));
        state->GetTroop(0, infantry)->fuel = static_cast<uint16_t>(c.fuel);
        QMRCThinkTask ride;
        ride.kind = kTaskRideFerry;
        ride.key = carrier;
        ride.third = building + 1;
        ride.Write(*state->GetTroop(0, infantry));
        RunKind(kKindCapture, infantry);
        EXPECT_EQ(c.leaves ? kTaskCapture : kTaskRideFerry, Task(infantry).kind);
    }
}

// Of buildings equally near, the carrier tries the last listed first and then the others in
// list order: here the last stands on an island where its passenger cannot be set down.
TEST_F(TransportActions, CarrierTriesEquallyNearBuildingsLastListedFirst) {
    const int sea = FindLandOfKind(LandKindSea);
    ASSERT_GE(sea, 0);
    const HexPos from{8, 8}, east{12, 8}, west{4, 8}, island{8, 4};
    for (const HexPos& h : {east, west, island}) ASSERT_EQ(4, GetHexDistance(from, h));
    for (int row = 2; row <= 6; ++row)
        for (int column = 5; column <= 11; ++column)
            if (GetHexDistance(island, HexPos{column, row}) <= 2)
                state->mapContents.planes.Cell(column, row)->landType = static_cast<uint8_t>(sea);
    const int first = AddBuilding(east.column, east.row, 1, kSmallCityLand);
    AddBuilding(west.column, west.row, 1, kSmallCityLand);
    AddBuilding(island.column, island.row, 1, kSmallCityLand);
    infantry = AddTroop(0, kInfantry, from.column, from.row + 1, 10);
    carrier = AddTroop(0, kCarrierVehicle, from.column, from.row, 10);
    ASSERT_NO_FATAL_FAILURE(PutAboard(infantry, carrier));
    RunKind(kKindFerry, carrier);
    EXPECT_EQ(kTaskRideFerry, Task(infantry).kind);
    EXPECT_EQ(first + 1, Task(infantry).third);
}

// The carrier takes its passenger to the nearest building still to be won, a ruined one too.
TEST_F(TransportActions, CarrierChoosesTheNearestBuildingToWinRuinedOrNot) {
    for (const bool ruined : {false, true}) {
        SCOPED_TRACE(ruined ? "the nearer city ruined" : "both cities intact");
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int nearer = AddBuilding(7, 8, 1, kSmallCityLand);
        if (ruined) state->mapContents.buildings[nearer].destroyed = 1;
        AddBuilding(13, 8, 1, kSmallCityLand);
        infantry = AddTroop(0, kInfantry, 2, 8, 10);
        carrier = AddTroop(0, kCarrierVehicle, 2, 9, 10);
        ASSERT_NO_FATAL_FAILURE(PutAboard(infantry, carrier));
        QMRCThinkTask ferry;
        ferry.kind = kTaskFerryPassenger;
        ferry.key = infantry;
        ferry.Write(*state->GetTroop(0, carrier));
        RunKind(kKindFerry, carrier);
        EXPECT_EQ(kTaskRideFerry, Task(infantry).kind);
        EXPECT_EQ(nearer + 1, Task(infantry).third);
    }
}

}  // namespace
