// What the information windows ask of the main window that owns them.
#pragma once
#include <windows.h>

#include <vector>

#include "game/info/QMRCDialogBuild.h"
#include "game/info/QMRCRememberedOptions.h"
#include "game/rules/turn/TurnStatsRecord.h"
#include "game/uikit/QMRCWindowPlacement.h"

class QMRCBoardQueries;
class QMRCGameState;
class swCWindow;

class QMRCInfoWindowHost {
public:
    virtual ~QMRCInfoWindowHost() = default;
    virtual QMRCGameState& State() = 0;
    virtual swCWindow* MainWindow() = 0;
    // What the windows remember between openings, for as long as the host lives.
    virtual QMRCRememberedOptions& Remembered() = 0;
    // The game as the windows read it: where the turn stands, whose view they show.
    virtual const QMRCBoardQueries& Board() const = 0;
    virtual int TurnLimit() const = 0;  // 0: none
    // The map's building-income switch of the game in play.
    virtual bool BuildingIncomeOn() const { return true; }
    // Shows the troop in the info panel and flashes its hex.
    virtual void ShowTroop(int side, int index) = 0;
    // A troop's name changed: the panels that show it redraw.
    virtual void TroopRenamed(int side, int index) = 0;
    // Posts a message to the main window.
    virtual void PostMain(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) = 0;
    // Troops were placed on the map or taken off it: the map and the troop lists redraw.
    virtual void TroopsPlaced() {}
    // The map window lets the user place a troop of the campaign pool by a click; false when
    // it cannot take the request (no map window).
    virtual bool RequestTroopPlacement(int poolIndex) = 0;
    // Disbanding from the troop list: the rules' check for the troop in this phase; whether a
    // command on the map is under way, and for which troop (-1 when none is acting); and the
    // disband itself, run as the map's own disband command runs it.
    virtual bool CanDisband(int side, int index) = 0;
    virtual bool MapCommandBusy(int& actingSide, int& actingIndex) = 0;
    virtual void DisbandTroop(int side, int index) = 0;
    // The per-turn statistics of the running game (the status graph); none before play.
    virtual std::vector<TurnStatsRecord> TurnStatistics() const { return {}; }
    // Which program the windows are built into (the editor shows every rule-bound column).
    virtual QMRCDialogBuild Build() const { return QMRCDialogBuild::Game; }
    // The side's troops in the order of the host's own troop list, as entries slot << 16 |
    // side, for the troop detail's previous and next buttons; false: the game's troop list.
    virtual bool SideTroopOrder(int /*side*/, std::vector<int>& /*entries*/) { return false; }
};

// The side the troop lists show: the current country when a user plays it, else the viewing
// country; -1 when that is no country.
int TroopListSideOf(QMRCInfoWindowHost& host);

// The default place of a floating information window: right of the info panel when it is
// on the left, else right of the scroll bar; in screen coordinates.
POINT InfoWindowDefaultTopLeft(QMRCInfoWindowHost& host);
