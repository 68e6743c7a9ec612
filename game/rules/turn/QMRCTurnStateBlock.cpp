#include "game/rules/turn/QMRCTurnStateBlock.h"

#include <cstring>

#include "gamedata/QMRCLoadedGame.h"

namespace {

void PutWord(uint8_t* block, int offset, int value) {
    int16_t v = static_cast<int16_t>(value);
    std::memcpy(block + offset, &v, 2);
}

int GetWord(const uint8_t* block, int offset) {
    int16_t v;
    std::memcpy(&v, block + offset, 2);
    return v;
}

void LoadOrder(const uint8_t* from, uint8_t* order) {
    bool seen[8] = {};
    bool valid = true;
    for (int s = 0; s < 8 && valid; ++s) {
        valid = from[s] < 8 && !seen[from[s]];
        if (valid) seen[from[s]] = true;
    }
    for (int s = 0; s < 8; ++s) order[s] = valid ? from[s] : static_cast<uint8_t>(s);
}

}  // namespace

void StoreTurnStateBlock(const QMRCTurnState& turn, uint8_t* block) {
    using namespace TurnStateBlock;
    PutWord(block, TurnState::kTurn, turn.turn);
    PutWord(block, TurnState::kPhase, turn.phase);
    PutWord(block, TurnState::kCurrentSide, turn.currentCountry);
    PutWord(block, TurnState::kGameKind, turn.gameKind);
    block[kViewingCountry] = static_cast<uint8_t>(turn.viewingCountry);
    block[kGameOver] = static_cast<uint8_t>(turn.gameOver);
    block[kDelegated] = turn.delegated ? 1 : 0;
    block[kSimpleMode] = turn.simpleMode ? 1 : 0;
    std::memcpy(block + kCurrentOrder, turn.currentOrder, 8);
    std::memcpy(block + kNextOrder, turn.nextOrder, 8);
}

void LoadTurnStateBlock(const uint8_t* block, QMRCTurnState& turn) {
    turn.turn = GetWord(block, TurnState::kTurn);
    turn.phase = GetWord(block, TurnState::kPhase);
    turn.currentCountry = GetWord(block, TurnState::kCurrentSide);
    LoadTurnStateExtras(block, turn);
}

void LoadTurnStateExtras(const uint8_t* block, QMRCTurnState& turn) {
    using namespace TurnStateBlock;
    turn.gameKind = GetWord(block, TurnState::kGameKind);
    turn.viewingCountry = block[kViewingCountry] & 7;
    turn.gameOver = block[kGameOver];
    turn.delegated = block[kDelegated] != 0;
    LoadOrder(block + kCurrentOrder, turn.currentOrder);
    LoadOrder(block + kNextOrder, turn.nextOrder);
}
