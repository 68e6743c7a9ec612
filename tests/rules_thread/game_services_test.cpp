// What a change of a troop's members tells the running game: the turn statistics count the
// attacker's kills and the owner's losses with their value, and the action under way learns
// that the battle results changed (and, for a transport, that troops were lost).
#include <gtest/gtest.h>

#include <cstring>

#include "game/rules/commands/QMRCCommandRules.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "playable_game_fixture.h"

namespace {

class MembersLost : public PlayableGameTest {
protected:
    void SetUp() override {
        PlayableGameTest::SetUp();
        LoadMap("map\\strait_crisis.v2s");  // troops of four countries on the map
        MakeStarter();
        starter->Host().Turn().stats.Push(TurnStatsRecord{});  // the record of this turn
        for (int i = 0; i < state->mapContents.troops.GetUsedCount(kOwner) && troop < 0; ++i) {
            const TroopRecord* t = state->GetTroop(kOwner, i);
            if (t->IsOnMap() && t->CountMembers() >= 2) troop = i;
        }
        ASSERT_GE(troop, 0);
        QMRCCommandState& action = starter->Host().Commands().State();
        action.battleResultsChanged = 0;
        action.changeFlags = 0;
    }

    // The troop loses its last member to the attacker; the record's carry size before and
    // after, in tenths of a troop.
    void LoseOneMember(int& sizeBefore, int& sizeAfter) {
        TroopRecord* t = state->GetTroop(kOwner, troop);
        const WeaponRecord* w = state->FindWeapon(t->weaponId);
        sizeBefore = t->GetCarrySize(w->members, w->memberStrength);
        int16_t strengths[TroopRecord::kMaxMembers] = {};
        const int members = t->CountMembers();
        for (int m = 0; m + 1 < members; ++m) strengths[m] = t->members[m];
        starter->Host().Context().troopRules.SetMembers(kOwner, troop, strengths, kAttacker);
        sizeAfter = t->GetCarrySize(w->members, w->memberStrength);
    }

    static const int kOwner = 1;
    static const int kAttacker = 0;
    int troop = -1;
};

TEST_F(MembersLost, ALossThatLeavesTheTroopStandingCountsInTheTurnStatisticsAndTheBattleResults) {
    const WeaponRecord weapon = *state->FindWeapon(state->GetTroop(kOwner, troop)->weaponId);
    const int membersBefore = state->GetTroop(kOwner, troop)->CountMembers();
    int before = 0, after = 0;
    LoseOneMember(before, after);
    ASSERT_LT(after, before) << "the fixture's loss must shrink the troop";
    ASSERT_TRUE(state->GetTroop(kOwner, troop)->IsOnMap());
    EXPECT_EQ(membersBefore - 1, state->GetTroop(kOwner, troop)->CountMembers());

    const TurnStatsRecord stats = starter->Host().Turn().stats.Get(0);
    EXPECT_EQ(1, stats.country[kAttacker].enemyMembersDestroyed);
    EXPECT_EQ(0, stats.country[kAttacker].membersLost);
    EXPECT_EQ(1, stats.country[kOwner].membersLost);
    EXPECT_EQ(static_cast<int>(weapon.members * weapon.price * (before - after) / 10),
              stats.country[kOwner].valueLost);
    EXPECT_EQ(0, stats.country[kOwner].enemyMembersDestroyed);

    QMRCCommandState& action = starter->Host().Commands().State();
    EXPECT_EQ(1, action.battleResultsChanged);
    EXPECT_EQ(0, action.changeFlags);  // no transport lost anything
}

TEST_F(MembersLost, ATransportsLossTellsTheActionThatTroopsWereLost) {
    state->GetTroop(kOwner, troop)->condition |= TroopRecord::kConditionTransport;
    int before = 0, after = 0;
    LoseOneMember(before, after);
    EXPECT_EQ(kChangeTroopsLost, starter->Host().Commands().State().changeFlags);
}

}  // namespace
