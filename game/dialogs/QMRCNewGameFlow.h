// What the main window calls to set up a new game: the new-game dialog, then, for the
// file chosen, its loading and (for a plain map) the map settings. The game itself is then
// started by the main window through its game starter.
#pragma once
#include <windows.h>

#include "game/dialogs/QMRCNewGameDialog.h"

class QMRCGameState;

// Runs the new-game dialog (resume: the saved-game form) owned by `owner`. True when the
// user chose a file; `choice` then holds its kind and path. `choice.kind` on entry is the
// kind to show first.
bool RunNewGameDialog(HWND owner, QMRCGameState& state, QMRCNewGameChoice& choice);

// Reads and checks the chosen map, scenario or campaign whole without changing the game; a
// refused file has been named with what is wrong. A running game stops only for a file that
// passed, so a refusal leaves it playing.
bool CheckChosenGame(QMRCGameState& state, const QMRCNewGameChoice& choice);

// Loads the chosen file into the game state and, for a map, runs the map settings dialog.
// False when the file could not be loaded (the loader has said why, or, for a file that
// cannot be read at all, a message says so) or the user cancelled the map settings; the
// caller may then open the new-game dialog again with the same kind.
bool SetUpChosenGame(HWND owner, QMRCGameState& state, const QMRCNewGameChoice& choice);
