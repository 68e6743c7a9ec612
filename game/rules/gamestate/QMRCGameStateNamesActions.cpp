// The game state's names for the commands, their ends, production, supply and repair.
#include "game/rules/commands/QMRCProductionRules.h"
#include "game/rules/commands/QMRCProductionSlots.h"
#include "game/rules/commands/QMRCTroopRemoval.h"
#include "game/rules/gamestate/QMRCGameStateNamesAccess.h"

void QMRCGameState::ExecuteAlongWaypoints(HexPos at, CommandKind kind, const CommandTarget& target, bool direct) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().ExecuteAlongWaypoints(c->Move(), at, kind, target, direct);
}

void QMRCGameState::ExecuteAttack() {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Attack().ExecuteAttack();
}

void QMRCGameState::DisbandTroop() {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Move().DisbandTroop();
}

void QMRCGameState::EndTroopAction() {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Selection().EndTroopAction();
}

void QMRCGameState::EndTroopActionDirect() {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->EndTroopActionDirect();
}

void QMRCGameState::EndComputerAction() {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->EndComputerAction();
}

void QMRCGameState::EndBuildingAction() {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->EndBuildingAction();
}

void QMRCGameState::RunAutoMove() {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->RunAutoMove();
}

void QMRCGameState::RunAutoMoves() {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->RunAutoMoves();
}

void QMRCGameState::SelectMissileBase(int building) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) c->Missiles().SelectMissileBase(building);
}

int QMRCGameState::LaunchMissileFromBuilding(int column, int row) {
    QMRCGameCommands* c = CommandsInPlay(*this);
    return c ? c->Missiles().LaunchMissileFromBuilding(column, row) : -1;
}

void QMRCGameState::DestroyTroop(int country, int index) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) QMRCTroopRemoval(c->Values(), c->State()).DestroyTroop(country, index);
}

void QMRCGameState::LeaveAlliances(int country) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) QMRCTroopRemoval(c->Values(), c->State()).LeaveAlliances(country);
}

void QMRCGameState::BreakPact(int a, int b) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) QMRCTroopRemoval(c->Values(), c->State()).BreakPact(a, b);
}

void QMRCGameState::Surrender(int country) {
    if (QMRCGameCommands* c = CommandsInPlay(*this)) QMRCTroopRemoval(c->Values(), c->State()).Surrender(country);
}

int QMRCGameState::GetProductionMask(int column, int row, int country, bool nextToCapital) const {
    QMRCGameStateThreadHost* rules = RulesInPlay();
    return rules ? QMRCProductionRules(rules->State(), rules->Context()).GetProductionMask(column, row, country, nextToCapital)
                 : 0;
}

int QMRCGameState::ProduceTroop(int column, int row, int country, int weaponId, int members, bool stored, int slot) {
    QMRCGameStateThreadHost* rules = RulesInPlay();
    return rules ? QMRCProductionRules(*this, rules->Context()).ProduceTroop(column, row, country, weaponId, members,
                                                                             stored, slot)
                 : -1;
}

int QMRCGameState::CalcSupplyCost(int country, int troop, int weaponMode) const {
    QMRCGameStateThreadHost* rules = RulesInPlay();
    return rules ? rules->Supply().CalcSupplyCost(country, troop, weaponMode) : 0;
}

void QMRCGameState::ConfirmSupplyRequest(SupplyRequest& request) {
    if (QMRCGameStateThreadHost* rules = RulesInPlay()) rules->Supply().ConfirmSupplyRequest(request);
}

bool QMRCGameState::NoTroopInBuilding() const {
    QMRCGameStateThreadHost* rules = RulesInPlay();
    return rules && rules->Supply().NoTroopInBuilding();
}

bool QMRCGameState::AllTroopsHeld() const {
    const QMRCTroopTables& troops = mapContents.troops;
    for (int side = 0; side < QMRCTroopTables::kSides; ++side)
        for (int i = 0; i < troops.GetUsedCount(side); ++i) {
            const TroopRecord* t = troops.GetTroop(side, i);
            if (t && t->IsOnMap() && !t->HasFlag(TroopRecord::kNotOnOwnHex)) return false;
        }
    return true;
}

void QMRCGameState::ListFreeSerials(int country, std::vector<int>& out) const {
    AssignFreeSerials(mapContents.troops, country, GetTroopLimit(country), out);
}

void QMRCGameState::FillTroop(int country, int troop, bool replenish, bool repair, bool carried) {
    if (QMRCGameStateThreadHost* rules = RulesInPlay()) rules->Fill().FillTroop(country, troop, replenish, repair, carried);
}

void QMRCGameState::RunAutoSupply(int country) {
    if (QMRCGameStateThreadHost* rules = RulesInPlay()) rules->RunAutoSupply(country);
}
