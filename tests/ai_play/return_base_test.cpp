// An aircraft's way back to fuel: what its fuel range offers (a building that refuels it, a
// carrier with stores, a supplier), and whether a move leaves it fuel enough to get there,
// its home carrier or home building first.
#include <gtest/gtest.h>

#include "action_fixture.h"

namespace {

const int kHelicopter = 131;      // low flyer; vehicles and carriers refuel it
const int kSupplyShip = 531;      // carries helicopters of 2 members, has stores
const int kSupplyVehicle = 361;   // refuels helicopters, has stores
const int kAirport = 35;

class ReturnProbe : public QMRCThinkProcAction {
public:
    using QMRCThinkProcAction::QMRCThinkProcAction;
    bool CanReturn(int column, int row, int fuelLeft) { return CanReturnToBase(column, row, fuelLeft); }
};

class ReturnBase : public AiActionTest {
protected:
    void EmptyStores(int troop) {
        TroopRecord* t = state->GetTroop(0, troop);
        for (int a = 0; a < kArmamentSlots; ++a) t->ammo[a] = 0;
    }
    // Helicopters aboard the ship until it has no room for one more.
    void Fill(int ship) {
        const WeaponRecord* w = state->FindWeapon(kHelicopter);
        const TroopRecord* s = state->GetTroop(0, ship);
        for (int n = 0; host->Context().troopRules.HasFreeCargoSpace(0, ship, w->carriedBy, 2); ++n) {
            ASSERT_LT(n, 20) << "the ship never fills";
            const int h = AddTroop(0, kHelicopter, s->column, s->row, 2);
            ASSERT_NO_FATAL_FAILURE(PutAboard(h, ship));
        }
    }
    int State(int troop) {
        map->Update(0);
        QMRCThinkRanges ranges(*context, 0, troop);
        return QMRCThinkProcAction::ComputeReturnBaseState(*world, 0, troop, ranges);
    }
};

TEST_F(ReturnBase, TheStateNamesTheWayToFuelWithinReach) {
    struct Case {
        const char* name;
        int airportOwner;  // -1 none
        int supporter;     // 0 none
        bool stocked;
        int state;
    };
    const Case cases[] = {
        {"nothing in reach", -1, 0, false, 0},
        {"an own airport", 0, 0, false, 1},
        {"an enemy airport", 1, 0, false, 0},
        {"a carrier with stores", -1, kSupplyShip, true, 2},
        {"a carrier without stores", -1, kSupplyShip, false, 0},
        {"a supply vehicle", -1, kSupplyVehicle, true, 3},
        {"a supply vehicle without stores", -1, kSupplyVehicle, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        if (c.airportOwner >= 0) AddBuilding(8, 8, c.airportOwner, kAirport);
        if (c.supporter) {
            const int s = AddStocked(0, c.supporter, 8, 4);
            if (!c.stocked) EmptyStores(s);
        }
        const int helicopter = AddTroop(0, kHelicopter, 4, 6, 2);
        EXPECT_EQ(c.state, State(helicopter));
    }
}

TEST_F(ReturnBase, AMoveKeepsFuelToReachItsBase) {
    struct Case {
        const char* name;
        int state;
        bool airport, ship, vehicle;
        int homeCarrier;  // 0 none, 1 the ship, 2 a far ship
        bool homeAirport;
        int fuelLeft;
        bool returns;
    };
    // The helicopter (a hex costs it 1) stands at (4,6) and asks about a move to (4,6) itself;
    // the airport and the supporters stand 4 hexes east, a far ship 10 hexes east. A ship's
    // half move is 4, a supply vehicle's 6.
    const Case cases[] = {
        {"state 0 always returns", 0, false, false, false, 0, false, 0, true},
        {"state 1, airport within the fuel", 1, true, false, false, 0, false, 30, true},
        {"state 1, airport beyond the fuel", 1, true, false, false, 0, false, 2, false},
        {"state 1, only a supply vehicle", 1, false, false, true, 0, false, 30, false},
        {"state 2, only an airport", 2, true, false, false, 0, false, 30, false},
        {"state 2, a carrier and half its move to spare", 2, false, true, false, 0, false, 60, true},
        {"state 2, a carrier without half its move to spare", 2, false, true, false, 0, false, 7, false},
        {"state 3, a supply vehicle", 3, false, false, true, 0, false, 60, true},
        {"home carrier within reach", 2, false, true, false, 1, false, 60, true},
        {"home carrier beyond reach, another carrier near", 2, false, true, false, 2, false, 12, false},
        {"home airport within the fuel", 2, true, false, false, 0, true, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        int airport = -1, ship = -1, farShip = -1;
        if (c.airport) airport = AddBuilding(8, 6, 0, kAirport);
        if (c.ship) ship = AddStocked(0, kSupplyShip, 8, 6);
        if (c.vehicle) AddStocked(0, kSupplyVehicle, 8, 6);
        if (c.homeCarrier == 2) farShip = AddStocked(0, kSupplyShip, 14, 6);
        const int helicopter = AddTroop(0, kHelicopter, 4, 6, 2);
        TroopRecord* h = state->GetTroop(0, helicopter);
        if (c.homeCarrier) {
            h->leftFromKind = 1;
            h->leftFromIndex = static_cast<uint16_t>(c.homeCarrier == 1 ? ship : farShip);
        } else if (c.homeAirport) {
            h->leftFromKind = 2;
            h->leftFromIndex = static_cast<uint16_t>(airport);
        }
        map->Update(0);
        QMRCThinkRanges ranges(*context, 0, helicopter);
        context->returnBaseState = c.state;
        ReturnProbe probe(*context, 0, helicopter, 2);
        probe.SetRanges(&ranges);
        EXPECT_EQ(c.returns, probe.CanReturn(4, 6, c.fuelLeft));
    }
}

// A carrier with no room left is no way back: the aircraft could not land on it, and kind 6
// would find no carrier to fly to while the state promised one. One that already carries the
// aircraft still is.
TEST_F(ReturnBase, AFullCarrierIsNoWayBack) {
    struct Case {
        const char* name;
        bool vehicle;  // a supply vehicle in reach too
        bool aboard;   // the helicopter is one of the ship's passengers
        int state;
    };
    const Case cases[] = {
        {"a full carrier alone", false, false, 0},
        {"a full carrier and a supply vehicle", true, false, 3},
        {"aboard the full carrier", false, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int ship = AddStocked(0, kSupplyShip, 8, 4);
        int helicopter = -1;
        if (c.aboard) {
            helicopter = AddTroop(0, kHelicopter, 8, 4, 2);
            ASSERT_NO_FATAL_FAILURE(PutAboard(helicopter, ship));
        }
        ASSERT_NO_FATAL_FAILURE(Fill(ship));
        if (c.vehicle) AddStocked(0, kSupplyVehicle, 8, 8);
        if (!c.aboard) helicopter = AddTroop(0, kHelicopter, 4, 6, 2);
        EXPECT_EQ(c.state, State(helicopter));
    }
    // Fuel safety: neither a full home carrier nor another full carrier takes it back.
    for (bool home : {true, false}) {
        SCOPED_TRACE(home ? "full home carrier" : "full carrier near");
        ASSERT_NO_FATAL_FAILURE(Restart());
        const int ship = AddStocked(0, kSupplyShip, 8, 6);
        ASSERT_NO_FATAL_FAILURE(Fill(ship));
        const int helicopter = AddTroop(0, kHelicopter, 4, 6, 2);
        if (home) {
            TroopRecord* h = state->GetTroop(0, helicopter);
            h->leftFromKind = 1;
            h->leftFromIndex = static_cast<uint16_t>(ship);
        }
        map->Update(0);
        QMRCThinkRanges ranges(*context, 0, helicopter);
        context->returnBaseState = 2;
        ReturnProbe probe(*context, 0, helicopter, 2);
        probe.SetRanges(&ranges);
        EXPECT_FALSE(probe.CanReturn(4, 6, 60));
    }
}

}  // namespace

namespace {

// Under the carry-size rule a carrier worn below the aircraft's size cannot take it aboard,
// however much room it has: it is no way back then, as kind 6 would not fly to it either.
TEST_F(ReturnBase, ACarrierWornBelowTheAircraftsSizeIsNoWayBackUnderTheSizeRule) {
    const int kRuleCarrySize = 27;
    for (bool sizeRule : {false, true}) {
        SCOPED_TRACE(sizeRule ? "size rule on" : "size rule off");
        ASSERT_NO_FATAL_FAILURE(Restart());
        SetRule(kRuleCarrySize, sizeRule ? 1 : 0);
        const int ship = AddStocked(0, kSupplyShip, 8, 6);
        TroopRecord* s = state->GetTroop(0, ship);
        s->members[0] = 1;  // all but sunk
        const int helicopter = AddTroop(0, kHelicopter, 4, 6, 2);
        const QMRCTroopRules& rulesOf = host->Context().troopRules;
        ASSERT_LT(rulesOf.GetCarrySize(0, ship), rulesOf.GetCarrySize(0, helicopter));
        const WeaponRecord* w = state->FindWeapon(kHelicopter);
        ASSERT_TRUE(rulesOf.HasFreeCargoSpace(0, ship, w->carriedBy, 2));
        EXPECT_EQ(sizeRule ? 0 : 2, State(helicopter));

        context->returnBaseState = 2;
        QMRCThinkRanges ranges(*context, 0, helicopter);
        ReturnProbe probe(*context, 0, helicopter, 2);
        probe.SetRanges(&ranges);
        EXPECT_EQ(!sizeRule, probe.CanReturn(4, 6, 60));
    }
}

}  // namespace
