// The game state's names for the troop selection, the hex marks and the acting troop's route.
#include "game/rules/gamestate/QMRCGameStateNamesAccess.h"

void QMRCGameState::SelectTroop(int country, int index, bool takeFromSelection) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().SelectTroop(country, index, takeFromSelection);
}

void QMRCGameState::SetActingTroop(int country, int index) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().SetActingTroop(country, index);
}

void QMRCGameState::SetMoveSelection(int country, int index) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().SetMoveSelection(country, index);
}

void QMRCGameState::AddTroopSelection(int country, int index) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().AddTroopSelection(country, index);
}

void QMRCGameState::ClearTroopSelection() {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().ClearTroopSelection();
}

bool QMRCGameState::IsTroopInSelection(int index) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Selection().IsTroopInSelection(index);
}

bool QMRCGameState::IsActingOrSelected(int country, int index) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Selection().IsActingOrSelected(country, index);
}

int QMRCGameState::GetSelectionCount() const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c ? static_cast<int>(c->State().selection.size()) : 0;
}

bool QMRCGameState::GetSelectedTroop(int position, int& index) const {
    index = -1;
    QMRCGameCommands* c = CommandsInPlay(*this);
    if (!c || position < 0 || position >= static_cast<int>(c->State().selection.size())) return false;
    index = c->State().selection[static_cast<size_t>(position)];
    return true;
}

void QMRCGameState::SetHexMark(int column, int row, uint16_t bits) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().SetHexMark(column, row, bits);
}

void QMRCGameState::ClearHexMark(int column, int row, uint16_t bits) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().ClearHexMark(column, row, bits);
}

void QMRCGameState::ClearHexMarks(uint16_t bits) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().ClearHexMarks(bits);
}

bool QMRCGameState::HasHexMarkB(int column, int row) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Selection().HasHexMarkB(column, row);
}

bool QMRCGameState::HasHexMarkC04(int column, int row) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Selection().HasHexMarkC04(column, row);
}

void QMRCGameState::MarkTargetHex(int column, int row) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().MarkTargetHex(column, row);
}

void QMRCGameState::MarkFuelReach() {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().MarkFuelReach();
}

void QMRCGameState::ShowActingRange() {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().RecomputeActingRange(0);
}

void QMRCGameState::ClearRouteMarks() {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().ClearHexMarks(kMarkAutoRoute | kMarkAutoLegEnd);
}

void QMRCGameState::SetRouteTarget(int column, int row) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().SetRouteTarget(column, row);
}

void QMRCGameState::PickWaypoint(int column, int row, bool direct) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().PickWaypoint(column, row, direct);
}

void QMRCGameState::ResetRoute() {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().ResetRoute();
}

HexPos QMRCGameState::UndoWaypoint() {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c ? c->Selection().UndoWaypoint() : HexPos{-1, -1};
}

int QMRCGameState::GetPathCostTo(int column, int row) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c ? c->Selection().GetPathCostTo(column, row) : 0;
}

void QMRCGameState::SetAutoMoveRoute(bool targetIsTroop, int value1, int value2) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().SetAutoMoveRoute(targetIsTroop, value1, value2);
}
