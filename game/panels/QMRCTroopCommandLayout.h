// Which buttons the troop command window has, where they sit and which of them a troop may
// press: the rule switches decide the buttons, the command availability rules the enabled
// state. Free of windows, so the choice can be checked alone.
#pragma once
#include <vector>

#include "game/rules/commands/QMRCCommandAvailability.h"

struct TroopRecord;
class QMRCGameState;

// The rule switches and the game mode that add or drop buttons.
struct QMRCCommandPaletteRules {
    bool bombing = false;      // destroy and repair
    bool reinforce = false;
    bool store = false;
    bool supplyPhase = false;  // with a supply phase there is no supply button
    bool merge = false;
    bool split = false;
    bool simpleMode = false;   // no civilian buttons

    static QMRCCommandPaletteRules FromGame(const QMRCGameState& state);
};

// The control ids of the buttons, as the command table gives them; the cancel button has
// no command.
enum QMRCCommandButtonId {
    kButtonAttack = 1000,
    kButtonFire = 1001,
    kButtonOccupy = 1002,
    kButtonTransform = 1003,
    kButtonDestroy = 1004,
    kButtonRepair = 1005,
    kButtonReinforce = 1006,
    kButtonMerge = 1007,
    kButtonSplit = 1008,
    kButtonStore = 1009,
    kButtonLoad = 1010,
    kButtonExchangeArms = 1011,
    kButtonBridge = 1012,
    kButtonPillbox = 1013,
    kButtonRoad = 1014,
    kButtonSupply = 1015,
    kButtonDisband = 1016,
    kButtonCancel = 1017,
    kButtonJam = 1018,
    kButtonTakeInCivilians = 1019,
    kButtonReleaseCivilians = 1020,
    kButtonAirDrop = 1021,
    kButtonClearMines = 1022,
    kButtonSweepMines = 1023,
    kButtonSelfDestruct = 1024,
    kButtonEndAction = 1025,
};

struct QMRCCommandButtonSpec {
    int id;
    int cell;         // cell of the button strip
    bool wide;        // 72 x 24 instead of 24 x 24
    int x, y;         // client position of the top-left corner
    const char* caption;
    CommandKind kind;  // what the button sends
    bool enabled;
};

// The client size of the window.
const int kCommandPaletteWidth = 176;
const int kCommandPaletteHeight = 236;

// The buttons in creation order, each enabled by its bit of the mask (cancel always).
std::vector<QMRCCommandButtonSpec> LayOutCommandButtons(const QMRCCommandPaletteRules& rules, CommandMask mask);

// What the troop may do at the hex: the in-place mask, the command mask while it may still
// act, else only boarding.
CommandMask GetPaletteMask(const QMRCCommandAvailability& availability, int side, int index, int column, int row,
                           bool moved, bool inPlace);

// The reload count shown on the fire button: the counter of the last armament slot that
// holds ammunition and is still reloading; 0 when none is.
int GetFireButtonCount(const TroopRecord& troop);
