// The game's one top-level window: menus and accelerators, the title and game screens, the
// hub that answers the game progress thread's requests, the player's commands, new, load,
// save and game end, and the sound players. Self-owned: it deletes itself when its window
// is destroyed, and its destruction ends the message loop.
#pragma once
#include <windows.h>

#include <atomic>
#include <memory>
#include <string>

#include "game/ai/QMRCThinkProgressWindow.h"

#include "framework/swFrameWindow.h"
#include "game/dialogs/QMRCNewGameDialog.h"
#include "game/info/QMRCDetailWindows.h"
#include "game/info/QMRCInfoListWindows.h"
#include "game/rules/gamestate/QMRCPlayState.h"
#include "game/rules/services/QMRCGameWindows.h"
#include "game/shell/QMRCMainAutoMovePeers.h"
#include "game/shell/QMRCMainInfoHost.h"
#include "game/shell/QMRCMainSound.h"
#include "game/shell/QMRCMainWindowServices.h"
#include "game/uikit/QMRCScreenSaverSwitch.h"

class QMRCGameStarter;
struct QMRCGameOptions;
class QMRCInfoPanelWindow;
class QMRCToolWindow;
class QMRCRuleInfoWindow;
class QMRCSetupSounds;
class QMRCVictoryConditionDialog;
struct BattleAnimationSideRecord;

// Posted by the main window to itself once an activation has settled: its floating windows
// are put above it again (a number of its own, beyond the table of QMRCMainMsg).
const UINT kMainRestackOwnedWindows = WM_USER + 310;

// The map display switches the View menu and the tool window change.
struct QMRCMapDisplay {
    int scaleIndex = 1;  // 0: 16, 1: 32, 2: 48 pixels
    bool hexFrames = false;
    bool borderLines = true;
    int searchLayerMask = 0x3F;
    int troopLayerMask = 0x3F;
    int zocMask = 0;
    int interceptMask = 0;
    int analysisMode = 0;
};

class QMRCMainWindow : public swCFrameWindow {
public:
    static const char* const ClassName;  // "VH2004_MAINWINDOW_CNAME"

    explicit QMRCMainWindow(QMRCPlayState& state);
    ~QMRCMainWindow() override;

    // The one main window while it exists (any thread), else null.
    static QMRCMainWindow* Current();

    // Creates the window: the title screen first, or with `restart` the game screen at once.
    bool Create(bool restart);
    bool Create() override { return Create(false); }
    // Only the window, zero-sized at the work area's centre, without title or sounds.
    bool CreateFrame();
    void EnterGameScreen();
    bool InGameScreen() const { return inGameScreen_; }
    void UpdateCaption();

    int OnMessage(swCMessage& message) override;
    int OnCommand(swCMessage& message, int id, int code) override;

    // ---- Menus (QMRCMainWindowMenus.cpp) --------------------------------------------------
    void PrepareMenuPopup(HMENU popup, int position);

    // ---- The game (QMRCMainWindowGame.cpp) -------------------------------------------------
    bool AskSaveBeforeLeaving();  // true: go on, false: stay
    bool NewGame(int mode);
    bool LoadGame(int mode);
    bool SaveGame();
    bool SaveGameAs();
    // Starts play on the game state as loaded; false when no thread could be started.
    bool StartLoadedGame(int gameKind);
    void ShowGameEnd();
    void FinishGameEnd();
    void ResetDisplays(bool withMusic);
    // Waits for the thread (which must be stopping), deletes it and frees the game.
    void StopGameForGood();
    void CloseRequest();
    // The game changed since it was last saved or loaded (a command, a phase passing).
    void MarkGameChanged() { saved_ = false; }
    bool IsGameSaved() const { return saved_; }
    QMRCGameStarter& Starter() { return *starter_; }
    QMRCGameWindows& GameWindows() { return windows_; }
    QMRCAutoMoveSetRequests& AutoMoveSet() { return autoMoveSet_; }
    QMRCMainWindowServices& Services() { return services_; }
    QMRCMapDisplay& MapDisplay() { return display_; }
    QMRCPlayState& State() { return state_; }
    // The troop list and history windows.
    QMRCInfoListWindows& InfoLists() { return infoLists_; }
    QMRCRuleInfoWindow* RuleInfo() const { return ruleInfo_; }  // null while closed
    // The weapon detail, country information and terrain windows.
    QMRCDetailWindows& DetailWindows() { return detailWindows_; }
    QMRCInfoWindowHost& InfoHost() { return infoHost_; }
    // The computer turn's progress window while one is open (QMRCMainWindowThink.cpp).
    QMRCThinkProgressRequests& ThinkProgress() { return thinkProgress_; }
    // The progress window, while open, stands above the floating windows that share its
    // corner of the main window (the tool and auto-move windows).
    void KeepThinkProgressOnTop();
    // The user picks the troops of an auto-move order: the game, its saving and its phases
    // wait until the order is set or dropped.
    bool SelectingAutoMove() const;
    // The user may act now on the game as a whole (new, load, save, end, the phase keys).
    bool UserCanAct() const;
    // An attack sequence is being carried out (by the user or the computer).
    bool AttackInProgress();
    // The interrupt asked for during an attack, taken once the attack has ended (any
    // thread): a delegated turn goes back to its user, another turn is paused.
    void TakeDeferredInterrupt();

    // ---- Sounds (QMRCMainSound, any thread) -----------------------------------------------
    void LoadSounds() { sound_.Load(this); }
    int RequestBgm(int track, bool loop);
    void PlayBgm(int track, bool loop) { sound_.PlayBgm(track, loop); }
    void StopBgm() { sound_.StopBgm(); }
    void RestartBgm() { sound_.RestartBgm(); }
    void FadeOutBgm() { sound_.FadeOutBgm(); }
    bool IsBgmPlaying() { return bgmRequestPending_ || sound_.IsBgmPlaying(); }
    void PlaySoundEffect(int slot) { sound_.PlayEffect(slot); }
    bool IsSoundEffectPlaying(int slot) { return sound_.IsEffectPlaying(slot); }
    void PlayChime() { sound_.PlayChime(); }
    bool IsChimePlaying() { return sound_.IsChimePlaying(); }
    void SetBgmVolume(int volume) { sound_.SetBgmVolume(volume); }
    void SetSoundEffectVolume(int volume) { sound_.SetEffectVolume(volume); }
    void StartJingle() { sound_.StartJingle(); }
    void EndJingle() { sound_.EndJingle(); }
    QMRCMainSound& Sound() { return sound_; }

    // The child map window (made by CreateMapWindow when the game screen opens), or null.
    swCWindow* mapWindow = nullptr;
    // Info panel and tool window: the panel beside the map (made with the game screen, a
    // child deleted with its window), or null.
    QMRCInfoPanelWindow* infoPanel = nullptr;
    QMRCToolWindow* toolWindow = nullptr;  // while the setting "ShowTool" keeps it open
    // While the game thread waits for a battle shown by message: the thread's done flag.
    // Whoever takes it out sets it at once.
    std::atomic<std::atomic<int>*> battleDoneFlag{nullptr};
    // Battle animation: the host dialog waiting for the end, a play handed over by message,
    // and the end of a play (closes the host, sets the done flag).
    std::atomic<HWND> battleHost{nullptr};
    void PlayBattleByMessage(const BattleAnimationSideRecord* records, bool sound);
    void BattleAnimationEnded();
    // Both panes of the battle animation hidden (the main window was minimised or restored).
    void HideBattlePanes();

private:
    int OnPrivateMessage(swCMessage& message);  // QMRCMainWindowRequests.cpp
    void OnCloseBox();
    void OnDestroy();
    void OnSize(int width, int height);

    // Commands (QMRCMainWindowCommands.cpp).
    void EndActionPhase();
    void EndTurn();
    void Surrender();
    void Resume(bool noticeToProgress);
    void SwitchMode();
    void SetMapScale(int pixels);
    void RedrawMap();
    void OpenHelpPage(const char* page);
    void OpenWebPage();
    void DelegateTurn();
    // Stopping a computer turn and handing a delegated turn back (QMRCMainWindowThink.cpp).
    void StopComputerTurn();
    void EndDelegation();
    // A computer turn runs (its progress window is open) and no pause is asked for.
    bool ComputerTurnUnpaused();
    // The game thread stands still (waits for the user, or has reached a pause asked for),
    // or there is none running: the game can be saved without being changed meanwhile.
    bool GameThreadParked() const;
    // The save commands refuse, with a notice, while the game thread may change the game.
    bool RefuseSaveWhileThreadRuns();
    // The environment settings dialog (QMRCMainWindowSettings.cpp).
    void OpenEnvironmentSettings();
public:
    // What an environment dialog changed takes effect at once: the info panel's place, the
    // side colours, the troop pictures, day or night, the map's labels and the music.
    void ApplyEnvironmentChanges(const QMRCGameOptions& before, bool coloursChanged, bool accepted);
private:
    void OpenRuleList();
    void OpenProductTypes(int command);  // the user production types, by menu entry
    // The rule information window: opened (or brought forward), closed with its setting
    // "ShowRuleInfo" kept or cleared, shown again at the start of play.
    void OpenRuleInfo();
    void CloseRuleInfo(bool keepSetting);
    void ReopenRuleInfo();
    // The read-only victory conditions beside the map, kept likewise ("ShowWinInfo").
    void OpenWinInfo();
    void CloseWinInfo(bool keepSetting);
    void ReopenWinInfo();
    // The developer's editing of the running game's rule set (Shift + rule information).
    void EditRunningRules();
    void OpenShownTroopDetail();
    void ChangePlayers();

    // Menu helpers (QMRCMainWindowMenus.cpp).
    void PrepareViewMenu(HMENU menu);
    void PrepareGameMenu(HMENU menu);
    void DestroyPopups();

    QMRCPlayState& state_;
    QMRCGameWindows windows_;
    // Every call of the rules and the game thread to the windows; set on the game before
    // the first game starts, and kept by it across resets.
    QMRCMainWindowServices services_{*this};
    std::unique_ptr<QMRCGameStarter> starter_;
    // The computer turn's progress window (open, step, close requests of the game thread).
    QMRCThinkProgressRequests thinkProgress_{state_, windows_};
    // The auto-move set window and its requests.
    QMRCMainAutoMovePeers autoMovePeers_{*this};
    QMRCAutoMoveSetRequests autoMoveSet_{state_, autoMovePeers_};
    QMRCMainSound sound_;
    QMRCMapDisplay display_;
    // The troop list and history windows.
    QMRCMainInfoHost infoHost_{*this};
    QMRCInfoListWindows infoLists_{infoHost_};
    QMRCDetailWindows detailWindows_{infoHost_};
    // The new-game dialog's last choice: its kind is shown first the next time.
    QMRCNewGameChoice newGameChoice_;
    QMRCRuleInfoWindow* ruleInfo_ = nullptr;  // deletes itself with its window
    QMRCVictoryConditionDialog* winInfo_ = nullptr;  // likewise
    // The setup dialogs' page-turn sound and music preview, installed while the window lives.
    std::unique_ptr<QMRCSetupSounds> setupSounds_;
    std::atomic<bool> saved_{false};
    std::atomic<bool> bgmRequestPending_{false};
    QMRCScreenSaverSwitch screenSaverOff_;  // off while the window lives, the user's setting back after
    bool inGameScreen_ = false;
    bool closePaused_ = false;
    HWND title_ = nullptr;  // the title screen while it shows
    HMENU searchLayerPopup_ = nullptr, troopLayerPopup_ = nullptr, analysisPopup_ = nullptr;
    std::string productTitle_;
    std::string caption_;
};

