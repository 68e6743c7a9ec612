// A battle the game thread hands to the main window by message (a computer's move, a
// missile): the window greys its close item while it plays the battle, not before it has
// taken the request.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "game/uikit/QMRCMessageIds.h"
#include "shell_fixture.h"

namespace {

TEST_F(ShellTest, TheCloseItemStaysEnabledUntilTheWindowTakesABattleByMessage) {
    OpenMainWindow();
    StartScenario();
    ASSERT_TRUE(PumpUntil([&] { return state->waitingForUser.load(); }));
    state->options.fightOnReal = true;
    HMENU system = GetSystemMenu(mainHwnd, FALSE);
    auto grey = [&] { return (GetMenuState(system, SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED) != 0; };
    ASSERT_FALSE(grey());

    held.insert(QMRCMainMsg::BattleByMessage);
    const BattleDisplaySide sides[2] = {};
    std::atomic<bool> over{false};
    std::thread asker([&] {
        main->Services().ShowBattle(sides[0], sides[1], true);
        over = true;
    });
    EXPECT_TRUE(PumpUntil([&] { return arrived.count(QMRCMainMsg::BattleByMessage) > 0; }));
    EXPECT_FALSE(grey()) << "the request is not taken yet: the window may still be closed";
    // As when the play ends: the asking thread goes on.
    main->BattleAnimationEnded();
    asker.join();
    EXPECT_TRUE(over);
    EXPECT_FALSE(grey());
}

}  // namespace
