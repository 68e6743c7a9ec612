#include <atomic>
#include "CvcGame.h"
#include "CvcSampler.h"
#include "CvcScenario.h"

#include <algorithm>

#include <windows.h>

#include "framework/swApplication.h"
#include "framework/swThread.h"
#include "game/ai/QMRCThinkPlayer.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/rules/gamestate/QMRCGameStateDeploymentRules.h"
#include "gamedata/QMRCCampaignDeployment.h"
#include "game/rules/gamestate/QMRCGameStateThreadHost.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/rules/gamestate/QMRCPlayState.h"
#include "gamedata/QMRCHistoryLog.h"

namespace {

class Fnv {
public:
    void Add(const void* data, size_t length) {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < length; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    template <typename T>
    void AddValue(const T& v) { Add(&v, sizeof v); }
    uint64_t value = 1469598103934665603ull;
};

double Now() {
    LARGE_INTEGER f, c;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&c);
    return static_cast<double>(c.QuadPart) / static_cast<double>(f.QuadPart);
}

// The computer player with a stopwatch: each action phase timed; a turn's line is closed
// when the next turn's first phase begins (on the game thread, so the hash reads a quiet
// game state), and a map's last turn when its end is shown (the game thread waits then).
class TimedPlayer : public QMRCComputerPlayer {
public:
    TimedPlayer(QMRCGameStateThreadHost& host, std::function<void(const CvcTurnLine&)> onTurn, CvcSampler* sampler)
        : host_(host), inner_(host, nullptr), onTurn_(std::move(onTurn)), sampler_(sampler) {
        inner_.SetPause([](int) {});  // a game played as fast as it goes
    }

    int PlayActionPhase(int side, const std::atomic<bool>* stop) override {
        const int turn = host_.Turn().turn;
        if (turn != line_.turn) CloseTurn(turn);
        const double start = Now();
        if (sampler_) sampler_->Enter();
        const int result = inner_.PlayActionPhase(side, stop);
        if (sampler_) sampler_->Leave();
        line_.seconds[side % 9] += Now() - start;
        line_.played[side % 9] = true;
        return result;
    }
    void PlanProduction(int country) override { inner_.PlanProduction(country); }
    void UpdateStrategicMap(int side) override { inner_.UpdateStrategicMap(side); }
    int GetTargetCountry(int country) const override { return inner_.GetTargetCountry(country); }

    void CloseTurn(int nextTurn) {
        if (line_.turn > 0) {
            line_.ranges = inner_.Stats().rangesBuilt - rangesAtStart_;
            line_.moves = inner_.Stats().moves - movesAtStart_;
            line_.attacks = inner_.Stats().attacks - attacksAtStart_;
            line_.productions = inner_.Stats().productions - productionsAtStart_;
            line_.hash = HashGameState(host_.State());
            turns.push_back(line_);
            if (onTurn_) onTurn_(line_);
        }
        line_ = CvcTurnLine();
        line_.turn = nextTurn;
        line_.map = host_.Turn().campaign ? host_.Turn().campaignMap : 0;
        rangesAtStart_ = inner_.Stats().rangesBuilt;
        movesAtStart_ = inner_.Stats().moves;
        attacksAtStart_ = inner_.Stats().attacks;
        productionsAtStart_ = inner_.Stats().productions;
    }
    const QMRCThinkStats& Stats() const { return inner_.Stats(); }

    std::vector<CvcTurnLine> turns;

private:
    QMRCGameStateThreadHost& host_;
    QMRCThinkPlayer inner_;
    std::function<void(const CvcTurnLine&)> onTurn_;
    CvcSampler* sampler_;
    CvcTurnLine line_;
    long rangesAtStart_ = 0;
    long movesAtStart_ = 0;
    long attacksAtStart_ = 0;
    long productionsAtStart_ = 0;
};

// The main window's part without a window on screen: every request the game thread waits
// for is answered at once, and the campaign's carried-over troops are deployed
// automatically when the deployment is asked for.
struct HeadlessMain {
    QMRCPlayState* state = nullptr;
    QMRCGameWindows* windows = nullptr;
    TimedPlayer** player = nullptr;
    QMRCTurnState* turn = nullptr;
    int mapLimit = 0;  // maps to play at most; the campaign ends after the last
    long deployments = 0;
    long gameEnds = 0;
    int endResults[8] = {};
    long endFunds[8] = {};
    int historyAtStart = 0;
    CvcRulesTally endRules;

    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        HeadlessMain* self = reinterpret_cast<HeadlessMain*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        if (self && self->Answer(message, wParam, lParam)) return 0;
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }

    bool Answer(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case MainThinkOpen: return true;
        case MainThinkProgress: windows->AckThinkProgress(); return true;
        case MainThinkClose: windows->thinkClose.Answer(); return true;
        case MainIncomeWindow: windows->SetPendingUi(); return true;
        case MainGameEnd:
            // The game thread waits for this answer and then loads a campaign's next map:
            // the map's last turn, results, funds and rules' history are taken now, while
            // the state is still the ended map's and nothing changes it.
            if (*player) (*player)->CloseTurn(0);
            if (!gameEnds++) {
                for (int c = 0; c < 8; ++c) {
                    endResults[c] = state->GetCountry(c).result;
                    endFunds[c] = state->GetCountry(c).funds;
                }
            }
            TallyRulesHistory(state->loadedGame.history, historyAtStart, endRules);
            historyAtStart = 0;  // the next map starts a history of its own
            if (mapLimit > 0 && gameEnds >= mapLimit) turn->nextMapIndex = -1;  // read once answered
            windows->SetPendingUi();
            return true;
        case MainPhaseAnnouncement: windows->phaseAnnouncement.Answer(); return true;
        case MainFillWindow: windows->fillRequest.Answer(); return true;  // as the rules proposed
        case MainSupplyWindow: windows->supplyRequest.Answer(); return true;
        case MainProductionQuestion:
            if (auto question = windows->productionQuestion.Take()) *question = IDNO;
            return true;
        case MainOpenDeployment: {
            QMRCGameStateDeploymentRules rules(*state);
            QMRCCampaignDeployment(*state, state->loadedGame, rules).AutoDeploy();
            ++deployments;
            state->campaignDeploy.Release(1);
            return true;
        }
        default: return false;
        }
    }
};

HWND CreateHeadlessMain(HeadlessMain& main) {
    WNDCLASSA c = {};
    c.lpfnWndProc = &HeadlessMain::Proc;
    c.hInstance = GetModuleHandleA(nullptr);
    c.lpszClassName = "CvcHeadlessMain";
    RegisterClassA(&c);
    HWND hwnd = CreateWindowExA(0, c.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, c.hInstance, nullptr);
    if (hwnd) SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&main));
    return hwnd;
}

void PumpMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

}  // namespace

void TallyRulesHistory(const QMRCHistoryLog& history, int first, CvcRulesTally& tally) {
    history.Read([&](const QMRCHistoryLog& log) {
        for (int i = std::max(0, first); i < log.Count(); ++i) {
            switch (log.Get(i)->kind) {
            case kHistorySupply: ++tally.supplies; break;
            case kHistoryReplenish:
            case kHistoryTroopRepair: ++tally.troopRepairs; break;
            case kHistoryBuildingRepair:
            case kHistoryBuildingReinforce: ++tally.buildingRepairs; break;
            case kHistoryMissileLaunch: ++tally.missileLaunches; break;
            case kHistoryMineRemoval:
            case kHistorySeaMineSweep: ++tally.minesCleared; break;
            case kHistoryLandMineHit:
            case kHistorySeaMineHit: ++tally.mineHits; break;
            default: break;
            }
        }
    });
}

uint64_t HashGameState(QMRCGameState& state) {
    Fnv h;
    QMRCTroopTables& troops = state.mapContents.troops;
    for (int side = 0; side < SideCount; ++side)
        for (int i = 0; i < troops.GetUsedCount(side); ++i)
            if (const TroopRecord* t = troops.GetTroop(side, i)) h.Add(t, sizeof *t);
    for (const BuildingRecord& b : state.mapContents.buildings) h.Add(&b, sizeof b);
    for (int c = 0; c < CountryCount; ++c) h.Add(&state.GetCountry(c), sizeof(CountryRecord));
    const QMRCMapPlanes& planes = state.mapContents.planes;
    for (int row = 0; row < planes.Height(); ++row)
        for (int column = 0; column < planes.Width(); ++column) {
            h.Add(planes.Cell(column, row), sizeof(MapCellRecord));
            const HexOccupancyRecord* o = planes.Occupancy(column, row);
            h.Add(o->slotSide, sizeof o->slotSide);
            h.Add(o->slotIndex, sizeof o->slotIndex);
            h.AddValue(o->building);
        }
    h.AddValue(state.randomPool.Position());
    h.AddValue(state.randomPool.Row());
    return h.value;
}

CvcResult PlayCvcGame(QMRCPlayState& state, int turnLimit, int timeoutSeconds,
                      const std::function<void(const CvcTurnLine&)>& onTurn, CvcSampler* sampler, int mapLimit) {
    CvcResult result;
    state.options.sleepInterval = 0;  // no display pauses: the same options a player sets
    state.options.sleepTime = 0;
    state.options.autoSave = false;
    if (turnLimit > 0) state.loadedGame.mapHeader.turnLimit = static_cast<uint16_t>(turnLimit);

    QMRCGameWindows windows;
    HeadlessMain main;
    TimedPlayer* player = nullptr;
    main.state = &state;
    main.windows = &windows;
    main.player = &player;
    windows.mainWindow = CreateHeadlessMain(main);
    std::unique_ptr<QMRCGameStarter> starter(new QMRCGameStarter(state, windows));
    starter->SetComputerPlayerMaker([&](QMRCGameStateThreadHost& host) {
        std::unique_ptr<TimedPlayer> made(new TimedPlayer(host, onTurn, sampler));
        player = made.get();
        return std::unique_ptr<QMRCComputerPlayer>(made.release());
    });
    QMRCGameStateThreadHost& host = starter->Host();
    main.turn = &host.Turn();
    main.mapLimit = mapLimit;
    // A campaign's next map comes with its own players (the campaign's country a user's) and
    // its own turn limit: every country is handed to the computer again and the limit set,
    // before the map's turns start, or its first user phase would wait for nobody.
    // A next map fills a random pool of its own from the game thread's generator, which the
    // thread seeds from the clock: the harness refills it from the caller's seed and the
    // number of maps begun, so that one seed gives one campaign.
    const unsigned mapSeed = static_cast<unsigned>(RandomRange(0, 32767));
    std::function<void()> startMap = host.startLoadedMap;
    int mapsBegun = 1;
    host.startLoadedMap = [&state, turnLimit, startMap, mapSeed, mapsBegun]() mutable {
        SeedRandom(mapSeed * 131u + static_cast<unsigned>(mapsBegun++));
        state.randomPool.Fill();
        MakeAllCountriesComputer(state);
        if (turnLimit > 0) state.loadedGame.mapHeader.turnLimit = static_cast<uint16_t>(turnLimit);
        if (startMap) startMap();
    };
    main.historyAtStart = state.loadedGame.history.Count();
    if (!starter->StartNewMap()) return result;
    const DWORD start = GetTickCount();
    while (!state.gameThread->finished) {
        if (timeoutSeconds > 0 && GetTickCount() - start > static_cast<DWORD>(timeoutSeconds) * 1000u) break;
        PumpMessages();
        Sleep(5);
    }
    result.finished = state.gameThread->finished;
    // Everything below is read with the thread stopped: nothing changes the state any more.
    state.StopGameThread();
    result.lastTurn = host.Turn().turn;
    if (player && !player->turns.empty()) result.lastTurn = std::max(result.lastTurn, player->turns.back().turn);
    result.gameOver = host.Turn().gameOver;
    if (player) {
        result.turns = player->turns;
        result.stats = player->Stats();
    }
    result.deployments = main.deployments;
    result.mapEnded = main.gameEnds > 0;
    result.mapsPlayed = static_cast<int>(main.gameEnds);
    for (int c = 0; c < 8; ++c) {
        result.mapEndResults[c] = main.endResults[c];
        result.mapEndFunds[c] = main.endFunds[c];
    }
    // Each ended map's history was counted at its end; a game stopped before its end counts
    // what its history holds now.
    result.rules = main.endRules;
    if (!result.finished) TallyRulesHistory(state.loadedGame.history, main.historyAtStart, result.rules);
    starter.reset();
    PumpMessages();
    if (windows.mainWindow) DestroyWindow(windows.mainWindow);
    return result;
}
