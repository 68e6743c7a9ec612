// The game state's names for the troop selection, the hex marks and the acting troop's route.
#include "game/rules/gamestate/QMRCPlayStateAccess.h"

void QMRCPlayState::SelectTroop(int country, int index, bool takeFromSelection) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().SelectTroop(country, index, takeFromSelection);
}

void QMRCPlayState::SetActingTroop(int country, int index) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().SetActingTroop(country, index);
}

void QMRCPlayState::SetMoveSelection(int country, int index) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().SetMoveSelection(country, index);
}

void QMRCPlayState::AddTroopSelection(int country, int index) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().AddTroopSelection(country, index);
}

void QMRCPlayState::ClearTroopSelection() {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().ClearTroopSelection();
}

bool QMRCPlayState::IsTroopInSelection(int index) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Selection().IsTroopInSelection(index);
}

bool QMRCPlayState::IsActingOrSelected(int country, int index) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Selection().IsActingOrSelected(country, index);
}

int QMRCPlayState::GetSelectionCount() const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c ? static_cast<int>(c->State().selection.size()) : 0;
}

bool QMRCPlayState::GetSelectedTroop(int position, int& index) const {
    index = -1;
    QMRCGameCommands* c = CommandsInPlay(*this);
    if (!c || position < 0 || position >= static_cast<int>(c->State().selection.size())) return false;
    index = c->State().selection[static_cast<size_t>(position)];
    return true;
}

void QMRCPlayState::SetHexMark(int column, int row, uint16_t bits) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().SetHexMark(column, row, bits);
}

void QMRCPlayState::ClearHexMarks(uint16_t bits) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().ClearHexMarks(bits);
}

bool QMRCPlayState::HasHexMarkB(int column, int row) const {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c && c->Selection().HasHexMarkB(column, row);
}

void QMRCPlayState::MarkTargetHex(int column, int row) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().MarkTargetHex(column, row);
}

void QMRCPlayState::ShowActingRange() {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().RecomputeActingRange(0);
}

void QMRCPlayState::ClearRouteMarks() {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().ClearHexMarks(kMarkAutoRoute | kMarkAutoLegEnd);
}

void QMRCPlayState::SetRouteTarget(int column, int row) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().SetRouteTarget(column, row);
}

void QMRCPlayState::PickWaypoint(int column, int row, bool direct) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().PickWaypoint(column, row, direct);
}

HexPos QMRCPlayState::UndoWaypoint() {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c ? c->Selection().UndoWaypoint() : HexPos{-1, -1};
}

void QMRCPlayState::SetAutoMoveRoute(bool targetIsTroop, int value1, int value2) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().SetAutoMoveRoute(targetIsTroop, value1, value2);
}
