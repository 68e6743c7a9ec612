// The game state's names for the countries' standing, the turn's outcome and the windows'
// answers to the game thread.
#include "game/rules/gamestate/QMRCGameStateNamesAccess.h"
#include "game/rules/gamestate/QMRCQuickInfoMode.h"
#include "game/rules/history/QMRCResultQueries.h"
#include "game/rules/services/QMRCGameWindows.h"
#include "game/rules/turn/QMRCPhaseWaits.h"
#include "game/rules/turn/TurnStatsRecord.h"

int QMRCGameState::CountBuildings(int country) const {
    QMRCGameStateThreadHost* rules = RulesInPlay();
    return rules ? rules->CountBuildings(country) : 0;
}

int QMRCGameState::CalcBuildingIncome(int country) const {
    QMRCGameStateThreadHost* rules = RulesInPlay();
    return rules ? rules->CalcBuildingIncome(country) : 0;
}

void QMRCGameState::GetCapitalHex(int country, int& column, int& row) const {
    column = row = -1;
    if (QMRCGameStateThreadHost* rules = RulesInPlay()) rules->GetCapitalHex(country, column, row);
}

bool QMRCGameState::HasPendingAutoMove() const {
    QMRCGameStateThreadHost* rules = RulesInPlay();
    return rules && rules->Services().HasPendingAutoMove();
}

bool QMRCGameState::IsCurrentCountryNotUser() const {
    QMRCGameStateThreadHost* rules = RulesInPlay();
    return rules && rules->Services().IsCurrentCountryNotUser();
}

bool QMRCGameState::HasEnding() const { return ::HasEnding(*this); }

bool QMRCGameState::HasPlayerCountryWon() const {
    QMRCGameStateThreadHost* rules = RulesInPlay();
    return rules && QMRCResultQueries(countries, rules->Turn()).HasPlayerCountryWon();
}

bool QMRCGameState::HasPlayerCountryLost() const {
    QMRCGameStateThreadHost* rules = RulesInPlay();
    return rules && QMRCResultQueries(countries, rules->Turn()).HasPlayerCountryLost();
}

int QMRCGameState::GetResultCountry() const {
    QMRCGameStateThreadHost* rules = RulesInPlay();
    return rules ? QMRCResultQueries(countries, rules->Turn()).GetResultCountry() : -1;
}

bool QMRCGameState::HasResultCountryWon() const {
    QMRCGameStateThreadHost* rules = RulesInPlay();
    return rules && QMRCResultQueries(countries, rules->Turn()).HasResultCountryWon();
}

bool QMRCGameState::HasResultCountryLost() const {
    QMRCGameStateThreadHost* rules = RulesInPlay();
    return rules && QMRCResultQueries(countries, rules->Turn()).HasResultCountryLost();
}

void QMRCGameState::SignalPhaseEnd(int answer) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Host().SignalPhaseEnd(answer);
}

void QMRCGameState::SignalTurnEnd(int answer) {
    if (QMRCGameStateThreadHost* rules = RulesInPlay()) SignalUser(rules->TurnEndWait(), waitingForUser, answer);
}

TurnStatsRecord QMRCGameState::GetTurnStats(int turnIndex) const {
    QMRCGameStateThreadHost* rules = RulesInPlay();
    return rules ? rules->Turn().stats.Get(turnIndex) : TurnStatsRecord{};
}

QMRCQuickInfoMode QMRCGameState::GetQuickInfoMode() const { return ::GetQuickInfoMode(options); }

void QMRCGameState::AckMapViewRequest() {
    QMRCGameStateThreadHost* rules = RulesInPlay();
    if (rules && rules->UserAsk().windows) rules->UserAsk().windows->AckMapViewRequest();
}

void QMRCGameState::AckThinkProgress() {
    QMRCGameStateThreadHost* rules = RulesInPlay();
    if (rules && rules->UserAsk().windows) rules->UserAsk().windows->AckThinkProgress();
}

void QMRCGameState::ShowStrengthChange(int code, int index, int experienceBefore, int experienceAfter) {
    if (QMRCGameStateThreadHost* rules = RulesInPlay())
        rules->Windows().ShowStrengthChange(code, index, experienceBefore, experienceAfter);
}
