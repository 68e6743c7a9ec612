// The map window's private messages (numbers private to its window class); those the game
// thread posts carry the names of the shared table too.
#pragma once
#include <windows.h>

#include <cstdint>

#include "game/uikit/QMRCMessageIds.h"

enum QMRCMapWindowMessage : UINT {
    MapMsgViewReset = MapReset,
    MapMsgRefresh = MapRefresh,        // lParam: event or null
    MapMsgTroopCommand = WM_USER + 107,   // wParam: command kind
    MapMsgShowHex = MapShowHex,        // wParam: column low, row high; acknowledged
    MapMsgScrollTo = WM_USER + 109,       // wParam: column low, row high
    MapMsgFlashTroop = WM_USER + 110,     // wParam side, lParam troop index
    MapMsgExplosion = WM_USER + 111,      // wParam hex; lParam side low, index high; acknowledged
    MapMsgBombardment = WM_USER + 112,    // wParam hex; lParam sound low, explosion high; acknowledged
    MapMsgLineEffect = WM_USER + 113,     // wParam hex, lParam second hex; acknowledged
    MapMsgAreaExplosion = WM_USER + 114,  // wParam hex; acknowledged
    MapMsgLevelChange = MapLevelChange,    // the rank change waiting in the game windows
    MapMsgRedrawHex = WM_USER + 116,      // wParam column, lParam row; acknowledged
    MapMsgViewClose = WM_USER + 117,
    MapMsgEndAction = WM_USER + 118,
    MapMsgCentreHex = MapCentreHex,      // wParam column, lParam row; acknowledged
    MapMsgDayNight = WM_USER + 120,       // wParam: refresh flag
    MapMsgStartTroopSelection = WM_USER + 121,
    MapMsgFinishAutoMove = WM_USER + 122,   // wParam: 1 the receiver is a troop; lParam: its reference
    MapMsgCancelAutoMove = WM_USER + 123,
    MapMsgStartPlacement = WM_USER + 124,
    MapMsgReloadEffects = WM_USER + 125,
    MapMsgReloadTroops = WM_USER + 126,
    MapMsgZoom = WM_USER + 127,           // wParam: zoom 0, 1 or 2
    MapMsgPanelSide = WM_USER + 128,
    MapMsgArrowKey = WM_USER + 129,       // wParam: virtual-key code
    MapMsgPresent = WM_USER + 130,
    MapMsgSyncScrollBars = WM_USER + 131, // the game thread moved the view: set the bars
};

// The map window's timers (WM_TIMER ids).
enum QMRCMapWindowTimer : UINT_PTR {
    // The carrier chooser closed without a pick: the command window comes back once the
    // click that closed it is over.
    MapTimerCommandWindowBack = 1,
    MapTimerHover = 2,  // the pointer rested on a hex for the hover time
};

