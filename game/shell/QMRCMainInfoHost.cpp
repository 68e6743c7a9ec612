#include "game/shell/QMRCMainInfoHost.h"

#include "game/info/QMRCInfoListWindows.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/rules/turn/QMRCTurnState.h"
#include "game/shell/QMRCMainWindow.h"
#include "game/shell/QMRCMapWindowMessages.h"
#include "gamedata/QMRCGameState.h"

QMRCGameState& QMRCMainInfoHost::State() { return main_.State(); }

swCWindow* QMRCMainInfoHost::MainWindow() { return &main_; }

const QMRCBoardQueries& QMRCMainInfoHost::Board() const { return main_.State().Board(); }

int QMRCMainInfoHost::TurnLimit() const { return main_.Starter().Host().Turn().turnLimit; }

bool QMRCMainInfoHost::BuildingIncomeOn() const { return main_.Starter().Host().Turn().buildingIncome; }

void QMRCMainInfoHost::ShowTroop(int side, int index) {
    const TroopRecord* troop = main_.State().GetTroop(side, index);
    if (!troop || !troop->IsOnMap()) return;
    main_.GameWindows().PostMap(MapCentreHex, troop->column, troop->row);
}

void QMRCMainInfoHost::TroopRenamed(int, int) { main_.GameWindows().PostPanel(WM_USER + 105); }

void QMRCMainInfoHost::PostMain(UINT message, WPARAM wParam, LPARAM lParam) {
    if (main_.hwnd) PostMessageA(main_.hwnd, message, wParam, lParam);
}

std::vector<TurnStatsRecord> QMRCMainInfoHost::TurnStatistics() const {
    return main_.Starter().Host().Turn().stats.Records();
}

void QMRCMainInfoHost::TroopsPlaced() {
    QMRCGameState& state = main_.State();
    if (state.redrawGrid) state.redrawGrid->SetAll();
    main_.GameWindows().PostMap(MapRefresh, 0, 0);
    main_.InfoLists().Refresh(false);
}

bool QMRCMainInfoHost::RequestTroopPlacement(int poolIndex) {
    return main_.GameWindows().PostMap(MapMsgStartPlacement, static_cast<WPARAM>(poolIndex));
}

bool QMRCMainInfoHost::CanDisband(int side, int index) {
    const TroopRecord* troop = main_.State().GetTroop(side, index);
    // Asked as the command mask asks for the disband command.
    return troop && main_.State().Rules().Ask([&](QMRCGameStateThreadHost& rules) {
        return rules.Commands().Availability().CanDoCommand(side, index, -1, -1, kCommandDisband, false);
    });
}

bool QMRCMainInfoHost::MapCommandBusy(int& actingSide, int& actingIndex) {
    const QMRCGameState& state = main_.State();
    const QMRCCommandState& command = main_.Starter().Host().Commands().State();
    const bool busy = state.mapClickBusy || state.mapDragBusy;
    actingSide = busy && command.actingUnitSet ? command.actingCountry : -1;
    actingIndex = busy && command.actingUnitSet ? command.actingIndex : -1;
    return busy;
}

// The same steps as the map's disband command, for a troop the list names.
void QMRCMainInfoHost::DisbandTroop(int side, int index) {
    QMRCPlayState& state = main_.State();
    const TroopRecord* troop = state.GetTroop(side, index);
    if (!troop || !troop->IsOnMap()) return;
    state.Rules().Do([&](QMRCGameStateThreadHost& rules) {
        QMRCGameCommands& commands = rules.Commands();
        QMRCCommandSelection& selection = commands.Selection();
        selection.SetActingTroop(side, index);
        selection.ExecuteAlongWaypoints(commands.Move(), HexPos{troop->column, troop->row}, kCommandDisband,
                                        CommandTarget::None(), true);
        selection.EndTroopAction();
    });
    if (state.redrawGrid) state.redrawGrid->SetAll();
    main_.GameWindows().PostMap(MapRefresh, 0, 0);
}
