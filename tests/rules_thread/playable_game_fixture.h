// The loaded game state with what plays it in a test: the game's starter (its thread host
// and rules) and the responder playing the windows and the user.
#pragma once
#include <memory>

#include "game/rules/turn/QMRCGameStarter.h"
#include "support/game_state_fixture.h"
#include "thread_fixture.h"

class PlayableGameTest : public LoadedGameTest {
protected:
    void SetUp() override {
        LoadedGameTest::SetUp();
        state->options.autoSave = false;
    }
    void TearDown() override {
        starter.reset();  // the thread ends before the game state goes
        LoadedGameTest::TearDown();
    }

    void MakeStarter() {
        starter.reset(new QMRCGameStarter(*state, windows));
        responder.host = &starter->Host();
    }

    int CountHistory(int kind) const {
        const QMRCHistoryLog& log = state->loadedGame.history;
        int n = 0;
        for (int i = 0; i < log.Count(); ++i) n += log.Get(i)->kind == kind;
        return n;
    }

    QMRCGameWindows windows;
    Responder responder{windows};
    std::unique_ptr<QMRCGameStarter> starter;
};
