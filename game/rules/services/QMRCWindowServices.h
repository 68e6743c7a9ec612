// Every call from the rules and the game progress thread to the windows: displays, dialogs,
// notices, animations, sounds, refresh requests, error reports and the supply and fill
// windows. Nothing here has a default answer, so a window that forgets one does not compile.
//
// Each service is one row of QMRC_WINDOW_SERVICES below: its answer type, name, parameters,
// the arguments that pass them on, `const` or nothing, and the answer when no window exists
// (QMRCHeadlessWindowServices). The interface, the headless services, the forwarding base of
// wrappers and the main window's declarations are all made from the list, so a new service is
// a row here, its body in the main window's services and its callers.
// The running game holds the services by pointer and whoever owns the windows sets them
// (QMRCGameStarter::SetWindowServices); until a window exists, QMRCHeadlessWindowServices
// answers, and tests and the computer-versus-computer harness use it too.
//
// The members are grouped by the window that will answer them.
#pragma once
#include <atomic>
#include <string>
#include <vector>

#include "game/rules/board/QMRCDesktopNotices.h"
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

// S(answer type, name, (parameters), (arguments), const or nothing, answer without a window)
#define QMRC_WINDOW_SERVICES(S)                                                                     \
    /* ---- The main window (game/shell) ---- */                                                   \
    /* visible and not minimised */                                                                \
    S(bool, IsMainWindowShown, (), (), const, false)                                               \
    S(void, BringMainWindowToFront, (), (), , )                                                    \
    /* The game has changed since it was last saved or loaded (play went on, a troop was */       \
    /* picked): leaving it asks whether to save. */                                                \
    S(void, MarkGameChanged, (), (), , )                                                           \
    /* The refreshes after a command, posted to the windows in their order. */                     \
    S(void, PostCommandRefreshes, (bool gameOver, bool battleResults), (gameOver, battleResults), , ) \
    /* After an action of the auto-move or the computer player, which redraws only the map: the */ \
    /* info panel's gauge and the battle results window, each when asked. */                       \
    S(void, PostGaugeAndBattleResults, (bool gauge, bool battleResults), (gauge, battleResults), , ) \
    /* After an action of the computer player or a missile: the panel, the map view, the panel's */ \
    /* troop and hex sections, the gauge (when asked), the country information, troop lists, */    \
    /* history, battle results (when asked) and condition information. With `stop` the call */     \
    /* returns once the map view has redrawn (at once when no window can, or when `stop` is */     \
    /* raised meanwhile); without it nothing is waited for (the window thread, which draws the */  \
    /* map, cannot wait for itself). */                                                            \
    S(void, RefreshAfterAction, (bool gauge, bool battleResults, const std::atomic<bool>* stop),    \
      (gauge, battleResults, stop), , )                                                            \
    /* The displays the thread asks to be redrawn. */                                              \
    S(void, Refresh, (QMRCRefresh what), (what), , )                                               \
    S(void, RunDeferredInterrupt, (), (), , )                                                      \
    S(void, RepostCloseRequest, (), (), , )                                                        \
    S(void, RefreshAfterSurrender, (), (), , )                                                     \
    /* Tells the user something went wrong (a failed automatic save); kept when headless. */       \
    S(void, ReportError, (const std::string& text), (text), , KeepError(text))                     \
    /* The developer's consistency report after a computer turn: troops the hexes or buildings */  \
    /* lose track of, in a message box "幽霊部隊発生！" over the main window; the thread goes on. */ \
    S(void, ReportGhostTroops, (const std::string& text), (text), , )                              \
    /* A warning to a user acting in person (a command the country cannot pay for); the */       \
    /* command goes on once it is closed. Without a window, on the desktop. */                     \
    S(void, ShowWarning, (QMRCUserWarning warning), (warning), , ShowWarningOnDesktop(warning))    \
                                                                                                   \
    /* ---- The game thread's steps that the windows follow ---- */                                \
    /* Calls that wait return once the window has answered, at once when no window can take the */ \
    /* request, or when `stop` is raised meanwhile. */                                             \
    /* A game (re)starts: the info windows reopen, the music stops, the displays, the map window */ \
    /* and the info panel restart; waits until the map window has reset. */                        \
    S(void, RestartDisplays, (const std::atomic<bool>& stop), (stop), , )                          \
    /* the next map of a campaign is running */                                                    \
    S(void, AnnounceGameStarted, (), (), , )                                                       \
    /* the next map could not be loaded */                                                         \
    S(void, ReportNextMapFailed, (), (), , )                                                       \
    /* the thread's last word */                                                                   \
    S(void, ReportGameThreadEnded, (), (), , )                                                     \
    S(void, StopMusic, (), (), , )                                                                 \
    /* Simple mode's notice of the phase that begins; waits until it is closed. */                 \
    S(void, ShowPhaseAnnouncement, (const std::atomic<bool>& stop), (stop), , )                    \
    /* The income of the user's country this turn; waits until the window is closed. */            \
    S(void, ShowIncomeWindow, (int income, const std::atomic<bool>& stop), (income, stop), , )     \
    /* The game has ended: its end screens; waits until they are done. */                          \
    S(void, ShowGameEnd, (const std::atomic<bool>& stop), (stop), , )                              \
    /* A campaign map's deployment window opens; it answers through the game's deploy wait. */     \
    /* False when no window can open it (headless: the deployment is declined). */                 \
    S(bool, OpenCampaignDeployment, (), (), , false)                                               \
    /* Asks a user who delegated his turn whether he produces himself (headless: nobody to ask, */ \
    /* the computer produces for him). */                                                          \
    S(QMRCProductionAnswer, AskProductionByUser, (const std::atomic<bool>& stop), (stop), ,        \
      QMRCProductionAnswer::ByComputer)                                                            \
    /* A country's turn opens on its capital: the map centres on the hex; waits until it has. */   \
    S(void, CentreMapOn, (HexPos hex, const std::atomic<bool>& stop), (hex, stop), , )             \
    /* Brings the hex into the map's view (an arriving reinforcement); waits until it has. */      \
    S(void, ShowHexOnMap, (HexPos hex, const std::atomic<bool>& stop), (hex, stop), , )            \
                                                                                                   \
    /* ---- Sounds (the main window's sound player) ---- */                                        \
    /* country + 1; 0 the title music */                                                           \
    S(void, RequestBgm, (int track, bool loop), (track, loop), , )                                 \
    S(void, PlayChime, (), (), , )                                                                 \
    S(bool, IsChimePlaying, (), (), , false)                                                       \
    /* A sound effect of the game's slots (the "PlaySE" setting is the caller's to test). */       \
    S(void, PlaySoundEffect, (int slot), (slot), , )                                               \
                                                                                                   \
    /* ---- Dialogs (game/dialogs) ---- */                                                         \
    /* The weapon selection dialog on the pair; false when the player declined (headless: the */   \
    /* rules' proposal stands). */                                                                 \
    S(bool, RunAttackSelect, (QMRCCombatantPair& pair, bool moving, int mode), (pair, moving, mode), , \
      true)                                                                                        \
    /* The supply and fill windows run modally on the window thread (a user's own command); */     \
    /* true when a window answered (the request may have changed). */                              \
    S(bool, RunSupplyWindow, (SupplyRequest& request), (request), , false)                         \
    S(bool, RunFillWindow, (QMRCFillRequest& request), (request), , false)                         \
    /* The same windows asked from the game thread: the main window gets a copy of the request, */ \
    /* the thread waits for the answer, which is copied back. False when no window answered */     \
    /* (none can, or `stop` was raised first): the request stands. */                              \
    S(bool, AskSupplyWindow, (SupplyRequest& request, const std::atomic<bool>& stop), (request, stop), , \
      false)                                                                                       \
    S(bool, AskFillWindow, (QMRCFillRequest& request, const std::atomic<bool>& stop), (request, stop), , \
      false)                                                                                       \
                                                                                                   \
    /* ---- The computer player's progress window (game/ai) ---- */                                \
    /* Steps are posted only while a game runs. With `wait` the call returns once the window has */ \
    /* drawn the step or closed (at once when no window can, or when `stop` is raised meanwhile). */ \
    S(void, OpenThinkProgress, (), (), , )                                                         \
    S(void, PostThinkProgress, (int percent, bool wait, const std::atomic<bool>& stop),            \
      (percent, wait, stop), , )                                                                   \
    S(void, CloseThinkProgress, (bool wait, const std::atomic<bool>& stop), (wait, stop), , )      \
                                                                                                   \
    /* ---- Notices and effects (game/presentation) ---- */                                        \
    S(void, ShowEventNotice, (int kind, int value1, int value2), (kind, value1, value2), , )       \
    /* The occupation, destruction, repair and reinforcement notices (land kind, durability */     \
    /* after and before, and the building's owner byte before the event, side + 1 or 0 for none, */ \
    /* whose colour the gauge wears); shown only where the rules say a user should see them. */    \
    S(void, ShowBuildingNotice, (int historyKind, int landType, int after, int before, int ownerBefore), \
      (historyKind, landType, after, before, ownerBefore), , )                                     \
    S(void, ShowGameEndNotice, (int country, int reason), (country, reason), , )                   \
    /* The event popup (kind 1: a reinforcement arrived) of a troop of a side. */                  \
    S(void, ShowEventPopup, (int kind, int side, int troop), (kind, side, troop), , )              \
    /* The battle display; through the main window while byMessage is set. */                      \
    S(void, ShowBattle, (const BattleDisplaySide& attacker, const BattleDisplaySide& defender, bool byMessage), \
      (attacker, defender, byMessage), , )                                                         \
    /* The level-change effect of a troop whose experience changed. With `stop` (the game */     \
    /* thread's) the map window draws it and the call returns once it has (at once when no */     \
    /* window can, or when `stop` is raised meanwhile); without it the calling thread draws it. */ \
    S(void, ShowStrengthChange,                                                                    \
      (int code, int index, int experienceBefore, int experienceAfter, const std::atomic<bool>* stop), \
      (code, index, experienceBefore, experienceAfter, stop), , )                                  \
    /* A campaign's next map, just loaded and not yet started: its briefing, or its map settings */ \
    /* list when it has no briefing text. Returns once the player has read it (at once when no */  \
    /* window can show it, or when the game is stopped meanwhile). */                              \
    S(void, ShowNextMapBriefing, (), (), , )                                                       \
                                                                                                   \
    /* ---- Information windows (game/info) ---- */                                                \
    S(void, ShowPanelTroop, (int country, int index), (country, index), , )                        \
    S(void, RefreshAutoMoveWindow, (), (), , )                                                     \
                                                                                                   \
    /* ---- The map window (a column of -1 stands for no hex) ---- */                              \
    S(void, RequestMapRefresh, (), (), , )                                                         \
    /* The hex in the view's top-left corner, which a save keeps so that the resumed game */      \
    /* opens where the player left it (headless: 0, 0). */                                         \
    S(HexPos, MapViewOrigin, (), (), const, (HexPos{0, 0}))                                        \
    /* The map view redraws now; only the window thread calls it (an auto-move's steps). */        \
    S(void, RedrawMapView, (), (), , )                                                             \
    /* The mark bits move along the hexes, a step taking at least 20 ms; the move sound (a */     \
    /* sound-effect slot) starts once unless it is playing already, also with no hex to show. */  \
    /* With keepMark the last hex keeps the mark (the after-command step clears it). */            \
    S(void, AnimateMove, (const std::vector<HexPos>& hexes, int sound, uint16_t mark, bool keepMark), \
      (hexes, sound, mark, keepMark), , )                                                          \
    /* The info panel and its troop section draw again (a troop left the map outside a command). */ \
    S(void, RefreshPanelTroop, (), (), , )                                                         \
    S(void, PlayLineEffect, (int c1, int r1, int c2, int r2), (c1, r1, c2, r2), , )                \
    S(void, PlayAreaExplosion, (int column, int row), (column, row), , )                           \
    S(void, PlayExplosion, (int column, int row, int code, int index), (column, row, code, index), , ) \
    S(void, PlayBombardment, (int column, int row), (column, row), , )                             \
    S(void, RedrawHex, (int column, int row), (column, row), , )

class QMRCWindowServices {
public:
    virtual ~QMRCWindowServices() = default;

#define QMRC_DECLARE_WINDOW_SERVICE(Answer, Name, Parameters, Arguments, Const, Headless) \
    virtual Answer Name Parameters Const = 0;
    QMRC_WINDOW_SERVICES(QMRC_DECLARE_WINDOW_SERVICE)
#undef QMRC_DECLARE_WINDOW_SERVICE
};

// Declares every service as an override: the class that uses it defines each one.
#define QMRC_OVERRIDE_WINDOW_SERVICE(Answer, Name, Parameters, Arguments, Const, Headless) \
    Answer Name Parameters Const override;

// Window services that pass every call on to other services: a wrapper derives from it and
// overrides only what its own window answers.
class QMRCForwardingWindowServices : public QMRCWindowServices {
public:
    explicit QMRCForwardingWindowServices(QMRCWindowServices& others) : others_(others) {}

#define QMRC_FORWARD_WINDOW_SERVICE(Answer, Name, Parameters, Arguments, Const, Headless) \
    Answer Name Parameters Const override { return others_.Name Arguments; }
    QMRC_WINDOW_SERVICES(QMRC_FORWARD_WINDOW_SERVICE)
#undef QMRC_FORWARD_WINDOW_SERVICE

protected:
    QMRCWindowServices& others_;
};
