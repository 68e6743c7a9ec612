// A user's attack from the map: after the treaty questions the target shows in the info
// panel and the attack selection opens for the fight from the hex the troop fires from, while
// the troop still stands where it stood. OK attacks with the weapon chosen there; a cancel
// costs nothing: the troop stays, its action and its fuel not spent.
#include "map_window_fixture.h"

namespace {

const int kHistoryBattle = 14;

class MapAttackChoiceTest : public MapWindowTest {
protected:
    int Battles() const {
        int battles = 0;
        for (int i = 0; i < state->loadedGame.history.Count(); ++i)
            battles += state->loadedGame.history.Get(i)->kind == kHistoryBattle;
        return battles;
    }
    // Selects the tank, walks it to the hex (its own: no walk) and asks for the attack command.
    void AttackFrom(int column, int row) {
        Click(4, 4);
        if (!(column == 4 && row == 4)) Click(column, row);  // a via point
        Click(column, row);                                 // the destination
        ASSERT_EQ(MapCommandMode{MapStage::Destination}, map->CommandMode());
        Command(kCommandAttack);
        ASSERT_EQ(MapTargetMode(kCommandAttack), map->CommandMode());
    }
};

TEST_F(MapAttackChoiceTest, TheWeaponIsChosenBeforeTheTroopMovesAndACancelCostsNothing) {
    struct Case {
        const char* what;
        HexPos from, enemy;
        bool ok;
    };
    const Case cases[] = {
        {"from its own hex, OK", {4, 4}, {5, 4}, true},
        {"from its own hex, cancelled", {4, 4}, {5, 4}, false},
        {"after a walk, OK", {5, 4}, {6, 4}, true},
        {"after a walk, cancelled", {5, 4}, {6, 4}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != &cases[0]) {
            Restart();
            peers.attackPairs.clear();
            peers.attackMoved.clear();
        }
        const int tank = AddTroop(0, kTank, 4, 4);
        const int enemy = AddTroop(1, kInfantry, c.enemy.column, c.enemy.row);
        AddTroop(1, kTank, 14, 10);  // the enemy lives on whatever the fight does
        ActionPhase();
        const uint16_t fuel = state->GetTroop(0, tank)->fuel;
        ASSERT_NO_FATAL_FAILURE(AttackFrom(c.from.column, c.from.row));
        HexPos standing{-1, -1};
        int shownInPanel = -1;
        peers.chooseWeapon = [&](QMRCCombatantPair&) {
            standing = HexPos{state->GetTroop(0, tank)->column, state->GetTroop(0, tank)->row};
            shownInPanel = peers.panelCode == 1 ? peers.panelIndex : -1;
            return c.ok;
        };
        Click(c.enemy.column, c.enemy.row);
        ASSERT_EQ(1u, peers.attackPairs.size()) << "the attack selection opened once";
        const QMRCCombatantPair& offered = peers.attackPairs[0];
        EXPECT_EQ(0, offered.side[0].owner);
        EXPECT_EQ(tank, offered.side[0].index);
        EXPECT_EQ(c.from.column, offered.side[0].column) << "the attacker fires from the command hex";
        EXPECT_EQ(c.from.row, offered.side[0].row);
        EXPECT_EQ(1, offered.side[1].owner);
        EXPECT_EQ(enemy, offered.side[1].index);
        EXPECT_GE(offered.side[0].slot, 0) << "a weapon is chosen for it";
        EXPECT_EQ(!(c.from == HexPos{4, 4}), peers.attackMoved[0]);
        EXPECT_EQ(enemy, shownInPanel) << "the target is in the info panel";
        EXPECT_EQ((HexPos{4, 4}), standing) << "nothing moved before the choice";

        const TroopRecord* after = state->GetTroop(0, tank);
        if (c.ok) {
            EXPECT_FALSE(map->IsCommandActive());
            EXPECT_EQ(1, Battles());
            EXPECT_EQ(c.from.column, after->column);
            EXPECT_TRUE(after->HasFlag(TroopRecord::kActed));
        } else {
            EXPECT_EQ(0, Battles());
            EXPECT_TRUE(map->IsCommandActive()) << "the troop is still the acting one";
            EXPECT_EQ(MapCommandMode{MapStage::Route}, map->CommandMode());
            EXPECT_EQ(4, after->column);
            EXPECT_EQ(4, after->row);
            EXPECT_FALSE(after->HasFlag(TroopRecord::kActed));
            EXPECT_EQ(fuel, after->fuel);
        }
    }
}

// The weapon the user switched to in the attack selection is the one the attack fires with.
TEST_F(MapAttackChoiceTest, TheAttackFiresWithTheWeaponChosenInTheDialog) {
    const int tank = AddTroop(0, kTank, 4, 4);
    AddTroop(1, kInfantry, 5, 4);
    AddTroop(1, kTank, 14, 10);
    QMRCGameCommands& commands = ActionPhase();
    const TroopRecord* troop = state->GetTroop(0, tank);
    ASSERT_NO_FATAL_FAILURE(AttackFrom(4, 4));
    int chosen = -1;
    peers.chooseWeapon = [&](QMRCCombatantPair& pair) {
        // Another armed slot than the one chosen for the user.
        for (int s = 0; s < 5 && chosen < 0; ++s)
            if (s != pair.side[0].slot && troop->ammo[s] > 0) chosen = s;
        if (chosen >= 0) pair.side[0].slot = static_cast<int16_t>(chosen);
        return true;
    };
    const int ammoBefore[5] = {troop->ammo[0], troop->ammo[1], troop->ammo[2], troop->ammo[3], troop->ammo[4]};
    Click(5, 4);
    if (chosen < 0) GTEST_SKIP() << "the tank has one armed slot";
    EXPECT_EQ(chosen, commands.State().pair.side[0].slot);
    for (int s = 0; s < 5; ++s)
        if (s != chosen) EXPECT_EQ(ammoBefore[s], troop->ammo[s]) << "slot " << s << " did not fire";
}

}  // namespace
