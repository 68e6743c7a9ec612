// The game progress thread's host for the real game: the game state's countries, troops,
// options, random pool and waits, and the rules built on them (fog of war, supply lines,
// funds). What the computer player, missiles, interception and saving will do is not
// here yet; until then those steps do nothing and a save reports failure.
#pragma once
#include <functional>
#include <string>

#include "game/rules/QMRCGameStateRulesServices.h"
#include "game/rules/QMRCGameStateServices.h"
#include "game/rules/QMRCGameThreadHost.h"
#include "game/rules/QMRCRulesContext.h"
#include "game/rules/QMRCTurnState.h"

class QMRCGameState;
struct QMRCGameWindows;

class QMRCGameStateThreadHost : public QMRCGameThreadHost {
public:
    explicit QMRCGameStateThreadHost(QMRCGameState& state);

    QMRCGameState& State() { return state_; }
    QMRCGameStateServices& Services() { return services_; }
    QMRCRulesContext& Context() { return context_; }

    // Until the map header is kept by the game state (loading a map sets it).
    bool buildingIncomeOn = true;

    // Copies turn, phase and current country into the game state's fields, which the
    // windows and the troop rules read.
    void MirrorTurn();

    // Set by the starter: the windows the deployment request goes to, and how a follow-up
    // campaign map, once loaded, is started (the starter's own start of a loaded game).
    QMRCGameWindows* windows = nullptr;
    std::function<void()> startLoadedMap;
    // The campaign around the loaded map, into the turn state (a new map or a loaded game).
    void TakeCampaignState();

    // ---- QMRCGameThreadHost ----
    QMRCTurnState& Turn() override { return turn_; }
    CountryRecord& Country(int country) override;
    QMRCTroopTables& Troops() override;
    int GetRuleOption(int ruleSwitch) const override;
    bool IsAllied(int a, int b) const override;
    bool IsSettingOn(const char* key) const override;
    int DrawRandom(int lo, int hi) override;

    QMRCHandshake& PhaseEndWait() override;
    QMRCHandshake& TurnEndWait() override;
    QMRCHandshake& DeployWait() override;
    volatile bool& WaitingFlag() override;

    int CountBuildings(int country) override;
    int CalcBuildingIncome(int country) override;
    int CalcTroopValue(int country) override;

    void PrepareCountryTurn(int country) override;
    void GetCapitalHex(int country, int& column, int& row) override;
    bool PlaceFinishedTroop(int country, int troopIndex) override;
    void OnProductionDone(int, int) override {}  // the action history is not built yet
    void FlyMissiles(int) override {}            // missiles: not built yet
    void RunAutoSupply(int) override {}          // auto-supply: not built yet
    void FillTroops(int) override {}             // repair and replenishment: not built yet
    void PlaceReinforcements(int) override {}    // reinforcement hooks: not built yet
    void CountDownBuildingReloads(int country) override;
    void RunInterceptionPass(int) override {}    // interception: not built yet
    void ConsumeIdleFuel(int) override {}
    // The computer player is not built yet: its turn ends at once, unfinished.
    int RunComputerTurn(int, const volatile bool*) override { return 0; }
    void RunProductionPlanner(int) override {}

    // Saving is not built yet: every save fails, and the thread reports it.
    bool SaveGame(const std::string&) override { return false; }
    void ReportError(const std::string& text) override;
    // The campaign steps (game/rules/QMRCGameStateCampaignSteps.cpp).
    bool LoadNextCampaignMap(int index) override;
    void PoolPlayerTroops() override;
    void CompactCampaignPool() override;
    void ClearCountryTroops(int country) override;
    void BeginCampaignDeploy() override;
    bool HasPlayerCountryWon() override;
    bool HasPlayerCountryLost() override;
    void GetCampaignLink(int, int& kind, int& target) override;

    // Sounds and window refreshes belong to the main window, which asks for them itself.
    void RequestBgm(int, bool) override {}
    void PlayChime() override {}
    bool IsChimePlaying() override { return false; }
    void Refresh(QMRCRefresh) override { MirrorTurn(); }

private:
    QMRCGameState& state_;
    QMRCTurnState turn_;
    QMRCGameStateServices services_;
    QMRCGameStateRulesServices rulesServices_;
    QMRCRulesContext context_;
};
