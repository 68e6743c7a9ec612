// The two pictures of a bundled scenario, drawn from its own map and troops: for the briefing,
// the field seen from behind our troops toward the nearest enemy, both forces on it by day; for
// the ending, the same field in the evening, held by our troops under our flag, our buildings in
// our colour. 216 x 160, 24-bit BMP file images.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/mapbuilder/MapSource.h"

class MasterTables;

std::vector<uint8_t> DrawBriefingPicture(const BuiltScenario& scenario, const MasterTables& master, bool ending);
