// The thread's turn state as it stands in the game state's turn-state block, which saved
// games store whole. Turn, phase, current side and game kind sit where the loaders put
// them; the other fields at places of their own.
#pragma once
#include <cstdint>

#include "game/rules/turn/QMRCTurnState.h"

namespace TurnStateBlock {
const int kViewingCountry = 8;   // byte
const int kGameOver = 9;         // byte
const int kDelegated = 12;       // byte
const int kSimpleMode = 13;      // byte
const int kCurrentOrder = 24;    // 8 bytes
const int kSideCounters = 32;    // 4 x 9 int16: condition troops, goal members, two counters
const int kHqMask = 104;         // byte
const int kCapitalMask = 105;    // byte
const int kNextOrder = 2204;     // 8 bytes
}  // namespace TurnStateBlock

// Writes turn, phase, current country, game kind, viewing country, game-over flag, the two
// orders, the delegated flag and the simple-mode byte into the block.
void StoreTurnStateBlock(const QMRCTurnState& turn, uint8_t* block);
// Reads them back. An order holding something other than the countries 0-7 each once
// (a damaged file) is replaced by 0-7, so the loop never indexes past its countries.
void LoadTurnStateBlock(const uint8_t* block, QMRCTurnState& turn);
// The same without turn, phase and current country: a running game's turn state shares
// those with the game state, where the loader has already put them (and the start may
// have moved the current country on to a user's).
void LoadTurnStateExtras(const uint8_t* block, QMRCTurnState& turn);
