// The thread's steps that run the command and combat rules: the missile phase and the
// interception pass after a country's action phase.
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/gamestate/QMRCGameStateThreadHost.h"
#include "gamedata/QMRCGameState.h"

void QMRCGameStateThreadHost::CommandsDeleter::operator()(QMRCGameCommands* commands) const { delete commands; }

QMRCGameCommands& QMRCGameStateThreadHost::Commands() {
    std::call_once(commandsBuilt_, [this] {
        commands_.reset(new QMRCGameCommands(state_, context_, turn_));
        commands_->SetSupplySources(supply_.get());
        commands_->Host().SetSupply(supply_.get());
        commands_->Host().SetUserAsk(&ask_);
        consumeIdleFuel = [this](int side) { commands_->Move().ConsumeIdleFuel(side); };
        // What a change of members tells the action under way (the windows refresh by them).
        services_.battleResultsChanged = [this] { commands_->State().battleResultsChanged = 1; };
        services_.transportTroopChanged = [this] { commands_->State().changeFlags |= kChangeTroopsLost; };
    });
    return *commands_;
}

void QMRCGameStateThreadHost::FlyMissiles(int country) {
    Commands().FlyMissiles(country);
}

void QMRCGameStateThreadHost::RunInterceptionPass(int country) {
    Commands().RunInterceptionPass(country);
}
