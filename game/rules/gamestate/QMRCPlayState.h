// The game state with the game's rules in play: the program's document in the game. The
// starter sets the rules in play when it makes a game's host and clears them before it
// destroys one. The windows ask the rules' own classes through Rules() on each use and never
// keep pointers into the rules a reset replaces; with no rules in play a question answers
// plainly and an action does nothing (QMRCRulesInPlay).
#pragma once
#include <atomic>

#include "game/rules/gamestate/QMRCRulesInPlay.h"
#include "gamedata/QMRCGameState.h"

class QMRCGameStateThreadHost;

class QMRCPlayState : public QMRCGameState {
public:
    QMRCPlayState() = default;

    // The program's play state (the application object's document); null without a document
    // or when it is a game state of no game (the editor's).
    static QMRCPlayState* Current();

    void SetRulesInPlay(QMRCGameStateThreadHost* rules) { rulesInPlay_ = rules; }
    // The rules in play, for the windows' questions and actions on the rules' own classes.
    QMRCRulesInPlay Rules() const { return QMRCRulesInPlay(rulesInPlay_.load()); }

private:
    std::atomic<QMRCGameStateThreadHost*> rulesInPlay_{nullptr};
};
