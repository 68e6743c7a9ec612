// The master data the editor edits scenarios over: the game's tables, loaded by the editor
// for itself.
#pragma once

class QMRCGameState;

// Loads the terrain, production types, rule presets, anthems, armaments and weapons in that
// order, and the custom colours. The game's options are left at their defaults and are never
// written back, and no folder of the game's saves is made: they are the game's.
// A missing master file is reported by its loader, which raises the framework's error.
void LoadEditorMasterData(QMRCGameState& master);
