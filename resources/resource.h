// Resource ids shared by the programs' resource scripts and their sources.
#pragma once

#define IDS_PROGRAM_TITLE 1

// ---- Setting up a game: dialog templates -------------------------------------------------
#define IDD_MAP_SETTINGS 106
#define IDD_VICTORY_CONDITIONS 108
#define IDD_NEW_GAME 133
// ---- End of setting up a game -------------------------------------------------------------
