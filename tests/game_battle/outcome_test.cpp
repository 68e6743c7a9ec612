// A battle comes out the same whether it is animated or not: the animation only shows the
// numbers the rules computed, and takes nothing from the rules' random draws.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "framework/swApplication.h"
#include "game/battle/QMRCBattleEngine.h"
#include "rules_commands/command_world.h"
#include "support/game_folder.h"

namespace {

std::vector<int> Fight(unsigned seed, bool animate) {
    HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    QMRCBattleEngine engine;
    EXPECT_TRUE(engine.Init(GetModuleHandleA(nullptr), parent, GameFolder() + "cr\\")) << engine.Error();
    engine.SetClockScale(8);
    int shown = 0;

    std::unique_ptr<CommandWorld> v = MakeWorld();
    v->game.rules.Set(RuleSwitchId::CriticalHit, 1);
    v->game.rules.Set(RuleSwitchId::Experience, 1);
    v->game.options[kOptionFightOnReal] = animate ? 1 : 0;
    if (animate)
        v->game.onBattle = [&](const BattleDisplaySide& a, const BattleDisplaySide& d) {
            ClashreelUnitRecord units[2] = {};
            BattleAnimationSideRecord records[2] = {};
            const BattleDisplaySide* sides[2] = {&a, &d};
            for (int s = 0; s < 2; ++s) {
                units[s].entries[0].a = 1;
                units[s].value54 = 9000;
                records[s].sideCode = sides[s]->countryShown;
                records[s].slot = sides[s]->slot;
                records[s].altitude = 3;
                records[s].terrain = sides[s]->landType;
                records[s].figuresAtStart = sides[s]->unitsAtStart;
                records[s].figuresNow = sides[s]->unitsNow;
                records[s].hits = sides[s]->hits;
                records[s].critical = sides[s]->critical;
                records[s].weaponName = records[s].troopName = "x";
                records[s].unit = &units[s];
            }
            records[0].counterFire = a.firstStrike;
            ASSERT_TRUE(engine.Play(records, true));
            // The play runs its whole length on this thread's messages while the rules wait.
            bool ended = false;
            const DWORD start = GetTickCount();
            while (!ended && GetTickCount() - start < 20000) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 1000, QS_ALLINPUT);
                MSG msg;
                while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                    if (msg.hwnd == parent && msg.message == BattlePaneMsg::Hide) ended = true;
                    DispatchMessageA(&msg);
                }
            }
            EXPECT_TRUE(ended);
            ++shown;
        };
    const int a = v->Add(0, kTank, 2, 2);
    const int t = v->Add(1, kTank, 3, 2);
    SeedRandom(seed);
    v->pool.Fill();
    v->PrepareAttack(0, a, 1, t);
    v->attack.ExecuteAttack();
    std::vector<int> out;
    for (int i = 0; i < 10; ++i) out.push_back(v->T(0, a).members[i]);
    for (int i = 0; i < 10; ++i) out.push_back(v->T(1, t).members[i]);
    out.push_back(v->T(0, a).experience);
    out.push_back(v->T(1, t).experience);
    out.push_back(v->attack.AttackerHits());
    out.push_back(v->pool.Position());
    out.push_back(v->state.criticalHit[0]);
    EXPECT_EQ(animate ? 1 : 0, shown);
    engine.Shutdown();
    DestroyWindow(parent);
    return out;
}

TEST(BattleOutcome, AnimationOnEqualsOff) {
    for (unsigned seed : {11u, 4242u}) {
        SCOPED_TRACE(seed);
        const std::vector<int> off = Fight(seed, false);
        const std::vector<int> on = Fight(seed, true);
        EXPECT_EQ(off, on);
    }
}

}  // namespace
