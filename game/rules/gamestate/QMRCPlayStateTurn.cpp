// The game state's names for the countries' standing, the turn's outcome and the windows'
// answers to the game thread.
#include "framework/swThread.h"
#include "game/rules/gamestate/QMRCPlayStateAccess.h"
#include "game/rules/gamestate/QMRCQuickInfoMode.h"
#include "game/rules/history/QMRCResultQueries.h"
#include "game/rules/services/QMRCGameWindows.h"
#include "game/rules/turn/QMRCPhaseWaits.h"

int QMRCPlayState::CountBuildings(int country) const {
    QMRCGameStateThreadHost* rules = Rules().Host();
    return rules ? rules->CountBuildings(country) : 0;
}

int QMRCPlayState::CalcBuildingIncome(int country) const {
    QMRCGameStateThreadHost* rules = Rules().Host();
    return rules ? rules->CalcBuildingIncome(country) : 0;
}

void QMRCPlayState::GetCapitalHex(int country, int& column, int& row) const {
    column = row = -1;
    if (QMRCGameStateThreadHost* rules = Rules().Host()) rules->GetCapitalHex(country, column, row);
}

bool QMRCPlayState::HasPendingAutoMove() const {
    QMRCGameStateThreadHost* rules = Rules().Host();
    return rules && rules->Services().HasPendingAutoMove();
}

bool QMRCPlayState::IsCurrentCountryNotUser() const {
    QMRCGameStateThreadHost* rules = Rules().Host();
    return rules && rules->Services().IsCurrentCountryNotUser();
}

bool QMRCPlayState::HasEnding() const { return ::HasEnding(*this); }

int QMRCPlayState::GetResultCountry() const {
    QMRCGameStateThreadHost* rules = Rules().Host();
    return rules ? QMRCResultQueries(countries, rules->Turn()).GetResultCountry() : -1;
}

bool QMRCPlayState::HasResultCountryWon() const {
    QMRCGameStateThreadHost* rules = Rules().Host();
    return rules && QMRCResultQueries(countries, rules->Turn()).HasResultCountryWon();
}

bool QMRCPlayState::HasResultCountryLost() const {
    QMRCGameStateThreadHost* rules = Rules().Host();
    return rules && QMRCResultQueries(countries, rules->Turn()).HasResultCountryLost();
}

void QMRCPlayState::SignalTurnEnd(int answer) {
    if (QMRCGameStateThreadHost* rules = Rules().Host()) SignalUser(rules->TurnEndWait(), waitingForUser, answer);
}

QMRCQuickInfoMode QMRCPlayState::GetQuickInfoMode() const { return ::GetQuickInfoMode(options); }

void QMRCPlayState::AckMapViewRequest() {
    QMRCGameStateThreadHost* rules = Rules().Host();
    if (rules && rules->UserAsk().windows) rules->UserAsk().windows->AckMapViewRequest();
}

void QMRCPlayState::AckThinkProgress() {
    QMRCGameStateThreadHost* rules = Rules().Host();
    if (rules && rules->UserAsk().windows) rules->UserAsk().windows->AckThinkProgress();
}

namespace {
// The game thread's stop flag; without a thread nothing can stop a wait, so none is made.
const std::atomic<bool>* GameThreadStop(const QMRCGameState& state) {
    return state.gameThread ? &state.gameThread->stopRequested : nullptr;
}
}  // namespace

void QMRCPlayState::RequestShowHex(int column, int row) {
    QMRCGameStateThreadHost* rules = Rules().Host();
    const std::atomic<bool>* stop = GameThreadStop(*this);
    if (rules && stop) rules->Windows().ShowHexOnMap(HexPos{column, row}, *stop);
}

void QMRCPlayState::RequestMapViewUpdate(int column, int row) {
    QMRCGameStateThreadHost* rules = Rules().Host();
    const std::atomic<bool>* stop = GameThreadStop(*this);
    if (rules && stop) rules->Windows().CentreMapOn(HexPos{column, row}, *stop);
}

int QMRCPlayState::WaitPauseEnd() {
    const std::atomic<bool>* stop = GameThreadStop(*this);
    return stop ? WaitForPauseAnswer(pause, pauseParked, *stop) : 1;
}

void QMRCPlayState::ShowStrengthChange(int code, int index, int experienceBefore, int experienceAfter) {
    QMRCGameStateThreadHost* rules = Rules().Host();
    if (!rules) return;
    // Only the game thread waits for the map window; the window thread draws it itself.
    const std::atomic<bool>* stop = rules->UserAsk().OnGameThread() ? GameThreadStop(*this) : nullptr;
    rules->Windows().ShowStrengthChange(code, index, experienceBefore, experienceAfter, stop);
}
