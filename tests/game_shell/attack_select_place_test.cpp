// The attack selection opens over the window whose command asked for it: the map's own attack
// command over the map, the questions of interceptions and counter-attacks over the main
// window. Either way the main window is disabled while it is open.
#include <gtest/gtest.h>

#include "framework/swSettings.h"
#include "game/rules/combat/QMRCCombatantPair.h"
#include "game/rules/commands/QMRCCommandHost.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "shell_fixture.h"
#include "support/prompt_answers.h"

namespace {

class AttackSelectPlaceTest : public ShellTest {};

POINT MiddleOfClient(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    POINT middle = {client.right / 2, client.bottom / 2};
    ClientToScreen(window, &middle);
    return middle;
}

TEST_F(AttackSelectPlaceTest, TheMapsAttackCommandOpensOverTheMapTheOthersOverTheMainWindow) {
    OpenMainWindow();
    StartScenario();
    ASSERT_TRUE(PumpUntil([&] { return state->waitingForUser.load(); }));
    ASSERT_NE(nullptr, main->mapWindow);
    HWND map = main->mapWindow->hwnd;
    const int own = main->Starter().Host().Turn().currentCountry;
    int enemy = -1;
    for (int side = 0; side < 8 && enemy < 0; ++side)
        if (side != own && state->mapContents.troops.GetUsedCount(side) > 0) enemy = side;
    ASSERT_GE(enemy, 0) << "the scenario has troops of another country";
    ASSERT_GT(state->mapContents.troops.GetUsedCount(own), 0);
    const QMRCCombatValues& values = main->Starter().Host().Commands().Values();

    struct Case {
        const char* what;
        int kind;
        HWND over;
    };
    const Case cases[] = {
        {"the map's attack command", kSelectFromMap, map},
        {"a counter-attack", kSelectCounter, mainHwnd},
        {"an interception", kSelectInterception, mainHwnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* key : {"WindowZoomed", "WindowIconic", "WindowPosLeft", "WindowPosTop"})
            swCSettings("WindowInfo", (std::string("SelAttackArms") + key).c_str()).WriteInt(-1);  // no saved place
        QMRCCombatantPair pair;
        const TroopRecord* attacker = state->GetTroop(own, 0);
        ASSERT_NE(nullptr, attacker);
        pair.SetAttackerAt(values, own, 0, attacker->column, attacker->row, false);
        pair.SetDefender(values, enemy, 0);
        pair.ChooseWeapons(values);
        pair.EstimateResults(values);
        RECT opened = {};
        bool mainDisabled = false;
        prompts.Push([&](const swCPromptRequest& request) {
            GetWindowRect(request.dialog, &opened);
            mainDisabled = !IsWindowEnabled(mainHwnd);
            return 0;
        });
        main->Services().RunAttackSelect(pair, false, c.kind);
        ASSERT_EQ(0u, prompts.Pending());
        const POINT middle = MiddleOfClient(c.over);
        EXPECT_NEAR(middle.x, (opened.left + opened.right) / 2, 2);
        EXPECT_NEAR(middle.y, (opened.top + opened.bottom) / 2, 2);
        EXPECT_TRUE(mainDisabled);
    }
}

}  // namespace
