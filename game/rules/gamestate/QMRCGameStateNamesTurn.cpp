// The game state's names for the countries' standing, the turn's outcome and the windows'
// answers to the game thread.
#include "framework/swThread.h"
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

namespace {
// The game thread's stop flag; without a thread nothing can stop a wait, so none is made.
const std::atomic<bool>* GameThreadStop(const QMRCGameState& state) {
    return state.gameThread ? &state.gameThread->stopRequested : nullptr;
}
}  // namespace

void QMRCGameState::RequestShowHex(int column, int row) {
    QMRCGameStateThreadHost* rules = RulesInPlay();
    const std::atomic<bool>* stop = GameThreadStop(*this);
    if (rules && stop) rules->Windows().ShowHexOnMap(HexPos{column, row}, *stop);
}

void QMRCGameState::RequestMapViewUpdate(int column, int row) {
    QMRCGameStateThreadHost* rules = RulesInPlay();
    const std::atomic<bool>* stop = GameThreadStop(*this);
    if (rules && stop) rules->Windows().CentreMapOn(HexPos{column, row}, *stop);
}

void QMRCGameState::RequestPause() { pauseRequested = true; }

bool QMRCGameState::IsPauseRequested() const { return gameRunning && pauseRequested; }

void QMRCGameState::ReleasePause(int answer) {
    pauseRequested = false;
    pause.Release(answer);
}

int QMRCGameState::WaitPauseEnd() {
    const std::atomic<bool>* stop = GameThreadStop(*this);
    return stop ? WaitForPauseAnswer(pause, *stop) : 1;
}

void QMRCGameState::ShowStrengthChange(int code, int index, int experienceBefore, int experienceAfter) {
    if (QMRCGameStateThreadHost* rules = RulesInPlay())
        rules->Windows().ShowStrengthChange(code, index, experienceBefore, experienceAfter);
}
