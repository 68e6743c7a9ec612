// The victory evaluation's host for the real game: capitals and troops read from the game
// state, and the consequences of a defeat (capitals turned into large cities, the country
// taken off the map), and the scenario's own victory conditions.
#pragma once

#include "game/rules/turn/QMRCTurnState.h"
#include "game/rules/victory/QMRCVictory.h"
#include "gamedata/TroopRecord.h"

class QMRCGameState;
class QMRCTroopRemoval;
class QMRCWindowServices;
class QMRCCommandHost;

class QMRCGameStateVictoryHost : public QMRCVictoryHost {
public:
    QMRCGameStateVictoryHost(QMRCGameState& state, const QMRCTurnState& turn) : state_(state), turn_(turn) {}

    // Who takes a lost capital besides the current country: the side of the acting unit
    // (a missile's side is its country + 100) and the last attacker of the command (-1 or
    // 255 for none).
    void SetActors(int actingSide, int lastAttacker) {
        actingSide_ = actingSide;
        lastAttacker_ = lastAttacker;
    }

    // What destroys the troops in a lost building, with loss statistics. Without it (a host
    // with no rules around it) they are only wiped.
    void SetTroopRemoval(QMRCTroopRemoval* removal) { removal_ = removal; }
    // Where the game-end notices go (null: nobody sees them).
    void SetWindows(QMRCWindowServices* windows) { windows_ = windows; }
    // What follows a building that changes hands: the turn statistics and the new owner's
    // search area (null: the building only changes hands).
    void SetCommandHost(QMRCCommandHost* host) { commandHost_ = host; }

    const QMRCBoardQueries& Board() const override;
    CountryRecord& WritableCountry(int country) override;
    bool HasIntactCapital(int country) override;
    int GetTroopTableCount(int country) override;
    int CountActiveTroops(int country) override;
    int CountFinishedTroops(int country) override;
    void LoseCapitals(int country) override;
    void EliminateCountry(int country) override;
    // The scenario's occupation, destruction and transport goals: every country that met
    // them gets the conditions' result; the first of them, the current country first, is
    // returned (game/rules/QMRCGameStateVictoryConditions.cpp).
    int FindConditionWinner() override;
    bool CanStillMeetTransportGoal(int country) override;
    // Shown over the main window while it is visible and not minimised.
    void ShowGameEndNotice(int country, QMRCGameEndReason reason) override;

    // Transport goal: members to deliver, and whether the delivered ones reach it.
    int CalcVictoryThreshold(int country) const;
    bool IsVictoryConditionMet(int country) const;

private:
    bool IsCapital(int landType) const;
    int DeliveredMembers(int side) const;
    int MembersStillToDeliver(int side) const;  // live members of its transport troops
    bool IsOccupationMet(int country, int mode);
    bool IsDestructionMet(int country, int mode) const;
    // Destroys every troop stored in the building or pending on its hex.
    void EmptyBuilding(BuildingRecord& building);
    void RemoveTroop(int side, int index);  // with what it carries; the caller clears its slot
    void DestroyTroop(int side, int index);  // the same, counted as a loss
    // The building passes from its owner to newOwner (side + 1, 0 nobody); its land type
    // before a change counts for the statistics.
    void HandOver(BuildingRecord& building, int newOwner, int landTypeBefore);

    QMRCGameState& state_;
    const QMRCTurnState& turn_;
    int actingSide_ = -1;
    int lastAttacker_ = -1;
    QMRCTroopRemoval* removal_ = nullptr;
    QMRCWindowServices* windows_ = nullptr;
    QMRCCommandHost* commandHost_ = nullptr;
};
