// The windows copy the turn statistics while the game thread starts games and adds turns:
// every copy is one game's list, whole, never records of two games or emptied ones.
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>
#include <windows.h>

#include "game/rules/turn/TurnStatsRecord.h"

namespace {

const int kTurns = 6;

// Record t of game g: troops g, buildings t + 1 (an emptied record reads 0, 0).
TurnStatsRecord RecordOf(int game, int turn) {
    TurnStatsRecord r{};
    r.country[0].troops = game;
    r.country[0].buildings = turn + 1;
    return r;
}

bool IsOneGamesList(const std::vector<TurnStatsRecord>& copy) {
    for (size_t t = 0; t < copy.size(); ++t)
        if (copy[t].country[0].troops != copy[0].country[0].troops ||
            copy[t].country[0].buildings != static_cast<int>(t) + 1)
            return false;
    return true;
}

TEST(TurnStatsCopy, ACopyTakenWhileTheGameThreadAddsIsOneGamesWholeList) {
    QMRCTurnStats stats;
    std::atomic<bool> done{false};
    std::atomic<int> games{0};
    std::thread gameThread([&] {
        for (int g = 1; !done; ++g) {
            stats.Clear();
            for (int t = 0; t < kTurns; ++t) stats.Push(RecordOf(g, t));
            games = g;
        }
    });
    int copies = 0, broken = 0, gamesSeen = 0;
    const DWORD start = GetTickCount();
    // Copies until the game thread has run many games meanwhile (or ten seconds passed).
    while ((copies < 2000 || games - gamesSeen < 200) && GetTickCount() - start < 10000) {
        if (copies == 0) gamesSeen = games;
        if (!IsOneGamesList(stats.Records())) ++broken;
        ++copies;
    }
    done = true;
    gameThread.join();
    EXPECT_GE(games - gamesSeen, 200) << "the game thread ran while the windows copied";
    EXPECT_EQ(0, broken) << "of " << copies << " copies";
}

}  // namespace
