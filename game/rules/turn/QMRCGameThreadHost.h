// What the game progress thread asks of the rest of the game: the board it reads, the
// game's data it changes,
// the pieces of the rules engine that act within a phase (missiles, interception, supply,
// repair, reinforcements, the computer player), saving, and the window services. The game state answers; tests answer with a small fixture.
#pragma once
#include <atomic>
#include <string>

#include "gamedata/QMRCBoardQueries.h"

#include "game/rules/services/QMRCWindowServices.h"

class QMRCTroopTables;
struct CountryRecord;
struct QMRCHandshake;
struct QMRCTurnState;


class QMRCGameThreadHost {
public:
    virtual ~QMRCGameThreadHost() = default;

    // ---- The game's data ------------------------------------------------------------
    // Rule switches, relations, country records and where the turn stands, read only.
    virtual const QMRCBoardQueries& Board() const = 0;
    virtual QMRCTurnState& Turn() = 0;
    virtual CountryRecord& WritableCountry(int country) = 0;  // the record the thread changes
    virtual QMRCTroopTables& Troops() = 0;
    virtual bool IsSettingOn(const char* key) const = 0;  // "Environment" switches
    virtual int DrawRandom(int lo, int hi) = 0;            // the game's random pool

    // ---- The user's waits (the game state's handshakes) -----------------------------
    virtual QMRCHandshake& PhaseEndWait() = 0;
    virtual QMRCHandshake& TurnEndWait() = 0;
    virtual QMRCHandshake& DeployWait() = 0;
    virtual std::atomic<bool>& WaitingFlag() = 0;

    // ---- Counters of the statistics and the income ----------------------------------
    virtual int CountBuildings(int country) = 0;
    virtual int CalcBuildingIncome(int country) = 0;
    virtual int CalcTroopValue(int country) = 0;

    // ---- Work of other parts of the rules engine within a phase ---------------------
    // Fog of war, search areas, supply lines and HQ hex of the country at its turn start.
    virtual void PrepareCountryTurn(int country) = 0;
    virtual void GetCapitalHex(int country, int& column, int& row) = 0;
    // A finished troop standing free takes its place on its hex; false while it is taken.
    virtual bool PlaceFinishedTroop(int country, int troopIndex) = 0;
    virtual void OnProductionDone(int country, int troopIndex) = 0;  // the history entry
    virtual void FlyMissiles(int country) = 0;  // stops early once the game is over
    virtual void RunAutoSupply(int country) = 0;
    virtual void FillTroops(int country) = 0;            // repair and replenishment
    virtual void PlaceReinforcements(int country) = 0;
    virtual void CountDownBuildingReloads(int country) = 0;
    virtual void RunInterceptionPass(int country) = 0;
    virtual void ConsumeIdleFuel(int side) = 0;
    // The computer player's turn for a side; 1-4 when it was interrupted or stopped.
    virtual int RunComputerTurn(int side, const std::atomic<bool>* stop) = 0;
    virtual void RunProductionPlanner(int country) = 0;
    // The computer player's strategic map, at the start of every action phase (also a
    // user's) and of the production phase when production is on.
    virtual void UpdateStrategicMap(int side) = 0;

    // ---- Saving and the campaign ----------------------------------------------------
    // Play goes on without the user (a computer turn): the last save no longer holds it.
    virtual void ClearGameSaved() = 0;
    // Writes the game to a path of the data folder ("save\autosave\..."); false on failure,
    // which the thread reports itself (the host shows nothing).
    virtual bool SaveGame(const std::string& relativePath) = 0;
    virtual bool LoadNextCampaignMap(int index) = 0;
    virtual void PoolPlayerTroops() = 0;
    virtual void CompactCampaignPool() = 0;
    virtual void ClearCountryTroops(int country) = 0;
    virtual void BeginCampaignDeploy() = 0;  // posts the deployment request
    virtual bool HasPlayerCountryWon() = 0;
    virtual bool HasPlayerCountryLost() = 0;
    // The link of the current campaign map for an outcome (0 won, 1 drawn, 2 lost).
    virtual void GetCampaignLink(int outcome, int& kind, int& target) = 0;

    // ---- The windows ----------------------------------------------------------------
    // Sounds, refresh requests and error reports go through the window services.
    virtual QMRCWindowServices& Windows() = 0;
};
