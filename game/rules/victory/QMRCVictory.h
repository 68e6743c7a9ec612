// Defeat and the end of the game: capital loss, annihilation, the last alliance standing
// and the results of every country once a winner is known.
#pragma once
#include <cstdint>

#include "gamedata/QMRCBoardQueries.h"

struct QMRCTurnState;

enum QMRCResultCode {
    ResultUndecided = 0,
    ResultLastAlliance = 1,
    ResultConditions = 3,
    ResultTimeLimitWin = 4,
    ResultTimeLimitLoss = 104,
    ResultCapitalLost = 111,
    ResultAnnihilated = 112,
    ResultTransportFailed = 113,
};

inline bool IsWinResult(int result) { return result >= 1 && result <= 99; }
inline bool IsLossResult(int result) { return result > 100; }

// Change flags of the last action that the evaluation reads.
enum QMRCChangeFlag {
    ChangeBuildingOwner = 1,
    ChangeTroopRemoved = 2,
    ChangeTroopsMoved = 4,
};

// Why a country's game ended, as the game-end notice tells it.
enum QMRCGameEndReason {
    GameEndCapitalLost = 0,
    GameEndAnnihilated = 1,
    GameEndVictory = 2,
    GameEndTransportFailed = 5,
};

// What the evaluation reads of the board and does beyond it.
class QMRCVictoryHost {
public:
    virtual ~QMRCVictoryHost() = default;
    virtual const QMRCBoardQueries& Board() const = 0;  // relations, records read only
    virtual CountryRecord& WritableCountry(int country) = 0;  // the record the evaluation decides
    virtual bool HasIntactCapital(int country) = 0;
    virtual int GetTroopTableCount(int country) = 0;
    virtual int CountActiveTroops(int country) = 0;    // on the map, not in production
    virtual int CountFinishedTroops(int country) = 0;  // still in production
    virtual void LoseCapitals(int country) = 0;
    virtual void EliminateCountry(int country) = 0;    // in-game word becomes 2
    // The victory conditions of the scenario (occupation, destruction, transport): the
    // country that met them, or -1. Not asked in simple mode.
    virtual int FindConditionWinner() = 0;
    // False when a country with a transport goal can no longer deliver enough to meet it.
    // Not asked in simple mode.
    virtual bool CanStillMeetTransportGoal(int country) { (void)country; return true; }
    // Tells the players why a country's game ended; only asked when the evaluation was
    // told to show notices. The host shows it where a player can see it.
    virtual void ShowGameEndNotice(int country, QMRCGameEndReason reason) { (void)country, (void)reason; }
};

// The evaluation after an action; returns the game-over flag. capitalDefeatMask: bit c =
// country c is defeated when it has no intact capital. With notices, every defeat and the
// victory are told through the host.
int CheckVictory(QMRCVictoryHost& host, QMRCTurnState& turn, int& changeFlags,
                 uint8_t capitalDefeatMask, bool notices = false);

// Once the game is decided: every active undecided country gets the winner's result when
// allied with the first winner, else that result + 100.
void SettleResults(QMRCVictoryHost& host);
// The current country when it won, else the first winner; -1 when none.
int GetWinningCountry(QMRCVictoryHost& host, int currentCountry);
