// While a modal window of the game is open the map takes no input: no hover information, no
// clicks, no scrolling by the arrow keys. The game state's input flag is cleared for the
// guard's life and put back as it was, so nested windows restore in order.
#pragma once

class QMRCGameState;

class QMRCModalInputGuard {
public:
    explicit QMRCModalInputGuard(QMRCGameState& state);
    // The game state in use (none: there is no flag to hold).
    QMRCModalInputGuard();
    ~QMRCModalInputGuard();
    QMRCModalInputGuard(const QMRCModalInputGuard&) = delete;
    QMRCModalInputGuard& operator=(const QMRCModalInputGuard&) = delete;

private:
    QMRCGameState* state_;
    bool saved_ = true;
};

// Asks a modal question with the map's input held, and returns the answer.
template <class Ask>
auto AskHoldingMapInput(QMRCGameState& state, Ask ask) {
    QMRCModalInputGuard modal(state);
    return ask();
}
