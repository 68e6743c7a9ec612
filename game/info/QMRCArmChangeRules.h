// Whether a troop's armament may change to another mode from a supply source: the change
// the arm change dialog asks for goes through the rules' exchange command only when this
// says so.
#pragma once

class QMRCGameState;

enum class QMRCArmChangeVerdict {
    Accepted,     // the exchange command may run
    Unchanged,    // the chosen mode is the troop's own: nothing to do, nothing charged
    NoSuchMode,   // the weapon has no such mode
    NoTroop,      // no troop in play there
    NotRunning,   // no game runs
    NoFunds,      // a building's supply costs more than the country has
};

// `sourceSide` is the supplier's side: a country's troop (below 8) supplies from its stock,
// anything else (a building) is paid for with `cost` from the troop's country.
QMRCArmChangeVerdict DecideArmChange(const QMRCGameState& state, int side, int index, int mode, int sourceSide,
                                     int cost);

// The notice of a refusal the user should hear of; null when there is nothing to say.
const char* ArmChangeRefusalText(QMRCArmChangeVerdict verdict);
