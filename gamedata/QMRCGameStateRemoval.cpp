// Taking a troop out of the game without counting it as lost.
#include "gamedata/QMRCGameState.h"

void QMRCGameState::RemoveTroop(int side, int index) { mapContents.troops.RemoveWithCargo(side, index); }
