// Ferrying infantry: a carrier takes an infantry troop that walks slowly to its building on
// board, carries it toward the building, and an escort stays with an infantry troop.
#include <gtest/gtest.h>

#include "action_fixture.h"
#include "game/ai/actions/QMRCThinkActionsTransport.h"
#include "gamedata/HexGeometry.h"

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
        capture.kind = 3;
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
            capture.kind = 3;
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

// Infantry with no building to take needs no escort: the tank is left to the row's next
// kinds instead of standing beside it turn after turn.
TEST_F(TransportActions, IdleInfantryGetsNoEscortAndAnEscortLetsItGo) {
    SetUpRide();
    const int tank = AddTroop(0, kTank, 1, 12, 10);
    QMRCThinkTask idle;
    idle.Write(*state->GetTroop(0, infantry));
    RunKind(kKindEscort, tank);
    EXPECT_NE(kTaskEscortInfantry, Task(tank).kind);
    EXPECT_EQ((HexPos{1, 12}), At(tank));
    EXPECT_FALSE(state->GetTroop(0, tank)->HasFlag(TroopRecord::kActed));

    QMRCThinkTask escort;
    escort.kind = kTaskEscortInfantry;
    escort.key = infantry;
    escort.Write(*state->GetTroop(0, tank));
    RunKind(kKindEscort, tank);
    EXPECT_EQ((HexPos{1, 12}), At(tank));
    EXPECT_FALSE(state->GetTroop(0, tank)->HasFlag(TroopRecord::kActed));
}

}  // namespace
