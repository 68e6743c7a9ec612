// The game state's side of cycling the current side's selection.
#include "gamedata/QMRCGameState.h"

namespace {

const int kProductionPhase = 6;  // the turn's production phase

}  // namespace

int QMRCGameState::SelectNextTroop(const TroopActTest& canAct) {
    const int next = FindNextActingTroop(mapContents.troops, currentSide, lastSelectedTroop, canAct);
    if (next >= 0) lastSelectedTroop = next;
    return next;
}

int QMRCGameState::SelectNextBuilding(const BuildingProduceTest& mayProduce) {
    const BuildingProduceTest noTest;
    const int next = FindNextOwnedBuilding(mapContents.buildings, currentSide, lastSelectedBuilding,
                                           phase == kProductionPhase ? mayProduce : noTest);
    if (next >= 0) lastSelectedBuilding = next;
    return next;
}
