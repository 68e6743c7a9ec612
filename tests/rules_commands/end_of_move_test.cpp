// What the end of a move does to the part split off by the command and to carriers that
// arrive on a transport goal.
#include <gtest/gtest.h>

#include "command_world.h"

namespace {

std::vector<HexPos> East(int from, int last, int row = 1) {
    std::vector<HexPos> route;
    for (int c = from; c <= last; ++c) route.push_back(HexPos{c, row});
    return route;
}


class EndOfMove : public ::testing::Test {
protected:
    std::unique_ptr<CommandWorld> w = MakeWorld();
};

// The plane stands on an airfield with one point of fuel; the part it splits off onto the
// forest next to it has none left and crashes unless the forest lets it set down.
TEST_F(EndOfMove, ASplitOffAircraftWithoutFuelCrashesWhereItCannotLand) {
    for (bool forestAirfield : {false, true}) {
        w = MakeWorld();
        w->game.human[0] = true;
        w->game.lands[kCity].flags |= kLandFlagAirfield;
        if (forestAirfield) w->game.lands[kForest].flags |= kLandFlagAirfield;
        w->Cell(1, 1).landType = kCity;
        w->Cell(2, 1).landType = kForest;
        const int plane = w->Add(0, kEcmPlane, 1, 1, 2);
        w->T(0, plane).fuel = 1;

        w->Walk(0, plane, {}, kCommandSplit, CommandTarget::Split(HexPos{2, 1}, 1));

        ASSERT_EQ(2, w->map.troops.GetUsedCount(0)) << forestAirfield;
        const int part = 1;
        EXPECT_EQ(!forestAirfield, w->T(0, part).IsEmpty()) << forestAirfield;
        EXPECT_EQ(!forestAirfield, w->game.Shown("event 21 0:1 0")) << forestAirfield;
        EXPECT_EQ(!forestAirfield, w->game.Shown("notice 0 0 1")) << forestAirfield;
        EXPECT_EQ(!forestAirfield, !w->occupancy.SlotHoldsTroop(2, 1, 1, 0, part)) << forestAirfield;
        // The plane itself stands on its airfield and stays.
        EXPECT_FALSE(w->T(0, plane).IsEmpty()) << forestAirfield;
        EXPECT_FALSE(w->game.Shown("event 21 0:0 0")) << forestAirfield;
    }
}

// A split-off part standing on its transport goal is delivered with the command.
TEST_F(EndOfMove, ASplitOffTransportTroopOnItsGoalIsDelivered) {
    const int t = w->Add(1, kInfantry, 1, 1, 6);
    w->T(1, t).condition |= TroopRecord::kConditionTransport;
    w->T(1, t).goalColumn = 2;
    w->T(1, t).goalRow = 1;

    w->Walk(1, t, {}, kCommandSplit, CommandTarget::Split(HexPos{2, 1}, 2));

    ASSERT_EQ(2, w->map.troops.GetUsedCount(1));
    EXPECT_TRUE(w->T(1, 1).IsEmpty());
    EXPECT_FALSE(w->occupancy.HasHexTroop(2, 1, 3));
    EXPECT_TRUE(w->game.Shown("event 31 1:1 2"));
    EXPECT_TRUE(w->state.changeFlags & kChangeTransportDelivered);
    EXPECT_EQ(4, w->T(1, t).CountMembers());  // the rest stays where it was
}

// A truck reaches (4, 1) with an infantry troop aboard; either of them has that hex as its
// transport goal.
TEST_F(EndOfMove, DeliveryOfACarrierTakesItsCargoAndRaisesTheLossFlag) {
    struct Case {
        const char* what;
        bool truckIsTransport;
        bool cargoIsTransport;
        bool truckLeaves, cargoLeaves;
        uint8_t flags;  // of 0x0C
        int removedMembers;
    };
    const Case cases[] = {
        {"the cargo is delivered", false, true, false, true, kChangeTransportDelivered, 4},
        {"the carrier is delivered with its cargo", true, false, true, true,
         kChangeTransportDelivered | kChangeTroopsLost, 14},
        // The cargo goes first, so the truck carries nothing by the time it is delivered.
        {"both are delivered", true, true, true, true, kChangeTransportDelivered, 14},
    };
    for (const Case& c : cases) {
        w = MakeWorld();
        const int cargo = w->Add(1, kInfantry, 1, 1, 4);
        const int truck = w->Add(1, kTruck, 2, 1);
        for (auto& p : {std::make_pair(cargo, c.cargoIsTransport), std::make_pair(truck, c.truckIsTransport)}) {
            if (!p.second) continue;
            w->T(1, p.first).condition |= TroopRecord::kConditionTransport;
            w->T(1, p.first).goalColumn = 4;
            w->T(1, p.first).goalRow = 1;
        }
        w->Walk(1, cargo, {HexPos{2, 1}}, kCommandLoad, CommandTarget::Carrier(TroopRef{1, truck}));
        ASSERT_TRUE(w->T(1, truck).HasFlag(TroopRecord::kCarries)) << c.what;
        w->T(1, truck).flags &= ~TroopRecord::kActed;
        w->state.changeFlags = 0;

        w->Walk(1, truck, East(3, 4));

        EXPECT_EQ(c.cargoLeaves, w->T(1, cargo).IsEmpty()) << c.what;
        EXPECT_EQ(c.truckLeaves, w->T(1, truck).IsEmpty()) << c.what;
        if (!c.truckLeaves) {
            EXPECT_FALSE(w->T(1, truck).HasFlag(TroopRecord::kCarries)) << c.what;
            EXPECT_TRUE(w->occupancy.SlotHoldsTroop(4, 1, 3, 1, truck)) << c.what;
        } else {
            EXPECT_FALSE(w->occupancy.HasHexTroop(4, 1, 3)) << c.what;
        }
        EXPECT_EQ(c.flags, w->state.changeFlags & (kChangeTransportDelivered | kChangeTroopsLost)) << c.what;
        EXPECT_EQ(c.removedMembers, w->game.countries[1].removedMembers) << c.what;
    }
}

// A transport troop that reaches its goal is announced: a user's troop by itself, civilians by
// whoever brought them; a computer country's troop arrives unannounced, and nothing is told
// once the goal can no longer be met.
TEST_F(EndOfMove, AnArrivalOnTheTransportGoalIsAnnounced) {
    struct Case {
        const char* what;
        int side;
        bool human;
        bool aboard;
        bool testPasses;
        const char* notice;  // null: none
    };
    const Case cases[] = {
        {"a user's troop walks onto its goal", 1, true, false, true, "notice 8 1 0"},
        {"a user's troop arrives aboard a truck", 1, true, true, true, "notice 8 1 1"},
        {"a computer's troop", 1, false, false, true, nullptr},
        {"a user's troop when the goal no longer counts", 1, true, false, false, nullptr},
        {"civilians walk onto their goal", kCivilianSide, false, false, true, "notice 4 8 0"},
        {"civilians brought by a truck", kCivilianSide, false, true, true, "notice 2 1 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w = MakeWorld();
        w->game.human[1] = c.human;
        w->game.transportTestPasses = c.testPasses;
        int truck = -1;
        if (c.aboard) truck = w->Add(1, kTruck, 2, 1);
        const int cargo = w->Add(c.side, kInfantry, 1, 1, 4);
        TroopRecord& t = w->T(c.side, cargo);
        t.condition |= TroopRecord::kConditionTransport;
        t.goalColumn = 4;
        t.goalRow = 1;
        if (c.aboard) {
            w->Walk(c.side, cargo, {HexPos{2, 1}}, kCommandLoad, CommandTarget::Carrier(TroopRef{1, truck}));
            ASSERT_TRUE(w->T(c.side, cargo).HasFlag(TroopRecord::kCarried));
            w->T(1, truck).flags &= ~TroopRecord::kActed;
            w->Walk(1, truck, East(3, 4));
        } else {
            w->Walk(c.side, cargo, East(2, 4));
        }
        ASSERT_TRUE(w->T(c.side, cargo).IsEmpty());
        int notices = 0;
        for (const std::string& shown : w->game.shown) notices += shown.rfind("notice ", 0) == 0;
        EXPECT_EQ(c.notice ? 1 : 0, notices);
        if (c.notice) {
            EXPECT_TRUE(w->game.Shown(c.notice));
        }
    }
}

}  // namespace
