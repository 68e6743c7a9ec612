// The computer player as the game progress thread sees it: it plays the action phase of a
// computer-controlled side (or of a delegated turn), plans a country's production, and keeps
// its strategic view of the map current at the start of the action and production phases.
// The rules own this interface; the computer player (game/ai) implements it and the program
// installs it on the game (QMRCGameStateThreadHost::SetComputerPlayer).
#pragma once
#include <atomic>

// Result codes of a computer turn.
enum QMRCThinkResult {
    ThinkComplete = 0,     // the phase is complete (or the country dropped out)
    ThinkGameStopped = 1,  // the answer to an interrupt: the game is stopped or reset
    ThinkGameDecided = 2,  // a victory check ended the game during an action
    ThinkThreadStopped = 3,
    ThinkDelegationEnded = 4,  // a delegated turn was taken back by its user
};

class QMRCComputerPlayer {
public:
    virtual ~QMRCComputerPlayer() = default;

    // Plays the side's action phase (0-7, or 8 the civilian side) on the calling thread;
    // `stop` is the game thread's stop flag. Answers a QMRCThinkResult.
    virtual int PlayActionPhase(int side, const std::atomic<bool>* stop) = 0;
    // The production phase of a computer-controlled (or delegated) country.
    virtual void PlanProduction(int country) = 0;
    // The strategic map for the side whose action or production phase begins (the civilian
    // side rebuilds only its permission maps).
    virtual void UpdateStrategicMap(int side) = 0;
    // The country's chosen target country, or -1.
    virtual int GetTargetCountry(int country) const = 0;
};
