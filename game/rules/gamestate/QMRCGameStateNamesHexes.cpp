// The game state's names for what stands on a hex, the rules' terrain tests and who sees
// which troop.
#include "game/rules/gamestate/QMRCGameStateNamesAccess.h"
#include "game/rules/gamestate/QMRCRulesAccess.h"
#include "game/rules/movement/QMRCFogOfWar.h"

bool QMRCGameState::GetHexPendingTroop(int column, int row, int slot, HexStackEntry& entry) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.GetHexPendingTroop(column, row, slot, entry);
}

void QMRCGameState::SetHexTroop(int column, int row, int slot, int storedCode, int index) {
    if (QMRCRulesContext* game = ContextInPlay(*this)) game->occupancy.SetHexTroop(column, row, slot, storedCode, index);
}

bool QMRCGameState::HasHexTroop(int column, int row, int slot) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.HasHexTroop(column, row, slot);
}

int QMRCGameState::ListHexTroops(int column, int row, std::vector<HexStackEntry>& out) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game ? game->occupancy.ListHexTroops(column, row, out) : 0;
}

int QMRCGameState::ListBuildingTroops(int column, int row, std::vector<HexStackEntry>& out) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game ? game->occupancy.ListBuildingTroops(column, row, out) : 0;
}

bool QMRCGameState::SlotHasEnemy(int column, int row, int slot, int country) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.SlotHasEnemy(column, row, slot, country);
}

bool QMRCGameState::HexHasEnemy(int column, int row, int country) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.HexHasEnemy(column, row, country);
}

bool QMRCGameState::SlotHoldsOtherTroop(int column, int row, int slot, int code, int index) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.SlotHoldsOtherTroop(column, row, slot, code, index);
}

bool QMRCGameState::HexHasVisibleTroop(int column, int row, int country) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.HexHasVisibleTroop(column, row, country);
}

bool QMRCGameState::HasAlliedNeighbour(int column, int row, int country) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.HasAlliedNeighbour(column, row, country);
}

int QMRCGameState::CountAlliedNeighbours(int column, int row, int country, int layer) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game ? game->occupancy.CountAlliedNeighbours(column, row, country, layer) : 0;
}

int QMRCGameState::GetHexLabelIndex(int column, int row) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game ? game->occupancy.GetHexLabelIndex(column, row) : 0;
}

int QMRCGameState::FindPillboxAt(int column, int row) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game ? game->occupancy.FindPillboxAt(column, row) : -1;
}

int QMRCGameState::FindChangeMarkerAt(int column, int row) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game ? game->occupancy.FindChangeMarkerAt(column, row) : -1;
}

bool QMRCGameState::IsPactTerritory(int country, int column, int row) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.IsPactTerritory(country, column, row);
}

bool QMRCGameState::CanCrossSide(int column, int row, int side) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.CanCrossSide(column, row, side);
}

bool QMRCGameState::HexHasSpecialLand(int column, int row) const {
    const MapCellRecord* cell = GetCell(HexPos{column, row});
    return cell && cell->HasRiver();
}

bool QMRCGameState::HexInLandTableA(int column, int row) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && rules::HexInLandTableA(*game, column, row);
}

bool QMRCGameState::HexInLandTableB(int column, int row) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && rules::HexInLandTableB(*game, column, row);
}

bool QMRCGameState::HexHasLandFlag10(int column, int row) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.HexHasLandFlag10(column, row);
}

bool QMRCGameState::IsLandingHexForClass1(int column, int row, int country) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.IsLandingHexForClass1(column, row, country);
}

bool QMRCGameState::IsLandingHexForClass2(int column, int row, int country) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && game->occupancy.IsLandingHexForClass2(column, row, country);
}

bool QMRCGameState::IsHexOpenInLayer3(int country, int column, int row, bool checkTroops) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && rules::IsHexOpenInLayer3(*game, country, column, row, checkTroops);
}

int QMRCGameState::GetDistanceFromCapital(int country, int moveType, int column, int row) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game ? rules::DistanceFromCapital(*game, country, moveType, column, row) : -1;
}

bool QMRCGameState::IsTroopVisibleTo(int country, int code, int index) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && QMRCFogOfWar::IsTroopVisibleTo(*game, country, code, index);
}

bool QMRCGameState::IsTroopSeenAt(int country, int code, int index, int column, int row) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && QMRCFogOfWar::IsTroopSeenAt(*game, country, code, index, column, row);
}

void QMRCGameState::UpdateSearchAreas() {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Host().UpdateSearchAreas();
}
