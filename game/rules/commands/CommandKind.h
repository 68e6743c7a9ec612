// The kinds of command a troop may be given: 1-25, 26 meaning none.
#pragma once

enum CommandKind : int {
    kCommandNone = 0,
    kCommandAttack = 1,
    kCommandFire,
    kCommandOccupy,
    kCommandTransform,
    kCommandDestroy,
    kCommandJam,
    kCommandRepair,
    kCommandReinforce,
    kCommandMerge,
    kCommandSplit,
    kCommandStore,
    kCommandLoad,
    kCommandAirDrop,
    kCommandExchangeArms,
    kCommandBridge,
    kCommandPillbox,
    kCommandRoad,
    kCommandSupply,
    kCommandDisband,
    kCommandTakeInCivilians,
    kCommandReleaseCivilians,
    kCommandSelfDestruct,
    kCommandClearMines,
    kCommandSweepMines,
    kCommandEndAction,
    kCommandNoCommand = 26,
};

const int kFirstCommandKind = kCommandAttack;
const int kLastCommandKind = kCommandEndAction;

// The kind with the given number; only for numbers read from a window or a file.
inline CommandKind CommandKindFromNumber(int number) { return static_cast<CommandKind>(number); }
