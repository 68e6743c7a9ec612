// The game state with the game's rules in play: the program's document in the game. The
// rules' services under one name each, so the windows reach them here and never keep
// pointers into the rules a reset replaces. Each forwards to the rules' class that owns the
// rule (QMRCPlayState*.cpp). The starter sets the rules in play when it makes a game's host
// and clears them before it destroys one. With no rules in play nothing crashes: a yes/no
// question answers false, a count, cost or mask 0, an index or distance -1 (out positions
// too), a list is left as it was, and an action does nothing.
#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "game/rules/gamestate/QMRCRulesInPlay.h"
#include "gamedata/QMRCGameState.h"

class QMRCGameStateThreadHost;
enum CommandKind : int;
struct CommandTarget;
enum QMRCQuickInfoMode : int;

class QMRCPlayState : public QMRCGameState {
public:
    QMRCPlayState() = default;

    // The program's play state (the application object's document); null without a document
    // or when it is a game state of no game (the editor's).
    static QMRCPlayState* Current();

    void SetRulesInPlay(QMRCGameStateThreadHost* rules) { rulesInPlay_ = rules; }
    // The rules in play, for the windows' questions and actions on the rules' own classes.
    QMRCRulesInPlay Rules() const { return QMRCRulesInPlay(rulesInPlay_.load()); }

    // Commands and their ends.
    void ExecuteAlongWaypoints(HexPos at, CommandKind kind, const CommandTarget& target, bool direct);
    void ExecuteAttack();
    void DisbandTroop();  // the acting troop
    void EndTroopAction();
    void EndComputerAction();
    void EndBuildingAction();
    void RunAutoMoves();
    void SelectMissileBase(int building);
    int LaunchMissileFromBuilding(int column, int row);
    void DestroyTroop(int country, int index);
    void LeaveAlliances(int country);
    void BreakPact(int a, int b);
    void Surrender(int country);

    // Production, supply and repair.
    int GetProductionMask(int column, int row, int country, bool nextToCapital) const;
    int ProduceTroop(int column, int row, int country, int weaponId, int members, bool stored, int slot);
    bool NoTroopInBuilding() const;
    // Appends the serials 1 .. the country's troop limit that none of its troops uses, in
    // increasing order; read from the troop tables, rules or not.
    void ListFreeSerials(int country, std::vector<int>& out) const;
    void RunAutoSupply(int country);

    // Countries, the turn and the outcome.
    int CountBuildings(int country) const;
    int CalcBuildingIncome(int country) const;
    void GetCapitalHex(int country, int& column, int& row) const;
    bool HasPendingAutoMove() const;
    bool IsCurrentCountryNotUser() const;
    bool HasEnding() const;
    int GetResultCountry() const;
    bool HasResultCountryWon() const;
    bool HasResultCountryLost() const;
    void SignalTurnEnd(int answer);  // dropped when the game thread does not wait for it
    QMRCQuickInfoMode GetQuickInfoMode() const;  // read from the options, rules or not

    // The windows' answers to the game thread's requests.
    void AckMapViewRequest();
    void AckThinkProgress();
    void ShowStrengthChange(int code, int index, int experienceBefore, int experienceAfter);
    // The game thread's map requests; each waits until the map window has done it (or the
    // game stops).
    void RequestShowHex(int column, int row);        // bring the hex into view
    void RequestMapViewUpdate(int column, int row);  // centre the map on the hex

    // The end of the interrupt of a computer turn (QMRCGameState::RequestPause).
    int WaitPauseEnd();  // the answer; 1 when the game thread is told to stop meanwhile

private:
    std::atomic<QMRCGameStateThreadHost*> rulesInPlay_{nullptr};
};
