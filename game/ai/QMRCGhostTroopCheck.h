// The check a developer can have after each complete computer turn: every troop is where the
// hexes and buildings say it is, and every hex and building names only troops that exist.
// Each mismatch gives one line of the report; an empty report means all is consistent.
#pragma once
#include <string>

class QMRCThinkWorld;

std::string CollectGhostTroops(const QMRCThinkWorld& world);

// The caption of the report's message box.
extern const char* const kGhostTroopCaption;
