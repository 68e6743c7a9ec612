// One computer-versus-computer game on a loaded game state: every computer turn timed, the
// movement ranges counted, and a hash of the whole game state taken at every turn's end, so
// that two runs from the same random pool can be compared turn by turn.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ai/QMRCThinkContext.h"
#include "game/rules/services/QMRCGameWindows.h"

class CvcSampler;
class QMRCGameState;
class QMRCPlayState;
class QMRCGameStarter;

struct CvcTurnLine {
    int map = 0;              // the campaign map the turn was played on (0: not a campaign)
    int turn = 0;
    double seconds[9] = {};   // per side, the action phase
    bool played[9] = {};
    long ranges = 0;          // movement ranges the computer player built this turn
    long moves = 0;           // the computer player's moves and attacks this turn
    long attacks = 0;
    long productions = 0;     // troops the computer's production planner made this turn
    uint64_t hash = 0;        // the game state when the turn ended
};

// What the rules did during the game, whoever asked for it (the supply phase, a move, the
// computer's commands), counted from the action history's records.
struct CvcRulesTally {
    long supplies = 0;         // troops given fuel or ammunition
    long troopRepairs = 0;     // troops repaired or replenished at a building
    long buildingRepairs = 0;  // buildings repaired (or reinforced)
    long missileLaunches = 0;
    long minesCleared = 0;     // land mines cleared and sea mines swept
    long mineHits = 0;         // troops that ran onto a mine
};

// Adds the records of `history` from `first` on to the tally.
class QMRCHistoryLog;
void TallyRulesHistory(const QMRCHistoryLog& history, int first, CvcRulesTally& tally);

struct CvcResult {
    std::vector<CvcTurnLine> turns;
    QMRCThinkStats stats;
    CvcRulesTally rules;
    bool finished = false;  // the game thread ran to the turn limit or the end
    int lastTurn = 0;
    int gameOver = 0;
    long deployments = 0;  // campaign deployments answered
    int mapEndResults[8] = {};  // each country's result code when the (first) map ended
    long mapEndFunds[8] = {};   // and its funds then (a campaign moves on to its next map)
    bool mapEnded = false;
    int mapsPlayed = 0;         // maps whose end was reached (a campaign's maps in turn)
};

// A hash of the troops, buildings, countries, map cells and hexes, and the random pool's
// read position.
uint64_t HashGameState(QMRCGameState& state);

// Plays the loaded game (turn 0) to its turn limit (at most `turnLimit` when above 0)
// without display pauses, answering the main window's requests without a window; a campaign
// goes on through the maps its outcomes choose (a retry plays its map again), each held to
// the same limit, to its end or to its `mapLimit`-th map (0: no limit).
// `onTurn` sees each turn's line as it ends. A map's last turn is closed while the game
// thread waits for its end screens, before the next map replaces the state. Gives up after
// `timeoutSeconds` (a hang) and then reports finished = false. A sampler, when given, samples
// the computer's action phases.
CvcResult PlayCvcGame(QMRCPlayState& state, int turnLimit, int timeoutSeconds,
                      const std::function<void(const CvcTurnLine&)>& onTurn, CvcSampler* sampler = nullptr,
                      int mapLimit = 1);
