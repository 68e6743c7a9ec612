// Sea and air transport: a transport picks a landing hex far from home, troops board it, it
// flies them there and stays while they get off.
#include <gtest/gtest.h>

#include <algorithm>

#include "action_fixture.h"
#include "game/ai/actions/QMRCThinkActionsCarry.h"
#include "gamedata/LandRecord.h"
#include "gamedata/TroopWeapon.h"
#include "gamedata/WeaponRecord.h"

namespace {

const int kInfantry = 371, kPersonnelCarrier = 211, kAirTransport = 101, kTransportShip = 521;
const int kKindLanding = 25, kKindBoard = 26, kKindCarry = 27, kKindReturn = 28;
const int kNone = -1;

class CarryActions : public AiActionTest {
protected:
    void Give(int troop, QMRCThinkTaskKind kind, int key = 0, int value = 0) {
        QMRCThinkTask task;
        task.kind = kind, task.key = key, task.value = value;
        task.Write(*state->GetTroop(0, troop));
    }
    bool Aboard(int troop, int carrier) {
        const TroopRecord* t = state->GetTroop(0, troop);
        return t->HasFlag(TroopRecord::kCarried) && t->carrierSide == 1 && t->carrierRef == carrier + 1;
    }
    bool Acted(int troop) { return state->GetTroop(0, troop)->HasFlag(TroopRecord::kActed); }
    int Airport() { return FindLandOfKind(LandKindAirport); }
};

// Who boards which transport: a transport with a landing hex takes any troop; a paratrooper
// also takes a faster empty aircraft, and the first one aboard an aircraft makes its flight a
// drop; infantry shares a transport two by two, other troops go alone.
TEST_F(CarryActions, TroopsChooseATransportToBoard) {
    struct Case {
        const char* name;
        int weapon;
        bool landingChosen;
        int alreadyBoarding;  // weapon of another troop already waiting for the transport
        bool boards;
        int transportTask;    // the transport's task afterwards
    };
    const Case cases[] = {
        {"first paratrooper turns a landing into a drop", kInfantry, true, kNone, true, kTaskDropNearBuilding},
        {"paratrooper, no plan yet", kInfantry, false, kNone, true, kTaskDropNearBuilding},
        {"vehicle, no plan yet", kPersonnelCarrier, false, kNone, false, 0},
        {"second infantry troop", kInfantry, true, kInfantry, true, kTaskLanding},
        {"second vehicle", kPersonnelCarrier, true, kPersonnelCarrier, false, kTaskLanding},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        ASSERT_GE(Airport(), 0);
        AddBuilding(6, 8, 0, Airport());  // troops board an aircraft where it can land
        const int transport = AddTroop(0, kAirTransport, 6, 8, 1);
        if (c.landingChosen) Give(transport, kTaskLanding, QMRCThinkTask::HexWord(HexPos{14, 8}));
        if (c.alreadyBoarding != kNone) {
            const int other = AddTroop(0, c.alreadyBoarding, 6, 12, 10);
            Give(other, kTaskBoardTransport, transport, QMRCThinkTask::HexWord(HexPos{6, 8}));
        }
        const int troop = AddTroop(0, c.weapon, 5, 8, 10);
        RunKind(kKindBoard, troop);
        EXPECT_EQ(c.boards ? kTaskBoardTransport : 0, Task(troop).kind);
        EXPECT_EQ(c.boards, Aboard(troop, transport));
        EXPECT_EQ(c.transportTask, Task(transport).kind);
    }
}

// A troop boards a carrier only when a slot of the carrier takes its class with all its
// members: as many members as the slot's capacity do, one more (where a troop can have that
// many) do not.
TEST_F(CarryActions, TroopBoardsOnlyWhenItsMembersFitASlot) {
    TroopWeapon infantry;
    ASSERT_TRUE(state->GetTroopWeapon(kInfantry, infantry));
    const int kMostMembers = 10;
    const int kGroundLayer = 3;
    // The ground carrier whose slot for infantry is smallest.
    int carrier = kNone, capacity = kMostMembers + 1;
    for (int p = 0; p < state->GetWeaponCount(); ++p) {
        const WeaponRecord& record = state->GetWeaponAt(p);
        TroopWeapon w;
        if (record.altitude != kGroundLayer || !state->GetTroopWeapon(record.id, w)) continue;
        int most = 0;
        for (size_t slot = 0; slot < sizeof w.carry.classMask; ++slot)
            if (w.carry.classMask[slot] & static_cast<uint8_t>(infantry.carriedBy))
                most = std::max(most, static_cast<int>(w.carry.capacity[slot]));
        if (most >= 1 && most < capacity) carrier = record.id, capacity = most;
    }
    ASSERT_NE(kNone, carrier) << "no ground carrier takes infantry";
    for (int members : {capacity, capacity + 1}) {
        if (members > kMostMembers) continue;
        SCOPED_TRACE(members);
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int transport = AddTroop(0, carrier, 6, 8, 1);
        Give(transport, kTaskLanding, QMRCThinkTask::HexWord(HexPos{14, 8}));
        const int troop = AddTroop(0, kInfantry, 5, 8, members);
        RunKind(kKindBoard, troop);
        EXPECT_EQ(members <= capacity, Task(troop).kind == kTaskBoardTransport);
        EXPECT_EQ(members <= capacity, Aboard(troop, transport));
    }
}

// A paratrooper takes any faster empty transport without a landing hex along, a ship too,
// and aboard any transport it turns the transport's trip into a drop.
TEST_F(CarryActions, ParatroopersBoardFasterTransportsAndMakeTheirTripsDrops) {
    struct Case {
        const char* name;
        int transportWeapon;
        int landKind;          // of the building under the transport; kNone: open land
        bool boards;
        int tripAfterLoading;  // the transport's task once a paratrooper is aboard; kNone: not asked
    };
    const Case cases[] = {
        {"transport aircraft", kAirTransport, LandKindAirport, true, kTaskDropNearBuilding},
        {"personnel carrier", kPersonnelCarrier, kNone, true, kNone},
        {"transport ship", kTransportShip, LandKindPort, true, kTaskDropNearBuilding},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int land = c.landKind == kNone ? kNone : FindLandOfKind(c.landKind);
        if (c.landKind != kNone) {
            ASSERT_GE(land, 0);
            AddBuilding(6, 8, 0, land);
        }
        const int transport = AddTroop(0, c.transportWeapon, 6, 8, 1);
        const int troop = AddTroop(0, kInfantry, 5, 8, 10);
        RunKind(kKindBoard, troop);
        EXPECT_EQ(c.boards, Aboard(troop, transport));
        if (c.tripAfterLoading == kNone) continue;

        // Put aboard by other means, the paratrooper makes the trip a drop.
        ASSERT_NO_FATAL_FAILURE(Restart());
        AddBuilding(6, 8, 0, land);
        const int carrier = AddTroop(0, c.transportWeapon, 6, 8, 1);
        const int passenger = AddTroop(0, kInfantry, 6, 8, 10);
        ASSERT_NO_FATAL_FAILURE(PutAboard(passenger, carrier));
        RunKind(kKindCarry, carrier);
        EXPECT_EQ(c.tripAfterLoading, Task(carrier).kind);
    }
}

TEST_F(CarryActions, TransportChoosesAFarAirfieldInARegionWithBuildingsToWin) {
    for (bool farAirfield : {true, false}) {
        SCOPED_TRACE(farAirfield ? "own airfield far away" : "own airfields near home only");
        ASSERT_NO_FATAL_FAILURE(Restart());
        ASSERT_GE(Airport(), 0);
        AddBuilding(1, 8, 0, Airport());
        AddBuilding(farAirfield ? 13 : 4, 8, 0, Airport());
        AddBuilding(10, 2, -1, FindLandOfKind(LandKindSmallCity));
        const int transport = AddTroop(0, kAirTransport, 1, 8, 1);
        RunKind(kKindLanding, transport);
        if (farAirfield) {
            EXPECT_EQ(kTaskLanding, Task(transport).kind);
            EXPECT_EQ(QMRCThinkTask::HexWord(HexPos{13, 8}), Task(transport).key);
        } else {
            EXPECT_EQ(0, Task(transport).kind);
        }
        EXPECT_EQ((HexPos{1, 8}), At(transport));  // it waits for its troops
    }
}

// The transport flies its passenger to the landing hex and stays there while the passenger
// gets off; once empty it gives the landing up.
TEST_F(CarryActions, TransportCarriesItsPassengerAndStaysWhileItGetsOff) {
    ASSERT_GE(Airport(), 0);
    AddBuilding(2, 8, 0, Airport());
    AddBuilding(10, 8, 0, Airport());
    const int transport = AddTroop(0, kAirTransport, 2, 8, 1);
    Give(transport, kTaskLanding, QMRCThinkTask::HexWord(HexPos{10, 8}));
    const int infantry = AddTroop(0, kInfantry, 2, 8, 10);
    ASSERT_NO_FATAL_FAILURE(PutAboard(infantry, transport));
    Give(infantry, kTaskBoardTransport, transport, QMRCThinkTask::HexWord(HexPos{2, 8}));

    RunKind(kKindBoard, infantry);  // the trip has not begun: it rides on
    EXPECT_EQ(kTaskBoardTransport, Task(infantry).kind);
    EXPECT_TRUE(Aboard(infantry, transport));

    RunKind(kKindCarry, transport);
    EXPECT_EQ((HexPos{10, 8}), At(transport));
    EXPECT_EQ(kTaskArrived, Task(transport).kind);
    EXPECT_TRUE(Aboard(infantry, transport));

    state->GetTroop(0, transport)->flags &= ~TroopRecord::kActed;
    state->GetTroop(0, infantry)->flags &= ~TroopRecord::kActed;
    RunKind(kKindBoard, infantry);  // arrived: its task ends and the row's next kinds take it off
    EXPECT_EQ(0, Task(infantry).kind);
    EXPECT_FALSE(Acted(infantry));

    RunKind(kKindReturn, transport);  // still carrying: it stays
    EXPECT_TRUE(Acted(transport));
    EXPECT_EQ(kTaskArrived, Task(transport).kind);
    EXPECT_EQ((HexPos{10, 8}), At(transport));
}

// At its landing hex a transport stays while it carries troops; once they are off it gives
// the landing up and flies back to one of the own bases that can take it.
TEST_F(CarryActions, ArrivedTransportStaysWhileLoadedAndLeavesWhenEmpty) {
    struct Case {
        const char* name;
        bool loaded;
        int task;       // afterwards
        bool leaves;
    };
    const Case cases[] = {
        {"still carrying troops", true, kTaskArrived, false},
        {"its troops are off", false, kTaskReturnToBase, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        ASSERT_GE(Airport(), 0);
        AddBuilding(2, 8, 0, Airport());
        AddBuilding(4, 8, 0, Airport());
        AddBuilding(10, 8, 0, Airport());
        const int transport = AddTroop(0, kAirTransport, 10, 8, 1);
        Give(transport, kTaskArrived);
        if (c.loaded) {
            const int infantry = AddTroop(0, kInfantry, 10, 8, 10);
            ASSERT_NO_FATAL_FAILURE(PutAboard(infantry, transport));
        }
        RunKind(kKindReturn, transport);
        EXPECT_EQ(c.task, Task(transport).kind);
        EXPECT_TRUE(Acted(transport));
        EXPECT_EQ(c.leaves, !(At(transport) == HexPos{10, 8}));
    }
}

TEST_F(CarryActions, TransportWaitsForAPassengerStillOnItsWay) {
    ASSERT_GE(Airport(), 0);
    AddBuilding(2, 8, 0, Airport());
    AddBuilding(10, 8, 0, Airport());
    const int transport = AddTroop(0, kAirTransport, 2, 8, 1);
    Give(transport, kTaskLanding, QMRCThinkTask::HexWord(HexPos{10, 8}));
    const int aboard = AddTroop(0, kInfantry, 2, 8, 10);
    ASSERT_NO_FATAL_FAILURE(PutAboard(aboard, transport));
    Give(aboard, kTaskBoardTransport, transport, QMRCThinkTask::HexWord(HexPos{2, 8}));
    const int coming = AddTroop(0, kInfantry, 2, 12, 10);
    Give(coming, kTaskBoardTransport, transport, QMRCThinkTask::HexWord(HexPos{2, 8}));
    RunKind(kKindCarry, transport);
    EXPECT_EQ((HexPos{2, 8}), At(transport));
    EXPECT_EQ(kTaskLanding, Task(transport).kind);
}

}  // namespace
