// Advances: a ground troop holding an enemy's victory point stays on it, and a troop aboard
// advances off its carrier or gets off one that runs short of fuel (a paratrooper jumps from a
// high flyer).
#include <gtest/gtest.h>

#include <cstring>

#include "action_fixture.h"
#include "gamedata/LandRecord.h"

namespace {

const int kInfantry = 371, kPersonnelCarrier = 211, kTank = 191;
const int kAirTransport = 101, kTransportHelicopter = 141, kTransportShip = 521;
const int kKindAdvance = 12;

class AdvanceActions : public AiActionTest {
protected:
    void AddObjectiveLabel(int column, int row) {
        MapLabelRecord label = {};
        std::strcpy(label.text, "goal");
        label.column = static_cast<uint8_t>(column);
        label.row = static_cast<uint8_t>(row);
        label.objective = 1;
        const int slot = state->mapContents.planes.AddMapLabel(label);
        state->mapContents.planes.Occupancy(column, row)->label = static_cast<uint16_t>(slot + 1);
    }
    // Both countries' capitals, with the headquarters hexes a game keeps for them.
    void AddCapitals(HexPos own, HexPos enemy) {
        const HexPos at[2] = {own, enemy};
        for (int country = 0; country < 2; ++country) {
            AddBuilding(at[country].column, at[country].row, country, FindLandOfKind(LandKindCapital));
            state->GetCountry(country).hqColumn = static_cast<uint16_t>(at[country].column);
            state->GetCountry(country).hqRow = static_cast<uint16_t>(at[country].row);
        }
    }
};

// Holding the victory point comes before an enemy building within reach (the capital).
TEST_F(AdvanceActions, GroundTroopHoldsAVictoryPointItsSideHasNot) {
    for (bool label : {true, false}) {
        SCOPED_TRACE(label ? "victory point" : "plain city");
        ASSERT_NO_FATAL_FAILURE(Restart());
        AddCapitals(HexPos{1, 1}, HexPos{9, 8});
        AddBuilding(4, 8, -1, FindLandOfKind(LandKindSmallCity));
        if (label) AddObjectiveLabel(4, 8);
        const int tank = AddTroop(0, kTank, 4, 8, 10);
        RunKind(kKindAdvance, tank);
        EXPECT_EQ(label, At(tank) == (HexPos{4, 8}));
        EXPECT_TRUE(state->GetTroop(0, tank)->HasFlag(TroopRecord::kActed));
    }
}

// On the way to the enemy's capital a troop takes a hex near its route only when it lies
// nearer the capital than the troop's own; otherwise (here no hex is nearer: the headquarters
// hex the enemy's record keeps is the one the troop stands on) the troop holds where it is.
TEST_F(AdvanceActions, TroopHoldsWhenNoHexOnItsRouteIsNearerTheEnemysCapital) {
    AddBuilding(14, 8, 1, FindLandOfKind(LandKindCapital));
    state->GetCountry(1).hqColumn = 4;
    state->GetCountry(1).hqRow = 8;
    const int tank = AddTroop(0, kTank, 4, 8, 10);
    RunKind(kKindAdvance, tank);
    EXPECT_EQ((HexPos{4, 8}), At(tank));
    EXPECT_TRUE(state->GetTroop(0, tank)->HasFlag(TroopRecord::kActed));
}

// A troop aboard plans its advance like one on the map and gets off toward it where it can
// (here toward the enemy's capital), whatever its carrier's fuel; a vehicle cannot get off a
// high flyer at all.
TEST_F(AdvanceActions, TroopAboardAdvancesOffItsAircraftWhereItCan) {
    struct Case {
        const char* name;
        int carrier;
        int passenger;
        bool shortOfFuel;
        bool leaves;
    };
    const Case cases[] = {
        {"paratrooper, high flyer short of fuel", kAirTransport, kInfantry, true, true},
        {"paratrooper, high flyer with fuel to spare", kAirTransport, kInfantry, false, true},
        {"vehicle, high flyer short of fuel", kAirTransport, kPersonnelCarrier, true, false},
        {"vehicle, high flyer with fuel to spare", kAirTransport, kPersonnelCarrier, false, false},
        {"infantry, helicopter short of fuel", kTransportHelicopter, kInfantry, true, true},
        {"infantry, helicopter with fuel to spare", kTransportHelicopter, kInfantry, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int carrier = AddTroop(0, c.carrier, 8, 8, 1);
        const WeaponRecord* w = state->FindWeapon(c.carrier);
        TroopRecord* carrierRecord = state->GetTroop(0, carrier);
        const int move = w->modes[carrierRecord->weaponMode].move;
        carrierRecord->fuel = static_cast<uint16_t>(c.shortOfFuel ? 2 * move : 2 * move + 1);
        const int passenger = AddTroop(0, c.passenger, 8, 8, 10);
        ASSERT_NO_FATAL_FAILURE(PutAboard(passenger, carrier));
        RunKind(kKindAdvance, passenger);
        EXPECT_EQ(!c.leaves, state->GetTroop(0, passenger)->HasFlag(TroopRecord::kCarried));
    }
}

// A ground troop left aboard a vehicle or ship where it was set down (the transport has fuel
// to spare) gets off and advances like any troop on foot: the tank to the enemy's capital;
// the infantry, whose way from the carrier reaches no hex nearer the capital within its move,
// holds on the carrier's hex.
TEST_F(AdvanceActions, GroundTroopAboardAdvancesOffItsCarrier) {
    struct Case {
        const char* name;
        int carrier;
        int passenger;
        int landKind;  // of the own building under the carrier; -1: open land
        HexPos ends;
    };
    const Case cases[] = {
        {"infantry, personnel carrier", kPersonnelCarrier, kInfantry, -1, {8, 8}},
        {"tank, transport ship in a harbour", kTransportShip, kTank, LandKindPort, {10, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        AddCapitals(HexPos{1, 1}, HexPos{10, 8});
        if (c.landKind >= 0) AddBuilding(8, 8, 0, FindLandOfKind(c.landKind));
        const int carrier = AddTroop(0, c.carrier, 8, 8, 1);
        const int passenger = AddTroop(0, c.passenger, 8, 8, 10);
        ASSERT_NO_FATAL_FAILURE(PutAboard(passenger, carrier));
        RunKind(kKindAdvance, passenger);
        EXPECT_FALSE(state->GetTroop(0, passenger)->HasFlag(TroopRecord::kCarried));
        EXPECT_EQ(c.ends, At(passenger));
        EXPECT_TRUE(state->GetTroop(0, passenger)->HasFlag(TroopRecord::kActed));
    }
}

}  // namespace
