// Troops leaving or taking their place on the real game state: an eliminated country's
// carriers take the civilians aboard with them, a finished troop leaves its pending slot,
// and civilians delivered at their goal count for the countries that share their goal.
#include <gtest/gtest.h>

#include <memory>

#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/victory/QMRCGameStateVictoryHost.h"
#include "game/rules/victory/QMRCVictory.h"
#include "playable_game_fixture.h"

namespace {

const int kInfantry = 371;  // bundled ground weapon
const int kMapSize = 8;
const int kGround = 3;      // altitude layer

class TroopsLeavingPlay : public PlayableGameTest {
protected:
    void SetUp() override {
        PlayableGameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakePlainMap(kMapSize, kMapSize));
        for (int c = 0; c < 2; ++c) {
            CountryRecord& country = state->GetCountry(c);
            country.player = PlayerUser;
            country.inGame = 1;
            country.troopLimit = 100;
            country.allianceMask = static_cast<uint8_t>(1 << c);
        }
        MakeStarter();
    }

    TroopRecord& T(int side, int index) { return *state->GetTroop(side, index); }

    int AddTroop(int side, int column, int row, int members = 5, bool onHex = true) {
        const int index = state->mapContents.troops.AddTroop(side, MakeTroop(kInfantry, column, row, members));
        if (onHex) Occupancy().SetHexTroop(column, row, kGround, side + 1, index);
        return index;
    }

    // Puts the troop aboard the carrier by hand: the carrier's weapon need not carry it.
    void PutAboard(int side, int index, int carrierSide, int carrier) {
        T(carrierSide, carrier).PutCargo(index, side == CivilianSide && carrierSide != CivilianSide);
        T(side, index).flags |= TroopRecord::kCarried;
        T(side, index).carrierSide = static_cast<uint8_t>(carrierSide + 1);
        T(side, index).carrierRef = static_cast<uint16_t>(carrier + 1);
    }


    QMRCHexOccupancy& Occupancy() { return starter->Host().Context().occupancy; }

    // A building of the land kind owned by the country, standing on its own map cell.
    BuildingRecord& AddBuilding(int landKind, int owner, int column, int row) {
        BuildingRecord b = {};
        b.landType = static_cast<uint8_t>(FindLandOfKind(landKind));
        b.owner = static_cast<uint8_t>(owner + 1);
        b.column = static_cast<uint8_t>(column);
        b.row = static_cast<uint8_t>(row);
        state->mapContents.planes.Cell(column, row)->landType = b.landType;
        state->mapContents.buildings.push_back(b);
        return state->mapContents.buildings.back();
    }

    int AddStoredTroop(BuildingRecord& building, int side, int members) {
        const int index = AddTroop(side, building.column, building.row, members, false);
        T(side, index).flags |= TroopRecord::kStored;
        for (BuildingRecord::StorageSlot& slot : building.storage)
            if (slot.side == 0) {
                slot.side = static_cast<uint16_t>(side + 1);
                slot.index = static_cast<uint16_t>(index);
                break;
            }
        return index;
    }

    int CountDestroyed(int country) {
        int n = 0;
        for (int e = 0; e < QMRCTroopTables::kDestroyedSlots; ++e) {
            const DestroyedTroopRecord* d = state->mapContents.troops.GetDestroyedTroop(country, e);
            n += d && !d->IsFree();
        }
        return n;
    }
};

// Country 1 is eliminated while its carriers hold civilians, directly and inside a civilian
// carrier; a civilian carrier of its own stays untouched.
TEST_F(TroopsLeavingPlay, AnEliminatedCountryTakesTheCiviliansAboardItsCarriersWithIt) {
    const int carrier = AddTroop(1, 2, 2);
    const int rider = AddTroop(CivilianSide, 2, 2, 5, false);
    const int bus = AddTroop(CivilianSide, 2, 2, 5, false);
    const int busRider = AddTroop(CivilianSide, 2, 2, 5, false);
    const int freeCivilian = AddTroop(CivilianSide, 5, 5);
    const int freeRider = AddTroop(CivilianSide, 5, 5, 5, false);
    PutAboard(CivilianSide, busRider, CivilianSide, bus);
    PutAboard(CivilianSide, rider, 1, carrier);
    PutAboard(CivilianSide, bus, 1, carrier);
    PutAboard(CivilianSide, freeRider, CivilianSide, freeCivilian);
    const int survivor = AddTroop(0, 3, 3);
    QMRCTurnState turn;
    QMRCGameStateVictoryHost host(*state, turn);

    host.EliminateCountry(1);

    EXPECT_EQ(2, state->GetCountry(1).inGame);
    EXPECT_EQ(0, state->mapContents.troops.GetUsedCount(1));
    for (int civilian : {rider, bus, busRider}) {
        EXPECT_TRUE(T(CivilianSide, civilian).IsEmpty()) << civilian;
        EXPECT_FALSE(T(CivilianSide, civilian).HasFlag(TroopRecord::kCarried)) << civilian;
    }
    EXPECT_FALSE(Occupancy().HasHexTroop(2, 2, kGround));
    // Nothing else is touched: the free civilian carrier and its cargo, country 0's troop.
    EXPECT_TRUE(T(CivilianSide, freeCivilian).HasFlag(TroopRecord::kCarries));
    EXPECT_TRUE(T(CivilianSide, freeRider).HasFlag(TroopRecord::kCarried));
    EXPECT_EQ(freeCivilian + 1, T(CivilianSide, freeRider).carrierRef);
    EXPECT_TRUE(T(0, survivor).IsOnMap());
}

// Country 1 loses its capital during country 0's action. Whatever is stored in its
// buildings or waits on the capital's pending slot is destroyed and counted as lost, of
// whatever side; its troops out in the field are only taken off the map.
TEST_F(TroopsLeavingPlay, TroopsInALostCountrysBuildingsAreCountedAsLosses) {
    QMRCGameStateThreadHost& host = starter->Host();
    host.Turn().turn = 3;
    host.Turn().phase = PhaseAction;
    host.Turn().currentCountry = 0;
    const int own = AddTroop(0, 1, 1);
    BuildingRecord& capital = AddBuilding(LandKindCapital, 1, 6, 6);
    capital.destroyed = 1;
    const int guest = AddStoredTroop(capital, 0, 5);
    T(0, guest).condition = 0x01;  // counts for a destruction goal
    AddStoredTroop(capital, 1, 4);
    const int waiting = AddTroop(1, 6, 6, 3, false);
    T(1, waiting).flags |= TroopRecord::kProducing;
    T(1, waiting).condition = TroopRecord::kConditionTransport;
    HexOccupancyRecord* hex = state->mapContents.planes.Occupancy(6, 6);
    hex->pendingSide[kGround] = 2;
    hex->pendingIndex[kGround] = static_cast<uint16_t>(waiting);
    BuildingRecord& town = AddBuilding(LandKindSmallCity, 1, 3, 3);
    AddStoredTroop(town, 1, 2);
    AddTroop(1, 2, 2, 5);  // in the field
    state->capitalCountryMask = 0x02;
    QMRCGameCommands& commands = host.Commands();
    commands.State().changeFlags = ChangeBuildingOwner;

    commands.Host().CheckVictory(0);

    ASSERT_EQ(ResultCapitalLost, state->GetCountry(1).result);
    EXPECT_EQ(2, state->GetCountry(1).inGame);
    // Stored and pending troops count; the one in the field does not.
    EXPECT_EQ(5, state->GetCountry(0).membersLost);
    EXPECT_EQ(4 + 3 + 2, state->GetCountry(1).membersLost);
    EXPECT_EQ(1, CountDestroyed(0));
    EXPECT_EQ(3, CountDestroyed(1));
    EXPECT_EQ(3, commands.State().lostTransport[1]);
    EXPECT_EQ(0, commands.State().lostTransport[0]);
    const int lossFlags = kChangeConditionTroopLost | kChangeTroopsLost;
    EXPECT_EQ(lossFlags, commands.State().changeFlags & lossFlags);
    for (const BuildingRecord& b : state->mapContents.buildings)
        for (const BuildingRecord::StorageSlot& slot : b.storage) EXPECT_EQ(0, slot.side);
    EXPECT_EQ(0, hex->pendingSide[kGround]);
    EXPECT_TRUE(T(0, guest).IsEmpty());
    EXPECT_TRUE(T(0, own).IsOnMap());
}

// No carrier of another side can name an eliminated country's troop: every one of its
// cargo entries is of its own side or the civilians'.
TEST_F(TroopsLeavingPlay, CarriersOfOtherSidesKeepTheirOwnCargo) {
    const int carrier = AddTroop(0, 2, 2);
    const int own = AddTroop(0, 2, 2, 5, false);
    const int civilian = AddTroop(CivilianSide, 2, 2, 5, false);
    AddTroop(1, 4, 4);
    PutAboard(0, own, 0, carrier);
    PutAboard(CivilianSide, civilian, 0, carrier);
    QMRCTurnState turn;
    QMRCGameStateVictoryHost(*state, turn).EliminateCountry(1);

    EXPECT_TRUE(T(0, carrier).HasFlag(TroopRecord::kCarries));
    EXPECT_TRUE(T(0, own).IsOnMap());
    EXPECT_TRUE(T(CivilianSide, civilian).IsOnMap());
    EXPECT_TRUE(state->mapContents.troops.IsAboard(0, carrier, CivilianSide, civilian));
}

// A troop finished in production moves from the pending slot of its layer into the stack
// slot; a troop still there keeps it waiting in its pending slot.
TEST_F(TroopsLeavingPlay, AFinishedTroopLeavesItsPendingSlotForItsStackSlot) {
    for (bool slotTaken : {false, true}) {
        if (slotTaken) Restart();
        state->activeRules.Set(RuleSwitchId::ProductionCount, 1);
        const int made = AddTroop(0, 3, 3, 5, false);
        T(0, made).flags |= TroopRecord::kProducing;
        Occupancy().SetHexTroopOrPending(3, 3, kGround, 1, made);
        ASSERT_TRUE(Occupancy().HasHexPendingTroop(3, 3, kGround));
        if (slotTaken) AddTroop(1, 3, 3);

        const bool placed = starter->Host().PlaceFinishedTroop(0, made);

        EXPECT_EQ(!slotTaken, placed) << slotTaken;
        EXPECT_EQ(!slotTaken, Occupancy().SlotHoldsTroop(3, 3, kGround, 0, made)) << slotTaken;
        EXPECT_EQ(slotTaken, Occupancy().HasHexPendingTroop(3, 3, kGround)) << slotTaken;
    }
}

// Civilians aboard country 0's troop reach their goal with it; their members count for the
// countries that share the civilians' goal.
TEST_F(TroopsLeavingPlay, DeliveredCiviliansCountForTheSharedTransportGoal) {
    const int carrier = AddTroop(0, 4, 3);
    const int civilian = AddTroop(CivilianSide, 4, 3, 3);
    PutAboard(CivilianSide, civilian, 0, carrier);
    T(CivilianSide, civilian).condition = TroopRecord::kConditionTransport;
    T(CivilianSide, civilian).goalColumn = 5;
    T(CivilianSide, civilian).goalRow = 3;
    CountryRecord& country = state->GetCountry(0);
    country.transportPercent = 100;
    country.conditionFlags = 0x03;  // shares the civilians' goal; conditions in force
    state->goalMemberCount[CivilianSide] = 3;
    QMRCGameStateThreadHost& host = starter->Host();
    host.Turn().turn = 1;
    host.Turn().phase = PhaseAction;
    host.Turn().currentCountry = 0;
    host.Turn().viewingCountry = 0;
    host.PrepareCountryTurn(0);
    QMRCGameCommands& commands = host.Commands();
    QMRCTurnState turn;
    QMRCGameStateVictoryHost victory(*state, turn);
    EXPECT_FALSE(victory.IsVictoryConditionMet(0));
    commands.Selection().SelectTroop(0, carrier, false);

    commands.Selection().ExecuteAlongWaypoints(commands.Move(), HexPos{5, 3}, kCommandNone, CommandTarget::None(), false);

    ASSERT_EQ(5, T(0, carrier).column);
    ASSERT_TRUE(T(CivilianSide, civilian).IsEmpty());  // delivered
    EXPECT_EQ(3, state->sideCounters[0][CivilianSide]);
    EXPECT_EQ(0, country.removedMembers);  // civilians are no country's delivery
    EXPECT_TRUE(victory.IsVictoryConditionMet(0));
}

}  // namespace
