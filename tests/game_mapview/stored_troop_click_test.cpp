// A troop stored in a building may not act while an enemy troop stands on the building's
// hex. Chosen all the same, it is shown in the info panel and the player is told why; once
// the enemy has gone it is selected as any other troop.
#include "map_window_fixture.h"

#include "game/panels/QMRCTargetChooser.h"
#include "gamedata/RuleSwitchId.h"

namespace {

class StoredTroopClickTest : public MapWindowTest {
protected:
    // A tank of country 0 stored in its city at (5, 5).
    int StoreTank() {
        state->GetActiveRules().switches[RuleSwitchIndex(RuleSwitchId::Storage)] = 1;
        const int city = AddBuilding(state->specialLands.largeCity, 0, 5, 5);
        const int tank = state->mapContents.troops.AddTroop(0, MakeTroop(kTank, 5, 5));
        state->GetTroop(0, tank)->flags |= TroopRecord::kStored;
        state->mapContents.buildings[city].storage[0] = {1, static_cast<uint16_t>(tank)};
        return tank;
    }
};

TEST_F(StoredTroopClickTest, AStoredTroopKeptInByAnEnemyOnTheHexSaysWhy) {
    const int tank = StoreTank();
    const int enemy = AddTroop(1, kInfantry, 5, 5);
    ActionPhase();
    std::vector<uint32_t> offered;
    peers.choose = [&](const std::vector<uint32_t>& candidates) -> int64_t {
        offered = candidates;
        return ChooserEntry(0, tank);  // the stored tank
    };
    prompts.Push(IDOK);
    Click(5, 5);
    EXPECT_EQ((std::vector<uint32_t>{ChooserEntry(0, tank), ChooserEntry(1, enemy)}), offered)
        << "the stored tank, then the enemy on the hex";
    EXPECT_FALSE(map->IsCommandActive());
    EXPECT_EQ(0, peers.panelCode);
    EXPECT_EQ(tank, peers.panelIndex);
    EXPECT_EQ(0u, prompts.Pending());
    ASSERT_FALSE(prompts.Prompts().empty());
    EXPECT_NE(std::string::npos, prompts.Prompts().back().text.find("敵部隊が同じヘックスにいるため"))
        << prompts.Prompts().back().text;

    // The enemy gone, the only troop there is selected at once.
    starter->Host().Context().occupancy.SetHexTroop(5, 5, 3, 0, 0);
    state->GetTroop(1, enemy)->SetState(TroopRecord::kEmpty);
    const size_t asked = prompts.Prompts().size();
    Click(5, 5);
    EXPECT_TRUE(map->IsCommandActive());
    EXPECT_EQ(asked, prompts.Prompts().size());
}

// A troop that has acted says so only when it was chosen from the list: a click on it alone
// shows it in the info panel, as a click to look at it.
TEST_F(StoredTroopClickTest, AnActedTroopSaysSoOnlyWhenChosenFromTheList) {
    const int tank = StoreTank();
    ActionPhase();
    state->GetTroop(0, tank)->flags |= TroopRecord::kActed;
    Click(5, 5);
    EXPECT_FALSE(map->IsCommandActive());
    EXPECT_TRUE(prompts.Prompts().empty());
    const int other = AddTroop(0, kTank, 5, 5);
    state->GetTroop(0, other)->flags |= TroopRecord::kActed;
    peers.choose = [&](const std::vector<uint32_t>&) -> int64_t { return ChooserEntry(0, tank); };
    prompts.Push(IDOK);
    Click(5, 5);
    EXPECT_FALSE(map->IsCommandActive());
    ASSERT_EQ(1u, prompts.Prompts().size());
    EXPECT_EQ("この部隊は行動済みです。", prompts.Prompts()[0].text);
}

}  // namespace
