// Where a game stands: turn, phase, whose turn it is and the order the countries act in.
// Only the game progress thread changes it; the windows read it at any time.
#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "game/rules/turn/TurnStatsRecord.h"

struct CountryRecord;
class QMRCBoardQueries;

enum QMRCPhase {
    PhaseStart = 0,
    PhaseMissile = 1,
    PhaseIncome = 2,
    PhaseSupply = 3,
    PhaseFill = 4,
    PhaseAction = 5,
    PhaseProduction = 6,
    PhaseEnd = 7,
};

const int NoCurrentCountry = 9;  // between two turns

// The turn a display names: the counter stands one above the limit once the limit has ended
// the game, and the last turn played is the limit (0: no limit).
inline int ShownTurn(int turn, int turnLimit) { return turnLimit > 0 && turn > turnLimit ? turnLimit : turn; }

enum QMRCGameKind { GameKindMap = 0, GameKindCampaign = 1, GameKindScenario = 2 };

// Counters of a turn state that has no game state to work on (a test's stand-in game).
struct QMRCOwnTurnCounters {
    std::atomic<int> ownTurn{0};
    std::atomic<int> ownPhase{0};
    std::atomic<int> ownCurrentCountry{NoCurrentCountry};
    std::atomic<int> ownViewingCountry{0};
};

struct QMRCTurnState : private QMRCOwnTurnCounters {
    // A turn state with counters of its own.
    QMRCTurnState() : QMRCTurnState(ownTurn, ownPhase, ownCurrentCountry, ownViewingCountry) {}
    // The running game's: turn, phase, current and viewing country are the game state's own
    // (QMRCGameState::turn, phase, currentSide, viewingCountry), so there is one copy that
    // both threads and the board read.
    QMRCTurnState(std::atomic<int>& turnCounter, std::atomic<int>& phaseCounter, std::atomic<int>& current,
                  std::atomic<int>& viewer)
        : turn(turnCounter), phase(phaseCounter), currentCountry(current), viewingCountry(viewer) {}
    QMRCTurnState(const QMRCTurnState&) = delete;
    QMRCTurnState& operator=(const QMRCTurnState&) = delete;

    // Written by the game thread, read by the windows at any time.
    std::atomic<int>& turn;  // 0 before the first turn; one above the limit after a time-out end
    std::atomic<int>& phase;
    std::atomic<int>& currentCountry;  // 0-7, 8 the civilian side, 9 none
    std::atomic<int>& viewingCountry;
    std::atomic<int> gameOver{0};  // 1 capital loss, 2 annihilation, 3 victory conditions
    int gameKind = GameKindMap;
    int turnLimit = 0;
    bool buildingIncome = true;  // the map's building-income switch
    uint8_t currentOrder[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    uint8_t nextOrder[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    std::atomic<bool> delegated{false};
    bool simpleMode = false;

    // The campaign around this map.
    bool campaign = false;
    int campaignMap = 1;  // 1-based
    int campaignCountry = 0;
    int carriedOverCount = 0;
    int nextMapIndex = -1;

    QMRCTurnStats stats;

    int GetOrderCountry(int slot) const { return slot >= 0 && slot < 8 ? currentOrder[slot] : 8; }
    // The country's slot in the current order, 8 when it is not there.
    int FindOrderSlot(int country) const;
};

// The order of the next turn: 0-7, shuffled from the random pool when countries act in a
// random order, and then, unless a country may act twice in a row, with the last active
// country of this turn moved off the first place. active[c]: country c is active.
struct CountryOrderRules {
    bool randomOrder;        // rule 43
    bool allowSameTwice;     // rule 49
};
template <class Draw>
void PrepareNextOrder(QMRCTurnState& state, const bool active[8], const CountryOrderRules& rules,
                      Draw drawSlot) {
    for (int i = 0; i < 8; ++i) state.nextOrder[i] = static_cast<uint8_t>(i);
    if (!rules.randomOrder) return;
    for (int s = 0; s < 8; ++s) {
        int r = drawSlot();
        if (r < 0 || r > 7) continue;  // a damaged pool must not reach past the order
        uint8_t t = state.nextOrder[s];
        state.nextOrder[s] = state.nextOrder[r];
        state.nextOrder[r] = t;
    }
    if (rules.allowSameTwice) return;
    int last = -1;
    for (int s = 0; s < 8; ++s)
        if (active[state.currentOrder[s] & 7]) last = state.currentOrder[s];
    int first = -1;
    for (int s = 0; s < 8 && first < 0; ++s)
        if (active[state.nextOrder[s]]) first = s;
    if (first < 0 || state.nextOrder[first] != last) return;
    for (int s = first + 1; s < 8; ++s) {
        if (!active[state.nextOrder[s]]) continue;
        uint8_t t = state.nextOrder[first];
        state.nextOrder[first] = state.nextOrder[s];
        state.nextOrder[s] = t;
        return;
    }
}

// The computer plays the current country's turn for the user who delegated it to it: his
// own button then hands the turn back instead of pausing it. The one answer for the main
// window and the progress window.
bool IsDelegatedTurn(const QMRCTurnState& turn, const QMRCBoardQueries& sides);
