// Every call from the rules and the game progress thread to the windows: displays, dialogs,
// notices, animations, sounds, refresh requests, error reports and the supply and fill
// windows. Nothing here has a default answer, so a window that forgets one does not compile.
// The running game holds the services by pointer and whoever owns the windows sets them
// (QMRCGameStarter::SetWindowServices); until a window exists, QMRCHeadlessWindowServices
// answers, and tests and the computer-versus-computer harness use it too.
//
// The members are grouped by the window that will answer them.
#pragma once
#include <string>
#include <vector>

#include "gamedata/HexGeometry.h"

struct QMRCCombatantPair;
struct QMRCFillRequest;
struct SupplyRequest;

// What the rules know of one side of a battle display; the display adds names and pictures.
struct BattleDisplaySide {
    int countryShown = 9;  // 9: the viewer may not see the side
    int weaponId = 0;
    int slot = -1;
    int landType = 0;
    int unitsAtStart = 0, unitsNow = 0;
    int valueAtStart = 0, valueNow = 0;  // load in tenths of a full troop
    bool critical = false;
    int hits = 0;
    bool firstStrike = false;
    bool night = false;
};

// Displays the thread asks to be redrawn; each request is posted, never waited for.
enum QMRCRefresh {
    RefreshTurnDisplays,
    RefreshSelectionDisplays,
    RefreshAllDisplays,  // the start phase's overlay, panel, map, lists and info windows
    RefreshCountryInfo,
    RefreshMapAndLists,  // the fill phase's map, troop lists, country and battle windows
    RefreshHistory,
    RefreshMap,
};

class QMRCWindowServices {
public:
    virtual ~QMRCWindowServices() = default;

    // ---- The main window (game/shell) ---------------------------------------------------
    virtual bool IsMainWindowShown() const = 0;  // visible and not minimised
    virtual void BringMainWindowToFront() = 0;
    // The refreshes after a command, posted to the windows in their order.
    virtual void PostCommandRefreshes(bool gameOver, bool battleResults) = 0;
    // The displays the thread asks to be redrawn.
    virtual void Refresh(QMRCRefresh what) = 0;
    virtual void RunDeferredInterrupt() = 0;
    virtual void RepostCloseRequest() = 0;
    virtual void RefreshAfterSurrender() = 0;
    // Tells the user something went wrong (a failed automatic save).
    virtual void ReportError(const std::string& text) = 0;

    // ---- Sounds (the main window's sound player) ----------------------------------------
    virtual void RequestBgm(int track, bool loop) = 0;  // country + 1; 0 the title music
    virtual void PlayChime() = 0;
    virtual bool IsChimePlaying() = 0;
    virtual void PlayMoneyAlarm() = 0;

    // ---- Dialogs (game/dialogs) ---------------------------------------------------------
    // The weapon selection dialog on the pair; false when the player declined.
    virtual bool RunAttackSelect(QMRCCombatantPair& pair, bool moving, int mode) = 0;
    // The supply and fill windows run modally on the window thread (a user's own command);
    // true when a window answered (the request may have changed).
    virtual bool RunSupplyWindow(SupplyRequest& request) = 0;
    virtual bool RunFillWindow(QMRCFillRequest& request) = 0;

    // ---- Notices and effects (game/presentation) ----------------------------------------
    virtual void ShowEventNotice(int kind, int value1, int value2) = 0;
    // The occupation, destruction, repair and reinforcement notices (land kind, durability
    // after and before); shown only where the rules say a user should see them.
    virtual void ShowBuildingNotice(int historyKind, int landType, int after, int before) = 0;
    virtual void ShowGameEndNotice(int country, int reason) = 0;
    // The event popup (kind 1: a reinforcement arrived) of a troop of a side.
    virtual void ShowEventPopup(int kind, int side, int troop) = 0;
    // The battle display; through the main window while byMessage is set.
    virtual void ShowBattle(const BattleDisplaySide& attacker, const BattleDisplaySide& defender,
                            bool byMessage) = 0;
    // The level-change effect of a troop whose experience changed.
    virtual void ShowStrengthChange(int code, int index, int experienceBefore, int experienceAfter) = 0;

    // ---- Information windows (game/info) ------------------------------------------------
    virtual void ShowPanelTroop(int country, int index) = 0;
    virtual void RefreshAutoMoveWindow() = 0;

    // ---- The map window (a column of -1 stands for no hex) ------------------------------
    virtual void RequestMapRefresh() = 0;
    // The troop mark moves along the hexes; the move sound of the weapon plays.
    virtual void AnimateMove(const std::vector<HexPos>& hexes, int sound) = 0;
    virtual void PlayLineEffect(int c1, int r1, int c2, int r2) = 0;
    virtual void PlayAreaExplosion(int column, int row) = 0;
    virtual void PlayExplosion(int column, int row, int code, int index) = 0;
    virtual void PlayBombardment(int column, int row) = 0;
    virtual void RedrawHex(int column, int row) = 0;
};
