// Every call from the rules and the game progress thread to the windows: displays, dialogs,
// notices, animations, sounds, refresh requests, error reports and the supply and fill
// windows. Nothing here has a default answer, so a window that forgets one does not compile.
// The running game holds the services by pointer and whoever owns the windows sets them
// (QMRCGameStarter::SetWindowServices); until a window exists, QMRCHeadlessWindowServices
// answers, and tests and the computer-versus-computer harness use it too.
//
// The members are grouped by the window that will answer them.
#pragma once
#include <atomic>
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

// The user's answer to the question whether to produce himself after delegating his turn.
enum class QMRCProductionAnswer {
    ByUser,      // he produces: his delegation ends
    ByComputer,  // the computer produces for him (also when nobody could ask)
    Stopped,     // the game was stopped while the question was open
};

class QMRCWindowServices {
public:
    virtual ~QMRCWindowServices() = default;

    // ---- The main window (game/shell) ---------------------------------------------------
    virtual bool IsMainWindowShown() const = 0;  // visible and not minimised
    virtual void BringMainWindowToFront() = 0;
    // The refreshes after a command, posted to the windows in their order.
    virtual void PostCommandRefreshes(bool gameOver, bool battleResults) = 0;
    // After an action of the auto-move or the computer player, which redraws only the map:
    // the info panel's gauge and the battle results window, each when asked.
    virtual void PostGaugeAndBattleResults(bool gauge, bool battleResults) = 0;
    // After an action of the computer player or a missile: the panel, the map view, the
    // panel's troop and hex sections, the gauge (when asked), the country information, troop
    // lists, history, battle results (when asked) and condition information. With `stop`
    // the call returns once the map view has redrawn (at once when no window can, or when
    // `stop` is raised meanwhile); without it nothing is waited for (the window thread,
    // which draws the map, cannot wait for itself).
    virtual void RefreshAfterAction(bool gauge, bool battleResults, const std::atomic<bool>* stop) = 0;
    // The displays the thread asks to be redrawn.
    virtual void Refresh(QMRCRefresh what) = 0;
    virtual void RunDeferredInterrupt() = 0;
    virtual void RepostCloseRequest() = 0;
    virtual void RefreshAfterSurrender() = 0;
    // Tells the user something went wrong (a failed automatic save).
    virtual void ReportError(const std::string& text) = 0;
    // The developer's consistency report after a computer turn: troops the hexes or buildings
    // lose track of, in a message box "幽霊部隊発生！" over the main window; the thread goes on.
    virtual void ReportGhostTroops(const std::string& text) = 0;

    // ---- The game thread's steps that the windows follow --------------------------------
    // Calls that wait return once the window has answered, at once when no window can take
    // the request, or when `stop` is raised meanwhile.
    // A game (re)starts: the info windows reopen, the music stops, the displays, the map
    // window and the info panel restart; waits until the map window has reset.
    virtual void RestartDisplays(const std::atomic<bool>& stop) = 0;
    virtual void AnnounceGameStarted() = 0;     // the next map of a campaign is running
    virtual void ReportNextMapFailed() = 0;     // the next map could not be loaded
    virtual void ReportGameThreadEnded() = 0;   // the thread's last word
    virtual void StopMusic() = 0;
    // Simple mode's notice of the phase that begins; waits until it is closed.
    virtual void ShowPhaseAnnouncement(const std::atomic<bool>& stop) = 0;
    // The income of the user's country this turn; waits until the window is closed.
    virtual void ShowIncomeWindow(int income, const std::atomic<bool>& stop) = 0;
    // The game has ended: its end screens; waits until they are done.
    virtual void ShowGameEnd(const std::atomic<bool>& stop) = 0;
    // A campaign map's deployment window opens; it answers through the game's deploy wait.
    // False when no window can open it.
    virtual bool OpenCampaignDeployment() = 0;
    // Asks a user who delegated his turn whether he produces himself.
    virtual QMRCProductionAnswer AskProductionByUser(const std::atomic<bool>& stop) = 0;
    // A country's turn opens on its capital: the map centres on the hex; waits until it has.
    virtual void CentreMapOn(HexPos hex, const std::atomic<bool>& stop) = 0;
    // Brings the hex into the map's view (an arriving reinforcement); waits until it has.
    virtual void ShowHexOnMap(HexPos hex, const std::atomic<bool>& stop) = 0;

    // ---- Sounds (the main window's sound player) ----------------------------------------
    virtual void RequestBgm(int track, bool loop) = 0;  // country + 1; 0 the title music
    virtual void PlayChime() = 0;
    virtual bool IsChimePlaying() = 0;
    virtual void PlayMoneyAlarm() = 0;
    // A sound effect of the game's slots (the "PlaySE" setting is the caller's to test).
    virtual void PlaySoundEffect(int slot) = 0;

    // ---- Dialogs (game/dialogs) ---------------------------------------------------------
    // The weapon selection dialog on the pair; false when the player declined.
    virtual bool RunAttackSelect(QMRCCombatantPair& pair, bool moving, int mode) = 0;
    // The supply and fill windows run modally on the window thread (a user's own command);
    // true when a window answered (the request may have changed).
    virtual bool RunSupplyWindow(SupplyRequest& request) = 0;
    virtual bool RunFillWindow(QMRCFillRequest& request) = 0;
    // The same windows asked from the game thread: the main window gets a copy of the
    // request, the thread waits for the answer, which is copied back. False when no window
    // answered (none can, or `stop` was raised first): the request stands.
    virtual bool AskSupplyWindow(SupplyRequest& request, const std::atomic<bool>& stop) = 0;
    virtual bool AskFillWindow(QMRCFillRequest& request, const std::atomic<bool>& stop) = 0;

    // ---- The computer player's progress window (game/ai) --------------------------------
    // Steps are posted only while a game runs. With `wait` the call returns once the window
    // has drawn the step or closed (at once when no window can, or when `stop` is raised
    // meanwhile).
    virtual void OpenThinkProgress() = 0;
    virtual void PostThinkProgress(int percent, bool wait, const std::atomic<bool>& stop) = 0;
    virtual void CloseThinkProgress(bool wait, const std::atomic<bool>& stop) = 0;

    // ---- Notices and effects (game/presentation) ----------------------------------------
    virtual void ShowEventNotice(int kind, int value1, int value2) = 0;
    // The occupation, destruction, repair and reinforcement notices (land kind, durability
    // after and before, and the building's owner byte before the event, side + 1 or 0 for
    // none, whose colour the gauge wears); shown only where the rules say a user should see them.
    virtual void ShowBuildingNotice(int historyKind, int landType, int after, int before, int ownerBefore) = 0;
    virtual void ShowGameEndNotice(int country, int reason) = 0;
    // The event popup (kind 1: a reinforcement arrived) of a troop of a side.
    virtual void ShowEventPopup(int kind, int side, int troop) = 0;
    // The battle display; through the main window while byMessage is set.
    virtual void ShowBattle(const BattleDisplaySide& attacker, const BattleDisplaySide& defender,
                            bool byMessage) = 0;
    // The level-change effect of a troop whose experience changed.
    virtual void ShowStrengthChange(int code, int index, int experienceBefore, int experienceAfter) = 0;
    // A campaign's next map, just loaded and not yet started: its briefing, or its map
    // settings list when it has no briefing text. Returns once the player has read it (at
    // once when no window can show it, or when the game is stopped meanwhile).
    virtual void ShowNextMapBriefing() = 0;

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
