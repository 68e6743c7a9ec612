// Everything about each kind of troop command in one row: its caption, the target it names,
// where it is carried out, its button in the command window, its availability check and its
// executor. Availability, execution, the command window and the map read the table; a new
// kind is a new row.
#pragma once
#include <cstdint>

#include "game/rules/commands/CommandTarget.h"

class QMRCCommandAvailability;
class QMRCTroopMove;

// What the map asks the user for before the command runs.
enum class CommandTargetKind : uint8_t {
    None,      // nothing: the command runs when its button is pressed
    Troop,     // a troop on a marked hex (attack, merge, self-destruct, boarding)
    Hex,       // a marked hex (fire, destroy, repair, split, civilians, mines, drop)
    TwoHexes,  // a bridge's hex and the bank it leads to
    Supplier,  // where the arms or the supply come from
};

// Where the troop is when its executor runs.
enum class CommandPlace : uint8_t {
    AtEnd,      // where its walk ends, when it stands there on the map
    AtEndEvenAboard,  // the same, also when it ends stored or carried (storing, boarding, arms)
    WhereItIs,  // where it stands, without a walk (transform, supply, disband)
    Nowhere,    // no executor: the move alone
};

// The rule switch or game mode a button shows under.
enum class CommandButtonShown : uint8_t { Always, Bombing, Reinforce, Store, NoSupplyPhase, Merge, Split, NormalMode };

// A button of the command window: the line it sits on, its place on the line (the shown
// buttons of a line close up in this order), its picture cell and its control id.
struct CommandButtonPlace {
    int line;
    int order;
    int cell;
    int id;
    CommandButtonShown shown;
};

// The troop and the hex an availability check asks about.
struct CommandCheck {
    int country;
    int index;
    HexPos at;
    bool moving;
};

struct CommandRow {
    CommandKind kind;
    const char* caption;  // the button's tooltip
    CommandTargetKind target;
    CommandPlace place;
    CommandButtonPlace button;
    bool (*available)(const QMRCCommandAvailability& rules, const CommandCheck& check);
    void (*execute)(QMRCTroopMove& move, HexPos at, const CommandTarget& target);  // null for none
};

// The row of a kind 1-25; kinds outside (none, no command) have an empty row.
const CommandRow& CommandRowOf(CommandKind kind);
