#include <gtest/gtest.h>

#include "command_world.h"
#include "support/prompt_answers.h"

namespace {

class TroopExecutors : public ::testing::Test {
protected:
    void Act(int side, int index) {
        w->state.actingCountry = side;
        w->state.actingIndex = index;
    }
    std::unique_ptr<CommandWorld> w = MakeWorld();
};

TEST_F(TroopExecutors, JammingBlindsEnemiesInReachButNotSubmarines) {
    TroopWeapon& plane = w->W(kEcmPlane);
    plane.slots[0].present = true;
    plane.slots[0].kind = kArmamentEcm;
    plane.slots[0].range = 2;
    plane.modes[0].ammunition[0] = 2;
    TroopWeapon sub = w->W(kTank);
    sub.altitude = 5;
    w->game.weapons[20] = sub;
    w->game.weaponLayer[20] = 5;
    const int jammer = w->Add(3, kEcmPlane, 5, 5);
    const int close = w->Add(1, kTank, 6, 5);
    const int distant = w->Add(1, kTank, 9, 5);
    const int submarine = w->Add(1, 20, 5, 6);
    w->game.enemies = {{1, close, 1}, {1, distant, 4}, {1, submarine, 1}};
    Act(3, jammer);
    w->move.DoJam();
    EXPECT_EQ(1 << 3, w->T(1, close).jammedBy);
    EXPECT_EQ(0, w->T(1, distant).jammedBy);
    EXPECT_EQ(0, w->T(1, submarine).jammedBy);
    EXPECT_EQ(1, w->T(3, jammer).ammo[0]);
    EXPECT_TRUE(w->game.Shown("event 13 3:0 0"));
    // The jammed enemies see less at once: the fog of war goes with the search areas.
    EXPECT_TRUE(w->game.Shown("fog"));
    EXPECT_TRUE(w->game.Shown("search"));
}

// The weapon choice after the walk: the user chose his own attack's weapon on the map before
// the troop set out, and is not asked again; an attack the computer carries out for a user
// who handed it his turn asks him "攻撃を行いますか？" when he wants to choose his weapons, and
// his no leaves the target untouched.
TEST_F(TroopExecutors, OnlyAnAttackTheComputerMakesForAUserAsksAfterTheWalk) {
    struct Case {
        const char* what;
        bool human, waiting, selArms, declined;
        bool asked, attacked;
    };
    const Case cases[] = {
        {"the user's own attack from the map", true, true, true, false, false, true},
        {"for a user who delegated his turn", true, false, true, false, true, true},
        {"for a user who delegated his turn, declined", true, false, true, true, true, false},
        {"for a user who does not choose his weapons", true, false, false, false, false, true},
        {"a computer country's attack", false, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w = MakeWorld();
        w->game.human[0] = c.human;
        w->game.waitingForUser = c.waiting;
        w->game.options[kOptionSelArms] = c.selArms ? 1 : 0;
        w->game.counterDeclined = c.declined;
        const int attacker = w->Add(0, kTank, 4, 4);
        const int target = w->Add(1, kTank, 5, 4);
        Act(0, attacker);
        w->move.AttackFrom(HexPos{4, 4}, TroopRef{1, target});
        EXPECT_EQ(c.asked, w->game.Shown("select 2"));
        EXPECT_FALSE(w->game.Shown("select 0")) << "the map command's choice is the map's own";
        bool fought = false;
        for (const std::string& line : w->game.shown) fought |= line.rfind("battle ", 0) == 0 || line.rfind("misfire ", 0) == 0;
        EXPECT_EQ(c.attacked, fought);
        if (c.declined) {
            EXPECT_EQ(-1, w->state.selectedSlot);
        }
    }
}

TEST_F(TroopExecutors, ARoadIsLaidAlongTheWalk) {
    w->game.lands[kPlain].flags |= 0x80;
    const int e = w->Add(0, kEngineer, 1, 1);
    w->Walk(0, e, {HexPos{2, 1}, HexPos{3, 1}}, kCommandRoad);
    EXPECT_EQ(1 << 3, w->Cell(1, 1).roadLinks);
    EXPECT_EQ((1 << 0) | (1 << 3), w->Cell(2, 1).roadLinks);
    EXPECT_EQ(1 << 0, w->Cell(3, 1).roadLinks);
    EXPECT_EQ(8, w->T(0, e).ammo[4]);
    EXPECT_EQ(1, w->state.supplyLinesChanged);
    EXPECT_TRUE(w->game.Shown("event 26 0:0 65538"));  // the other hex (2, 1)
}

TEST_F(TroopExecutors, CiviliansAreTakenInAndDeliveredAtTheirGoal) {
    const int truck = w->Add(0, kTruck, 4, 4);
    const int civilian = w->Add(8, kInfantry, 5, 4, 3);
    w->T(8, civilian).condition = TroopRecord::kConditionTransport;
    w->T(8, civilian).goalColumn = 4;
    w->T(8, civilian).goalRow = 5;
    Act(0, truck);
    w->move.DoTakeInCivilians(5, 4);
    EXPECT_TRUE(w->T(8, civilian).HasFlag(TroopRecord::kCarried));
    EXPECT_FALSE(w->occupancy.HasHexTroop(5, 4, 3));
    EXPECT_TRUE(w->T(0, truck).CarriesNeutralTroop());

    w->move.DoReleaseCivilians(4, 5);
    EXPECT_TRUE(w->T(8, civilian).IsEmpty());  // delivered and gone
    EXPECT_FALSE(w->occupancy.HasHexTroop(4, 5, 3));
    EXPECT_FALSE(w->T(0, truck).CarriesNeutralTroop());
    EXPECT_TRUE(w->state.changeFlags & kChangeTransportDelivered);
    EXPECT_TRUE(w->game.Shown("notice 3 8 0"));
    EXPECT_TRUE(w->game.Shown("event 31 8:0 3"));
}

TEST_F(TroopExecutors, ArmsPaidFromFundsNeedTheMoney) {
    TroopWeapon& tank = w->W(kTank);
    tank.modes[1] = tank.modes[0];
    tank.modes[1].ammunition[0] = 3;
    w->game.modeCost = 50;
    w->game.human[0] = true;
    w->game.lands[kPlain].ammunitionSupplyMask = 1 << kCraftGround;
    const int depot = w->AddBuilding(2, 2, kPlain, 0);
    w->map.buildings[depot].flags |= BuildingRecord::kOnOwnersSupplyLine;
    const int t = w->Add(0, kTank, 2, 2);
    Act(0, t);
    w->game.funds[0] = 40;
    {
        PromptAnswers answers;
        answers.Push(IDOK);
        w->Walk(0, t, {}, kCommandExchangeArms, CommandTarget::ExchangeArms(1, TroopRef{8, 0}));
        ASSERT_EQ(1u, answers.Prompts().size());
        EXPECT_EQ("軍資金が不足しています。", answers.Prompts()[0].text);
        EXPECT_EQ("警告", answers.Prompts()[0].caption);
    }
    EXPECT_EQ(0, w->T(0, t).weaponMode);
    w->game.funds[0] = 60;
    w->Walk(0, t, {}, kCommandExchangeArms, CommandTarget::ExchangeArms(1, TroopRef{8, 0}));
    EXPECT_EQ(1, w->T(0, t).weaponMode);
    EXPECT_EQ(3, w->T(0, t).ammo[0]);
    EXPECT_EQ(10u, w->game.funds[0]);
    EXPECT_TRUE(w->T(0, t).HasFlag(TroopRecord::kActed));
}

// The source named with the command may have changed hands or run dry of what it gives by
// the time the troop gets there: nothing is exchanged, nothing is paid.
TEST_F(TroopExecutors, ArmsAreNotExchangedAtAnEnemyDepotOrFromAnotherSidesTroop) {
    TroopWeapon& tank = w->W(kTank);
    tank.modes[1] = tank.modes[0];
    tank.modes[1].ammunition[0] = 3;
    w->game.modeCost = 50;
    w->game.lands[kPlain].ammunitionSupplyMask = 1 << kCraftGround;
    const int depot = w->AddBuilding(2, 2, kPlain, 1);
    w->map.buildings[depot].flags |= BuildingRecord::kOnOwnersSupplyLine;
    const int t = w->Add(0, kTank, 2, 2);
    w->game.funds[0] = 100;
    w->Walk(0, t, {}, kCommandExchangeArms, CommandTarget::ExchangeArms(1, TroopRef{8, depot}));
    EXPECT_EQ(0, w->T(0, t).weaponMode);
    EXPECT_EQ(100u, w->game.funds[0]);

    const int theirs = w->Add(1, kTruck, 3, 2);
    w->Walk(0, t, {}, kCommandExchangeArms, CommandTarget::ExchangeArms(1, TroopRef{1, theirs}));
    EXPECT_EQ(0, w->T(0, t).weaponMode);
}

TEST_F(TroopExecutors, FireInPlaceLaunchesAMissile) {
    TroopWeapon m = w->W(kMissile);
    m.id = 4500;
    w->game.weapons[4500] = m;
    w->game.weaponLayer[4500] = m.altitude;
    w->W(kGunner).slots[1] = w->W(kGunner).slots[0];
    w->W(kGunner).slots[1].missileWeapon = 4500;
    w->game.rules.Set(RuleSwitchId::MissilePhase, 1);
    const int launcher = w->Add(0, kGunner, 1, 1);
    w->T(0, launcher).ammo[1] = 1;
    w->Walk(0, launcher, {}, kCommandFire, CommandTarget::Fire(HexPos{6, 1}, 4500));
    EXPECT_EQ(1, w->map.troops.GetUsedCount(100));
    EXPECT_EQ(6, w->T(100, 0).missileTargetColumn);
}

}  // namespace
