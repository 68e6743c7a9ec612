// The two pictures of a bundled scenario, drawn from its own map: an aerial reconnaissance
// photograph of the whole map for the briefing, and the same view in evening light with the
// buildings in their owners' colours for the ending. 216 x 160, 24-bit BMP file images.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/mapbuilder/MapSource.h"

class MasterTables;

std::vector<uint8_t> DrawBriefingPicture(const BuiltScenario& scenario, const MasterTables& master, bool ending);
