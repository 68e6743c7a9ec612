#include <gtest/gtest.h>

#include "command_world.h"

namespace {

class TroopRemoval : public ::testing::Test {
protected:
    // Puts (side, index) aboard the carrier of `carrierSide`.
    void Load(int carrierSide, int carrier, int side, int index) {
        w->T(carrierSide, carrier).PutCargo(index, side == 8 && carrierSide != 8);
        TroopRecord& t = w->T(side, index);
        t.flags |= TroopRecord::kCarried;
        t.carrierSide = static_cast<uint8_t>(carrierSide + 1);
        t.carrierRef = static_cast<uint16_t>(carrier + 1);
    }
    int AddBuilding(int column, int row, int landType, int owner) {
        BuildingRecord b;
        std::memset(&b, 0, sizeof(b));
        b.landType = static_cast<uint8_t>(landType);
        b.owner = static_cast<uint8_t>(owner + 1);
        b.column = column;
        b.row = row;
        w->map.buildings.push_back(b);
        w->map.planes.Occupancy(column, row)->building = static_cast<uint16_t>(w->map.buildings.size());
        return static_cast<int>(w->map.buildings.size()) - 1;
    }
    void Store(int building, int slot, int side, int index) {
        w->map.buildings[building].storage[slot].side = static_cast<uint16_t>(side + 1);
        w->map.buildings[building].storage[slot].index = static_cast<uint16_t>(index);
        w->T(side, index).flags |= TroopRecord::kStored;
    }
    std::unique_ptr<CommandWorld> w = MakeWorld();
};

TEST_F(TroopRemoval, DestroyingACarrierDestroysItsCargoFirst) {
    const int truck = w->Add(0, kTruck, 2, 2);
    const int a = w->Add(0, kInfantry, 2, 2, 4);
    const int b = w->Add(0, kInfantry, 2, 2, 6);
    const int civilian = w->Add(8, kInfantry, 2, 2, 3);
    Load(0, truck, 0, a);
    Load(0, truck, 0, b);
    Load(0, truck, 8, civilian);
    w->removal.DestroyTroop(0, truck);
    for (int i : {truck, a, b}) EXPECT_TRUE(w->T(0, i).IsEmpty()) << i;
    EXPECT_TRUE(w->T(8, civilian).IsEmpty());
    EXPECT_EQ(kInfantry, w->map.troops.GetDestroyedTroop(0, 0)->weaponId);
    EXPECT_EQ(kInfantry, w->map.troops.GetDestroyedTroop(0, 1)->weaponId);
    EXPECT_EQ(kTruck, w->map.troops.GetDestroyedTroop(0, 2)->weaponId);
    EXPECT_EQ(0, w->map.troops.GetDestroyedTroop(0, 3)->turn);
    EXPECT_EQ(20, w->game.countries[0].membersLost);
    EXPECT_EQ(kChangeTroopsLost, w->state.changeFlags);
    EXPECT_EQ(1, w->state.battleResultsChanged);
}

TEST_F(TroopRemoval, DestroyingCiviliansMissilesAndEmptyRecordsCountsNothing) {
    const int civilian = w->Add(8, kInfantry, 1, 1);
    const int missile = w->Add(103, kMissile, 1, 2, 1, 50);
    struct Case {
        int side, index;
    };
    for (const Case& c : {Case{8, civilian}, Case{103, missile}, Case{0, 500}}) {
        w->removal.DestroyTroop(c.side, c.index);
        EXPECT_TRUE(w->T(c.side, c.index).IsEmpty()) << c.side;
    }
    EXPECT_EQ(0, w->state.changeFlags);
    EXPECT_EQ(0, w->state.battleResultsChanged);
    EXPECT_EQ(0, w->map.troops.GetDestroyedTroop(3, 0)->turn);
}

TEST_F(TroopRemoval, ConditionAndTransportTroopsFeedTheirRegisters) {
    struct Case {
        uint8_t condition;
        uint8_t flags;
        int lostTransport;
    };
    const Case cases[] = {
        {0x00, kChangeTroopsLost, 0},
        {0x01, kChangeTroopsLost | kChangeConditionTroopLost, 0},
        {0x04, kChangeTroopsLost | kChangeConditionTroopLost, 0},
        {0x02, kChangeTroopsLost, 7},
    };
    for (const Case& c : cases) {
        w = MakeWorld();
        const int t = w->Add(2, kInfantry, 3, 3, 7);
        w->T(2, t).condition = c.condition;
        w->removal.DestroyTroop(2, t);
        EXPECT_EQ(c.flags, w->state.changeFlags) << int(c.condition);
        EXPECT_EQ(c.lostTransport, w->state.lostTransport[2]) << int(c.condition);
    }
}

TEST_F(TroopRemoval, RemovingADeliveredTransportCountsItsCountrysMembers) {
    for (bool delivering : {false, true}) {
        w = MakeWorld();
        const int truck = w->Add(1, kTruck, 2, 2, 5);
        const int a = w->Add(1, kInfantry, 2, 2, 4);
        const int civilian = w->Add(8, kInfantry, 2, 2, 3);
        Load(1, truck, 1, a);
        Load(1, truck, 8, civilian);
        w->state.delivering = delivering;
        w->removal.RemoveTroop(1, truck);
        EXPECT_TRUE(w->T(1, truck).IsEmpty());
        EXPECT_TRUE(w->T(1, a).IsEmpty());
        EXPECT_TRUE(w->T(8, civilian).IsEmpty());
        EXPECT_EQ(delivering ? 9 : 0, w->game.countries[1].removedMembers);
        EXPECT_EQ(0, w->game.countries[1].membersLost);
        EXPECT_EQ(0, w->state.changeFlags);
    }
}

// Damaged data: two trucks aboard each other. Both go, and the walk ends.
TEST_F(TroopRemoval, CargoLoopsEndTheWalk) {
    for (bool destroy : {false, true}) {
        w = MakeWorld();
        const int a = w->Add(0, kTruck, 2, 2);
        const int b = w->Add(0, kTruck, 2, 2);
        Load(0, a, 0, b);
        Load(0, b, 0, a);
        if (destroy)
            w->removal.DestroyTroop(0, a);
        else
            w->removal.RemoveTroop(0, a);
        EXPECT_TRUE(w->T(0, a).IsEmpty());
        EXPECT_TRUE(w->T(0, b).IsEmpty());
    }
}

TEST_F(TroopRemoval, LeavingAlliancesEmptiesForeignStorage) {
    w->game.Ally(0, 1);
    w->game.Ally(0, 2);
    w->game.Ally(1, 2);
    w->game.civilianMask = 0x07;
    const int theirs = AddBuilding(5, 5, kPlain, 1);
    const int ours = AddBuilding(6, 6, kPlain, 0);
    const int guest = w->Add(0, kInfantry, 5, 5);
    const int host = w->Add(1, kInfantry, 5, 5);
    Store(theirs, 0, 0, guest);
    Store(theirs, 1, 1, host);
    const int own = w->Add(0, kInfantry, 6, 6);
    const int ally = w->Add(2, kInfantry, 6, 6);
    const int civilian = w->Add(8, kInfantry, 6, 6);
    Store(ours, 0, 0, own);
    Store(ours, 1, 2, ally);
    Store(ours, 2, 8, civilian);

    w->removal.LeaveAlliances(0);
    EXPECT_EQ(0x01, w->game.countries[0].allianceMask);
    EXPECT_EQ(0x06, w->game.countries[1].allianceMask);
    EXPECT_EQ(0x06, w->game.countries[2].allianceMask);
    EXPECT_EQ(0x07, w->game.civilianMask);
    EXPECT_TRUE(w->T(0, guest).IsEmpty());
    EXPECT_FALSE(w->T(1, host).IsEmpty());
    EXPECT_EQ(0, w->map.buildings[theirs].storage[0].side);
    EXPECT_EQ(2, w->map.buildings[theirs].storage[1].side);
    EXPECT_FALSE(w->T(0, own).IsEmpty());
    EXPECT_TRUE(w->T(2, ally).IsEmpty());
    EXPECT_TRUE(w->T(8, civilian).IsEmpty());
    EXPECT_EQ(1, w->map.buildings[ours].storage[0].side);
    EXPECT_EQ(0, w->map.buildings[ours].storage[1].side);
    EXPECT_EQ(0, w->map.buildings[ours].storage[2].side);
}

TEST_F(TroopRemoval, PactsAndTheCivilianAllianceEndBothWays) {
    w->game.Pact(0, 3);
    w->game.Pact(0, 4);
    w->game.civilianMask = 0x09;
    w->removal.BreakPact(3, 0);
    EXPECT_EQ(0x10, w->game.countries[0].pactMask);
    EXPECT_EQ(0x00, w->game.countries[3].pactMask);
    w->removal.LeaveCivilianAlliance(3);
    EXPECT_EQ(0x01, w->game.civilianMask);
    w->removal.BreakPact(0, 9);  // no such country: nothing
    EXPECT_EQ(0x10, w->game.countries[0].pactMask);
}

TEST_F(TroopRemoval, SurrenderGivesUpTheCapital) {
    w->game.hasCapital = true;
    w->game.capitalColumn = 4;
    w->game.capitalRow = 4;
    const int capital = AddBuilding(4, 4, kPlain, 0);
    w->map.buildings[capital].durability = 60;
    w->map.buildings[capital].captureDurability = 10;
    const int stored = w->Add(0, kInfantry, 4, 4);
    Store(capital, 0, 0, stored);
    w->game.capitalMask = 0x01;
    w->removal.Surrender(0);
    const BuildingRecord& b = w->map.buildings[capital];
    EXPECT_EQ(kCity, b.landType);
    EXPECT_EQ(0, b.owner);
    EXPECT_EQ(40, b.durability);        // lowered to the city's maximum
    EXPECT_EQ(10, b.captureDurability);  // already below it
    EXPECT_EQ(kCity, w->Cell(4, 4).landType);
    EXPECT_EQ(77, w->Cell(4, 4).image);
    EXPECT_TRUE(w->T(0, stored).IsEmpty());
    EXPECT_EQ(0, b.storage[0].side);
    // The whole map is drawn again with the other displays.
    const std::vector<std::string> expected = {"game end 0 3", "stats 1>0 land 1 income", "victory 0",
                                               "search", "redraw all", "refresh"};
    EXPECT_EQ(expected, w->game.shown);
    EXPECT_EQ(kChangeBuildingOwner | kChangeTroopsLost, w->state.changeFlags);
}

TEST_F(TroopRemoval, SurrenderWithoutACapitalBuildingOrNoticeStillChecksVictory) {
    struct Case {
        uint8_t maskBefore;
        bool windowShown;
        uint8_t maskAfter;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {0x04, true, 0x04, {"game end 2 3", "victory 0", "search", "redraw all", "refresh"}},
        {0x00, true, 0x04, {"game end 2 3", "victory 0", "search", "redraw all", "refresh"}},
        {0x00, false, 0x04, {"victory 0", "search", "redraw all", "refresh"}},
    };
    for (const Case& c : cases) {
        w = MakeWorld();
        w->game.hasCapital = true;
        w->game.mainWindowShown = c.windowShown;
        w->game.capitalMask = c.maskBefore;
        w->removal.Surrender(2);
        EXPECT_EQ(c.maskAfter, w->game.capitalMask);
        EXPECT_EQ(c.shown, w->game.shown);
        EXPECT_EQ(kChangeBuildingOwner, w->state.changeFlags);
    }
}

}  // namespace
