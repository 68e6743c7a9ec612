// The developer's editing popup of the map: Shift + right click with the developer switch
// on, while a game waits for the user (the game thread is parked, so the edits race with
// nothing). Each edit acts on the hex under the point where the popup opened.
#include "framework/swPrompt.h"
#include "game/dialogs/QMRCDeployDialog.h"
#include "game/rules/commands/QMRCDebugEdits.h"
#include "game/rules/commands/QMRCGameCommands.h"
#include "game/rules/turn/QMRCGameStarter.h"
#include "game/shell/QMRCDebugSwitch.h"
#include "game/shell/QMRCMapWindow.h"
#include "game/shell/QMRCMapWindowPeers.h"
#include "gamedata/QMRCGameState.h"

bool QMRCMapWindow::MayOpenDebugPopup() const {
    return state_.gameRunning && IsWaitingForUser() && !commandActive_ && !placing_ && IsDebugModeEnabled();
}

void QMRCMapWindow::OpenDebugPopup(int x, int y) {
    debugX_ = x, debugY_ = y;
    POINT at = {x, y};
    ClientToScreen(hwnd, &at);
    debugPopup_ = DebugEditMenu();
    const int chosen = swTrackPopupMenu(hwnd, debugPopup_, at.x, at.y);
    DestroyMenu(debugPopup_);  // takes its submenus with it
    debugPopup_ = nullptr;
    if (chosen) OnDebugCommand(chosen);
}

bool QMRCMapWindow::DebugHex(int& column, int& row) const {
    view_.Geometry().PointToHex(debugX_, debugY_, column, row);
    return state_.mapContents.planes.IsOnMap(column, row);
}

void QMRCMapWindow::OnDebugCommand(int id) {
    if (id >= DebugPlaceFirst && id < DebugPlaceFirst + 8)
        DebugPlaceTroop(id - DebugPlaceFirst);
    else if (id == DebugDestroyBuilding)
        DebugDestroyBuildingAtPoint();
    else if (id >= DebugStrengthFirst && id < DebugStrengthFirst + 10)
        DebugSetStrength(id - DebugStrengthFirst + 1);
    else if (id >= DebugFuelFirst && id <= DebugFuelFirst + 10)
        DebugSetFuel(id - DebugFuelFirst);
}

void QMRCMapWindow::AfterDebugEdit(int column, int row) {
    view_.MarkStale(column, row);
    peers_.GameEdited();
    RedrawView();
}

void QMRCMapWindow::DebugPlaceTroop(int country) {
    int column, row;
    if (!DebugHex(column, row)) return;
    QMRCDeployDialog dialog(this, state_, column, row, country);
    if (!dialog.ShowModal() || dialog.result != 1) return;
    AfterDebugEdit(column, row);
}

void QMRCMapWindow::DebugSetStrength(int members) {
    int column, row;
    if (!DebugHex(column, row)) return;
    QMRCGameCommands& commands = Commands();
    if (QMRCDebugEdits(commands.Values(), commands.State()).SetHexStrength(column, row, members))
        AfterDebugEdit(column, row);
}

void QMRCMapWindow::DebugSetFuel(int tenths) {
    int column, row;
    if (!DebugHex(column, row)) return;
    QMRCGameCommands& commands = Commands();
    if (QMRCDebugEdits(commands.Values(), commands.State()).SetHexFuel(column, row, tenths))
        AfterDebugEdit(column, row);
}

void QMRCMapWindow::DebugDestroyBuildingAtPoint() {
    int column, row;
    if (!DebugHex(column, row)) return;
    QMRCGameCommands& commands = Commands();
    if (QMRCDebugEdits(commands.Values(), commands.State()).DestroyBuilding(column, row))
        AfterDebugEdit(column, row);
}
