// The hex map window of a game: a child window that shows the map view, scrolls it by
// scroll bars, right-button drag and arrow keys, draws the effects the rules ask for under
// the view's drawing lock, and turns clicks into troop selections and commands through the
// rules' command objects. Any parent may create it given the game (CreateMapWindow).
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/swWindow.h"
#include "game/mapview/QMRCMapView.h"
#include "game/mapview/QMRCMapViewBoard.h"
#include "game/shell/QMRCMapAnalysisOverlay.h"
#include "game/rules/commands/CommandKind.h"
#include "game/rules/gamestate/QMRCPlayState.h"
#include "game/rules/movement/QMRCHexOccupancy.h"

class swCEvent;
class QMRCGameCommands;
class QMRCGameStarter;
class QMRCGameState;
class QMRCMapWindowPeers;
struct QMRCGameWindows;
struct QMRCLevelChangeRequest;
struct QMRCTurnState;
struct CommandTarget;
struct HexPos;
struct TroopRef;

// The view of a game in play: what its viewer sees under the fog of war.
class QMRCGameMapBoard : public QMRCMapViewBoard {
public:
    QMRCGameMapBoard(QMRCGameState& state, QMRCGameStarter& starter) : state_(state), starter_(starter) {}
    const QMRCBoardQueries& Queries() const override;
    bool IsTroopSeen(int code, int index, int column, int row) const override;
    bool IsHexHidden(int column, int row) const override;
    bool GetActingUnit(int& code, int& index) const override;
    bool IsNight() const override;

private:
    QMRCGameState& state_;
    QMRCGameStarter& starter_;
};

// The marks the quick information shows for who may land on a hex: "○" yes, "×" no, and
// on a building "全" (anyone's, by the rule) or "味" (an own or allied one).
struct QuickLandingMarks {
    const char* text[3] = {"", "", ""};
};

// Where the click state machine stands: what the next click on the map does.
enum class MapStage : uint8_t {
    None,           // no command: a click picks a troop
    Route,          // the acting troop's way points
    Destination,    // the walk's end is chosen; the command window is open
    Target,         // a marked hex names the command's target, as its row's click says
    BridgeBank,     // the bank the bridge on the chosen hex leads to
    DropChosen,     // the drop hex is chosen; the command window is open there
    MissileLaunch,  // a missile base's target hex
};

// The stage and, while a target is asked for, the command it is asked for.
struct MapCommandMode {
    MapStage stage = MapStage::None;
    CommandKind command = kCommandNone;
};
inline bool operator==(MapCommandMode a, MapCommandMode b) { return a.stage == b.stage && a.command == b.command; }
inline bool operator!=(MapCommandMode a, MapCommandMode b) { return !(a == b); }
inline MapCommandMode MapTargetMode(CommandKind command) { return MapCommandMode{MapStage::Target, command}; }

class QMRCMapWindow : public swCWindow {
public:
    QMRCMapWindow(HWND parent, QMRCPlayState& state, QMRCGameStarter& starter, QMRCMapWindowPeers& peers);
    ~QMRCMapWindow() override;

    int OnMessage(swCMessage& message) override;

    QMRCMapView& View() { return view_; }
    // The screen-sized back buffer and every picture (done by the factory).
    void CreateSurfaces(int width, int height);
    // The parent's client area changed.
    void Resize(int width, int height);
    // The window moved on the screen (also with its parent): the picture is presented there.
    void FollowScreenPosition();

    // View.
    void ResetView();
    void CloseView();
    bool IsViewReady() const { return viewReady_; }
    // The hex in the view's top-left corner (any thread: read under the drawing lock).
    HexPos ViewOrigin();
    void UpdateScrollBars();
    void CentreOnHex(int column, int row);
    void ScrollTo(int column, int row);
    void ScrollByKey(int key);
    void RedrawView();
    // Takes the main window's display switches; true (and every hex stale) when they changed.
    bool ApplyDisplaySwitches();
    const QMRCMapAnalysisOverlay& Analysis() const { return analysis_; }
    void SetDayNight(bool refresh);
    // Any thread: when day or night (with "StageNight" on) differs from the loaded tiles,
    // asks the window thread to load the other set (MapMsgDayNight).
    void RequestDayNightUpdate(bool refresh);
    // The side of the info panel or its fixed place changed: the map window moves over to
    // the other side, its vertical scroll bar away from the panel, and takes its new size.
    void ApplyPanelSide();
    // The game's request events that the window sets once it has answered.
    void AttachGameWindows(QMRCGameWindows* windows) { gameWindows_ = windows; }
    QMRCGameWindows* GameWindows() const { return gameWindows_; }

    // Effects for the rules (any thread; each draws under the drawing lock). The window
    // services of the game forward their map effects here, member for member.
    void FlashHex(int column, int row);
    void PlayExplosion(int column, int row, int code, int index);
    void PlayBombardment(int column, int row, bool sound, bool explosion);
    void PlayLineEffect(int column, int row, int secondColumn, int secondRow);
    void PlayAreaExplosion(int column, int row);
    void PlayLevelChange(bool rise, int code, int index, int column, int row);
    // A troop's experience changed: with "LevelEffect" on, a change of rank that the viewing
    // country can see is shown with the rank-up or rank-down effect. LevelChangeOf answers
    // whether there is one to show and fills in what to draw.
    bool LevelChangeOf(int code, int index, int experienceBefore, int experienceAfter,
                       QMRCLevelChangeRequest& change) const;
    void PlayBombardment(int column, int row) { PlayBombardment(column, row, true, false); }
    // The mark steps along the hexes at no less than 20 ms a step; the move sound starts
    // first (sound-effect slot, 0 none) when the settings play effects and it is not playing.
    void AnimateMove(const std::vector<HexPos>& hexes, int sound, uint16_t mark, bool keepMark);
    void RedrawHex(int column, int row);

    // Quick information of the hex under the resting mouse.
    bool IsQuickInfoShown() const { return quickShown_; }
    HWND QuickInfoWindow() const { return quickWindow_; }
    bool IsQuickInfoHex(int column, int row) const;
    // The troop's name shows green: an own troop of the current country with an auto-move
    // route, or, while an auto-move order's troops are picked, among them.
    bool IsQuickInfoNameMarked(int code, int index) const;
    // The quick information's three marks of the hex: airborne drops, helicopters, VTOL aircraft.
    QuickLandingMarks QuickLandingMarksAt(int column, int row) const;

    // Clicks (client pixels) and commands.
    void OnLeftClick(int x, int y);
    void OnRightClick(int x, int y);
    void OnTroopCommand(CommandKind kind);
    void CancelCommand();
    void EndAction();
    bool IsCommandActive() const { return commandActive_; }
    // Auto-move orders: the troops picked by clicks while the main window's selection mode
    // is on, then a route stage like a move's, whose destination asks for a receiving troop
    // (the main window hears which and answers with FinishAutoMoveSetting).
    void StartTroopSelection();
    void FinishAutoMoveSetting(bool receiverIsTroop, int side, int index);
    void CancelAutoMoveSetting();
    bool IsSettingAutoMoveRoute() const { return autoMoveRoute_; }
    // Campaign placement of one troop of the carried-over pool (its index in the pool).
    void StartPlacement(int poolIndex);
    void EndPlacement(bool placed);
    bool IsPlacing() const { return placing_; }
    MapCommandMode CommandMode() const { return commandMode_; }
    HexPos CommandHex() const;
    // Where the troop command window opens for a hex (client point).
    POINT GetPopupPoint(int column, int row) const;
    // The developer's editing popup (Shift + right click with the developer switch on).
    bool MayOpenDebugPopup() const;
    void OpenDebugPopup(int x, int y);

private:
    bool IsNightShown() const;  // night tiles wanted: "StageNight" on and a night turn
    // Without a fixed place the info panel shows while the pointer is at its edge of the map.
    void FloatInfoPanel(int x);
    QMRCGameCommands& Commands();
    QMRCTurnState& Turn();
    bool IsUsersTurn() const;
    bool IsWaitingForUser() const;
    int Ask(const char* text, const char* caption, UINT style);

    // Clicks.
    void OnActionClick(int column, int row);
    void OnProductionClick(int column, int row);
    void OnPlacementClick(int column, int row);
    void OnModeClick(int column, int row);
    // The troop a click on the hex shows in the info panel: after the one shown last, the
    // first the viewer sees in a shown altitude layer, else the first it sees; null for none.
    const HexStackEntry* PickPanelTroop(int column, int row, const std::vector<HexStackEntry>& troops) const;
    void ShowPanelTroop(int code, int index);
    // forAutoMove: picking troops for an auto-move order (no missile bases, chooser mode 1).
    bool PickOwnTroop(int column, int row, int& code, int& index, bool forAutoMove = false);
    void SelectActingTroop(int code, int index);
    void OnRouteClick(int column, int row);
    void ChooseDestination(int column, int row);
    void AddToAutoMoveSelection(int column, int row);
    void PickWaypointTroop(int column, int row);
    void PickAttackTarget(int column, int row);
    // The target chooser (attack targets) over two or more candidates, with its prompt row;
    // false when nothing was picked.
    bool ChooseAmongTargets(std::vector<uint32_t> candidates, uint32_t& picked);
    // Rule 46: the hexes the acting troop may fire at as ground points from the command hex.
    int GetHexAttackRange() const;
    bool IsHexAttackTarget(int column, int row, int range) const;
    // The neighbours from which a troop of the country could supply the acting troop, unless
    // it is aboard, stored or served by the building it stands at; how many.
    int ListSupplyPartners(std::vector<HexPos>& hexes);
    void MergeWithPartner(int column, int row);
    void SplitOnto(int column, int row);
    void ExecuteCommand(CommandKind kind, const CommandTarget& target);
    void EnterTargetMode(MapCommandMode mode, const std::vector<HexPos>& hexes, uint16_t mark);
    void EnterTargetMode(CommandKind command, const std::vector<HexPos>& hexes, uint16_t mark) {
        EnterTargetMode(MapTargetMode(command), hexes, mark);
    }
    // A click on a marked hex while the map asks for the command's target.
    void OnTargetClick(CommandKind command, int column, int row);
    void StepBackToRoute();
    void StartDropTarget();
    void StartBridgeTarget();
    bool MovedFromTroopHex() const;
    bool ActingHex(int& column, int& row) const;
    void ClearMarks(uint16_t bits);
    // Confirmations: false when the user said no. An attack asks its treaty questions, then
    // the user chooses its weapon, and it runs.
    void ConfirmAttack(int targetCode, int targetIndex);
    bool AskAttackTreaty(int targetCode, int targetIndex);
    void ConfirmFire(int column, int row);
    bool ConfirmOccupy();
    bool ConfirmSelfDestruct(const TroopRef& target);
    void ConfirmDestroy(int column, int row);
    // Arm exchange: the suppliers on a clicked hex, then the armament and its price.
    void PickArmSource(int column, int row);
    void ConfirmArmExchange(int sourceSide, int sourceIndex);
    // A missile base becomes the acting unit when it can fire at anything.
    bool StartMissileLaunch(int building);
    void LaunchFromBuilding(int column, int row);
    // The acting troop's country, or the owner of the acting missile base.
    int ActingCountry() const;

    // The developer's edits on the hex under the popup's point.
    bool DebugHex(int& column, int& row) const;
    void OnDebugCommand(int id);
    void DebugPlaceTroop(int country);
    void DebugSetStrength(int members);
    void DebugSetFuel(int tenths);
    void DebugDestroyBuildingAtPoint();
    void AfterDebugEdit(int column, int row);

    // Quick information.
    std::vector<HexStackEntry> SeenTroopsOnHex(int column, int row) const;
    void OnHover(int x, int y);
    void OnHoverTimer();
    void ShowQuickInfo(int column, int row);
    void HideQuickInfo(bool noRedraw);
    // Hides it and forgets the hover, with its pending timer: the map moved under the
    // pointer, so the hex under the pointer is not the one that was timed.
    void DropQuickInfo();
    // The window under the pointer is the map window (or its popup), not a window laid over it.
    bool IsPointerOnMap() const;
    void DestroyQuickInfo();

    // Input.
    void OnScroll(bool horizontal, int request);
    void OnMouseMove(int x, int y, WPARAM keys);
    void StartDrag(int x, int y);
    void EndDrag();
    void Pause(int milliseconds);
    void AckRequest();
    bool BringIntoView(int column, int row);
    void AfterEffect(int column, int row);
    // The effect sounds of the main window's player, when the user wants them.
    enum EffectSound { kSoundBombardment = 12, kSoundExplosion = 13, kSoundAreaExplosion = 14, kSoundRankUp = 19,
                       kSoundRankDown = 20 };
    void PlayEffectSound(int slot);

    QMRCPlayState& state_;
    QMRCGameStarter& starter_;
    QMRCMapWindowPeers& peers_;
    QMRCGameMapBoard board_;
    QMRCMapView view_;
    QMRCMapAnalysisOverlay analysis_{state_, starter_};  // the developer's analysis map, drawn over the hexes
    bool viewReady_ = false;
    swCEvent* resetEvent_ = nullptr;
    QMRCGameWindows* gameWindows_ = nullptr;
    bool updatingScrollBars_ = false;
    bool barsShowMap_ = false;  // from the first view reset on: before it, the bars show no map
    DWORD uiThread_ = 0;

    // Drag.
    bool dragging_ = false;
    int dragX_ = 0, dragY_ = 0, dragColumn_ = 0, dragRow_ = 0;
    HCURSOR savedCursor_ = nullptr;

    // Command state machine.
    bool commandActive_ = false;
    MapCommandMode commandMode_;
    int commandColumn_ = -1, commandRow_ = -1;
    bool pendingDrop_ = false;
    int savedColumn_ = -1, savedRow_ = -1;
    int fireMissile_ = 0;  // the weapon id of the missile the chosen launch slot fires
    int bridgeColumn_ = -1, bridgeRow_ = -1;
    int panelCode_ = -1, panelIndex_ = -1;  // the troop a click showed in the info panel last

    // Quick information: the hex under the mouse, where the popup goes, its window and picture.
    int hoverColumn_ = -1, hoverRow_ = -1;
    int quickX_ = 0, quickY_ = 0;
    bool quickShown_ = false;
    HWND quickWindow_ = nullptr;
    HBITMAP quickPicture_ = nullptr;

    // The route stage of an auto-move order.
    bool autoMoveRoute_ = false;

    // Campaign placement.
    bool placing_ = false;
    int placementIndex_ = -1;

    // The developer's editing popup while it is open, and where it was opened (client).
    HMENU debugPopup_ = nullptr;
    int debugX_ = 0, debugY_ = 0;
};

// A map window as a child of the parent, sized to its client area, with its pictures loaded.
QMRCMapWindow* CreateMapWindow(HWND parent, QMRCPlayState& state, QMRCGameStarter& starter,
                               QMRCMapWindowPeers& peers);
