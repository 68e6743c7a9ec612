// A game without a person: a fake game that logs what the thread asks of it, and hidden
// main and map windows that answer the thread's requests the way the real windows do.
#pragma once
#include <atomic>
#include <windows.h>

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "game/rules/turn/QMRCGameThread.h"
#include "game/rules/turn/QMRCGameThreadHost.h"
#include "game/rules/services/QMRCGameWindows.h"
#include "game/rules/services/QMRCPostedWindowServices.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "gamedata/CountryRecord.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata/QMRCTroopTables.h"
#include "support/fixture_board.h"

// The board's fields (countries, rules, allies, gameTurn, gamePhase, gameCountry) are what
// the windows and the thread read of the game.
class FakeThreadHost : public QMRCGameThreadHost, public FixtureBoard {
public:
    FakeThreadHost();
    ~FakeThreadHost() override;

    // ---- What the test sets up ----
    // The turn state works on the board's counters in place, as the running game's does.
    QMRCTurnState turn{gameTurn, gamePhase, gameCountry, gameViewer};
    std::unique_ptr<QMRCTroopTables> troops{new QMRCTroopTables};
    std::set<std::string> settingsOn;
    std::vector<int> draws;        // the random pool's next values, then 0
    int computerResult = 0;        // what the computer player's turn returns
    bool saveSucceeds = true;
    int buildingIncome[8] = {};
    int campaignLinkKind = 0, campaignLinkTarget = -1;
    bool nextMapLoads = true;
    bool playerWon = false, playerLost = false;
    std::atomic<int> gameSavedCleared{0};  // how often play went on without the user

    void AddCountry(int c, int player, int funds = 0);
    int AddTroop(int side, int column = 1, int row = 1);

    // ---- What the test reads back (the thread has ended by then) ----
    std::vector<std::string> Log();
    void Note(const std::string& line);

    // ---- QMRCGameThreadHost ----
    const QMRCBoardQueries& Board() const override { return *this; }
    QMRCTurnState& Turn() override { return turn; }
    CountryRecord& WritableCountry(int c) override { return countries[c & 7]; }
    QMRCTroopTables& Troops() override { return *troops; }
    bool IsSettingOn(const char* key) const override { return settingsOn.count(key) != 0; }
    int DrawRandom(int lo, int hi) override;
    QMRCHandshake& PhaseEndWait() override { return phaseEnd; }
    QMRCHandshake& TurnEndWait() override { return turnEnd; }
    QMRCHandshake& DeployWait() override { return deploy; }
    std::atomic<bool>& WaitingFlag() override { return waiting; }
    int CountBuildings(int c) override { return c + 1; }
    int CalcBuildingIncome(int c) override { return buildingIncome[c & 7]; }
    int CalcTroopValue(int c) override { return 100 * troops->CountTroops(c); }
    void PrepareCountryTurn(int c) override { Note("start " + std::to_string(c)); }
    void GetCapitalHex(int, int& column, int& row) override { column = 3, row = 4; }
    bool PlaceFinishedTroop(int, int) override { return true; }
    void OnProductionDone(int, int) override {}
    void FlyMissiles(int c) override { Note("missile " + std::to_string(c)); }
    void RunAutoSupply(int c) override { Note("supply " + std::to_string(c)); }
    void FillTroops(int c) override { Note("fill " + std::to_string(c)); }
    void PlaceReinforcements(int) override {}
    void CountDownBuildingReloads(int) override {}
    void RunInterceptionPass(int c) override { Note("intercept " + std::to_string(c)); }
    void ConsumeIdleFuel(int c) override { Note("end " + std::to_string(c)); }
    int RunComputerTurn(int side, const std::atomic<bool>*) override {
        Note("computer " + std::to_string(side));
        return computerResult;
    }
    void RunProductionPlanner(int c) override { Note("planner " + std::to_string(c)); }
    void UpdateStrategicMap(int) override {}
    bool SaveGame(const std::string& path) override {
        Note("save " + path);
        return saveSucceeds;
    }
    void ClearGameSaved() override { ++gameSavedCleared; }
    bool LoadNextCampaignMap(int index) override;
    void PoolPlayerTroops() override { Note("pool"); }
    void CompactCampaignPool() override { Note("compact"); }
    void ClearCountryTroops(int c) override { Note("clear " + std::to_string(c)); }
    void BeginCampaignDeploy() override;
    bool HasPlayerCountryWon() override { return playerWon; }
    bool HasPlayerCountryLost() override { return playerLost; }
    void GetCampaignLink(int outcome, int& kind, int& target) override;
    // The services over the responder's window handles (attached by ThreadRun; none: they
    // answer headless). Every call is counted and error reports are kept, not shown.
    struct Services : QMRCPostedWindowServices {
        using QMRCPostedWindowServices::QMRCPostedWindowServices;
        void ReportError(const std::string& text) override { QMRCHeadlessWindowServices::ReportError(text); }
    };
    QMRCGameWindows* attached = nullptr;
    Services windows{attached};
    QMRCWindowServices& Windows() override { return windows; }

    QMRCHandshake phaseEnd, turnEnd, deploy;
    std::atomic<bool> waiting{false};
    HWND deployAnswerWindow = nullptr;  // the responder posts the deployment answer

private:
    std::mutex mutex_;
    std::vector<std::string> log_;
    size_t nextDraw_ = 0;
};

// The hidden main and map windows, answering on the test's thread while it pumps.
class Responder {
public:
    explicit Responder(QMRCGameWindows& windows);
    ~Responder();

    // Requests left unanswered (to test stopping while the thread waits for them).
    std::set<UINT> silentMain, silentMap;
    int productionAnswer = IDNO;
    int deployAnswer = 1;
    std::function<void()> onOpenDeployment;  // the user's placements, before the answer
    bool fillRepairs = true;  // the user's choice in the fill window
    // The user ends each action and production phase as soon as the thread waits.
    bool userEndsPhases = true;
    // Called as the user is about to end a phase the thread waits in (the board is still).
    std::function<void()> beforeUserEndsPhase;
    QMRCGameThreadHost* host = nullptr;  // the fake or the real game's

    std::vector<UINT> mainRequests;  // in arrival order
    int CountMain(UINT message) const;
    std::vector<UINT> mapRequests;  // the map window's, answered or not
    int CountMap(UINT message) const;

    HWND main = nullptr, map = nullptr;

    // Pumps messages (and plays the user) until done() or the time limit; false on time-out.
    template <class Done>
    bool PumpUntil(Done done, DWORD limitMs = 10000) {
        DWORD start = GetTickCount();
        while (!done()) {
            if (GetTickCount() - start > limitMs) return false;
            PumpOnce();
        }
        return true;
    }
    void PumpOnce();

private:
    static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
    LRESULT Answer(HWND, UINT, WPARAM, LPARAM);
    QMRCGameWindows& windows_;
};

// Starts a thread on the host and the responder's windows; the destructor makes sure it
// has ended (stop, then join within a limit) so that no test can hang the run.
class ThreadRun {
public:
    ThreadRun(FakeThreadHost& host, Responder& responder, QMRCGameWindows& windows);
    ~ThreadRun();
    bool RunToEnd(DWORD limitMs = 20000);  // false when the thread did not end in time
    bool StopAndJoin(DWORD limitMs = 5000);
    QMRCGameThread* thread;

private:
    Responder& responder_;
};
