// The game progress thread's host for the real game: the game state's countries, troops,
// options, random pool and waits, and the rules built on them (fog of war, supply lines,
// funds), and the command and combat rules (missiles, the interception pass). The computer
// player is installed by the program; without one a computer turn ends at once.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "game/rules/gamestate/QMRCGameStateFill.h"
#include "game/rules/history/QMRCGameStateHistorySource.h"
#include "game/rules/turn/QMRCGameStateReinforcements.h"
#include "game/rules/gamestate/QMRCGameStateRulesServices.h"
#include "game/rules/gamestate/QMRCGameStateSupply.h"
#include "game/rules/gamestate/QMRCGameStateServices.h"
#include "game/rules/turn/QMRCGameThreadHost.h"
#include "game/rules/board/QMRCRulesContext.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/rules/turn/QMRCUserAsk.h"

class QMRCComputerPlayer;
class QMRCGameCommands;
class QMRCGameState;
struct QMRCGameWindows;

class QMRCGameStateThreadHost : public QMRCGameThreadHost {
public:
    explicit QMRCGameStateThreadHost(QMRCGameState& state);
    ~QMRCGameStateThreadHost() override;  // the action history forgets this game

    // The command and combat rules of this game, built when first asked for.
    QMRCGameCommands& Commands();

    QMRCGameState& State() { return state_; }
    QMRCGameStateServices& Services() { return services_; }
    QMRCRulesContext& Context() { return context_; }
    // Supply, repair and reinforcements on this game; the supply command takes Supply()
    // as its supply sources.
    QMRCGameStateSupply& Supply() { return *supply_; }
    QMRCGameStateFill& Fill() { return *fill_; }
    QMRCGameStateReinforcements& Reinforcements() { return *reinforcements_; }
    // The windows' side of the supply and fill questions (the main window, modal hooks).
    QMRCUserAsk& UserAsk() { return ask_; }
    void AttachWindows(QMRCGameWindows* windows) { ask_.windows = windows; }
    // The window services of this game (null: the services over the attached handles).
    void SetWindowServices(QMRCWindowServices* services) {
        ask_.SetWindowServices(services);
        services_.SetWindowServices(&ask_.Windows());
    }
    // The end-of-turn fuel of idle aircraft belongs to the command rules, which set it;
    // unset, only the acted flags are cleared.
    std::function<void(int side)> consumeIdleFuel;

    // Set by the starter: how a follow-up campaign map, once loaded, is started (the
    // starter's own start of a loaded game).
    std::function<void()> startLoadedMap;
    // The campaign around the loaded map, into the turn state (a new map or a loaded game).
    void TakeCampaignState();

    // ---- QMRCGameThreadHost ----
    const QMRCBoardQueries& Board() const override { return state_.Board(); }
    QMRCTurnState& Turn() override { return turn_; }
    CountryRecord& WritableCountry(int country) override;
    QMRCTroopTables& Troops() override;
    bool IsSettingOn(const char* key) const override;
    int DrawRandom(int lo, int hi) override;

    QMRCHandshake& PhaseEndWait() override;
    QMRCHandshake& TurnEndWait() override;
    QMRCHandshake& DeployWait() override;
    std::atomic<bool>& WaitingFlag() override;

    int CountBuildings(int country) override;
    int CalcBuildingIncome(int country) override;
    int CalcTroopValue(int country) override;

    void PrepareCountryTurn(int country) override;
    void GetCapitalHex(int country, int& column, int& row) override;
    bool PlaceFinishedTroop(int country, int troopIndex) override;
    void OnProductionDone(int country, int troopIndex) override;
    void FlyMissiles(int country) override;
    void RunAutoSupply(int country) override;
    void FillTroops(int country) override;
    void PlaceReinforcements(int country) override;
    void CountDownBuildingReloads(int country) override;
    void RunInterceptionPass(int country) override;
    void ConsumeIdleFuel(int side) override;
    // The computer player; null: its turns end at once. Not owned.
    void SetComputerPlayer(QMRCComputerPlayer* player) { computerPlayer_ = player; }
    QMRCComputerPlayer* ComputerPlayer() const { return computerPlayer_; }
    int RunComputerTurn(int side, const std::atomic<bool>* stop) override;
    void RunProductionPlanner(int country) override;
    void UpdateStrategicMap(int side) override;

    // Saving (game/rules/QMRCGameStateSave.cpp): a path of the data folder; false when
    // the file could not be written (the old file stays).
    bool SaveGame(const std::string& relativePath) override;
    // The same for a full path; with remember the path becomes the last save's. Quiet:
    // a failure is left to the caller to report.
    bool WriteGame(const char* path, bool remember, bool quiet = false);
    // Play goes on: the game is no longer as the last save left it (the windows keep the flag).
    void ClearGameSaved() override;
    // The thread's turn state into the game state's turn-state block, and back: turn
    // limit, game kind and building income from the map header when a game starts, and
    // for a loaded game everything the save kept.
    void StoreTurnState();
    void TakeTurnFromGame();
    // The HQ hex of every country taking part in a new game (QMRCGameStateHq.cpp).
    void UpdateHqHexes();
    // The campaign steps (game/rules/QMRCGameStateCampaignSteps.cpp).
    bool LoadNextCampaignMap(int index) override;
    void PoolPlayerTroops() override;
    void CompactCampaignPool() override;
    void ClearCountryTroops(int country) override;
    void BeginCampaignDeploy() override;
    bool HasPlayerCountryWon() override;
    bool HasPlayerCountryLost() override;
    void GetCampaignLink(int, int& kind, int& target) override;

    QMRCWindowServices& Windows() override { return ask_.Windows(); }

private:
    // Supply, fill, reinforcements and the action history's view of this game.
    void CreatePhaseRules();

    QMRCGameState& state_;
    QMRCComputerPlayer* computerPlayer_ = nullptr;
    QMRCTurnState turn_{state_.turn, state_.phase, state_.currentSide, state_.viewingCountry};
    QMRCGameStateServices services_;
    QMRCGameStateRulesServices rulesServices_;
    QMRCRulesContext context_;
    QMRCUserAsk ask_{state_};
    std::unique_ptr<QMRCGameStateHistorySource> history_;
    std::unique_ptr<QMRCGameStateSupply> supply_;
    std::unique_ptr<QMRCGameStateFill> fill_;
    std::unique_ptr<QMRCGameStateReinforcements> reinforcements_;
    std::mutex saveMutex_;
    struct CommandsDeleter {
        void operator()(QMRCGameCommands* commands) const;
    };
    std::unique_ptr<QMRCGameCommands, CommandsDeleter> commands_;
    std::once_flag commandsBuilt_;  // the window thread and the game thread may both ask first
};
