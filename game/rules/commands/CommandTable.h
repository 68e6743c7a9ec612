// Everything about each kind of troop command in one row: its caption, the target it names,
// where it is carried out, its button in the command window, its availability check and its
// executor. Availability, execution, the command window and the map read the table; a new
// kind is a new row.
#pragma once
#include <cstdint>

#include "game/rules/commands/CommandTarget.h"

#include <vector>

#include "gamedata/HistoryKind.h"

class QMRCCommandAvailability;
class QMRCCommandTargets;
class QMRCTroopMove;

// What the map asks the user for before the command runs.
enum class CommandTargetKind : uint8_t {
    None,      // nothing: the command runs when its button is pressed
    Troop,     // a troop on a marked hex (attack, merge, self-destruct, boarding)
    Hex,       // a marked hex (fire, destroy, repair, split, civilians, mines, drop)
    TwoHexes,  // a bridge's hex and the bank it leads to
    Supplier,  // where the arms or the supply come from
};

// The troop and the hex an availability check or a target list asks about.
struct CommandCheck {
    int country;
    int index;
    HexPos at;
    bool moving;
};

// What a click on a marked hex does while the map waits for the command's target.
enum class CommandClick : uint8_t {
    None,           // no hex is asked for: the command runs, or asks its question, when pressed
    AttackTroop,    // the troop (or open ground) on the hex to attack, confirmed
    FireAtHex,      // the hex a missile is launched at, confirmed
    ArmSource,      // the supplier on the hex, then the armament
    DestroyHex,     // the building on the hex to destroy, confirmed
    BridgeHex,      // the bridge's hex, then the bank it leads to
    SupplyPartner,  // the serving troop on the hex
    AtHex,          // the hex itself is the target
    DropHex,        // where the troop drops; the command window opens there
    StrikeTroop,    // the troop on the hex to strike, confirmed
    MergePartner,   // the troop on the hex to merge with, and how many
    SplitHex,       // the hex to split onto, and how many
};

// How the map finds and marks the hexes a command may name: the lister (null: the map
// finds them in a way of its own), the mark bits it sets, and whether a lone target on the
// troop's own hex is taken at once without a click.
struct CommandTargetHexes {
    bool (*list)(const QMRCCommandTargets& targets, const CommandCheck& check, std::vector<HexPos>& hexes);
    uint16_t mark;
    bool ownHexAtOnce;
};

// Whether and how the computer player gives the command.
enum class CommandByComputer : uint8_t {
    Never,
    OnArrival,  // its common executor gives it where a troop's walk to a goal ends
    Planned,    // an action of its own plans the target (attacks, missile fire)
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

struct CommandRow {
    CommandKind kind;
    const char* caption;  // the button's tooltip
    CommandTargetKind target;
    CommandClick click;
    CommandTargetHexes hexes;
    CommandPlace place;
    CommandButtonPlace button;
    HistoryKind history;  // the entry its executor writes; kHistoryKindCount for none
    CommandByComputer computer;
    bool (*available)(const QMRCCommandAvailability& rules, const CommandCheck& check);
    void (*execute)(QMRCTroopMove& move, HexPos at, const CommandTarget& target);  // null for none
};

// The row of a kind 1-25; kinds outside (none, no command) have an empty row.
const CommandRow& CommandRowOf(CommandKind kind);
