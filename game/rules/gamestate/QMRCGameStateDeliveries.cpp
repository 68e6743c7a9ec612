// Delivered transport members kept per side in the game state; the civilians' count is
// the shared one that the countries' transport goals may add to their own.
#include "game/rules/gamestate/QMRCGameStateCommandHost.h"

#include "gamedata/QMRCGameState.h"

void QMRCGameStateCommandHost::AddDeliveredMembers(int side, int members) {
    if (side < 0 || side > CivilianSide || members <= 0) return;
    int16_t& delivered = state_.sideCounters[0][side];
    delivered = static_cast<int16_t>(delivered + members);
}
