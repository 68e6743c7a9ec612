// New game, load game and quit at random moments of computer turns, a few hundred times, as the
// main window issues them: every reset ends within the hang limit, leaves no request of the
// stopped game pending, and a loaded game is the same as the save loaded in a fresh program.
//   HEXFRONT_RESETS      resets to make (default 264: each kind of reset at every moment eight times)
//   HEXFRONT_RESET_SEED  seed of the moments (default 20261215)
//   HEXFRONT_RESET_HANG  seconds one reset, or the wait for its moment, may take (default 120)
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <random>
#include <string>

#include "CvcGame.h"
#include "game/rules/services/QMRCWindowRequest.h"
#include "game/rules/turn/QMRCSaveNames.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "gamedata/QMRCGameState.h"
#include "gamedata_formats/mutation_support.h"
#include "main_window_stand_in.h"
#include "support/hang_watch.h"
#include "support/game_state_fixture.h"
#include "support/temp_folder.h"

namespace {

const char* const kScenario = "map\\five_rivers.v2s";  // fights from its second turn; civilians
enum ResetKind { NewGameReset, LoadGameReset, QuitReset, ResetKinds };
const char* const kResetNames[] = {"new game", "load game", "quit"};

// Requests of the stopped game still waiting for a window: none once its thread has ended.
std::string FindLeakedRequests(MainWindowStandIn& main) {
    std::string leaks;
    if (int boxes = QMRCRequestBox::Live()) leaks += std::to_string(boxes) + " request boxes alive; ";
    QMRCGameWindows& w = main.windows;
    const struct {
        const char* name;
        QMRCEventSlot& slot;
    } slots[] = {{"map reset", w.mapResetEvent},
                 {"pending window", w.pendingUiEvent},
                 {"map view", w.mapRequestEvent},
                 {"progress step", w.progressEvent}};
    for (const auto& s : slots)
        if (s.slot.load()) leaks += std::string(s.name) + " event still published; ";
    if (main.state.waitingForUser) leaks += "waiting for the user; ";
    if (main.state.pauseRequested) leaks += "pause still requested; ";
    if (main.state.gameThread) leaks += "game thread still there; ";
    return leaks;
}

// The computer player's turns run without its sleeps: the resets land on its work, not its pauses.
void NoPause(int) {}

class ResetsUnderLoad : public LoadedGameTest {
protected:
    void SetUp() override {
        LoadedGameTest::SetUp();
        restoreOptions = true;
        // No display pauses, no automatic saves: the same options a player sets.
        state->options.sleepInterval = 0;
        state->options.sleepTime = 0;
        state->options.autoSave = false;
        state->options.fightOfAll = true;  // the computers' battles are shown too
    }

    // Where the game thread stands, for a hang report (read on the watch's thread).
    std::string Where() const {
        const MainWindowStandIn* main = main_;
        return main ? "the game thread's last window call: " + main->services.LastCall() : "no game";
    }
    // The stand-in main window whose game a hang report describes, while it lives.
    class Watched {
    public:
        Watched(ResetsUnderLoad& test, const MainWindowStandIn& main) : test_(test) { test_.main_ = &main; }
        ~Watched() { test_.main_ = nullptr; }

    private:
        ResetsUnderLoad& test_;
    };

    // A save of the scenario at the start of the turn after its first battle, written by the
    // game's own automatic save.
    void MakeSave(const std::string& path) {
        MainWindowStandIn main(*state);
        Watched watched(*this, main);
        watch_.Begin("making the save");
        main.computerPause = NoPause;
        main.Open();
        uint64_t hash = 0;
        std::string error;
        ASSERT_TRUE(main.NewGame(GameFolder() + kScenario, seed_, hash, error)) << error;
        state->options.autoSave = true;
        const DWORD start = GetTickCount();
        int battleTurn = 0;
        while (!(battleTurn > 0 && state->turn > battleTurn && state->phase > PhaseStart)) {
            ASSERT_LT(GetTickCount() - start, static_cast<DWORD>(hang_) * 1000u) << main.services.LastCall();
            main.PumpOnce(20);
            if (!battleTurn && main.services.CallCount("ShowBattle") > 0) battleTurn = state->turn;
        }
        saveTurn_ = state->turn;
        main.Close();
        watch_.End();
        state->options.autoSave = false;
        std::string autosave;
        QMRCGameState::MakeDataPath(autosave, MakeTurnAutosavePath(saveTurn_, GetSaveExtension(GameKindScenario, false)).c_str(),
                                    DataKindRoot);
        ASSERT_TRUE(CopyFileA(autosave.c_str(), path.c_str(), FALSE)) << autosave;
    }

    // The hashes of the new game and of the save, each set up in a fresh program.
    void CleanHashes(const std::string& save) {
        std::string error;
        watch_.Begin("setting up a new game and the save in fresh programs");
        Restart();
        {
            MainWindowStandIn main(*state);
            Watched watched(*this, main);
            main.computerPause = NoPause;
            main.Open();
            ASSERT_TRUE(main.NewGame(GameFolder() + kScenario, seed_, cleanNew_, error)) << error;
            main.Close();
        }
        Restart();
        {
            MainWindowStandIn main(*state);
            Watched watched(*this, main);
            main.computerPause = NoPause;
            main.Open();
            ASSERT_TRUE(main.LoadGame(save, cleanLoad_, error)) << error;
            main.Close();
        }
        Restart();
        watch_.End();
    }

    // The moments to reset at: every phase of a computer country's turn, a move and a battle
    // of its action phase, and the civilian side's action phase on a map with civilians.
    static std::vector<ResetMoment> Moments(bool civilians) {
        std::vector<ResetMoment> moments;
        for (int phase = PhaseStart; phase <= PhaseEnd; ++phase) moments.push_back({phase, nullptr, 3});
        moments[PhaseAction].calls = 60;
        moments.push_back({PhaseAction, "AnimateMove", 5});
        moments.push_back({PhaseAction, "ShowBattle", 2});
        if (civilians) moments.push_back({kCivilianActionMoment, nullptr, 60});
        return moments;
    }

    // The i-th moment: every kind of reset at every moment in turn, the calls (up to the
    // moment's) and the delay drawn from the seed.
    ResetMoment MomentFor(int i, const std::vector<ResetMoment>& moments) const {
        std::mt19937 draw(static_cast<unsigned>(seed_) + static_cast<unsigned>(i));
        ResetMoment m = moments[static_cast<size_t>(i / ResetKinds) % moments.size()];
        m.calls = 1 + static_cast<int>(draw() % static_cast<unsigned>(m.calls));
        m.delayMs = static_cast<int>(draw() % 25);
        return m;
    }

    long long seed_ = mutation::Setting("HEXFRONT_RESET_SEED", 20261215);
    int hang_ = static_cast<int>(mutation::Setting("HEXFRONT_RESET_HANG", 120));
    uint64_t cleanNew_ = 0, cleanLoad_ = 0;
    int saveTurn_ = 0;
    std::atomic<const MainWindowStandIn*> main_{nullptr};
    HangWatch watch_{hang_, [this] { return Where(); }};
};

TEST_F(ResetsUnderLoad, NewGameLoadAndQuitAtRandomMomentsOfComputerTurns) {
    const int resets = static_cast<int>(mutation::Setting("HEXFRONT_RESETS", 264));
    TempFolder folder;
    const std::string save = folder.Path("after_first_battle.v4s");
    ASSERT_NO_FATAL_FAILURE(MakeSave(save));
    ASSERT_NO_FATAL_FAILURE(CleanHashes(save));

    MainWindowStandIn main(*state);
    Watched watched(*this, main);
    std::string leaks;
    main.afterStop = [&] { leaks = FindLeakedRequests(main); };

    const DWORD started = GetTickCount();
    watch_.Begin("starting the first game");
    main.computerPause = NoPause;
    main.Open();
    uint64_t hash = 0;
    std::string error;
    ASSERT_TRUE(main.NewGame(GameFolder() + kScenario, static_cast<unsigned>(seed_), hash, error)) << error;
    const std::vector<ResetMoment> moments = Moments(state->mapContents.troops.CountTroops(CivilianSide) > 0);

    int index = 0;
    for (; index < resets; ++index) {
        const ResetMoment moment = MomentFor(index, moments);
        const ResetKind kind = static_cast<ResetKind>(index % ResetKinds);
        const std::string what = std::string(kResetNames[kind]) + " at " + moment.Describe() + " (reset " +
                                 std::to_string(index) + ", seed " + std::to_string(seed_) + ")";
        watch_.Begin("waiting for the moment of the " + what);
        main.services.Arm(moment);
        while (WaitForSingleObject(main.services.Reached(), 0) != WAIT_OBJECT_0)
            main.PumpOnce(50, main.services.Reached());
        const DWORD reachedAt = GetTickCount();
        while (GetTickCount() - reachedAt < static_cast<DWORD>(moment.delayMs)) main.PumpOnce(1);

        watch_.Begin(what);
        leaks = "(not checked)";
        bool done = false;
        switch (kind) {
        case NewGameReset:
            done = main.NewGame(GameFolder() + kScenario, static_cast<unsigned>(seed_), hash, error);
            EXPECT_EQ(cleanNew_, hash) << "the new game differs from one in a fresh program: " << what;
            break;
        case LoadGameReset:
            done = main.LoadGame(save, hash, error);
            EXPECT_EQ(cleanLoad_, hash) << "the loaded game differs from a clean load: " << what;
            break;
        default:
            main.Close();
            EXPECT_EQ("", leaks) << what;
            watch_.Begin("shutting down after the " + what);
            main.Shut();  // the program ends and starts again
            main.computerPause = NoPause;
            main.Open();
            // The program starts again with the new game and the saved one in turn.
            watch_.Begin("starting again after the " + what);
            if (index / ResetKinds % 2) {
                done = main.LoadGame(save, hash, error);
                EXPECT_EQ(cleanLoad_, hash) << "the loaded game differs from a clean load: " << what;
            } else {
                done = main.NewGame(GameFolder() + kScenario, static_cast<unsigned>(seed_), hash, error);
                EXPECT_EQ(cleanNew_, hash) << "the new game differs from one in a fresh program: " << what;
            }
            break;
        }
        watch_.End();
        ASSERT_TRUE(done) << error << ": " << what;
        EXPECT_EQ("", leaks) << what;
        if (HasFailure()) break;
    }
    watch_.Begin("closing after the last reset");
    main.Close();
    watch_.End();
    EXPECT_EQ("", leaks) << "after the last game";
    EXPECT_TRUE(main.services.Errors().empty()) << main.services.Errors().front();
    std::printf("%d resets at %d moments in %lu s; %d closes waited for an attack's end\n", index,
                static_cast<int>(moments.size()), static_cast<unsigned long>((GetTickCount() - started) / 1000),
                main.DeferredCloses());
}

}  // namespace
