// The game state's names for what stands on a hex, the rules' terrain tests and who sees
// which troop.
#include "game/rules/gamestate/QMRCPlayStateAccess.h"
#include "game/rules/board/QMRCRulesAccess.h"
#include "game/rules/movement/QMRCFogOfWar.h"

bool QMRCPlayState::GetHexPendingTroop(int column, int row, int slot, HexStackEntry& entry) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.GetHexPendingTroop(column, row, slot, entry);
}

void QMRCPlayState::SetHexTroop(int column, int row, int slot, int storedCode, int index) {
    if (QMRCRulesContext* game = ContextInPlay(*this)) game->occupancy.SetHexTroop(column, row, slot, storedCode, index);
}

bool QMRCPlayState::HasHexTroop(int column, int row, int slot) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.HasHexTroop(column, row, slot);
}

int QMRCPlayState::ListHexTroops(int column, int row, std::vector<HexStackEntry>& out) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game ? game->occupancy.ListHexTroops(column, row, out) : 0;
}

int QMRCPlayState::ListBuildingTroops(int column, int row, std::vector<HexStackEntry>& out) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game ? game->occupancy.ListBuildingTroops(column, row, out) : 0;
}

bool QMRCPlayState::SlotHasEnemy(int column, int row, int slot, int country) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.SlotHasEnemy(column, row, slot, country);
}

bool QMRCPlayState::HexHasEnemy(int column, int row, int country) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.HexHasEnemy(column, row, country);
}

bool QMRCPlayState::SlotHoldsOtherTroop(int column, int row, int slot, int code, int index) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.SlotHoldsOtherTroop(column, row, slot, code, index);
}

bool QMRCPlayState::HexHasVisibleTroop(int column, int row, int country) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.HexHasVisibleTroop(column, row, country);
}

bool QMRCPlayState::HasAlliedNeighbour(int column, int row, int country) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.HasAlliedNeighbour(column, row, country);
}

int QMRCPlayState::CountAlliedNeighbours(int column, int row, int country, int layer) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game ? game->occupancy.CountAlliedNeighbours(column, row, country, layer) : 0;
}

int QMRCPlayState::GetHexLabelIndex(int column, int row) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game ? game->occupancy.GetHexLabelIndex(column, row) : 0;
}

int QMRCPlayState::FindPillboxAt(int column, int row) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game ? game->occupancy.FindPillboxAt(column, row) : -1;
}

bool QMRCPlayState::IsPactTerritory(int country, int column, int row) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.IsPactTerritory(country, column, row);
}

bool QMRCPlayState::CanCrossSide(int column, int row, int side) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.CanCrossSide(column, row, side);
}

bool QMRCPlayState::HexHasLandFlag10(int column, int row) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.HexHasLandFlag10(column, row);
}

bool QMRCPlayState::IsLandingHexForClass1(int column, int row, int country) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.IsLandingHexForClass1(column, row, country);
}

bool QMRCPlayState::IsLandingHexForClass2(int column, int row, int country) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.IsLandingHexForClass2(column, row, country);
}

int QMRCPlayState::GetDistanceFromCapital(int country, int moveType, int column, int row) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game ? rules::DistanceFromCapital(*game, country, moveType, column, row) : -1;
}

bool QMRCPlayState::IsTroopVisibleTo(int country, int code, int index) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && QMRCFogOfWar::IsTroopVisibleTo(*game, country, code, index);
}

bool QMRCPlayState::IsTroopSeenAt(int country, int code, int index, int column, int row) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && QMRCFogOfWar::IsTroopSeenAt(*game, country, code, index, column, row);
}

