// The game state's names for the command checks and their target hexes.
#include "game/rules/gamestate/QMRCGameStateNamesAccess.h"
#include "game/rules/movement/QMRCBoardableCarriers.h"
#include "game/rules/supply/QMRCServeNeighbour.h"

bool QMRCGameState::CanTroopAct(int country, int index, bool evenIfActed) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Availability().CanTroopAct(country, index, evenIfActed);
}

uint32_t QMRCGameState::GetCommandMask(int country, int index, int column, int row, bool moving) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c ? c->Availability().GetCommandMask(country, index, column, row, moving) : 0;
}

uint32_t QMRCGameState::GetCommandMaskInPlace(int country, int index, int column, int row) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c ? c->Availability().GetCommandMaskInPlace(country, index, column, row) : 0;
}

// The single checks answer as the command mask does for that kind.
bool QMRCGameState::CanDisband(int country, int index) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Availability().CanDoCommand(country, index, -1, -1, kCommandDisband, false);
}

bool QMRCGameState::CanOccupy(int country, int index, int column, int row) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Availability().CanDoCommand(country, index, column, row, kCommandOccupy, false);
}

bool QMRCGameState::CanStoreInBuilding(int country, int index, int column, int row) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Availability().CanDoCommand(country, index, column, row, kCommandStore, false);
}

bool QMRCGameState::CanClearMines(int country, int index, int column, int row) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Availability().CanDoCommand(country, index, column, row, kCommandClearMines, false);
}

bool QMRCGameState::CanSweepSeaMines(int country, int index, int column, int row) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Availability().CanDoCommand(country, index, column, row, kCommandSweepMines, false);
}

bool QMRCGameState::CanEndAction(int country, int index, int column, int row) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Availability().CanDoCommand(country, index, column, row, kCommandEndAction, false);
}

bool QMRCGameState::CanBridgeHex(int column, int row) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Targets().CanBridgeHex(column, row);
}

bool QMRCGameState::IsValidAttackTarget(int country, int index, int column, int row, int targetCode,
                                        int targetIndex, bool moving) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Targets().IsValidAttackTarget(country, index, column, row, targetCode, targetIndex, moving);
}

int QMRCGameState::ListDropHexes(int country, int index, int column, int row, std::vector<HexPos>& list) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c ? c->Targets().ListDropHexes(country, index, column, row, list) : 0;
}

bool QMRCGameState::ListLandMineHexes(std::vector<HexPos>& list, int country, int column, int row,
                                      bool known) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Targets().ListLandMineHexes(list, country, column, row, known);
}

bool QMRCGameState::ListSeaMineHexes(std::vector<HexPos>& list, int country, int column, int row, bool known) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Targets().ListSeaMineHexes(list, country, column, row, known);
}

bool QMRCGameState::CanInterceptAt(int code, int index, int distance, int targetLayer, int targetClass) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Interception().CanInterceptAt(code, index, distance, targetLayer, targetClass);
}

bool QMRCGameState::CanServeNeighbour(int column, int row, int code, int index) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && rules::CanServeNeighbour(*game, column, row, code, index);
}

bool QMRCGameState::HasServingNeighbour(int column, int row, int code, int index) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && rules::HasServingNeighbour(*game, column, row, code, index);
}

bool QMRCGameState::HexHasServingTroop(int country, int index, int sourceColumn, int sourceRow, int column,
                                       int row) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && rules::HexHasServingTroop(*game, country, index, sourceColumn, sourceRow, column, row);
}

std::vector<HexStackEntry> QMRCGameState::ListBoardableCarriers(int country, int index, int column, int row) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c ? ::ListBoardableCarriers(c->Values(), country, index, column, row) : std::vector<HexStackEntry>();
}

bool QMRCGameState::HasOtherCarrier(int country, int index) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && ::HasOtherCarrier(c->Values(), country, index);
}

bool QMRCGameState::NeedsIdleFuel(int country, int index, int column, int row) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Move().NeedsIdleFuel(country, index, column, row);
}

bool QMRCGameState::TestThinkMapAt(int code, int index, int column, int row) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Move().TestThinkMapAt(code, index, column, row);
}
