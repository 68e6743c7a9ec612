// The invisible host of a battle animation: while it waits for the play the map behind takes
// no input (no hover information, no scrolling by the arrow keys), and afterwards the map's
// input is as it was.
#include <gtest/gtest.h>
#include <windows.h>

#include "game/battle/QMRCBattleAnimationHost.h"
#include "gamedata/QMRCGameState.h"
#include "support/game_state_fixture.h"

namespace {

// Notes the map's input as the host opens. No engine runs here: the play cannot start, and
// the host ends by itself.
class WatchedHost : public QMRCBattleAnimationHost {
public:
    explicit WatchedHost(const BattleAnimationSideRecord* records)
        : QMRCBattleAnimationHost(nullptr, records, false, 0, nullptr) {}
    int OnInitDialog() override {
        opened = true;
        inputWhileOpen = QMRCGameState::Current()->inputAllowed;
        return QMRCBattleAnimationHost::OnInitDialog();
    }
    bool opened = false, inputWhileOpen = true;
};

class AnimationHostTest : public LoadedGameTest {};

}  // namespace

TEST_F(AnimationHostTest, TheMapTakesNoInputWhileTheHostWaits) {
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "input on before" : "input off before");
        state->inputAllowed = before;
        {
            BattleAnimationSideRecord records[2] = {};
            WatchedHost host(records);
            host.ShowModal();
            EXPECT_TRUE(host.opened);
            EXPECT_FALSE(host.Started());
            EXPECT_FALSE(host.inputWhileOpen) << "the arrow keys would scroll the map behind";
        }
        EXPECT_EQ(before, state->inputAllowed.load()) << "the map's input is not put back";
        state->inputAllowed = true;
    }
}
