#include <gtest/gtest.h>

#include <vector>

#include "command_world.h"

namespace {

class MergeSplit : public ::testing::Test {
protected:
    std::unique_ptr<CommandWorld> w = MakeWorld();
};

// 3 members of fuel 10 join 7 of fuel 4 on a hex that costs nothing to enter: (4 x 7 + 10 x 3) / 10.
TEST_F(MergeSplit, MergingAveragesFuelExperienceAndAmmunition) {
    w->Cell(5, 5).landType = kSea;  // no cost for the infantry's movement type
    const int source = w->Add(0, kInfantry, 4, 5, 3, 7);
    const int target = w->Add(0, kInfantry, 5, 5, 7, 9);
    w->T(0, source).fuel = 10;
    w->T(0, target).fuel = 4;
    w->T(0, source).experience = 1000;
    w->T(0, target).experience = 0;
    w->T(0, source).ammo[0] = 10;
    w->T(0, target).ammo[0] = 0;
    w->state.actingCountry = 0;
    w->state.actingIndex = source;
    w->move.DoMerge(0, target, 10, false, 0);
    EXPECT_EQ(5, w->T(0, target).fuel);
    EXPECT_EQ(300, w->T(0, target).experience);
    EXPECT_EQ(3, w->T(0, target).ammo[0]);
    EXPECT_EQ(10, w->T(0, target).CountMembers());
    EXPECT_EQ(7, w->T(0, target).members[9]);  // the newcomers fill places 7-9
    EXPECT_EQ(0, w->T(0, source).CountMembers());
    EXPECT_TRUE(w->game.Shown("event 7 0:1 0"));
}

TEST_F(MergeSplit, AMergeNeverGoesPastTenMembers) {
    const int source = w->Add(0, kInfantry, 4, 5, 5);
    const int target = w->Add(0, kInfantry, 5, 5, 8);
    w->state.actingCountry = 0;
    w->state.actingIndex = source;
    w->move.DoMerge(0, target, 13, false, 0);  // asks for 5 more, only 2 fit
    EXPECT_EQ(10, w->T(0, target).CountMembers());
    EXPECT_EQ(3, w->T(0, source).CountMembers());
}

TEST_F(MergeSplit, SplittingMakesANewTroopOnTheDestination) {
    const int t = w->Add(0, kInfantry, 4, 5, 6);
    w->T(0, t).serial = 4;
    w->state.actingCountry = 0;
    w->state.actingIndex = t;
    const int part = w->move.DoSplit(5, 5, 2, false, 0);
    ASSERT_GE(part, 0);
    EXPECT_EQ(2, w->T(0, part).CountMembers());
    EXPECT_EQ(4, w->T(0, t).CountMembers());
    EXPECT_EQ(1, w->T(0, part).serial);  // the lowest no troop of the country uses
    EXPECT_EQ(99, w->T(0, part).fuel);  // entering the plain costs 1
    EXPECT_TRUE(w->occupancy.SlotHoldsTroop(5, 5, 3, 0, part));
    EXPECT_TRUE(w->T(0, part).HasFlag(TroopRecord::kActed));
    EXPECT_TRUE(w->game.Shown("event 8 0:1 4"));
}

// The new part takes the lowest serial that no troop of its country uses.
TEST_F(MergeSplit, ASplitOffPartTakesAFreeSerial) {
    struct Case {
        const char* name;
        std::vector<int> serials;  // of the country's troops; the first one splits
        int expected;
    } const cases[] = {
        {"a gap below", {4}, 1},
        {"a gap between", {1, 2, 4}, 3},
        {"no gap", {3, 1, 2}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w = MakeWorld();
        int first = -1;
        for (size_t i = 0; i < c.serials.size(); ++i) {
            const int t = w->Add(0, kInfantry, 4, static_cast<int>(i) + 1, 6);
            w->T(0, t).serial = static_cast<uint16_t>(c.serials[i]);
            if (first < 0) first = t;
        }
        w->state.actingCountry = 0;
        w->state.actingIndex = first;
        const int part = w->move.DoSplit(5, 1, 2, false, 0);
        ASSERT_GE(part, 0);
        EXPECT_EQ(c.expected, w->T(0, part).serial);
    }
}

TEST_F(MergeSplit, ASplitOffPartMeetsItsOwnInterceptors) {
    w->game.rules.Set(RuleSwitchId::Interception, 1);
    w->W(kTank).slots[0].targetValue[6] = 250;
    const int t = w->Add(0, kInfantry, 4, 5, 6, 1);
    const int guard = w->Add(1, kTank, 6, 5);
    w->game.detection.Mark(1, 5, 5, 3, 0, 0, 0);
    w->game.interceptors = {PackedTroopList::Pack(1, guard)};
    w->state.actingCountry = 0;
    w->state.actingIndex = t;
    EXPECT_EQ(-1, w->move.DoSplit(5, 5, 1, false, 0));
    EXPECT_FALSE(w->occupancy.HasHexTroop(5, 5, 3));
    EXPECT_EQ(5, w->T(0, t).CountMembers());
}

TEST_F(MergeSplit, IdleAircraftBurnFuelOrCrash) {
    w->game.human[0] = true;
    const int flying = w->Add(0, kEcmPlane, 2, 2);
    const int dry = w->Add(0, kEcmPlane, 4, 4);
    const int moved = w->Add(0, kEcmPlane, 6, 6);
    const int tank = w->Add(0, kTank, 8, 8);
    w->T(0, dry).fuel = 3;  // idling costs half the move value 6
    w->T(0, moved).flags |= TroopRecord::kActed;
    w->T(0, tank).flags |= TroopRecord::kActed;
    w->move.ConsumeIdleFuel(0);
    EXPECT_EQ(97, w->T(0, flying).fuel);
    EXPECT_TRUE(w->T(0, dry).IsEmpty());
    EXPECT_FALSE(w->occupancy.HasHexTroop(4, 4, 1));
    EXPECT_TRUE(w->game.Shown("notice 0 0 1"));
    EXPECT_TRUE(w->game.Shown("panel troop"));  // the crashed troop may be the one shown
    EXPECT_EQ(100, w->T(0, moved).fuel);
    EXPECT_FALSE(w->T(0, moved).HasFlag(TroopRecord::kActed));
    EXPECT_FALSE(w->T(0, tank).HasFlag(TroopRecord::kActed));
    EXPECT_TRUE(w->game.Shown("victory 1"));
}

// Stored in a building or carried aboard another troop, a troop acts again next turn; only
// unfinished production and held troops keep their acted flag.
TEST_F(MergeSplit, TheEndOfTheTurnLetsStoredAndCarriedTroopsActAgain) {
    const struct {
        uint16_t flags;
        bool actsAgain;
    } cases[] = {
        {TroopRecord::kActed, true},
        {TroopRecord::kActed | TroopRecord::kStored, true},
        {TroopRecord::kActed | TroopRecord::kCarried, true},
        {TroopRecord::kActed | TroopRecord::kProducing, false},
        {TroopRecord::kActed | TroopRecord::kHeld, false},
    };
    std::vector<int> troops;
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        troops.push_back(w->Add(0, kTank, 2 + static_cast<int>(i), 8));
        w->T(0, troops.back()).flags = cases[i].flags;
    }
    w->move.ConsumeIdleFuel(0);
    for (size_t i = 0; i < troops.size(); ++i)
        EXPECT_EQ(!cases[i].actsAgain, w->T(0, troops[i]).HasFlag(TroopRecord::kActed)) << "flags " << cases[i].flags;
}

TEST_F(MergeSplit, AircraftIdleFreelyWhereTheyMaySetDown) {
    w->W(kEcmPlane).craftCategory = kCraftHelicopter;
    w->game.lands[kForest].flags |= kLandFlagHelicopter;
    w->Cell(2, 2).landType = kForest;
    const int helicopter = w->Add(0, kEcmPlane, 2, 2);
    EXPECT_FALSE(w->move.NeedsIdleFuel(0, helicopter, 2, 2));
    EXPECT_TRUE(w->move.NeedsIdleFuel(0, helicopter, 3, 3));
    const int tank = w->Add(0, kTank, 5, 5);
    EXPECT_FALSE(w->move.NeedsIdleFuel(0, tank, 5, 5));
}

}  // namespace

namespace {

// A part split off into an ambush that wipes it out leaves the ambush mark of its layer on
// the destination, as a troop that walked into it does.
TEST_F(MergeSplit, APartWipedOutByAnAmbushLeavesTheAmbushMark) {
    w->W(kTank).slots[0].targetValue[3] = 250;
    const int t = w->Add(0, kInfantry, 4, 5, 2, 1);
    const int ambusher = w->Add(1, kTank, 6, 5);
    w->state.actingCountry = 0;
    w->state.actingIndex = t;
    w->state.ambushOfSplit = true;
    w->state.ambusherCountry = 1;
    w->state.ambusherIndex = ambusher;
    EXPECT_EQ(-1, w->move.DoSplit(5, 5, 1, false, 0));
    EXPECT_EQ(1 << 3, w->Cell(5, 5).layerMarks);
    EXPECT_FALSE(w->occupancy.HasHexTroop(5, 5, 3));
}

}  // namespace
