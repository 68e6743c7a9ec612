// How the game state's names reach the rules in play: null when no game's rules are set,
// so each name can give its plain answer instead.
#pragma once
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/gamestate/QMRCGameStateThreadHost.h"
#include "game/rules/gamestate/QMRCPlayState.h"

inline QMRCGameCommands* CommandsInPlay(const QMRCPlayState& state) {
    QMRCGameStateThreadHost* rules = state.Rules().Host();
    return rules ? &rules->Commands() : nullptr;
}

inline QMRCRulesContext* ContextInPlay(const QMRCPlayState& state) {
    QMRCGameStateThreadHost* rules = state.Rules().Host();
    return rules ? &rules->Context() : nullptr;
}
