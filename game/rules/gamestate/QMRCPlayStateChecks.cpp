// The game state's names for the command checks and their target hexes.
#include "game/rules/gamestate/QMRCPlayStateAccess.h"
#include "game/rules/supply/QMRCServeNeighbour.h"

bool QMRCPlayState::CanTroopAct(int country, int index, bool evenIfActed) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Availability().CanTroopAct(country, index, evenIfActed);
}

uint32_t QMRCPlayState::GetCommandMask(int country, int index, int column, int row, bool moving) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c ? c->Availability().GetCommandMask(country, index, column, row, moving) : 0;
}

uint32_t QMRCPlayState::GetCommandMaskInPlace(int country, int index, int column, int row) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c ? c->Availability().GetCommandMaskInPlace(country, index, column, row) : 0;
}

// The single checks answer as the command mask does for that kind.
bool QMRCPlayState::CanDisband(int country, int index) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Availability().CanDoCommand(country, index, -1, -1, kCommandDisband, false);
}

bool QMRCPlayState::CanOccupy(int country, int index, int column, int row) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Availability().CanDoCommand(country, index, column, row, kCommandOccupy, false);
}

bool QMRCPlayState::CanBridgeHex(int column, int row) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Targets().CanBridgeHex(column, row);
}

bool QMRCPlayState::IsValidAttackTarget(int country, int index, int column, int row, int targetCode,
                                        int targetIndex, bool moving) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Targets().IsValidAttackTarget(country, index, column, row, targetCode, targetIndex, moving);
}

int QMRCPlayState::ListDropHexes(int country, int index, int column, int row, std::vector<HexPos>& list) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c ? c->Targets().ListDropHexes(country, index, column, row, list) : 0;
}

bool QMRCPlayState::ListLandMineHexes(std::vector<HexPos>& list, int country, int column, int row,
                                      bool known) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Targets().ListLandMineHexes(list, country, column, row, known);
}

bool QMRCPlayState::ListSeaMineHexes(std::vector<HexPos>& list, int country, int column, int row, bool known) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Targets().ListSeaMineHexes(list, country, column, row, known);
}

bool QMRCPlayState::CanInterceptAt(int code, int index, int distance, int targetLayer, int targetClass) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Interception().CanInterceptAt(code, index, distance, targetLayer, targetClass);
}

bool QMRCPlayState::HexHasServingTroop(int country, int index, int sourceColumn, int sourceRow, int column,
                                       int row) const {
    QMRCRulesContext* game = ContextInPlay(*this);
    return game && rules::HexHasServingTroop(*game, country, index, sourceColumn, sourceRow, column, row);
}

bool QMRCPlayState::NeedsIdleFuel(int country, int index, int column, int row) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Move().NeedsIdleFuel(country, index, column, row);
}

