#include <gtest/gtest.h>

#include "command_world.h"

namespace {

class Interception : public ::testing::Test {
protected:
    std::unique_ptr<CommandWorld> w = MakeWorld();
};

TEST_F(Interception, AbilityNeedsRadiusRangeAndCloseFireNextDoor) {
    struct Case {
        int radius, range, flags, distance;
        bool can;
    };
    const Case cases[] = {
        {2, 2, 0x03, 2, true},
        {1, 2, 0x03, 2, false},  // the zone does not reach
        {2, 1, 0x03, 2, false},  // the guns do not reach
        {0, 2, 0x03, 0, false},  // no zone for that layer
        {2, 2, 0x02, 1, false},  // next door needs close-range fire
        {2, 2, 0x01, 1, true},
    };
    for (const Case& c : cases) {
        w = MakeWorld();
        TroopWeapon& tank = w->W(kTank);
        tank.intercept[1] = c.radius;
        tank.slots[0].range = c.range;
        tank.slots[0].flags = c.flags;
        tank.slots[0].targetValue[1] = 30;
        const int t = w->Add(0, kTank, 2, 2);
        EXPECT_EQ(c.can, w->interception.CanInterceptAt(0, t, c.distance, 1, 1))
            << c.radius << " " << c.range << " " << c.flags << " " << c.distance;
    }
}

TEST_F(Interception, InterceptorsFireInTurnUntilTheMoverIsGone) {
    w->W(kTank).slots[0].targetValue[3] = 250;
    w->game.human[0] = true;
    const int mover = w->Add(0, kTank, 4, 4, 1, 1);
    const int first = w->Add(1, kTank, 5, 4);
    const int second = w->Add(1, kTank, 3, 4);
    const int unarmed = w->Add(1, kTruck, 4, 3);
    w->game.interceptors = {PackedTroopList::Pack(1, unarmed), PackedTroopList::Pack(1, first),
                            PackedTroopList::Pack(1, second)};
    w->interception.TryIntercept(0, mover, kCommandNone);
    EXPECT_EQ(0, w->T(0, mover).CountMembers());
    EXPECT_EQ(100, w->T(1, second).SumMemberStrength());  // never got to fire
    EXPECT_EQ(std::vector<uint32_t>{PackedTroopList::Pack(1, first)}, w->state.interceptorsUsed);
    EXPECT_TRUE(w->game.Shown("notice 7 0 " + std::to_string(mover)));
    EXPECT_EQ(1 << 3, w->Cell(4, 4).layerMarks);  // later ground movers meet a zone here
    EXPECT_EQ(0, w->Cell(4, 4).flags);
}

TEST_F(Interception, AnInterceptorFiresOnlyOncePerAction) {
    const int mover = w->Add(0, kTank, 4, 4);
    const int guard = w->Add(1, kTank, 5, 4);
    w->game.interceptors = {PackedTroopList::Pack(1, guard)};
    std::vector<uint32_t> found;
    EXPECT_TRUE(w->interception.FindInterceptors(0, mover, found));
    w->interception.FightInterceptors(0, mover, kCommandNone, found);
    found.clear();
    EXPECT_FALSE(w->interception.FindInterceptors(0, mover, found));
}

TEST_F(Interception, RefusedInterceptionIsStillRecorded) {
    w->game.options[kOptionAskIntercept] = 1;
    w->game.human[1] = true;
    w->game.counterDeclined = true;
    const int mover = w->Add(0, kTank, 4, 4);
    const int guard = w->Add(1, kTank, 5, 4);
    w->game.interceptors = {PackedTroopList::Pack(1, guard)};
    w->interception.TryIntercept(0, mover, kCommandNone);
    EXPECT_EQ(100, w->T(0, mover).SumMemberStrength());
    EXPECT_TRUE(w->game.Shown("select 1"));
    EXPECT_EQ(1u, w->state.interceptorsUsed.size());
    EXPECT_EQ(0, w->Cell(4, 4).flags);
}

// Ambush: an unseen enemy next to the stop hex, unless a pact keeps both on safe ground.
TEST_F(Interception, OnlyAnUnseenEnemyAmbushes) {
    struct Case {
        const char* what;
        bool visible, allied, pact;
        int stopTerritory;  // owner + 1 of the stop hex
        bool ambush;
    };
    const Case cases[] = {
        {"unseen enemy", false, false, false, 0, true},
        {"seen enemy", true, false, false, 0, false},
        {"ally", false, true, false, 0, false},
        {"pact partner on safe ground", false, false, true, 0, false},
        {"pact partner, mover in a stranger's land", false, false, true, 3, true},
    };
    for (const Case& c : cases) {
        w = MakeWorld();
        w->game.seeAll = false;
        if (c.allied) w->game.Ally(0, 1);
        if (c.pact) w->game.Pact(0, 1);
        w->Cell(4, 4).territory = static_cast<uint8_t>(c.stopTerritory);
        const int mover = w->Add(0, kTank, 2, 2);
        const int hidden = w->Add(1, kTank, 5, 4);
        if (c.visible) w->game.visible.insert(std::make_tuple(0, 1, hidden));
        w->state.actingCountry = 0;
        w->state.actingIndex = mover;
        w->interception.RunInterceptionAt(4, 4);
        EXPECT_EQ(c.ambush, w->state.ambush) << c.what;
        if (c.ambush) {
            EXPECT_EQ(hidden, w->state.ambusherIndex) << c.what;
        }
    }
}

}  // namespace
