// The running game's map in the file layout the preview panels read: each hex's effective
// land and, on building hexes, the building's owner.
#pragma once
#include <vector>

#include "gamedata/ScenarioFileFormat.h"

class QMRCGameState;

void BuildGamePreviewCells(const QMRCGameState& state, MapHeaderRecord& header, std::vector<ScenarioCellRecord>& cells);
