// A troop that destroys itself on a pact partner's troop: the question comes first, a no
// steps back to the route and breaks nothing, a yes carries the strike out.
#include "map_window_fixture.h"

namespace {

class SelfDestructTest : public MapWindowTest {
protected:
    // A troop type of the game's data that strikes by destroying itself; false when
    // the data hold none.
    bool FindStriker(int& striker) {
        for (int i = 0; i < state->GetWeaponCount(); ++i) {
            const WeaponRecord& w = state->GetWeaponAt(i);
            if (w.available == 1 && w.HasSelfDestructArmament(*state)) {
                striker = w.id;
                return true;
            }
        }
        return false;
    }
};

TEST_F(SelfDestructTest, APactPartnersTroopIsStruckOnlyAfterAYes) {
    int striker = -1;
    if (!FindStriker(striker)) GTEST_SKIP() << "no self-destructing ground troop in the data";
    struct Case {
        int answer;
        bool struck;
    } const cases[] = {{IDNO, false}, {IDYES, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer == IDYES ? "yes" : "no");
        if (&c != &cases[0]) Restart();
        state->GetActiveRules().switches[RuleSwitchIndex(RuleSwitchId::Search)] = 0;
        state->GetCountry(0).pactMask = 0x02;
        state->GetCountry(1).pactMask = 0x01;
        const int own = AddTroop(0, striker, 4, 4);
        // Targets of several kinds around it: the strike takes the first it can hit.
        const int kinds[] = {kTank, kInfantry, striker};
        const HexPos around[] = {{5, 4}, {3, 4}, {4, 5}};
        for (int k = 0; k < 3; ++k) AddTroop(1, kinds[k], around[k].column, around[k].row);
        ActionPhase();
        Click(4, 4);
        Click(4, 4);
        ASSERT_EQ((MapCommandMode{MapStage::Destination}), map->CommandMode());
        Command(kCommandSelfDestruct);
        ASSERT_EQ(MapTargetMode(kCommandSelfDestruct), map->CommandMode());
        HexPos aim{-1, -1};
        for (const HexPos& h : around)
            if (aim.column < 0 && (MarkAt(h.column, h.row) & 0x0004)) aim = h;
        ASSERT_GE(aim.column, 0) << "the strike can hit one of the targets";
        prompts.Push(c.answer);
        const size_t before = prompts.Prompts().size();
        Click(aim.column, aim.row);
        ASSERT_EQ(before + 1, prompts.Prompts().size()) << "the question";
        const RecordedPrompt& asked = prompts.Prompts().back();
        EXPECT_EQ("攻撃確認", asked.caption);
        EXPECT_NE(std::string::npos, asked.text.find("の部隊へ自爆攻撃を行います。\n不戦協定が破棄されますが、よろしいですか？"));
        EXPECT_EQ(c.struck, !map->IsCommandActive());
        if (!c.struck) {
            EXPECT_EQ((MapCommandMode{MapStage::Route}), map->CommandMode()) << "back to the route";
            EXPECT_EQ(0x02, state->GetCountry(0).pactMask & 0x02) << "the pact stands";
            const TroopRecord* troop = state->GetTroop(0, own);
            ASSERT_NE(nullptr, troop);
            EXPECT_FALSE(troop->HasFlag(TroopRecord::kActed));
        }
    }
}

}  // namespace
