// The game state's names for the commands, their ends, production, supply and repair.
#include "game/rules/commands/QMRCProductionRules.h"
#include "game/rules/commands/QMRCProductionSlots.h"
#include "game/rules/commands/QMRCTroopRemoval.h"
#include "game/rules/gamestate/QMRCPlayStateAccess.h"

void QMRCPlayState::ExecuteAlongWaypoints(HexPos at, CommandKind kind, const CommandTarget& target, bool direct) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().ExecuteAlongWaypoints(c->Move(), at, kind, target, direct);
}

void QMRCPlayState::ExecuteAttack() {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Attack().ExecuteAttack();
}

void QMRCPlayState::DisbandTroop() {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Move().DisbandTroop();
}

void QMRCPlayState::EndTroopAction() {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().EndTroopAction();
}

void QMRCPlayState::EndComputerAction() {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->EndComputerAction();
}

void QMRCPlayState::EndBuildingAction() {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->EndBuildingAction();
}

void QMRCPlayState::RunAutoMoves() {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->RunAutoMoves();
}

void QMRCPlayState::SelectMissileBase(int building) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Missiles().SelectMissileBase(building);
}

int QMRCPlayState::LaunchMissileFromBuilding(int column, int row) {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c ? c->Missiles().LaunchMissileFromBuilding(column, row) : -1;
}

void QMRCPlayState::DestroyTroop(int country, int index) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) QMRCTroopRemoval(c->Values(), c->State()).DestroyTroop(country, index);
}

void QMRCPlayState::LeaveAlliances(int country) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) QMRCTroopRemoval(c->Values(), c->State()).LeaveAlliances(country);
}

void QMRCPlayState::BreakPact(int a, int b) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) QMRCTroopRemoval(c->Values(), c->State()).BreakPact(a, b);
}

void QMRCPlayState::Surrender(int country) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) QMRCTroopRemoval(c->Values(), c->State()).Surrender(country);
}

int QMRCPlayState::GetProductionMask(int column, int row, int country, bool nextToCapital) const {
    QMRCGameStateThreadHost* rules = Rules().Host();
    return rules ? QMRCProductionRules(rules->State(), rules->Context()).GetProductionMask(column, row, country, nextToCapital)
                 : 0;
}

int QMRCPlayState::ProduceTroop(int column, int row, int country, int weaponId, int members, bool stored, int slot) {
    QMRCGameStateThreadHost* rules = Rules().Host();
    return rules ? QMRCProductionRules(*this, rules->Context()).ProduceTroop(column, row, country, weaponId, members,
                                                                             stored, slot)
                 : -1;
}

bool QMRCPlayState::NoTroopInBuilding() const {
    QMRCGameStateThreadHost* rules = Rules().Host();
    return rules && rules->Supply().NoTroopInBuilding();
}

void QMRCPlayState::ListFreeSerials(int country, std::vector<int>& out) const {
    AssignFreeSerials(mapContents.troops, country, GetTroopLimit(country), out);
}

void QMRCPlayState::RunAutoSupply(int country) {
    if (QMRCGameStateThreadHost* rules = Rules().Host()) rules->RunAutoSupply(country);
}
