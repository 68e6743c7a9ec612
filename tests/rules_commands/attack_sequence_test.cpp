#include <gtest/gtest.h>

#include <algorithm>

#include "command_world.h"
#include "framework/swApplication.h"

namespace {

int Lost(const TroopRecord& t, int members) { return members - t.CountMembers(); }

class AttackSequence : public ::testing::Test {
protected:
    // Every shot of the weapon's first slot hits (attack 250 against defence 20 or less).
    void SureShot(int weapon) {
        w->W(weapon).slots[0].targetValue[3] = 250;
        w->W(weapon).slots[0].targetValue[6] = 250;
    }
    std::unique_ptr<CommandWorld> w = MakeWorld();
};

TEST_F(AttackSequence, SeededAttackReplaysExactly) {
    auto run = [](unsigned seed, std::vector<int>& out) {
        std::unique_ptr<CommandWorld> v = MakeWorld();
        v->game.rules.Set(RuleSwitchId::CriticalHit, 1);
        v->game.rules.Set(RuleSwitchId::Experience, 1);
        v->game.rules.Set(RuleSwitchId::Misfire, 1);
        v->game.rules.Set(RuleSwitchId::Fatigue, 1);
        const int a = v->Add(0, kGunner, 2, 2);
        const int t = v->Add(1, kTank, 4, 2);
        const int n = v->Add(1, kInfantry, 5, 2);
        SeedRandom(seed);
        v->pool.Fill();
        v->PrepareAttack(0, a, 1, t);
        v->attack.ExecuteAttack();
        out.clear();
        for (int i = 0; i < 10; ++i) out.push_back(v->T(1, t).members[i]);
        for (int i = 0; i < 10; ++i) out.push_back(v->T(1, n).members[i]);
        out.push_back(v->T(0, a).experience);
        out.push_back(v->T(1, t).experience);
        out.push_back(v->attack.AttackerHits());
        out.push_back(v->pool.Position());
        out.push_back(v->state.criticalHit[0]);
    };
    std::vector<int> first, second, other;
    run(4242, first);
    run(4242, second);
    EXPECT_EQ(first, second);
    EXPECT_GT(first.back() + first[first.size() - 2], 0);  // the pool was drawn from
    run(977, other);
    EXPECT_NE(first, other);
}

// Gains: (5 x wiped + lost x (max(0, other rank - own rank) + 1) + 5) x 10, divided in a campaign.
TEST_F(AttackSequence, ExperienceFollowsLossesAndRanks) {
    struct Case {
        bool campaign;
        int divisor;
        int attackerGain, defenderGain;
    };
    for (const Case& c : {Case{false, 1, 140, 50}, Case{true, 3, 47, 17}}) {
        w = MakeWorld();
        w->game.rules.Set(RuleSwitchId::Experience, 1);
        w->game.campaign = c.campaign;
        w->game.divisor = c.divisor;
        SureShot(kTank);
        w->W(kTank).slots[0].hitDamage = 1;
        w->W(kTank).slots[0].shots = 3;
        const int a = w->Add(0, kTank, 2, 2, 1, 10);
        const int t = w->Add(1, kInfantry, 3, 2, 10, 1);
        w->T(1, t).ammo[0] = 0;  // no answer
        w->T(1, t).experience = 500;  // rank 2
        w->PrepareAttack(0, a, 1, t);
        w->attack.ExecuteAttack();
        EXPECT_EQ(3, Lost(w->T(1, t), 10));
        EXPECT_EQ(c.attackerGain, w->T(0, a).experience) << c.divisor;
        EXPECT_EQ(500 + c.defenderGain, w->T(1, t).experience) << c.divisor;
    }
}

// With rule 44 at range, only the defender's survivors answer; next to it all of them do.
TEST_F(AttackSequence, FirstStrikeLetsOnlySurvivorsAnswer) {
    struct Case {
        bool rule;
        int column;  // the defender's column; the attacker stands at 2
        int hits;
    };
    for (const Case& c : {Case{true, 4, 6}, Case{false, 4, 10}, Case{true, 3, 10}}) {
        w = MakeWorld();
        w->game.rules.Set(RuleSwitchId::FirstStrike, c.rule);
        TroopWeapon& gunner = w->W(kGunner);
        gunner.slots[0].flags = 0x01 | 0x02 | 0x08 | 0x10;
        gunner.slots[0].range = 2;
        gunner.slots[0].shots = 4;
        gunner.slots[0].hitDamage = 10;
        SureShot(kGunner);
        TroopWeapon& tank = w->W(kTank);
        tank.slots[0].flags |= 0x02;
        tank.slots[0].range = 2;
        tank.slots[0].hitDamage = 1;
        SureShot(kTank);
        const int a = w->Add(0, kGunner, 2, 2, 1, 100);
        const int t = w->Add(1, kTank, c.column, 2, 10, 5);
        w->PrepareAttack(0, a, 1, t);
        ASSERT_EQ(0, w->state.pair.side[1].slot);
        w->attack.ExecuteAttack();
        EXPECT_EQ(4, Lost(w->T(1, t), 10));
        EXPECT_EQ(c.hits, w->attack.DefenderHits()) << c.rule << " " << c.column;
        EXPECT_EQ(c.rule && c.column == 4, w->attack.FirstStrike());
    }
}

TEST_F(AttackSequence, CriticalHitDealsFullDamagePastTheCap) {
    TroopWeapon& tank = w->W(kTank);
    tank.slots[0].shots = 8;
    SureShot(kTank);
    const int a = w->Add(0, kTank, 2, 2, 1, 10);
    const int t = w->Add(1, kTank, 3, 2);
    w->PrepareAttack(0, a, 1, t);
    // Expected damage 8 x 7 = 56; the cap is 56 + 2 x 10.
    EXPECT_EQ(56, w->values.CalcExpectedSideDamage(0, w->state.pair));
    w->state.criticalHit[0] = 1;
    EXPECT_EQ(8, w->attack.ResolveFire(0, true));
    int total = 0;
    for (int i = 0; i < 10; ++i) total += 10 - w->state.pair.side[1].strength[i];
    EXPECT_EQ(80, total);

    for (unsigned seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        w->pool.Fill();
        w->PrepareAttack(0, a, 1, t);
        w->state.criticalHit[0] = 0;
        w->attack.ResolveFire(0, false);
        total = 0;
        for (int i = 0; i < 10; ++i) total += 10 - w->state.pair.side[1].strength[i];
        EXPECT_LE(total, 76) << seed;
        EXPECT_GE(total, 36) << seed;  // the floor: 56 - 2 x 10
    }
}

// A stray shot onto an ally: without rule 30 it harms no one and breaks no alliance, but the
// misfire is shown and recorded.
TEST_F(AttackSequence, MisfireOntoAnAllyIsRecordedButHarmless) {
    for (bool friendlyFire : {false, true}) {
        w = MakeWorld();
        w->game.rules.Set(RuleSwitchId::Misfire, 1);
        w->game.rules.Set(RuleSwitchId::FriendlyFireDamage, friendlyFire);
        w->game.Ally(0, 2);
        w->W(kGunner).slots[0].flags &= ~0x04;
        SureShot(kGunner);
        const int a = w->Add(0, kGunner, 2, 2);
        const int t = w->Add(1, kTank, 4, 4);  // at range 3
        std::vector<int> allies;
        for (int d = 0; d < 6; ++d) {
            HexPos n;
            w->map.planes.GetHexNeighbor(n, 4, 4, d);
            allies.push_back(w->Add(2, kTank, n.column, n.row));
        }
        w->SeedFirstDraw(0, 9, 0);
        w->PrepareAttack(0, a, 1, t);
        w->attack.ExecuteAttack();
        ASSERT_TRUE(w->attack.Misfired());
        EXPECT_EQ(10, w->T(1, t).CountMembers());  // the aimed-at enemy is untouched
        const int victim = w->state.pair.side[1].index;
        EXPECT_EQ(2, w->state.pair.side[1].owner);
        const int left = w->T(2, victim).SumMemberStrength();
        if (friendlyFire)
            EXPECT_LT(left, 100);
        else
            EXPECT_EQ(100, left);
        EXPECT_TRUE(w->game.Shown("misfire 2:" + std::to_string(victim)));
        EXPECT_TRUE(w->game.Shown("notice 5 0 0"));
        EXPECT_TRUE(w->game.Shown("line to nowhere"));
        EXPECT_EQ(0x05, w->game.countries[0].allianceMask);  // still allied with 2
        EXPECT_EQ(5, w->T(0, a).misfireCooldown);
    }
}

// A misfire that finds nobody on the stray hex is a ground attack there.
TEST_F(AttackSequence, AMisfireOntoAnEmptyHexIsAGroundAttackOnThatHex) {
    w->game.rules.Set(RuleSwitchId::Misfire, 1);
    w->W(kGunner).slots[0].flags &= ~0x04;
    SureShot(kGunner);
    const int a = w->Add(0, kGunner, 2, 2);
    const int t = w->Add(1, kTank, 4, 4);  // at range 3; no troop around it
    w->SeedFirstDraw(0, 9, 0);
    w->PrepareAttack(0, a, 1, t);
    w->attack.ExecuteAttack();
    ASSERT_TRUE(w->attack.Misfired());
    EXPECT_EQ(10, w->T(1, t).CountMembers());
    ASSERT_TRUE(w->game.Shown("ground misfire"));
    EXPECT_EQ(1, GetHexDistance(w->game.groundTarget, HexPos{4, 4}))
        << w->game.groundTarget.column << "," << w->game.groundTarget.row;
}

TEST_F(AttackSequence, HexAttackHitsAnOwnTroopOnlyWithFriendlyFire) {
    for (bool friendlyFire : {false, true}) {
        w = MakeWorld();
        w->game.rules.Set(RuleSwitchId::FriendlyFireDamage, friendlyFire);
        SureShot(kGunner);
        const int a = w->Add(0, kGunner, 2, 2);
        const int own = w->Add(0, kTank, 4, 2);
        w->PrepareHexAttack(0, a, 4, 2);
        w->attack.ExecuteAttack();
        if (friendlyFire) {
            EXPECT_LT(w->T(0, own).SumMemberStrength(), 100);
            EXPECT_TRUE(w->game.Shown("battle 0:" + std::to_string(own)));
        } else {
            EXPECT_EQ(100, w->T(0, own).SumMemberStrength());
            EXPECT_TRUE(w->game.Shown("ground attack"));
        }
    }
}

TEST_F(AttackSequence, DestroyedDefenderIsRemovedButDestroyedAttackerIsLeftToTheMove) {
    SureShot(kTank);
    // A lone weak tank attacks and is shot down by the answer.
    const int weak = w->Add(0, kTank, 2, 2, 1, 1);
    const int strong = w->Add(1, kTank, 3, 2);
    w->PrepareAttack(0, weak, 1, strong);
    w->attack.ExecuteAttack();
    EXPECT_EQ(0, w->T(0, weak).CountMembers());
    EXPECT_FALSE(w->T(0, weak).IsEmpty());
    EXPECT_TRUE(w->occupancy.HasHexTroop(2, 2, 3));
    EXPECT_EQ(1, w->state.destroyerOfActing);

    // A strong tank wipes out a lone defender, which leaves the map and the game.
    const int a = w->Add(0, kTank, 6, 6);
    const int lone = w->Add(1, kTank, 7, 6, 1, 1);
    w->game.shown.clear();
    w->PrepareAttack(0, a, 1, lone);
    w->attack.ExecuteAttack();
    EXPECT_TRUE(w->T(1, lone).IsEmpty());
    EXPECT_FALSE(w->occupancy.HasHexTroop(7, 6, 3));
    EXPECT_EQ(3, w->map.troops.GetDestroyedTroop(1, 0)->turn);
    EXPECT_TRUE(w->game.Shown("explosion 7,6"));
    EXPECT_NE(std::find(w->game.log.begin(), w->game.log.end(), "lost 1 1"), w->game.log.end());
}

TEST_F(AttackSequence, BattlesOfComputerCountriesAreShownOnlyWithFightOfAll) {
    struct Case {
        bool fightOfAll, humanDefender, windowShown, shown;
    };
    const Case cases[] = {
        {false, false, true, false},
        {true, false, true, true},
        {false, true, true, true},
        {true, true, false, false},
    };
    for (const Case& c : cases) {
        w = MakeWorld();
        w->game.options[kOptionFightOfAll] = c.fightOfAll;
        w->game.human[1] = c.humanDefender;
        w->game.mainWindowShown = c.windowShown;
        const int a = w->Add(0, kTank, 2, 2);
        const int t = w->Add(1, kTank, 3, 2);
        w->PrepareAttack(0, a, 1, t);
        w->attack.ExecuteAttack();
        EXPECT_EQ(c.shown, w->game.Shown("battle display")) << c.fightOfAll << c.humanDefender << c.windowShown;
    }
}

// A battle of a computer's move, an interception or a missile (battle by message) shown in
// the simple panel runs it modally on the calling thread; the main window comes to the front
// afterwards. The animation is handed to the main window itself.
TEST_F(AttackSequence, AModalBattleDisplayByMessageLeavesTheMainWindowInFront) {
    struct Case {
        const char* name;
        bool byMessage, animated, front;
    } const cases[] = {
        {"by message, the simple panel", true, false, true},
        {"by message, the animation", true, true, false},
        {"the user's own attack", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w = MakeWorld();
        w->game.mainWindowShown = true;
        w->game.options[kOptionFightOnReal] = c.animated;
        w->state.battleByMessage = c.byMessage;
        const int a = w->Add(0, kTank, 2, 2);
        const int t = w->Add(1, kTank, 3, 2);
        w->PrepareAttack(0, a, 1, t);
        w->game.shown.clear();
        w->attack.ExecuteAttack();
        const auto display = std::find_if(w->game.shown.begin(), w->game.shown.end(), [](const std::string& line) {
            return line.rfind("battle display", 0) == 0;
        });
        ASSERT_NE(w->game.shown.end(), display);
        EXPECT_EQ(c.front, display + 1 != w->game.shown.end() && *(display + 1) == "main window to front");
    }
}

// The battle display names a side only when the viewing country sees its troop; the
// attacker is no exception.
TEST_F(AttackSequence, TheBattleDisplayShowsOnlyTheSidesTheViewerSees) {
    struct Case {
        const char* name;
        bool attackerHidden, defenderHidden;
        int attackerShown, defenderShown;  // 9: not shown
    } const cases[] = {
        {"both seen", false, false, 0, 1},
        {"the attacker unseen", true, false, 9, 1},
        {"the defender unseen", false, true, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w = MakeWorld();
        w->game.options[kOptionFightOfAll] = 1;
        w->game.mainWindowShown = true;
        w->game.viewer = 2;
        const int a = w->Add(0, kTank, 2, 2);
        const int t = w->Add(1, kTank, 3, 2);
        if (c.attackerHidden) w->game.hiddenHexes.insert({2, 2});
        if (c.defenderHidden) w->game.hiddenHexes.insert({3, 2});
        w->PrepareAttack(0, a, 1, t);
        w->attack.ExecuteAttack();
        ASSERT_TRUE(w->game.Shown("battle display"));
        EXPECT_EQ(c.attackerShown, w->game.lastBattle[0].countryShown);
        EXPECT_EQ(c.defenderShown, w->game.lastBattle[1].countryShown);
    }
}

TEST_F(AttackSequence, AreaEffectHitsEnemiesAroundTheTarget) {
    SureShot(kGunner);
    w->game.Ally(0, 2);
    const int a = w->Add(0, kGunner, 2, 2);
    const int t = w->Add(1, kTank, 4, 4);  // at range 3
    const int weak = w->Add(1, kInfantry, 5, 4, 1, 1);
    const int sturdy = w->Add(1, kInfantry, 3, 4, 10, 100);
    const int ally = w->Add(2, kTank, 4, 3);
    w->PrepareAttack(0, a, 1, t);
    w->attack.ExecuteAttack();
    EXPECT_TRUE(w->T(1, weak).IsEmpty());
    EXPECT_FALSE(w->occupancy.HasHexTroop(5, 4, 3));
    EXPECT_LT(w->T(1, sturdy).SumMemberStrength(), 1000);
    EXPECT_TRUE(w->T(1, sturdy).HasFlag(TroopRecord::kFought));
    EXPECT_EQ(100, w->T(2, ally).SumMemberStrength());
    EXPECT_TRUE(w->game.Shown("battle one-way 1:" + std::to_string(weak)));
    EXPECT_TRUE(w->game.Shown("area explosion"));
    EXPECT_GT(w->attack.AttackerHits(), 20);  // 20 shots at the target plus the area hits
}

TEST_F(AttackSequence, AttackingAnAllyEndsEveryAllianceAndAPactEndsToo) {
    struct Case {
        int defender;
        bool allied, pact;
        uint8_t allianceAfter, pactAfter, civiliansAfter;
    };
    const Case cases[] = {
        {1, true, false, 0x01, 0x00, 0x01},
        {1, false, true, 0x05, 0x00, 0x01},
        {8, true, false, 0x05, 0x02, 0x00},
    };
    for (const Case& c : cases) {
        w = MakeWorld();
        w->game.Ally(0, 2);
        w->game.civilianMask = 0x01;
        if (c.allied && c.defender < 8) w->game.Ally(0, c.defender);
        if (c.pact) w->game.Pact(0, c.defender);
        if (c.defender == 8) w->game.Pact(0, 1);
        const int a = w->Add(0, kTank, 2, 2);
        const int t = w->Add(c.defender, kTank, 3, 2);
        w->PrepareAttack(0, a, c.defender, t);
        w->attack.ExecuteAttack();
        EXPECT_EQ(c.allianceAfter, w->game.countries[0].allianceMask) << c.defender;
        EXPECT_EQ(c.pactAfter, w->game.countries[0].pactMask) << c.defender;
        EXPECT_EQ(c.civiliansAfter, w->game.civilianMask) << c.defender;
    }
}

TEST_F(AttackSequence, MissileStrikeIsSpentAndNeverAnswered) {
    const int m = w->Add(100, kMissile, 4, 4, 1, 50);
    const int t = w->Add(1, kTank, 4, 4);
    w->state.pair = QMRCCombatantPair();
    w->state.pair.SetAttacker(w->values, 100, m);
    w->state.pair.SetDefender(w->values, kHexTargetCode, 4 * 256 + 4);
    w->state.pair.ChooseWeapons(w->values);
    w->state.pair.EstimateResults(w->values);
    w->state.pair.missileStrike = 1;
    w->attack.ExecuteAttack();
    EXPECT_LT(w->T(1, t).SumMemberStrength(), 100);
    EXPECT_EQ(0, w->attack.DefenderHits());
    EXPECT_TRUE(w->game.Shown("missile hit"));
    EXPECT_EQ(0, w->state.pair.CountUnitsNow(0));
    EXPECT_EQ(50, w->T(100, m).members[0]);  // the strike's own removal empties the record
}

}  // namespace
