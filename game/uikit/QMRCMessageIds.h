// The private messages (WM_USER + N) that the game's windows answer: the main window's and
// the map window's, in one table below the shell so that the rules, the game thread, the
// windows and the editor use the same names. The numbers are fixed, each private to the
// window class that answers it (WM_USER is 1024: MainSupplyWindow is 1167).
#pragma once
#include <windows.h>

// Requests to the main window.
enum QMRCMainRequest : UINT {
    MainIncomeWindow = WM_USER + 113,       // modal income window; sets the pending UI event
    MainReopenInfoWindows = WM_USER + 116,
    MainThinkOpen = WM_USER + 119,          // wParam 1: open the think progress window or raise it
    MainThinkClose = WM_USER + 120,         // close it, then answer the think-close request if one waits
    MainThinkProgress = WM_USER + 121,
    MainFillWindow = WM_USER + 142,         // the request waits in the game windows' fill slot
    MainSupplyWindow = WM_USER + 143,       // the request waits in the game windows' supply slot
    MainRestartDisplays = WM_USER + 144,
    MainGameEnd = WM_USER + 149,            // game-end screens; sets the pending UI event
    MainStopGameWhenEnded = WM_USER + 150,
    MainOpenDeployment = WM_USER + 173,
    MainProductionQuestion = WM_USER + 183, // answers the waiting question: 6 = yes
    MainStopGameWhenEnded2 = WM_USER + 185,
    MainGameStarted = WM_USER + 188,
    MainGameThreadEnded = WM_USER + 189,
    MainPhaseAnnouncement = WM_USER + 190,  // answered once the announcement is closed
    MainStopMusic = WM_USER + 191,
};

// Requests to the map window and the info panel.
enum QMRCMapRequest : UINT {
    MapReset = WM_USER + 105,        // the map window sets the view-ready event once its view is ready
    MapRefresh = WM_USER + 106,      // lParam: event or null
    MapShowHex = WM_USER + 108,      // wParam row * 65536 + column; acknowledged on the request event
    MapLevelChange = WM_USER + 115,  // the map window draws the rank change waiting for it
    MapCentreHex = WM_USER + 119,    // wParam column, lParam row; acknowledged on the request event
    PanelRestart = WM_USER + 107,
};

static_assert(MainSupplyWindow == 1167 && MainFillWindow == 1166 && MainOpenDeployment == 1197,
              "the numbers the game thread posts are fixed");
static_assert(MapRefresh == 1130 && PanelRestart == 1131, "the map window's numbers are fixed");

// Every private message of the main window (window class VH2004_MAINWINDOW_CNAME) by name,
// for the main window itself and the windows that post to it; the game thread's requests
// above are among them under the same numbers.
namespace QMRCMainMsg {
enum : UINT {
    CloseRequest = WM_USER + 105,
    PlayBgm = WM_USER + 106,          // wParam track, lParam 1 loop
    OpenLandList = WM_USER + 107,
    CloseLandList = WM_USER + 108,
    OpenLandMoveList = WM_USER + 109,
    CloseLandMoveList = WM_USER + 110,
    OpenWeaponList = WM_USER + 111,
    CloseWeaponList = WM_USER + 112,
    IncomeWindow = WM_USER + 113,     // answered through the pending user-interface event
    OpenRuleInfo = WM_USER + 114,
    CloseRuleInfo = WM_USER + 115,
    ReopenWindows = WM_USER + 116,
    OpenTool = WM_USER + 117,
    CloseTool = WM_USER + 118,
    OpenThinkProgress = WM_USER + 119,
    CloseThinkProgress = WM_USER + 120,  // wParam: event or 0
    ThinkProgress = WM_USER + 121,       // wParam percent
    ToggleTroopList = WM_USER + 122,
    ToggleCountryInfo = WM_USER + 123,
    ToggleConditionInfo = WM_USER + 124,
    ToggleRuleInfo = WM_USER + 125,
    MapScale = WM_USER + 126,            // wParam 16, 32 or 48
    ToggleHexFrames = WM_USER + 127,
    ToggleBorderLines = WM_USER + 128,
    ToggleSupplyLines = WM_USER + 129,
    ToggleMapLabels = WM_USER + 130,
    ToggleWeaponList = WM_USER + 132,
    ToggleLandList = WM_USER + 133,
    EndActionPhase = WM_USER + 134,
    EndTurn = WM_USER + 135,
    NextTroop = WM_USER + 136,
    NextBuilding = WM_USER + 137,
    OpenTroopList = WM_USER + 138,
    CloseTroopList = WM_USER + 139,
    OpenCountryInfo = WM_USER + 140,
    CloseCountryInfo = WM_USER + 141,
    FillWindow = WM_USER + 142,          // wParam request, lParam event
    SupplyWindow = WM_USER + 143,        // wParam request, lParam event
    RestartDisplays = WM_USER + 144,
    OpenConditionInfo = WM_USER + 145,
    CloseConditionInfo = WM_USER + 146,
    OpenBattleResults = WM_USER + 147,
    CloseBattleResults = WM_USER + 148,
    GameEnd = WM_USER + 149,             // answered through the pending user-interface event
    FinishGameEnd = WM_USER + 150,
    EnterGameScreen = WM_USER + 151,
    OpenWeaponInfo = WM_USER + 152,      // wParam weapon id
    CloseWeaponInfo = WM_USER + 153,     // wParam slot
    FlipSearchLayer = WM_USER + 154,     // wParam bit 0-5
    FlipTroopLayer = WM_USER + 155,
    ResumeThink = WM_USER + 156,
    FlipZocDisplay = WM_USER + 157,      // wParam bit 0-2
    FlipInterceptDisplay = WM_USER + 158,
    Unused159 = WM_USER + 159,
    OpenLandTransportList = WM_USER + 160,
    CloseLandTransportList = WM_USER + 161,
    EndDelegation = WM_USER + 162,
    OpenLandAvoidList = WM_USER + 163,
    CloseLandAvoidList = WM_USER + 164,
    BattleByMessage = WM_USER + 165,     // wParam sides, lParam sound on
    OpenDestroyedTroopList = WM_USER + 166,
    CloseDestroyedTroopList = WM_USER + 167,
    StopGame = WM_USER + 168,
    AutoMoveSelect = WM_USER + 169,
    AutoMoveDestination = WM_USER + 170,
    AutoMoveChosen = WM_USER + 171,      // wParam flag, lParam troop reference
    AutoMoveClear = WM_USER + 172,
    OpenDeployment = WM_USER + 173,
    DeploymentDone = WM_USER + 174,      // wParam non-zero: confirmed
    OpenHistory = WM_USER + 175,
    CloseHistory = WM_USER + 176,
    ToggleHistoryOption = WM_USER + 177,
    ToggleTroopListOption = WM_USER + 178,
    ToggleLandListOption = WM_USER + 179,
    JingleStart = WM_USER + 180,
    JingleEnd = WM_USER + 181,
    ToggleAutoMoveWindow = WM_USER + 182,
    ProductionQuestion = WM_USER + 183,  // wParam: the question's handshake
    RunAutoMoves = WM_USER + 184,
    ThreadEnded = WM_USER + 185,
    OpenVictoryConditions = WM_USER + 186,
    CloseVictoryConditions = WM_USER + 187,
    MapLoaded = WM_USER + 188,
    GameThreadEnded = WM_USER + 189,
    PhaseAnnouncement = WM_USER + 190,   // answered once the announcement is closed
    StopMusic = WM_USER + 191,
    First = CloseRequest,
    Last = StopMusic,
    // Beyond the table: a text the game thread wants shown (lParam: new[]-allocated text,
    // which the handler deletes).
    ShowError = WM_USER + 200,
    // A campaign's next map is loaded: its briefing (wParam: the slot whose event the
    // waiting game thread published, set once the briefing has closed).
    NextMapBriefing = WM_USER + 201,
};
}  // namespace QMRCMainMsg

// The battle-animation engine's "animation finished" notice to the main window.
const UINT kBattleAnimationFinished = WM_USER + 3;
