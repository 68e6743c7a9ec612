// Saving the running game and taking a loaded game's turn state into the thread's. The
// thread keeps the turn state of its own; a save copies it into the game state's
// turn-state block first, and a start copies it back.
#include <cstring>
#include <exception>
#include <mutex>

#include "framework/swError.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/gamestate/QMRCGameStateThreadHost.h"
#include "game/rules/turn/QMRCTurnStateBlock.h"
#include "gamedata/QMRCDataFiles.h"
#include "gamedata/QMRCGameLoader.h"
#include "gamedata/QMRCGameState.h"

namespace {
const int kTurnStatsSize = sizeof(TurnStatsRecord);
}

void QMRCGameStateThreadHost::StoreTurnState() {
    QMRCLoadedGame& loaded = state_.loadedGame;
    StoreTurnStateBlock(turn_, loaded.turnState);
    uint8_t* counters = loaded.turnState + TurnStateBlock::kSideCounters;
    std::memcpy(counters, state_.conditionTroopCount, 18);
    std::memcpy(counters + 18, state_.goalMemberCount, 18);
    std::memcpy(counters + 36, state_.sideCounters, 36);
    loaded.turnState[TurnStateBlock::kHqMask] = state_.hqCountryMask;
    loaded.turnState[TurnStateBlock::kCapitalMask] = state_.capitalCountryMask;
    std::vector<uint8_t> stats;
    const std::vector<TurnStatsRecord> records = turn_.stats.Records();
    stats.reserve(records.size() * kTurnStatsSize);
    for (const TurnStatsRecord& record : records) {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&record);
        stats.insert(stats.end(), p, p + kTurnStatsSize);
    }
    loaded.turnStats.swap(stats);
}

void QMRCGameStateThreadHost::TakeTurnFromGame() {
    const QMRCLoadedGame& loaded = state_.loadedGame;
    turn_.turnLimit = loaded.mapHeader.turnLimit;
    turn_.gameKind = loaded.TurnWord(TurnState::kGameKind);
    turn_.buildingIncome = loaded.mapHeader.buildingIncome == 1;
    turn_.simpleMode = state_.IsSimpleMode();
    if (state_.turn <= 0) {
        // A new game (or the next map of a campaign): the loop sets up the rest.
        turn_.gameOver = 0;
        turn_.delegated = false;
        turn_.stats.Clear();
        return;
    }

    // A loaded game goes on where it was saved.
    LoadTurnStateExtras(loaded.turnState, turn_);
    const uint8_t* counters = loaded.turnState + TurnStateBlock::kSideCounters;
    std::memcpy(state_.conditionTroopCount, counters, 18);
    std::memcpy(state_.goalMemberCount, counters + 18, 18);
    std::memcpy(state_.sideCounters, counters + 36, 36);
    state_.hqCountryMask |= loaded.turnState[TurnStateBlock::kHqMask];
    state_.capitalCountryMask |= loaded.turnState[TurnStateBlock::kCapitalMask];
    turn_.stats.Clear();
    for (size_t at = 0; at + kTurnStatsSize <= loaded.turnStats.size(); at += kTurnStatsSize) {
        TurnStatsRecord record;
        std::memcpy(&record, loaded.turnStats.data() + at, kTurnStatsSize);
        turn_.stats.Push(record);
    }
}

bool QMRCGameStateThreadHost::WriteGame(const char* path, bool remember, bool quiet) {
    bool written;
    std::exception_ptr failure;
    {
        // One save at a time: the thread's automatic saves and the user's save share the
        // turn-state block they copy the turn into.
        std::lock_guard<std::mutex> lock(saveMutex_);
        StoreTurnState();
        // The save keeps where the map view stands, so the resumed game opens there.
        const HexPos origin = Windows().MapViewOrigin();
        state_.loadedGame.viewColumn = static_cast<int16_t>(origin.column);
        state_.loadedGame.viewRow = static_cast<int16_t>(origin.row);
        written = QMRCGameLoader(state_, state_.loadedGame).WriteSaveGame(path, remember, true, &failure);
    }
    // Reported with the lock free: the message's own loop may let the thread run on to its
    // next automatic save, and a stop then waits for that thread.
    if (!written && !quiet && failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const swCError& error) {
            error.Show(nullptr, nullptr);  // the error says itself what failed
        }
    }
    return written;
}

bool QMRCGameStateThreadHost::SaveGame(const std::string& relativePath) {
    std::string path;
    QMRCGameState::MakeDataPath(path, relativePath.c_str(), DataKindRoot);
    return WriteGame(path.c_str(), false, true);  // the thread reports a failure with the path
}

// The one saved flag is the windows': the save question asks it.
void QMRCGameStateThreadHost::ClearGameSaved() { Windows().MarkGameChanged(); }
